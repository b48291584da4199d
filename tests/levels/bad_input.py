#!/usr/bin/env python3
"""The level tool refuses what it cannot work on, and writes each picture whole or not at all.

    bad_input.py TARNWICK_LEVELS LEVELS_FOLDER

Every bad command line must fail with a message that says what is wrong, soon, and leave the pictures that stood
before as they were. A plot of one level draws it; a plot whose picture cannot be written says why and keeps the old
one whole. Everything is played in a temporary folder with two levels of LEVELS_FOLDER: 1, made by hand, and 22, and
with a copy of 22 that gives more shots than the editor can set, which every command refuses before it plays.
"""

import functools
import os
import re
import resource
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import zlib

OLD_SHEET = b"the sheet drawn before " * 400
OLD_PLOT = b"the plot drawn before " * 400


def pixels(path):
    """Rows of (r, g, b) of a PNG in 8-bit RGB or RGBA, as cairo writes them."""
    with open(path, "rb") as file:
        data = file.read()
    if not data.startswith(b"\x89PNG\r\n\x1a\n"):
        raise ValueError(f"{path} is not a PNG")
    position, packed = 8, b""
    while position < len(data):
        length, kind = struct.unpack(">I4s", data[position:position + 8])
        body = data[position + 8:position + 8 + length]
        if kind == b"IHDR":
            width, height, _, color = struct.unpack(">IIBB", body[:10])
        elif kind == b"IDAT":
            packed += body
        position += 12 + length
    step = {2: 3, 6: 4}[color]
    raw = zlib.decompress(packed)
    stride = width * step
    rows, above = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            left = line[i - step] if i >= step else 0
            corner = above[i - step] if i >= step else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + above[i]) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + above[i]) // 2) & 255
            elif kind == 4:
                guess = left + above[i] - corner
                nearest = min((abs(guess - left), 0, left), (abs(guess - above[i]), 1, above[i]),
                              (abs(guess - corner), 2, corner))[2]
                line[i] = (line[i] + nearest) & 255
        rows.append([tuple(line[x:x + 3]) for x in range(0, stride, step)])
        above = line
    return rows


# What each process of a run may take: a level played with shots beyond all measure would fill the machine's memory.
MOST_MEMORY = 6 << 30


@functools.lru_cache(maxsize=None)
def sanitized(program):
    """AddressSanitizer reserves terabytes of address space as it starts, so it cannot run under a limit of that."""
    with open(program, "rb") as file:
        return b"__asan_init" in file.read()


def run(program, arguments, limit_bytes=None):
    environment = dict(os.environ)
    bounded_by_sanitizer = sanitized(program)
    if bounded_by_sanitizer:
        # The sanitizer ends the process itself once it holds that much.
        options = [os.environ.get("ASAN_OPTIONS", ""), f"hard_rss_limit_mb={MOST_MEMORY >> 20}"]
        environment["ASAN_OPTIONS"] = ":".join(option for option in options if option)

    def limit():
        if not bounded_by_sanitizer:
            resource.setrlimit(resource.RLIMIT_AS, (MOST_MEMORY, MOST_MEMORY))
        if limit_bytes:
            # A write past the limit then fails with EFBIG instead of ending the process.
            signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
            resource.setrlimit(resource.RLIMIT_FSIZE, (limit_bytes, limit_bytes))

    try:
        return subprocess.run([program, *arguments], capture_output=True, text=True, timeout=20, env=environment,
                              preexec_fn=limit)
    except subprocess.TimeoutExpired:
        return None


def pictures(folder):
    found = {}
    for name in sorted(os.listdir(folder)):
        path = os.path.join(folder, name)
        found[name] = open(path, "rb").read() if os.path.isfile(path) else "a folder"
    return found


def main():
    program, shipped = sys.argv[1:]
    failures = []
    with tempfile.TemporaryDirectory() as root:
        def folder(name, levels=(), damaged=(), folders=()):
            path = os.path.join(root, name)
            os.makedirs(path)
            for number in levels:
                shutil.copy(os.path.join(shipped, f"Level_{number}.plist"), path)
            for number in damaged:
                with open(os.path.join(path, f"Level_{number}.plist"), "w") as file:
                    file.write("<plist><dict><key>LevelID</key>")
            for number in folders:
                os.makedirs(os.path.join(path, f"Level_{number}.plist"))
            return path

        def show(arguments):
            return " ".join(os.path.relpath(a, root) if a.startswith(root) else a for a in arguments)

        levels = folder("levels", levels=(1, 22))
        # More shots than the editor's box can hold.
        huge = folder("huge", levels=(22,))
        huge_level = os.path.join(huge, "Level_22.plist")
        with open(huge_level) as file:
            text = re.sub(r"(<key>BubbleOrTime</key>\s*<string>)\d+", r"\g<1>999999999", file.read())
        with open(huge_level, "w") as file:
            file.write(text)
        too_many = f"{huge_level} gives 999999999 shots, more than the 99999999 that the editor can set"
        empty = folder("empty")
        damaged = folder("damaged", levels=(22,), damaged=(1,))
        folder_in_place = folder("folder-in-place", levels=(1,), folders=(22,))
        missing = os.path.join(root, "missing")
        docs = folder("docs")
        with open(os.path.join(docs, "levels-sheet.png"), "wb") as file:
            file.write(OLD_SHEET)
        with open(os.path.join(docs, "win-rate.png"), "wb") as file:
            file.write(OLD_PLOT)
        before = pictures(docs)
        plot = ["plot", "--docs", docs, "--games", "1"]
        games = "not in range 1 to 1000"

        # Each must fail and say so with the words given. Every command names a temporary folder of levels, so that
        # none that wrongly went on could touch the real ones.
        cases = [
            (["plot", "--docs", docs, "--levels", levels, "--jobs", "0"], "--jobs: Value 0 not in range 1 to"),
            (["plot", "--docs", docs, "--levels", levels, "--jobs", "-2"], "--jobs: Value -2 not in range"),
            (["check", "--levels", levels, "--only", "22", "--jobs", "0"], "--jobs"),
            (["plot", "--docs", docs, "--levels", levels, "--games", "-3"], games),
            (["plot", "--docs", docs, "--levels", levels, "--games", "0"], games),
            (["tune", "--levels", levels, "--games", "0"], games),
            (["measure", "--levels", levels, "--games", "0"], games),
            ([*plot, "--levels", empty], "there is no level file"),
            ([*plot, "--levels", damaged], "cannot read the level"),
            ([*plot, "--levels", folder_in_place], "cannot read the level"),
            ([*plot, "--levels", levels, "--only", "22x"], "--only wants"),
            (["check", "--levels", missing, "--only", "3"], "Directory does not exist"),
            (["check", "--levels", levels, "--only", "3"], "there is no level file"),
            (["measure", "--levels", missing, "--games", "1"], "Directory does not exist"),
            (["measure", "--levels", damaged, "--games", "1"], "cannot read the level"),
            (["measure", "--levels", empty, "--games", "1"], "there is no level file"),
            (["tune", "--levels", levels, "--only", "1-21", "--games", "1"], "nothing to tune"),
            (["tune", "--levels", damaged, "--games", "1"], "cannot read the level"),
            (["generate", "--levels", levels, "--only", "1-20", "--jobs", "2"], "nothing to generate"),
            (["generate", "--levels", damaged, "--only", "22", "--jobs", "2"], "cannot read the level"),
            (["generate", "--levels", missing, "--jobs", "2"], "Directory does not exist"),
            (["measure", "--levels", huge, "--games", "1"], too_many),
            ([*plot, "--levels", huge], too_many),
        ]
        for arguments, words in cases:
            shown = show(arguments)
            result = run(program, arguments)
            if result is None:
                failures.append(f"{shown}: no end within 20 seconds")
            elif result.returncode <= 0:
                failures.append(f"{shown}: exit status {result.returncode}\n{result.stdout}{result.stderr}")
            elif words not in result.stderr:
                failures.append(f"{shown}: {words!r} is not in what it said:\n{result.stderr}")
            if pictures(docs) != before:
                failures.append(f"{shown}: the pictures changed")
                before = pictures(docs)

        # The rules refuse that level before anything is played. A range that runs past the files counts only the
        # levels that it checked.
        for arguments, status, words in [
            (["check", "--levels", huge, "--only", "22-300"], 1, [too_many, "1 levels checked, 0 played, 1 faults"]),
            (["check", "--levels", levels, "--only", "22-300"], 0, ["1 levels checked, 1 played, 0 faults"]),
        ]:
            result, shown = run(program, arguments), show(arguments)
            if result is None or result.returncode != status or not all(w in result.stdout for w in words):
                failures.append(f"{shown}: not {status} with {words}:\n{result and result.stdout + result.stderr}")

        # One level is a point of the plot, which a line through the points alone leaves out.
        drawn = folder("drawn")
        result = run(program, ["plot", "--levels", levels, "--only", "22", "--games", "2", "--jobs", "2",
                               "--docs", drawn])
        if result is None or result.returncode != 0:
            failures.append(f"a plot of level 22 failed:\n{result and result.stderr}")
        elif sorted(os.listdir(drawn)) != ["levels-sheet.png", "win-rate.png"]:
            failures.append(f"a plot of level 22 left {sorted(os.listdir(drawn))}")
        else:
            rows = pixels(os.path.join(drawn, "win-rate.png"))
            if not any(b > 150 and r < 90 and g < 140 for row in rows for r, g, b in row):
                failures.append("a plot of level 22 shows no point for it")
            pixels(os.path.join(drawn, "levels-sheet.png"))

        # A folder where the plot goes: the sheet is drawn, the plot is not, and it says why.
        blocked = folder("blocked")
        os.makedirs(os.path.join(blocked, "win-rate.png"))
        result = run(program, ["plot", "--levels", levels, "--games", "1", "--jobs", "1", "--docs", blocked])
        if result is None or result.returncode <= 0 or "win-rate.png: Is a directory" not in result.stderr:
            failures.append(f"a plot onto a folder did not fail saying why:\n{result and result.stderr}")
        if sorted(os.listdir(blocked)) != ["levels-sheet.png", "win-rate.png"]:
            failures.append(f"a plot onto a folder left {sorted(os.listdir(blocked))}")

        # A disk that fills while the sheet is written: the old sheet stays whole.
        result = run(program, [*plot, "--levels", levels, "--jobs", "1"], limit_bytes=2048)
        if result is None or result.returncode <= 0 or "levels-sheet.png: File too large" not in result.stderr:
            failures.append(f"a sheet larger than the disk allows did not fail saying why:\n{result and result.stderr}")
        if pictures(docs) != before:
            failures.append(f"a sheet larger than the disk allows left {sorted(os.listdir(docs))}, changed")

    if failures:
        sys.exit("\n".join(failures))
    print(f"{len(cases)} bad command lines refused; a plot of one level, onto a folder and onto a full disk held")


if __name__ == "__main__":
    main()
