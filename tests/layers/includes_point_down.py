#!/usr/bin/env python3
"""Each layer of the library includes only itself and the layers that it stands on.

    includes_point_down.py SOURCE_FOLDER

The layers and what each stands on are read from the add_layer() calls of the top CMakeLists.txt, so that this check
and the build agree. A quoted include is looked up beside the including file, then from the top folder and from
Classes/. It fails, naming each file and line, on an include of a layer that is not below, of a sibling, or of code
that is no part of the library (tools, tests). The board's rules hold no engine types, so nothing that they include,
directly or through another header, lies in the engine.
"""

import pathlib
import re
import sys

SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".inl"}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
# Folders of the tree that hold no layer, and which the library must never include.
OUTSIDE = ("tools/", "tests/", "shell/")
# Folders whose files must not reach a folder, however many headers lie between.
KEPT_APART = {"Classes/Board/Rules/": "engine/"}


def read_layers(root):
    """Maps each layer to its folders and to the set of layers it may include, itself among them."""
    text = (root / "CMakeLists.txt").read_text()
    layers = {}
    for call in re.finditer(r"add_layer\(([^)]*)\)", text):
        words = call.group(1).split()
        name, section = words[0], None
        stands_on, folders = [], []
        for word in words[1:]:
            if word in ("ON", "FOLDERS", "LIBRARIES"):
                section = word
            elif section == "ON":
                stands_on.append(word)
            elif section == "FOLDERS":
                folders.append(word.rstrip("/") + "/")
        reach = {name}
        for lower in stands_on:
            if lower not in layers:
                sys.exit(f"CMakeLists.txt: layer {name} stands on {lower}, which is not declared before it")
            reach |= layers[lower]["reach"]
        layers[name] = {"folders": folders, "reach": reach}
    if not layers:
        sys.exit("CMakeLists.txt declares no layers")
    return layers


def layer_of(path, layers):
    """The layer whose folder holds the path (relative to the top folder, with /), or None."""
    best, length = None, -1
    for name, layer in layers.items():
        for folder in layer["folders"]:
            if path.startswith(folder) and len(folder) > length:
                best, length = name, len(folder)
    return best


def resolve(root, including, name):
    for base in (including.parent, root, root / "Classes"):
        candidate = (base / name).resolve()
        if candidate.is_file():
            return candidate.relative_to(root).as_posix()
    return None


def sources(root, layers):
    """Each source file in the layers' folders."""
    for folder in sorted({folder for layer in layers.values() for folder in layer["folders"]}):
        for source in sorted((root / folder).rglob("*")):
            if source.suffix in SOURCE_SUFFIXES and source.is_file():
                yield source


def find_faults(root, layers, kept_apart=KEPT_APART):
    faults = []
    graph = {}
    for source in sources(root, layers):
        relative = source.relative_to(root).as_posix()
        own = layer_of(relative, layers)
        if own is None:
            continue
        graph[relative] = []
        for number, line in enumerate(source.read_text(errors="replace").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            target = resolve(root, source, match.group(1))
            if target is None:
                continue  # generated during the build, or a system header written with quotes
            graph[relative].append(target)
            where = f"{relative}:{number}"
            if target.startswith(OUTSIDE):
                faults.append(f"{where}: the {own} layer includes {target}, which is no part of the library")
                continue
            theirs = layer_of(target, layers)
            if theirs is not None and theirs not in layers[own]["reach"]:
                faults.append(f"{where}: the {own} layer includes {target} of the {theirs} layer, "
                              f"which it does not stand on")
    for folder, forbidden in kept_apart.items():
        for source in sorted(path for path in graph if path.startswith(folder)):
            if (path := reaches(graph, source, forbidden)) is not None:
                faults.append(f"{source}: reaches {forbidden} through " + " -> ".join(path))
    return faults


def reaches(graph, start, folder):
    """The chain of includes from start to the first file in folder, or None."""
    seen, stack = {start}, [(start, [])]
    while stack:
        current, chain = stack.pop()
        for target in graph.get(current, []):
            if target in seen:
                continue
            seen.add(target)
            if target.startswith(folder):
                return chain + [target]
            stack.append((target, chain + [target]))
    return None


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    root = pathlib.Path(sys.argv[1]).resolve()
    if not (root / "CMakeLists.txt").is_file():
        sys.exit(f"{root} has no CMakeLists.txt: it is not the top of the tree")
    layers = read_layers(root)
    # Else a folder without the layers' sources would pass, having checked nothing.
    if next(sources(root, layers), None) is None:
        sys.exit(f"{root} holds no source in the folders of its layers")
    faults = find_faults(root, layers)
    for fault in faults:
        print(fault)
    if faults:
        sys.exit(f"{len(faults)} includes point up or sideways")
    print(f"includes point down in {len(layers)} layers")


if __name__ == "__main__":
    main()
