#!/usr/bin/env python3
"""A run of the level tool that a signal stops, or that fails, leaves no temporary folder and no worker.

    interrupted.py TARNWICK_LEVELS LEVELS_FOLDER

Each run plays level 22 of LEVELS_FOLDER with a temporary folder of its own, so that the folders and processes seen
are this run's alone. Once its workers are up, it is stopped by a signal to it alone, as a service manager or kill
would, or fails when one of its workers is killed. When it has ended, its workers must be gone and the temporary
folder empty.
"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time


def children(pid):
    """The pids of the processes whose parent is pid."""
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as file:
                fields = file.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        if int(fields[1]) == pid:
            found.append(int(entry))
    return found


def is_running(pid):
    """A zombie has ended, whoever is yet to reap it."""
    try:
        with open(f"/proc/{pid}/stat") as file:
            return file.read().rsplit(")", 1)[1].split()[0] != "Z"
    except OSError:
        return False


def main():
    program, shipped = sys.argv[1:]
    failures = []
    with tempfile.TemporaryDirectory() as root:
        levels = os.path.join(root, "levels")
        os.makedirs(levels)
        shutil.copy(os.path.join(shipped, "Level_22.plist"), levels)
        many = ["--levels", levels, "--games", "1000"]

        def stop(process, workers, how):
            # The others are held still, as in a long game, so that a worker that is let be outlives the run.
            for pid in workers[1:] if how == "worker" else workers:
                os.kill(pid, signal.SIGSTOP)
            if how == "worker":
                os.kill(workers[0], signal.SIGKILL)
            else:
                process.send_signal(how)

        # What to run, with the temporary folders and workers that it has at its games; how it is stopped; and how
        # it must end.
        cases = [
            (["measure", *many, "--jobs", "3"], 3, 3, signal.SIGTERM, -signal.SIGTERM, ""),
            (["tune", *many, "--jobs", "2"], 2, 2, signal.SIGINT, -signal.SIGINT, ""),
            # Generating has a folder of its own for the levels that it plays, beside those of the workers.
            (["generate", "--levels", levels, "--only", "22", "--jobs", "2"], 3, 2, signal.SIGTERM, -signal.SIGTERM,
             ""),
            (["measure", *many, "--jobs", "3"], 3, 3, "worker", 1, "a worker ended while it played level 22"),
        ]
        for arguments, folders, worker_count, how, status, words in cases:
            shown = f"{arguments[0]} stopped by {how if how == 'worker' else signal.Signals(how).name}"
            scratch = os.path.join(root, "tmp")
            os.makedirs(scratch)
            # A file, not a pipe: a worker that outlived the run would hold a pipe open.
            said_file = open(os.path.join(root, "said"), "w+")
            process = subprocess.Popen([program, *arguments], stdout=subprocess.DEVNULL, stderr=said_file,
                                       env={**os.environ, "TMPDIR": scratch})
            deadline = time.monotonic() + 60
            workers = []
            while time.monotonic() < deadline and process.poll() is None:
                workers = children(process.pid)
                if len(os.listdir(scratch)) >= folders and len(workers) >= worker_count:
                    break
                time.sleep(0.05)
            # Started in time and still at its games, or the rest shows nothing.
            time.sleep(0.5)
            if process.poll() is None and workers:
                stop(process, workers, how)
                try:
                    process.wait(timeout=30)
                except subprocess.TimeoutExpired:
                    failures.append(f"{shown}: no end within 30 seconds")
            else:
                failures.append(f"{shown}: no workers came up, or it ended first")
            process.kill()
            process.wait()
            said_file.seek(0)
            said = said_file.read()
            said_file.close()
            left = [pid for pid in workers if is_running(pid)]
            if process.returncode != status:
                failures.append(f"{shown}: exit status {process.returncode}, not {status}\n{said}")
            if words not in said:
                failures.append(f"{shown}: {words!r} is not in what it said:\n{said}")
            if left:
                failures.append(f"{shown}: its workers {left} outlived it")
                for pid in left:
                    os.kill(pid, signal.SIGKILL)
            if os.listdir(scratch):
                failures.append(f"{shown}: it left {sorted(os.listdir(scratch))} in the temporary folder")
            shutil.rmtree(scratch)

    if failures:
        sys.exit("\n".join(failures))
    print(f"{len(cases)} stopped or failed runs left no temporary folder and no worker")


if __name__ == "__main__":
    main()
