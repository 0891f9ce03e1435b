#!/usr/bin/env python3
"""The sanitizer run's retry runs a failed test again only where the leak
checker itself broke down after the test had passed; every real fault
stands."""

import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(__file__), "..", "..", "scripts", "sanitizerretry.py")

PASSED = "[==========] 1 test from 1 test suite ran. (12 ms total)\n[  PASSED  ] 1 test.\n"
FAILED = "[  FAILED  ] Suite.Case\n[==========] 1 test from 1 test suite ran.\n[  PASSED  ] 0 tests.\n"
TOOL_FAULT = ("Tracer caught signal 11: addr=0x800003764 pc=0x7f sp=0x7f\n"
              "==4242==LeakSanitizer has encountered a fatal error.\n"
              "==4242==HINT: For debugging, try setting environment variable LSAN_OPTIONS=verbosity=1:log_threads=1\n"
              "==4242==HINT: LeakSanitizer does not work under ptrace (strace, gdb, etc)\n")
LEAK = ("==4242==ERROR: LeakSanitizer: detected memory leaks\n"
        "Direct leak of 24 byte(s) in 1 object(s) allocated from:\n")
ASAN = "==4242==ERROR: AddressSanitizer: heap-use-after-free on address 0x6020\n"
UBSAN = "src/x.cpp:12:5: runtime error: signed integer overflow\n"


def block(number, name, output, passed=False):
    verdict = "Test Passed." if passed else "Test Failed."
    return (f"{number}/9 Testing: {name}\n{number}/9 Test: {name}\nCommand: \"t\"\nOutput:\n"
            "----------------------------------------------------------\n"
            f"{output}<end of output>\nTest time =   1.00 sec\n"
            "----------------------------------------------------------\n"
            f"{verdict}\n\"{name}\" end time: Dec 30 14:32 UTC\n")


def console(failures):
    lines = "".join(f"\t{number:3d} - {name} ({kind})\n" for number, (name, kind) in enumerate(failures, 1))
    return f"90% tests passed, {len(failures)} tests failed out of 9\n\nThe following tests FAILED:\n{lines}"


# (row name, [(test name, its output, how ctest says it failed)], run again?)
CASES = [
    ("PassedThenTheToolBrokeDown", [("data.A", PASSED + TOOL_FAULT, "Failed")], True),
    ("TwoTestsBothOnlyTheTool", [("data.A", PASSED + TOOL_FAULT, "Failed"),
                                 ("data.B", PASSED + TOOL_FAULT, "Failed")], True),
    ("AnAssertionFailedBeforeTheToolBrokeDown", [("data.A", FAILED + TOOL_FAULT, "Failed")], False),
    ("TimedOutDuringTheLeakCheck", [("data.A", PASSED + TOOL_FAULT, "Timeout")], False),
    ("ASignalEndedIt", [("data.A", PASSED + TOOL_FAULT, "SEGFAULT")], False),
    ("ARealLeakIsReported", [("data.A", PASSED + LEAK, "Failed")], False),
    ("ALeakReportAfterTheToolsLine", [("data.A", PASSED + TOOL_FAULT + LEAK, "Failed")], False),
    ("AnAddressReportBeforeIt", [("data.A", ASAN + PASSED + TOOL_FAULT, "Failed")], False),
    ("AnUndefinedBehaviourReport", [("data.A", UBSAN + PASSED + TOOL_FAULT, "Failed")], False),
    ("NoGoogleTestVerdict", [("layers.Check", TOOL_FAULT, "Failed")], False),
    ("ToolFaultBesideARealFailure", [("data.A", PASSED + TOOL_FAULT, "Failed"),
                                     ("data.B", FAILED, "Failed")], False),
    ("NoFailureAtAll", [], False),
]


class SanitizerRetry(unittest.TestCase):
    def test_cases(self):
        for row, tests, retried in CASES:
            with self.subTest(row), tempfile.TemporaryDirectory() as folder:
                log = "".join(block(n, name, output) for n, (name, output, _) in enumerate(tests, 1))
                log += block(9, "data.Passing", PASSED, passed=True)
                log_path = os.path.join(folder, "LastTest.log")
                console_path = os.path.join(folder, "console.log")
                with open(log_path, "w") as file:
                    file.write(log)
                with open(console_path, "w") as file:
                    file.write(console([(name, kind) for name, _, kind in tests]))
                run = subprocess.run([sys.executable, SCRIPT, log_path, console_path],
                                     capture_output=True, text=True)
                self.assertEqual(run.returncode == 0, retried, run.stdout + run.stderr)
                if retried:
                    for name, _, _ in tests:
                        self.assertIn(name, run.stdout)


if __name__ == "__main__":
    unittest.main()
