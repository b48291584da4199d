#!/usr/bin/env python3
"""The include check finds each kind of wrong include in a small tree, and lets the right ones be."""

import pathlib
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).parent))
import includes_point_down as check  # noqa: E402

LAYERS = """
add_layer(low FOLDERS low LIBRARIES something)
add_layer(left ON low FOLDERS left)
add_layer(right ON low
    FOLDERS right)
add_layer(top ON left right FOLDERS top)
"""

# right/Base.h stands beside right/Right.h, so its include of "Base.h" is right's own header and not low's.
TREE = {
    "low/Base.h": "",
    "low/Up.h": '#include "top/Top.h"\n',
    "left/Left.h": '#include "low/Base.h"\n#include "right/Right.h"\n',
    "right/Base.h": "",
    "right/Right.h": '#include <vector>\n#include "Base.h"\n',
    "right/Tool.cpp": '#include "tools/Helper.h"\n',
    "right/pure/Rule.h": '#include "right/Right.h"\n',
    "right/pure/Other.h": '#include "Rule.h"\n',
    "top/Top.h": '#include "left/Left.h"\n#include "right/Right.h"\n#include "Generated.h"\n',
    "tools/Helper.h": "",
}


def faults_in(files):
    with tempfile.TemporaryDirectory() as folder:
        root = pathlib.Path(folder)
        (root / "CMakeLists.txt").write_text(LAYERS)
        for name, text in files.items():
            (root / name).parent.mkdir(parents=True, exist_ok=True)
            (root / name).write_text(text)
        return check.find_faults(root, check.read_layers(root), {"right/pure/": "low/"})


def main():
    problems = []
    faults = faults_in(TREE)
    expected = [
        "low/Up.h:1: the low layer includes top/Top.h of the top layer",
        "left/Left.h:2: the left layer includes right/Right.h of the right layer",
        "right/Tool.cpp:1: the right layer includes tools/Helper.h, which is no part of the library",
    ]
    problems += [f"not found: {line}" for line in expected if not any(f.startswith(line) for f in faults)]
    problems += [f"unexpected: {fault}" for fault in faults if not any(fault.startswith(e) for e in expected)]

    # Two headers away, the kept-apart folder still reaches the one it must not.
    chained = faults_in({**TREE, "right/Right.h": '#include "low/Base.h"\n'})
    want = "right/pure/Other.h: reaches low/ through right/pure/Rule.h -> right/Right.h -> low/Base.h"
    if want not in chained:
        problems.append(f"not found: {want}\n  among: {chained}")

    for problem in problems:
        print(problem)
    sys.exit(1 if problems else 0)


if __name__ == "__main__":
    main()
