#!/usr/bin/env python3
"""Summarises test runs from the JUnit files that `ctest --output-junit` writes.

usage: test_summary.py NAME=FILE ...

For each run it prints ctest's own closing line, prefixed by the run's name, then the failed
tests and the skipped ones, each skip with the reason the test gave. The last line adds up
every run in the plain form "N passed, N failed, N skipped", so that a reader (or CI) finds
what happened at the very end of a long log. A run whose file is missing (its build or its
test runner broke off) counts as one failure. Exits 0.
"""

import sys
import xml.etree.ElementTree as ElementTree

# ctest marks a test it skipped on purpose (SKIP_RETURN_CODE, SKIP_REGULAR_EXPRESSION) with a
# completion status starting with this; its other "not run" tests, such as a missing
# executable, count as failures in its own summary, and so they do here.
SKIP_PREFIX = "SKIP_"


def skip_reason(case):
    """The reason a skipped test printed, else ctest's completion status."""
    output = case.findtext("system-out") or ""
    lines = [line.strip() for line in output.splitlines()]
    # GoogleTest prints "file:line: Skipped" and then the message given to GTEST_SKIP().
    for index, line in enumerate(lines):
        if line.endswith(": Skipped"):
            reason = []
            for following in lines[index + 1 :]:
                if not following or following.startswith("[  SKIPPED ]"):
                    break
                reason.append(following)
            if reason:
                return " ".join(reason)
    # A script that exits with the skip code says why in its last line.
    printed = [line for line in lines if line]
    if printed:
        return printed[-1]
    skipped = case.find("skipped")
    return skipped.get("message", "") if skipped is not None else ""


def read_run(path):
    """(passed, failed names, skipped (name, reason) pairs), or None without a file."""
    try:
        suite = ElementTree.parse(path).getroot()
    except (OSError, ElementTree.ParseError):
        return None
    passed, failed, skipped = 0, [], []
    for case in suite.iter("testcase"):
        name = case.get("name", "?")
        status = case.get("status", "")
        marker = case.find("skipped")
        message = marker.get("message", "") if marker is not None else ""
        if status == "run":
            passed += 1
        elif status == "disabled" or (status == "notrun" and message.startswith(SKIP_PREFIX)):
            skipped.append((name, skip_reason(case)))
        else:
            failed.append(name)
    return passed, failed, skipped


def ctest_line(passed, failed, skipped):
    """ctest's closing line: skipped tests count as passed there, and 99% is the most a run
    with a failure shows."""
    total = passed + failed + skipped
    if total == 0:
        return "No tests were found!!!"
    percent = round((total - failed) * 100 / total)
    if failed and percent > 99:
        percent = 99
    return f"{percent}% tests passed, {failed} tests failed out of {total}"


def summary(runs):
    """The summary's lines for (name, path) pairs."""
    lines = ["=== summary"]
    passed_all = failed_all = skipped_all = 0
    for name, path in runs:
        run = read_run(path)
        if run is None:
            lines.append(f"{name}: no test results ({path} is missing or unreadable)")
            failed_all += 1
            continue
        passed, failed, skipped = run
        lines.append(f"{name}: {ctest_line(passed, len(failed), len(skipped))}")
        lines.extend(f"{name}:   failed: {test}" for test in failed)
        lines.extend(f"{name}:   skipped: {test}: {reason}" for test, reason in skipped)
        passed_all += passed
        failed_all += len(failed)
        skipped_all += len(skipped)
    lines.append(f"{passed_all} passed, {failed_all} failed, {skipped_all} skipped")
    return lines


def main(arguments):
    runs = []
    for argument in arguments:
        name, separator, path = argument.partition("=")
        if not separator or not name or not path:
            print(__doc__.strip().splitlines()[2], file=sys.stderr)
            return 2
        runs.append((name, path))
    print("\n".join(summary(runs)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
