#!/usr/bin/env python3
"""A test program run whole in shards, and repeated, runs each of its tests where gtest would, each time apart.

    process_per_test.py PROGRAM

Runs PROGRAM as three shards, each repeated twice. Each shard must run the tests that gtest deals to it (every third of
the listing, from its index), once in each repetition and in that order, and its summary of each must count them.
"""

import os
import re
import subprocess
import sys

SHARDS = 3
REPEATS = 2


def listed(program):
    """The full names of the program's tests, in gtest's order."""
    names, suite = [], ""
    listing = subprocess.run([program, "--gtest_list_tests"], capture_output=True, text=True, check=True).stdout
    for line in listing.splitlines():
        name = line.split("#")[0].strip()
        if not name:
            continue
        if line.startswith(" "):
            names.append(suite + name)
        else:
            suite = name
    return names


def main():
    (program,) = sys.argv[1:]
    tests = listed(program)
    faults = []
    for index in range(SHARDS):
        environment = dict(os.environ, GTEST_TOTAL_SHARDS=str(SHARDS), GTEST_SHARD_INDEX=str(index))
        run = subprocess.run([program, f"--gtest_repeat={REPEATS}"], env=environment, capture_output=True, text=True,
                             timeout=600)
        shard = tests[index::SHARDS]
        ran = re.findall(r"^\[ RUN      \] (\S+)$", run.stdout, re.MULTILINE)
        counted = [int(count) for count in
                   re.findall(r"^\[==========\] (\d+) tests? ran, each in a process of its own", run.stdout,
                              re.MULTILINE)]
        if run.returncode != 0:
            faults.append(f"shard {index} exited with {run.returncode}")
        if ran != shard * REPEATS:
            faults.append(f"shard {index} ran {len(ran)} tests, not its {len(shard)} twice: {ran}")
        if counted != [len(shard)] * REPEATS:
            faults.append(f"shard {index} of {len(shard)} tests said it ran {counted}")
        if faults:
            sys.exit("\n".join(faults) + f"\n\n{run.stdout}{run.stderr}")
        print(f"shard {index}: {len(shard)} tests, each run {REPEATS} times apart")


if __name__ == "__main__":
    main()
