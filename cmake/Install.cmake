# Install rules and the Debian package.
#
# Included at the end of the top-level CMakeLists.txt, after every executable target is
# defined, so the if(TARGET ...) guards see the real targets. Every destination is relative
# to the install prefix, so `cmake --install <build> --prefix ~/.local` works as well as the
# /usr prefix the Debian package uses.

include(GNUInstallDirs)

set(PEBBLEWALK_DATA_DIR ${PROJECT_SOURCE_DIR}/data)
# Debian keeps a package's copyright file under the package's own (lower-case) name,
# which differs from the CMake project name, so CMAKE_INSTALL_DOCDIR does not fit here.
set(PEBBLEWALK_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/pebblewalk)
set(PEBBLEWALK_ICON_SIZES 32 64 128 256)

# Debian wants manual pages and changelogs compressed with gzip -9n (no name, no time
# stamp, so the bytes are reproducible); man and the doc viewers read them as they are.
set(PEBBLEWALK_GZIP_DIR ${PROJECT_BINARY_DIR}/gzipped)
set(PEBBLEWALK_GZIPPED)
foreach(source man/Pebblewalk.6 man/pebblewalk-cli.1 debian/changelog)
  get_filename_component(name ${source} NAME)
  set(output ${PEBBLEWALK_GZIP_DIR}/${name}.gz)
  add_custom_command(OUTPUT ${output}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${PEBBLEWALK_GZIP_DIR}
                     COMMAND sh -c "gzip -9n <\"$0\" >\"$1\"" ${PEBBLEWALK_DATA_DIR}/${source}
                             ${output}
                     DEPENDS ${PEBBLEWALK_DATA_DIR}/${source}
                     COMMENT "Compressing ${source}"
                     VERBATIM)
  list(APPEND PEBBLEWALK_GZIPPED ${output})
endforeach()
add_custom_target(pebblewalk_gzipped_docs ALL DEPENDS ${PEBBLEWALK_GZIPPED})

# AppStream metadata, for software centres. AppStream wants the id to be a reverse domain name
# that the project can answer for, here that of its code host; the desktop entry and the icon
# are named after it, so that software centres and the desktop's window list find them by the
# id. The release is the changelog's latest, so that the two cannot disagree.
set(PEBBLEWALK_APPSTREAM_ID io.github.pebblewalk.Pebblewalk)
# Whoever publishes the game puts its web page here; the screenshot is expected there as
# screenshot.png (docs/screenshot.png).
set(PEBBLEWALK_HOMEPAGE "https://pebblewalk.example.org"
    CACHE STRING "Web page named in the AppStream metadata, with the screenshot under it")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PEBBLEWALK_DATA_DIR}/debian/changelog)
file(READ ${PEBBLEWALK_DATA_DIR}/debian/changelog changelog)
if(NOT changelog MATCHES "\n -- [^\n]*  [A-Z][a-z][a-z], ([0-9][0-9]?) ([A-Z][a-z][a-z]) ([0-9]+)")
  message(FATAL_ERROR "data/debian/changelog: no date on the latest entry's trailer line")
endif()
set(day ${CMAKE_MATCH_1})
set(year ${CMAKE_MATCH_3})
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND months ${CMAKE_MATCH_2} month)
math(EXPR month "${month} + 1")
if(day LESS 10)
  set(day 0${day})
endif()
if(month LESS 10)
  set(month 0${month})
endif()
set(PEBBLEWALK_RELEASE_DATE ${year}-${month}-${day})
set(PEBBLEWALK_METAINFO ${PROJECT_BINARY_DIR}/${PEBBLEWALK_APPSTREAM_ID}.metainfo.xml)
configure_file(${PEBBLEWALK_DATA_DIR}/metainfo.xml.in ${PEBBLEWALK_METAINFO} @ONLY)

if(TARGET Pebblewalk)
  install(TARGETS Pebblewalk RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${PEBBLEWALK_DATA_DIR}/${PEBBLEWALK_APPSTREAM_ID}.desktop
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
  foreach(size IN LISTS PEBBLEWALK_ICON_SIZES)
    install(FILES ${PEBBLEWALK_DATA_DIR}/icons/hicolor/${size}x${size}/apps/${PEBBLEWALK_APPSTREAM_ID}.png
            DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
  install(FILES ${PEBBLEWALK_GZIP_DIR}/Pebblewalk.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
  install(FILES ${PEBBLEWALK_METAINFO} DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)
endif()

if(TARGET pebblewalk-cli)
  install(TARGETS pebblewalk-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${PEBBLEWALK_GZIP_DIR}/pebblewalk-cli.1.gz
          DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  # Where bash-completion looks for a program's completion when it is first completed.
  install(FILES ${PEBBLEWALK_BASH_COMPLETION}
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/bash-completion/completions)
  # The sample boards as puzzle files, for trying the tool on (written by the build).
  install(FILES ${PEBBLEWALK_SAMPLE_BOARD_FILES}
          DESTINATION ${CMAKE_INSTALL_DATADIR}/pebblewalk/boards)
  # The book of puzzles, made by the tool at build time: puzzle files, index and PDF.
  if(PEBBLEWALK_BUILD_BOOK)
    install(FILES ${PEBBLEWALK_BOOK_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/pebblewalk/book)
  endif()
endif()

# The hints' SAT solver runs as a program of its own, which the game and the tool look for in
# ../libexec/pebblewalk beside themselves (from bin/ here, from games/ in the Debian package).
if(TARGET pebblewalk-sat AND (TARGET Pebblewalk OR TARGET pebblewalk-cli))
  install(TARGETS pebblewalk-sat RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/pebblewalk)
endif()

install(FILES ${PEBBLEWALK_DATA_DIR}/copyright ${PEBBLEWALK_GZIP_DIR}/changelog.gz
        DESTINATION ${PEBBLEWALK_DOC_DIR})

# Debian package: `cpack -G DEB` in the build directory.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pebblewalk)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Pebblewalk developers")
# Whoever builds the package for others puts their own name here:
#   cmake --preset release -DPEBBLEWALK_MAINTAINER="Name <address>"
set(PEBBLEWALK_MAINTAINER "The Pebblewalk developers <pebblewalk@example.org>"
    CACHE STRING "Maintainer field of the Debian package: Name <address>")
set(CPACK_PACKAGE_CONTACT ${PEBBLEWALK_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "grid puzzle: walk the lines and pick up every stone")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT) # pebblewalk_<version>_<arch>.deb
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${CPACK_PACKAGE_CONTACT})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps works out the run-time dependencies (Qt, the C++ library) from the
# binaries themselves, so they follow whatever the build linked against. The SAT solver
# (libcadical-dev) is a static library built into both programs: it needs no package at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window is laid out for Tahoma, which Debian has only as fonts-wine's stand-in; the game
# loads that file by its path, so no library dependency shows it. CPack adds the libraries'
# packages after it.
if(TARGET Pebblewalk)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-wine)
endif()
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/DebianGames.cmake)
set(CPACK_PEBBLEWALK_LINTIAN_OVERRIDES ${PEBBLEWALK_DATA_DIR}/debian/lintian-overrides)
# The summary above becomes the first line; CPack indents these lines for the control file.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Pebblewalk is a single-window puzzle game. Stones sit on the crossings of a
square grid; pick a starting point, then walk along rows and columns from stone
to stone, going straight on or turning a right angle but never back, and pick
up every stone on the way. The window is also a board editor with hints, twenty
built-in boards, a book of 120 puzzles with one way each (files to open and
a PDF to print) and plain-text puzzle files.
.
pebblewalk-cli checks, solves and generates puzzle files from the command line.")

# `cpack --config CPackSourceConfig.cmake` should pack the sources, not build trees or Git.
# The patterns are regular expressions that CPack reads back from its generated config files,
# where a backslash would be an escape of CMake's own: "[.]" matches the dot without one.
set(CPACK_SOURCE_IGNORE_FILES "/[.]git/" "^${PROJECT_SOURCE_DIR}/build/" "/__pycache__/")

include(CPack)
