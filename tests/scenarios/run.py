#!/usr/bin/env python3
"""Plays a scenario in a data folder of its own.

    run.py DRIVER KEY_FILE SCRIPT

A scenario is a script for tarnwick-drive (see its --help), in which these lines may stand too:

    start [SECONDS] [OPTION...]  Start the app on the same folder, that long after it was closed, with these options of
                                 the driver. The first command starts it unasked; an app that runs is closed first.
    restart ...                  The same.
    save PATH OPERATOR VALUE     Close the app and check its save: save gameUser.m_nCoin >= 200
    set PATH VALUE               Close the app and change its save, to set up the next start.
    log PATTERN | log-no PATTERN Close the app and search its analytics log for a regular expression.
    damage FILE FAULT            Close the app and damage an archive of its folder: "plist" cuts it in half; "base64",
                                 "cipher", "json" and "tag RECORD" (the record's "CodingClass") damage one byte.
    kept FILE                    Close the app and check that FILE.damaged holds FILE as it was last damaged.

A PATH is keys and list indexes joined by dots, and "length" counts a list. A VALUE is JSON; what is absent is null.
Screenshots land in the working folder, which is tests/scenarios of the build.
"""

import base64
import json
import operator
import plistlib
import re
import subprocess
import sys
import tempfile
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.append(str(Path(__file__).resolve().parent.parent / "support"))
import archive

OPERATORS = {"==": operator.eq, "!=": operator.ne, "<": operator.lt, "<=": operator.le, ">": operator.gt,
             ">=": operator.ge}
DRAWING_COMMANDS = ("shot", "lose-context", "expect-draw-calls", "monkey")


class Failure(Exception):
    pass


def fields(value):
    """What is inside a saved record; any other value as it is."""
    return value.get("CodingValue", value) if isinstance(value, dict) else value


def follow(value, keys):
    for key in keys:
        if isinstance(value, list):
            value = {"length": len(value), **{str(index): item for index, item in enumerate(value)}}
        value = fields(value.get(key)) if isinstance(value, dict) else None
    return value


def damaged(key, data, fault):
    """An archive with one fault: cut, or one byte wrong at one stage of its coding."""
    if fault == ["plist"]:
        return data[: len(data) // 2]
    text = plistlib.loads(data)[archive.ENTRY]
    cipher = base64.b64decode(text)
    plain = archive.rc4(key, cipher)
    match fault:
        case ["base64"]:
            text = "*" + text[1:]
        case ["cipher"]:
            text = base64.b64encode(bytes([cipher[0] ^ 0xFF]) + cipher[1:]).decode()
        case ["json"]:
            text = base64.b64encode(archive.rc4(key, plain[:-1])).decode()
        case ["tag", record]:
            root = json.loads(plain)
            root[record]["CodingClass"] = "KRCodes"
            text = base64.b64encode(archive.rc4(key, json.dumps(root).encode())).decode()
        case _:
            raise Failure("no such fault")
    return plistlib.dumps({archive.ENTRY: text})


class Scenario:
    def __init__(self, driver, key, folder):
        self.driver, self.key, self.folder = driver, key, folder
        self.save = folder / "userdata.bin"
        self.now = None
        self.options = []
        # The driver's commands by line number; None while the app is closed.
        self.commands = None
        # Each damaged file as the damage left it.
        self.damaged = {}

    def take(self, number, line):
        match re.sub(r"(^|\s)#.*", "", line).split():
            case []:
                pass
            case ["start" | "restart", *options]:
                self.start(options)
            case ["save", path, comparison, *value] if comparison in OPERATORS:
                self.check(path, comparison, json.loads(" ".join(value)))
            case ["set", path, *value]:
                self.change(path, json.loads(" ".join(value)))
            case ["log" | "log-no" as command, *pattern]:
                self.search_log(r"\s".join(pattern), command == "log")
            case ["damage", name, *fault]:
                self.damage(name, fault)
            case ["kept", name]:
                self.check_kept(name)
            case _:
                if self.commands is None:
                    self.start([])
                self.commands[number] = line

    def start(self, options):
        self.close()
        if options and not options[0].startswith("--"):
            if self.now is None:
                raise Failure("the app has not run yet; use --now")
            self.now += float(options.pop(0))
        if self.now is not None and "--now" not in options:
            options += ["--now", str(self.now)]
        self.options, self.commands = options, {}

    def close(self):
        """Plays what has been gathered since the start. Blank lines keep the driver's line numbers true."""
        if self.commands is None:
            return
        lines = [self.commands.get(number, "") for number in range(1, max(self.commands, default=0) + 1)]
        draws = any(line.split()[0] in DRAWING_COMMANDS for line in self.commands.values())
        command = [self.driver, "--data", self.folder, "--check-jni", *self.options, *([] if draws else ["--no-draw"]), "-"]
        run = subprocess.run(command, input="\n".join([*lines, "time"]), stdout=subprocess.PIPE, encoding="utf-8")
        print(run.stdout, end="", flush=True)
        if run.returncode != 0:
            sys.exit(f"The driver ended with status {run.returncode}.")
        self.now = float(re.findall(r'^\{"now":(.*)\}$', run.stdout, re.MULTILINE)[-1])
        self.commands = None

    def check(self, path, comparison, expected):
        self.close()
        found = follow(archive.read(self.key, self.save), path.split("."))
        if (found is None and comparison not in ("==", "!=")) or not OPERATORS[comparison](found, expected):
            raise Failure(f"the save has {json.dumps(found)}")

    def change(self, path, value):
        self.close()
        root = archive.read(self.key, self.save)
        *keys, last = path.split(".")
        parent = follow(root, keys)
        if not isinstance(parent, (dict, list)):
            raise Failure("the save has no such record")
        parent[int(last) if isinstance(parent, list) else last] = value
        archive.write(self.key, self.save, root)

    def damage(self, name, fault):
        self.close()
        path = self.folder / name
        self.damaged[name] = damaged(self.key.encode(), path.read_bytes(), fault)
        path.write_bytes(self.damaged[name])

    def check_kept(self, name):
        self.close()
        kept = self.folder / (name + ".damaged")
        if not kept.exists() or kept.read_bytes() != self.damaged.get(name):
            raise Failure("it is not kept as it was damaged")

    def search_log(self, pattern, wanted):
        self.close()
        if bool(re.search(pattern, (self.folder / "analytics.log").read_text("utf-8"))) != wanted:
            raise Failure("the log lacks it" if wanted else "the log has it")


def main(driver, key_file, script):
    with tempfile.TemporaryDirectory(prefix="tarnwick-scenario-") as folder:
        scenario = Scenario(driver, Path(key_file).read_text("utf-8"), Path(folder))
        for number, line in enumerate(Path(script).read_text("utf-8").splitlines(), 1):
            try:
                scenario.take(number, line)
            except (Failure, OSError, ValueError) as failure:
                sys.exit(f"{script}:{number}: {line}: {failure}")
        scenario.close()


if __name__ == "__main__":
    main(*sys.argv[1:]) if len(sys.argv) == 4 else sys.exit(__doc__)
