#!/usr/bin/env python3
"""Reads and writes the game's archives without any of the game's code.

    archive.py read KEY FILE > JSON
    archive.py write KEY FILE < JSON
"""

import base64
import json
import plistlib
import sys
from pathlib import Path

ENTRY = "kKRKeyedArchiverKey"


def rc4(key, data):
    state, j = list(range(256)), 0
    for i in range(256):
        j = (j + state[i] + key[i % len(key)]) % 256
        state[i], state[j] = state[j], state[i]
    result, i, j = bytearray(), 0, 0
    for byte in data:
        i = (i + 1) % 256
        j = (j + state[i]) % 256
        state[i], state[j] = state[j], state[i]
        result.append(byte ^ state[(state[i] + state[j]) % 256])
    return bytes(result)


def read(key, path):
    cipher = base64.b64decode(plistlib.loads(Path(path).read_bytes())[ENTRY], validate=True)
    return json.loads(rc4(key.encode(), cipher))


def write(key, path, root):
    cipher = rc4(key.encode(), json.dumps(root).encode())
    Path(path).write_bytes(plistlib.dumps({ENTRY: base64.b64encode(cipher).decode()}))


def record(fields):
    """A saved record with these fields."""
    return {"CodingClass": "KRCoder", "CodingValue": fields}


if __name__ == "__main__":
    match sys.argv[1:]:
        case ["read", key, path]:
            print(json.dumps(read(key, path)))
        case ["write", key, path]:
            write(key, path, json.load(sys.stdin.buffer))
        case _:
            sys.exit(__doc__)
