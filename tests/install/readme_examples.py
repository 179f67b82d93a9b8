#!/usr/bin/env python3
"""Runs the README's examples as a new user would, and checks the pictures in docs/.

Usage: readme_examples.py README CLI BOARDS DOCS [BOOK]

Every fenced block of README whose lines start with "$ " is a session: it runs in one shell,
from a folder laid out like the source tree after the play command (build/release with the
command-line tool in src/cli and the sample boards in boards), and what each command prints
must be the lines written under it. The pictures the README shows from docs/ must be the ones
its publishing commands draw. BOOK is the folder where the build made the book of puzzles; the
example folder has it as build/release/book. A build that makes no book skips the sessions that
read it, and their pictures.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import zlib

MARK = "\x1e"


def sessions(readme):
    """The example blocks, each a list of (command, expected output)."""
    found = []
    for block in re.findall(r"^```\n(.*?)^```$", readme, re.M | re.S):
        lines = block.splitlines()
        if not lines or not lines[0].startswith("$ "):
            continue
        steps = []
        for line in lines:
            if line.startswith("$ "):
                steps.append([line[2:], []])
            else:
                steps[-1][1].append(line)
        found.append([(command, "\n".join(out)) for command, out in steps])
    return found


def run(session, root):
    script = "".join(f"printf '{MARK}%s\\n' {i}\n{command}\n" for i, (command, _) in enumerate(session))
    done = subprocess.run(["sh", "-c", script], cwd=root, stdout=subprocess.PIPE,
                          stderr=subprocess.STDOUT, text=True, timeout=600)
    printed = done.stdout.split(MARK)[1:]
    return [chunk.split("\n", 1)[1].rstrip("\n") for chunk in printed]


def png_pixels(path):
    """The size and the decompressed image data of a PNG, which the compressor does not change."""
    with open(path, "rb") as f:
        data = f.read()
    at, header, pixels = 8, b"", b""
    while at < len(data):
        length = int.from_bytes(data[at:at + 4], "big")
        kind, body = data[at + 4:at + 8], data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            header = body
        elif kind == b"IDAT":
            pixels += body
        at += 12 + length
    return header, zlib.decompress(pixels)


def main():
    readme_path, cli, boards, docs = sys.argv[1:5]
    book = sys.argv[5] if len(sys.argv) > 5 else None
    with open(readme_path, encoding="utf-8") as f:
        readme = f.read()
    failures = 0
    root = tempfile.mkdtemp(prefix="pebblewalk-readme-")
    try:
        build = os.path.join(root, "build", "release")
        os.makedirs(os.path.join(build, "src", "cli"))
        os.symlink(cli, os.path.join(build, "src", "cli", "pebblewalk-cli"))
        shutil.copytree(boards, os.path.join(build, "boards"))
        if book:
            shutil.copytree(book, os.path.join(build, "book"))
        found = sessions(readme)
        skipped = []
        if not book:
            skipped = [s for s in found if any("book/book.pdf" in command for command, _ in s)]
            found = [s for s in found if s not in skipped]
            if skipped:
                print("SKIP: the build made no book; its examples and pictures are not run")
        if not found:
            print("FAIL: no examples found in the README")
            return 1
        for session in found:
            for (command, expected), printed in zip(session, run(session, root)):
                if printed != expected:
                    failures += 1
                    print(f"FAIL: $ {command}\n--- the README says:\n{expected}\n--- it prints:\n{printed}")
        for picture in re.findall(r"\(docs/([^)]+)\)", readme):
            made = os.path.join(build, picture)
            committed = os.path.join(docs, picture)
            if picture == "screenshot.png":
                continue
            if skipped and picture.startswith("book-"):
                continue
            if not os.path.exists(made) or not os.path.exists(committed):
                failures += 1
                print(f"FAIL: docs/{picture} is missing or no README command draws it")
            elif picture.endswith(".png"):
                if png_pixels(made) != png_pixels(committed):
                    failures += 1
                    print(f"FAIL: docs/{picture} is not what the README's command draws")
            elif open(made, "rb").read() != open(committed, "rb").read():
                failures += 1
                print(f"FAIL: docs/{picture} is not what the README's command draws")
        if failures:
            print(f"{failures} example(s) disagree; the drawn pictures are in {build}")
            return 1
        print(f"{sum(len(s) for s in found)} README commands print what the README says")
    finally:
        if not failures:
            shutil.rmtree(root)
    return 0


if __name__ == "__main__":
    sys.exit(main())
