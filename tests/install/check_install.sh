#!/bin/sh
# Installs the build into a throw-away home-style prefix and builds the Debian package,
# then checks what landed where.
#
# Usage: check_install.sh CMAKE CPACK BUILD_DIR VERSION WITH_APP WITH_CLI FORTIFIED [WITH_BOOK]
#   WITH_APP / WITH_CLI are 1 when the Pebblewalk / pebblewalk-cli targets exist; FORTIFIED
#   is 1 when the build uses _FORTIFY_SOURCE (optimised builds without the sanitizers);
#   WITH_BOOK is 1 when the build makes the book of puzzles.
# Exits 77 (reported by CTest as skipped) when a packaging tool is missing.
set -u

cmake=$1
cpack=$2
build=$3
version=$4
with_app=$5
with_cli=$6
fortified=$7
# The AppStream id, which also names the menu entry and the icon.
id=io.github.pebblewalk.Pebblewalk
with_book=${8:-0}

for tool in appstreamcli desktop-file-validate dpkg-deb dpkg-parsechangelog dpkg-shlibdeps file lintian readelf; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIP: $tool not found (scripts/install-deps.sh installs it)"
    exit 77
  fi
done

work=$(mktemp -d "${TMPDIR:-/tmp}/pebblewalk-install.XXXXXX") || exit 1
# cmake --install and cpack both rewrite the build's install_manifest.txt; put back the one
# a developer's own install left there, so this test does not make it list our temp files.
manifest=$build/install_manifest.txt
[ -f "$manifest" ] && cp -p "$manifest" "$work/manifest.saved"
cleanup() {
  if [ -f "$work/manifest.saved" ]; then
    cp -p "$work/manifest.saved" "$manifest"
  else
    rm -f "$manifest"
  fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# The files an install must produce, relative to the prefix.
expected_files() {
  echo share/doc/pebblewalk/copyright
  echo share/doc/pebblewalk/changelog.gz
  if [ "$with_app" = 1 ] || [ "$with_cli" = 1 ]; then
    echo libexec/pebblewalk/pebblewalk-sat
  fi
  if [ "$with_app" = 1 ]; then
    echo bin/Pebblewalk
    echo share/applications/$id.desktop
    for size in 32 64 128 256; do
      echo "share/icons/hicolor/${size}x${size}/apps/$id.png"
    done
    echo share/man/man6/Pebblewalk.6.gz
    echo share/metainfo/$id.metainfo.xml
  fi
  if [ "$with_cli" = 1 ]; then
    echo bin/pebblewalk-cli
    echo share/man/man1/pebblewalk-cli.1.gz
    echo share/bash-completion/completions/pebblewalk-cli
    for number in $(seq 1 20); do
      echo "share/pebblewalk/boards/sample$number.txt"
    done
    if [ "$with_book" = 1 ]; then
      for number in $(seq -w 1 120); do
        echo "share/pebblewalk/book/$number.txt"
      done
      echo share/pebblewalk/book/book.json
      echo share/pebblewalk/book/book.pdf
    fi
  fi
}

# The same files in the Debian package, which keeps the programs of a game in /usr/games.
expected_package_files() {
  expected_files | sed 's|^bin/|games/|'
}

# Width and height of a PNG, read from its IHDR chunk, as "W H".
png_size() {
  od -An -tu1 -j16 -N8 "$1" | awk '{ print $1*16777216 + $2*65536 + $3*256 + $4, $5*16777216 + $6*65536 + $7*256 + $8 }'
}

# --- cmake --install into a per-user prefix, staged under DESTDIR -----------------------
# Staging lets us see whether anything would be written outside the prefix.
prefix=/home/player/.local
stage=$work/stage
if ! DESTDIR=$stage "$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1; then
  cat "$work/install.log"
  fail "cmake --install failed"
  exit 1
fi
root=$stage$prefix

for f in $(expected_files); do
  [ -f "$root/$f" ] || fail "not installed: $prefix/$f"
done
for exe in bin/Pebblewalk bin/pebblewalk-cli libexec/pebblewalk/pebblewalk-sat; do
  if [ -f "$root/$exe" ] && [ ! -x "$root/$exe" ]; then
    fail "$prefix/$exe is not executable"
  fi
done

(cd "$stage" && find . ! -type d | sed 's|^\./|/|') | while read -r path; do
  case $path in
    "$prefix"/*) ;;
    *) echo "FAIL: installed outside the prefix: $path" ;;
  esac
done | tee "$work/outside"
[ -s "$work/outside" ] && failures=$((failures + 1))

if [ "$with_app" = 1 ]; then
  desktop=$root/share/applications/$id.desktop
  desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the desktop entry"
  # The entry must start the binary we install and show the icon we install.
  exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
  icon_name=$(sed -n 's/^Icon=//p' "$desktop")
  [ -x "$root/bin/$exec_name" ] || fail "Exec=$exec_name is not an installed program"
  for size in 32 64 128 256; do
    icon=$root/share/icons/hicolor/${size}x${size}/apps/$icon_name.png
    if [ -f "$icon" ]; then
      [ "$(png_size "$icon")" = "$size $size" ] ||
        fail "$icon is $(png_size "$icon"), not ${size}x${size}"
    else
      fail "Icon=$icon_name has no ${size}x${size} PNG"
    fi
  done

  # Software centres: AppStream must accept the metadata without the network, and it must
  # launch the installed desktop entry and carry this release.
  metainfo=$root/share/metainfo/$id.metainfo.xml
  appstreamcli validate --no-net "$metainfo" >"$work/appstream" 2>&1 ||
    fail "appstreamcli rejects the metadata: $(cat "$work/appstream")"
  grep -q "<id>$id</id>" "$metainfo" || fail "the metadata's id is not $id"
  launched=$(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' "$metainfo")
  [ -f "$root/share/applications/$launched" ] || fail "the metadata launches '$launched', which is not installed"
  grep -q "<release version=\"$version\"" "$metainfo" || fail "the metadata's release is not $version"
fi

# Every installed program is hardened as Debian hardens its own: position-independent, every
# relocation resolved at start and then made read-only, and the stack protector.
hardening_faults() {
  readelf -dW "$1" >"$work/dynamic" 2>&1
  readelf --dyn-syms -W "$1" >"$work/symbols" 2>&1
  readelf -hW "$1" | grep -q 'Type:[[:space:]]*DYN' && grep -q 'FLAGS_1.*PIE' "$work/dynamic" ||
    echo "not position-independent"
  readelf -lW "$1" | grep -q GNU_RELRO || echo "no read-only relocations (RELRO)"
  grep -Eq 'BIND_NOW|FLAGS_1.*[[:space:]]NOW' "$work/dynamic" || echo "symbols not bound at start (BIND_NOW)"
  grep -q '__stack_chk_fail' "$work/symbols" || echo "no stack protector"
}
checked=0
for exe in bin/Pebblewalk bin/pebblewalk-cli libexec/pebblewalk/pebblewalk-sat; do
  [ -f "$root/$exe" ] || continue
  hardening_faults "$root/$exe" >"$work/faults"
  while read -r fault; do fail "$prefix/$exe: $fault"; done <"$work/faults"
  grep -Eq ' __[a-z0-9_]+_chk(@|$)' "$work/symbols" && checked=1
done
# _FORTIFY_SOURCE turns a call into glibc's checked variant only where the compiler knows the
# size of the buffer. The tool has such calls; the game and the SAT solver have none of their
# own (see data/debian/lintian-overrides).
if [ "$fortified" = 1 ] && [ "$with_cli" = 1 ] && [ "$checked" = 0 ]; then
  fail "no installed program calls a checked function: built without _FORTIFY_SOURCE"
fi

grep -q "2026 The Pebblewalk developers" "$root/share/doc/pebblewalk/copyright" || fail "copyright file lacks the copyright line"

# The installed tool reads the installed sample boards.
if [ "$with_cli" = 1 ]; then
  hint=$("$root/bin/pebblewalk-cli" hint "$root/share/pebblewalk/boards/sample1.txt" 2>&1)
  [ "$hint" = "1 2" ] || fail "pebblewalk-cli hint on the installed sample1.txt says '$hint'"
  # The completion loads in bash and registers itself for the tool.
  completion=$root/share/bash-completion/completions/pebblewalk-cli
  bash -c '. "$1" && complete -p pebblewalk-cli' sh "$completion" >/dev/null 2>&1 ||
    fail "bash does not take the installed completion"
fi

# The changelog's latest entry is this version.
gzip -dc "$root/share/doc/pebblewalk/changelog.gz" >"$work/changelog" || fail "changelog.gz is not gzip"
logged=$(dpkg-parsechangelog -l "$work/changelog" -S Version 2>&1)
[ "$logged" = "$version" ] || fail "the changelog's latest version is '$logged', not $version"

# Man pages must format without groff warnings (a bad macro shows up here).
if command -v groff >/dev/null 2>&1; then
  for page in "$root"/share/man/man*/*; do
    [ -f "$page" ] || continue
    warnings=$(gzip -dc "$page" | groff -man -Tutf8 -ww -z 2>&1)
    [ -z "$warnings" ] || fail "groff warns about $(basename "$page"): $warnings"
  done
fi

# --- the Debian package ------------------------------------------------------------------
packages=$work/packages
if ! "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$packages" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log"
  fail "cpack -G DEB failed"
  exit 1
fi
# A warning of CMake's while CPack reads its configuration is a mistake in cmake/Install.cmake.
if grep -q "CMake Warning" "$work/cpack.log"; then
  cat "$work/cpack.log"
  fail "cpack printed a CMake warning"
fi
set -- "$packages"/pebblewalk_*.deb
if [ $# -ne 1 ] || [ ! -f "$1" ]; then
  ls -l "$packages"
  fail "expected exactly one pebblewalk_*.deb"
  exit 1
fi
deb=$1
case $(basename "$deb") in
  pebblewalk_"$version"_*.deb) ;;
  *) fail "package file $(basename "$deb") does not carry version $version" ;;
esac

dpkg-deb -I "$deb" >"$work/info" || fail "dpkg-deb -I cannot read the package"
field() { sed -n "s/^ $1: //p" "$work/info"; }
[ "$(field Package)" = pebblewalk ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)'"
[ "$(field Section)" = games ] || fail "Section is '$(field Section)'"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ -n "$(field Description)" ] || fail "no Description"
if [ "$with_app" = 1 ] || [ "$with_cli" = 1 ]; then
  # Computed by dpkg-shlibdeps from the binaries: every C++ program needs libc6 and libstdc++6.
  depends=$(field Depends)
  case $depends in *libc6*) ;; *) fail "Depends lacks libc6: '$depends'" ;; esac
  case $depends in *libstdc++6*) ;; *) fail "Depends lacks libstdc++6: '$depends'" ;; esac
  if [ "$with_app" = 1 ]; then
    case $depends in *libqt6widgets6*) ;; *) fail "Depends lacks libqt6widgets6: '$depends'" ;; esac
  fi
  if [ "$with_cli" = 1 ]; then
    case $depends in *libpng16-16*) ;; *) fail "Depends lacks libpng16-16: '$depends'" ;; esac
  fi
fi

# The name is the last field, or the one before "-> target" for a symbolic link.
dpkg-deb -c "$deb" | awk '{ n = NF; if ($(NF - 1) == "->") n = NF - 2; print $n }' | sed 's|^\./||' >"$work/contents" ||
  fail "dpkg-deb -c cannot list the package"
for f in $(expected_package_files); do
  grep -qx "usr/$f" "$work/contents" || fail "package lacks /usr/$f"
done
if grep -v '^usr/' "$work/contents" | grep -q .; then
  fail "package has files outside /usr: $(grep -v '^usr/' "$work/contents" | tr '\n' ' ')"
fi

# Debian's own checks: any error fails; warnings and notes are shown for the log.
# Notes are shown too (--display-info): some hardening tags are only notes.
if ! lintian --display-info --fail-on error "$deb" >"$work/lintian" 2>&1; then
  fail "lintian finds errors in $(basename "$deb")"
fi
grep -v '^running with root privileges' "$work/lintian"
# A build without _FORTIFY_SOURCE (a sanitizer or debug build) is not one to ship, but all the
# rest of the hardening holds for it too.
if [ "$fortified" = 1 ]; then
  grep 'hardening-' "$work/lintian" >"$work/unhardened"
else
  grep 'hardening-' "$work/lintian" | grep -v 'hardening-no-fortify-functions' >"$work/unhardened"
fi
if [ -s "$work/unhardened" ]; then
  fail "lintian finds programs built without hardening: $(tr '\n' ' ' <"$work/unhardened")"
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "install and package checks passed ($(basename "$deb"))"
