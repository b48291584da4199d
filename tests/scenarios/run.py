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
    folder FILE                  Close the app and put a folder with a file in it in FILE's place.
    unreadable FILE              Close the app and make FILE unreadable to the game. When this runs as root, the game
                                 runs as the user nobody from then on, and the data folder is given to that user.
    pipe FILE                    Close the app and put a named pipe in FILE's place. The scenario holds it open for
                                 reading while the app runs, so that a write which opens it goes on, and a check
                                 fails, instead of hanging.
    link FILE file|nothing       Close the app and put in FILE's place a symbolic link to a file outside the data
                                 folder, made for it, or to nothing there.
    remove FILE                  Close the app and remove FILE, or a folder and all it holds.
    kept FILE                    Close the app and check that FILE.damaged holds FILE as it was last damaged, made
                                 unreadable or replaced by a folder, a pipe or a link, and that what a link points to
                                 is as it was, or still missing.
    quiet                        Close the app and check that its last start kept nothing aside and sent no archive
                                 event.

A PATH is keys and list indexes joined by dots, and "length" counts a list. A VALUE is JSON; what is absent is null.
Screenshots land in the working folder, which is tests/scenarios of the build.
"""

import base64
import json
import operator
import os
import plistlib
import pwd
import re
import shutil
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
# Only a user other than root is refused a file by its permissions.
GAME_USER = pwd.getpwnam("nobody") if os.geteuid() == 0 else None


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


def contents(path):
    """A file's bytes, a folder's names and what they hold, what a link points to and what that holds, or "pipe";
    None for nothing."""
    if path.is_symlink():
        target = Path(os.readlink(path))
        return {"link to": target, "holding": contents(target)}
    if path.is_fifo():
        return "pipe"
    if path.is_dir():
        return {child.name: contents(child) for child in path.iterdir()}
    if not path.exists():
        return None
    if not os.access(path, os.R_OK):
        path.chmod(0o600)
    return path.read_bytes()


def as_game_user(command):
    return ["setpriv", f"--reuid={GAME_USER.pw_uid}", f"--regid={GAME_USER.pw_gid}", "--clear-groups", *command]


def reachable_driver(driver, copies):
    """The driver, or else a copy of its build in `copies`, which finds its library beside it, as the game's user can
    run it."""
    root = Path(driver).resolve().parent.parent
    test = 'test -x "$1" && test -r "$2/lib/libtarnwick.so" && test -r "$2/share/tarnwick/shell.jar" && test -x "$3"'
    package = root / "share" / "tarnwick" / "package"
    if subprocess.run(as_game_user(["sh", "-c", test, "-", driver, root, package])).returncode == 0:
        return driver
    (copies / "bin").mkdir(parents=True)
    shutil.copy2(driver, copies / "bin")
    for folder in ("lib", "share"):
        shutil.copytree(root / folder, copies / folder)
    return str(copies / "bin" / Path(driver).name)


class Scenario:
    def __init__(self, driver, key, folder):
        self.driver, self.key, self.folder = driver, key, folder
        self.as_game_user = False
        self.save = folder / "userdata.bin"
        self.now = None
        self.options = []
        # The driver's commands by line number; None while the app is closed.
        self.commands = None
        # Each damaged file as the damage left it.
        self.damaged = {}
        # What the last start found: the kept copies with their identities, and the length of the analytics log.
        self.before_start = None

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
            case ["folder", name]:
                self.put_folder(name)
            case ["unreadable", name]:
                self.make_unreadable(name)
            case ["pipe", name]:
                self.put_pipe(name)
            case ["link", name, "file" | "nothing" as target]:
                self.put_link(name, target == "file")
            case ["remove", name]:
                self.remove(name)
            case ["kept", name]:
                self.check_kept(name)
            case ["quiet"]:
                self.check_quiet()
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
        if self.as_game_user:
            for path in [self.folder, *self.folder.rglob("*")]:
                os.chown(path, GAME_USER.pw_uid, GAME_USER.pw_gid, follow_symlinks=False)
            command = as_game_user(command)
        self.before_start = self.kept_copies(), self.log_length()
        readers = [os.open(path, os.O_RDONLY | os.O_NONBLOCK) for path in self.folder.iterdir() if path.is_fifo()]
        try:
            run = subprocess.run(command, input="\n".join([*lines, "time"]), stdout=subprocess.PIPE, encoding="utf-8")
        finally:
            for reader in readers:
                os.close(reader)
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

    def put_folder(self, name):
        self.remove(name)
        (self.folder / name).mkdir()
        (self.folder / name / "note").write_text(name)
        self.damaged[name] = contents(self.folder / name)

    def put_pipe(self, name):
        self.remove(name)
        os.mkfifo(self.folder / name)
        self.damaged[name] = contents(self.folder / name)

    def put_link(self, name, to_file):
        self.remove(name)
        target = self.folder.parent / "outside" / name
        target.parent.mkdir(exist_ok=True)
        target.unlink(missing_ok=True)
        if to_file:
            target.write_text(f"not the game's, but linked from {name}")
        (self.folder / name).symlink_to(target)
        self.damaged[name] = contents(self.folder / name)

    def make_unreadable(self, name):
        self.close()
        path = self.folder / name
        self.damaged[name] = path.read_bytes()
        path.chmod(0)
        if GAME_USER and not self.as_game_user:
            self.as_game_user = True
            self.folder.parent.chmod(0o755)
            self.driver = reachable_driver(self.driver, self.folder.parent / "build")

    def remove(self, name):
        self.close()
        path = self.folder / name
        shutil.rmtree(path) if path.is_dir() and not path.is_symlink() else path.unlink(missing_ok=True)

    def check_kept(self, name):
        self.close()
        if contents(self.folder / (name + ".damaged")) != self.damaged.get(name):
            raise Failure("it is not kept as it was damaged")

    def kept_copies(self):
        return {path.name: (path.lstat().st_ino, path.lstat().st_mtime_ns) for path in self.folder.glob("*.damaged")}

    def log_length(self):
        log = self.folder / "analytics.log"
        return log.stat().st_size if log.exists() else 0

    def check_quiet(self):
        self.close()
        if self.before_start is None:
            raise Failure("the app has not run yet")
        kept, length = self.before_start
        if self.kept_copies() != kept:
            raise Failure("the start kept a copy aside")
        with open(self.folder / "analytics.log", "rb") as log:
            log.seek(length)
            if b"KRKeyedArchiverException" in log.read():
                raise Failure("the start sent an archive event")

    def search_log(self, pattern, wanted):
        self.close()
        if bool(re.search(pattern, (self.folder / "analytics.log").read_text("utf-8"))) != wanted:
            raise Failure("the log lacks it" if wanted else "the log has it")


def main(driver, key_file, script):
    # Else a scenario that plays nothing would pass.
    if shutil.which(driver) is None:
        sys.exit(f"{driver}: there is no such program")
    texts = []
    for path in (key_file, script):
        try:
            texts.append(Path(path).read_text("utf-8"))
        except (OSError, ValueError) as failure:
            sys.exit(f"{path}: cannot be read: {getattr(failure, 'strerror', None) or failure}")
    key, lines = texts[0], texts[1].splitlines()
    if not any(words and not words[0].startswith("#") for words in map(str.split, lines)):
        sys.exit(f"{script}: the scenario has no command")
    with tempfile.TemporaryDirectory(prefix="tarnwick-scenario-") as root:
        folder = Path(root) / "data"
        folder.mkdir()
        scenario = Scenario(driver, key, folder)
        for number, line in enumerate(lines, 1):
            try:
                scenario.take(number, line)
            except (Failure, OSError, ValueError) as failure:
                sys.exit(f"{script}:{number}: {line}: {failure}")
        scenario.close()


if __name__ == "__main__":
    main(*sys.argv[1:]) if len(sys.argv) == 4 else sys.exit(__doc__)
