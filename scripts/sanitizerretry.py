#!/usr/bin/env python3
"""Says which tests of the last sanitizer run failed only because
LeakSanitizer could not finish its leak check: its tracer thread crashed
while stopping the process, reading a garbled thread-local block of a loaded
library ("LeakSanitizer has encountered a fatal error"). That is a fault of
the tool, not a report about the program. Such a test is run once more with
the leak check still on, but with the runtime's interception of
__tls_get_addr off (intercept_tls_get_addr=0), which is what misreads the
block.

A failed test counts as the tool's fault only when all of these hold:
- ctest says it failed by its exit code (not a timeout, not a signal);
- its own output passed: GoogleTest's "[  PASSED  ]" line and no
  "[  FAILED  ]";
- it holds no sanitizer report (AddressSanitizer, a leak found, a runtime
  error);
- its last sanitizer line (a "==PID==" line other than a hint) is the tool's
  own failure.
Any other failure in the run answers no, so a real fault is never run again
until it passes.

Usage: sanitizerretry.py <build>/Testing/Temporary/LastTest.log <ctest's console output>
Exit status 0: run the failed tests again; 1: the failures stand."""

import re
import sys

TOOL_FAULT = "LeakSanitizer has encountered a fatal error"
REPORTS = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer: detected", "runtime error:")
SANITIZER_LINE = re.compile(r"^==\d+==(?!HINT:)(.*)$", re.MULTILINE)


def failed_outputs(log):
    """The output of each test the log marks as failed, by name."""
    blocks = re.split(r"^\d+/\d+ Testing: ", log, flags=re.MULTILINE)[1:]
    for block in blocks:
        name = block.split("\n", 1)[0].strip()
        if re.search(r"^Test (Failed|Fail Reason)", block, flags=re.MULTILINE):
            yield name, block


def failure_kinds(console):
    """How ctest's closing list says each test failed: Failed, Timeout,
    SEGFAULT, Child aborted, ..."""
    kinds = {}
    for match in re.finditer(r"^\s*\d+ - (\S+) \((.+)\)\s*$", console, flags=re.MULTILINE):
        kinds[match.group(1)] = match.group(2)
    return kinds


def only_the_tools_fault(output, kind):
    if kind != "Failed":
        return False
    if "[  PASSED  ]" not in output or "[  FAILED  ]" in output:
        return False
    if any(report in output for report in REPORTS):
        return False
    lines = SANITIZER_LINE.findall(output)
    return bool(lines) and TOOL_FAULT in lines[-1]


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 1
    with open(sys.argv[1], encoding="utf-8", errors="replace") as file:
        log = file.read()
    with open(sys.argv[2], encoding="utf-8", errors="replace") as file:
        kinds = failure_kinds(file.read())
    failures = list(failed_outputs(log))
    if not failures:
        return 1
    for name, output in failures:
        if not only_the_tools_fault(output, kinds.get(name)):
            print(f"Not the leak checker's own failure, not run again: {name} ({kinds.get(name, 'unknown')})")
            return 1
    for name, _ in failures:
        print(f"LeakSanitizer could not finish its leak check of this test; run again with the leak check "
              f"and intercept_tls_get_addr=0: {name}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
