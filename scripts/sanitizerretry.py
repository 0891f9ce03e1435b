#!/usr/bin/env python3
"""Says whether every test that failed in the last sanitizer run failed only
because LeakSanitizer could not do its leak check (its tracer thread crashed
while stopping the process, reading a garbled thread-local block of a loaded
library: "LeakSanitizer has encountered a fatal error"). That is a fault of
the tool, not a report about the program: such a test is run once more with
the other checks. Any sanitizer report, any
failed assertion or any other failure in the same run answers no.

Usage: sanitizerretry.py <build>/Testing/Temporary/LastTest.log
Exit status 0: run the failed tests again; 1: the failures stand."""

import re
import sys

TOOL_FAULT = "LeakSanitizer has encountered a fatal error"
REPORTS = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer: detected", "runtime error:", "[  FAILED  ]")


def failed_outputs(log):
    """The output of each test the log marks as failed, by name."""
    blocks = re.split(r"^\d+/\d+ Testing: ", log, flags=re.MULTILINE)[1:]
    for block in blocks:
        name = block.split("\n", 1)[0].strip()
        if re.search(r"^Test (Failed|Fail Reason)", block, flags=re.MULTILINE):
            yield name, block


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 1
    with open(sys.argv[1], encoding="utf-8", errors="replace") as file:
        log = file.read()
    failures = list(failed_outputs(log))
    if not failures:
        return 1
    for name, output in failures:
        if TOOL_FAULT not in output or any(report in output for report in REPORTS):
            return 1
    for name, _ in failures:
        print(f"LeakSanitizer could not check this test for leaks; run again without that check: {name}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
