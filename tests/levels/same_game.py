#!/usr/bin/env python3
"""A worker plays a game the same way whatever it played before.

    same_game.py TARNWICK_LEVELS LEVELS_FOLDER

One worker plays level 14, then level 3, then level 14 again with the same seed: both games of level 14 must end with
the same shots and score, as in a fresh worker.
"""

import os
import subprocess
import sys
import tempfile


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    program, levels = sys.argv[1:]
    games = [14, 3, 14]
    # A level that cannot be read gives the same fault twice, which would pass as the same game.
    for level in sorted(set(games)):
        if not os.path.isfile(f"{levels}/Level_{level}.plist"):
            sys.exit(f"{levels} holds no Level_{level}.plist")
    lines = "".join(f"{level} 3 0.02 0.3 7 1 {levels}/Level_{level}.plist\n" for level in games)
    with tempfile.TemporaryDirectory() as folder:
        run = subprocess.run([program, "serve", "--data", folder], input=lines, capture_output=True, text=True,
                             timeout=240, check=True)
    results = [line for line in run.stdout.splitlines() if line.startswith("result ")]
    if len(results) != len(games):
        sys.exit(f"{len(games)} games gave {len(results)} results:\n{run.stdout}{run.stderr}")
    # After its four numbers, a result says what went wrong, if anything did.
    if faults := [result for result in results if len(result.split()) > 5]:
        sys.exit(f"a game could not be played: {faults[0]}")
    if results[0] != results[2]:
        sys.exit(f"level 14 after level 3 played differently: {results[0]!r} first, {results[2]!r} then")
    print(f"level 14 twice: {results[0]}")


if __name__ == "__main__":
    main()
