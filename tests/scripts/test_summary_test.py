"""scripts/test_summary.py on small result files of the kind `ctest --output-junit` writes.

usage: test_summary_test.py SCRIPTS_DIR
"""

import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(sys.argv.pop(1), "test_summary.py")


def case(name, status, skipped=None, output=""):
    marker = f'<skipped message="{skipped}"/>' if skipped is not None else ""
    return (f'<testcase name="{name}" classname="{name}" time="0.1" status="{status}">'
            f"{marker}<system-out>{output}</system-out></testcase>")


def suite(*cases):
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            f'<testsuite name="(empty)" tests="{len(cases)}">{"".join(cases)}</testsuite>\n')


# GoogleTest's own words around a GTEST_SKIP("root may write to any file").
GTEST_SKIP_OUTPUT = """[ RUN      ] Save.ReadOnly
/src/tests/SaveTest.cpp:58: Skipped
root may write to any file
[  SKIPPED ] Save.ReadOnly (0 ms)
[  SKIPPED ] 1 test, listed below:
[  SKIPPED ] Save.ReadOnly
"""


class Summary(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()

    def tearDown(self):
        self.folder.cleanup()

    def write(self, name, text):
        path = os.path.join(self.folder.name, name)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        return path

    def summary(self, *runs):
        done = subprocess.run([sys.executable, SCRIPT, *[f"{n}={p}" for n, p in runs]],
                              capture_output=True, text=True, check=False)
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertEqual(done.stderr, "")
        return done.stdout.splitlines()

    def test_both_runs_then_the_sum_with_each_skip_and_its_reason(self):
        release = self.write("release.xml", suite(
            case("A.One", "run"), case("A.Two", "run"),
            case("Save.ReadOnly", "notrun", "SKIP_REGULAR_EXPRESSION_MATCHED", GTEST_SKIP_OUTPUT)))
        sanitize = self.write("sanitize.xml", suite(
            case("A.One", "run"), case("A.Two", "fail", None, "boom"),
            case("install", "notrun", "SKIP_RETURN_CODE=77", "lintian is missing\n"),
            # ctest counts a test whose executable is missing as a failure, not a skip.
            case("Gone", "notrun", "Unable to find executable")))
        self.assertEqual(self.summary(("release", release), ("sanitize", sanitize)), [
            "=== summary",
            "release: 100% tests passed, 0 tests failed out of 3",
            "release:   skipped: Save.ReadOnly: root may write to any file",
            "sanitize: 50% tests passed, 2 tests failed out of 4",
            "sanitize:   failed: A.Two",
            "sanitize:   failed: Gone",
            "sanitize:   skipped: install: lintian is missing",
            "3 passed, 2 failed, 2 skipped",
        ])

    def test_one_failure_among_many_is_not_rounded_up_to_all(self):
        cases = [case(f"T{i}", "run") for i in range(999)] + [case("Bad", "fail")]
        run = self.write("run.xml", suite(*cases))
        self.assertEqual(self.summary(("release", run))[1],
                         "release: 99% tests passed, 1 tests failed out of 1000")

    def test_a_run_without_results_is_a_failure(self):
        missing = os.path.join(self.folder.name, "none.xml")
        self.assertEqual(self.summary(("sanitize", missing)), [
            "=== summary",
            f"sanitize: no test results ({missing} is missing or unreadable)",
            "0 passed, 1 failed, 0 skipped",
        ])


if __name__ == "__main__":
    unittest.main()
