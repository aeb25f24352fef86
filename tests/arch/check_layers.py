#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The layers of src/: which folder may include and link which.

    check_layers.py <source dir>

Fails (exit 1, one line per fault) on
  - an #include "folder/..." from a folder to one it must not know: a higher
    layer, a sibling, or one that closes a circle;
  - a Qt header (#include <Q...>) below src/ui;
  - a findChild/findChildren by object name anywhere in src/: the code holds
    the widgets it made, and a rename would break such a look-up silently;
  - target_sources() in one folder on a target defined in another;
  - a core library (zelvo_model ... zelvo_core, zelvo_picture) linking
    anything but the libraries below it (zelvo_warnings, compile flags only,
    is allowed everywhere).
"""
import pathlib
import re
import sys

# Folder -> the folders it may include. main is src/main.cpp.
ALLOWED = {
    "model": set(),
    "history": {"model"},
    "files": {"history", "model"},
    "solver": {"model"},
    "session": {"files", "history", "solver", "model"},
    "picture": {"model"},
    "ui": {"model", "history", "files", "solver", "session", "picture"},
    "main": {"ui"},
}
# Folder -> its library.
LIBRARY = {
    "model": "zelvo_model",
    "history": "zelvo_history",
    "files": "zelvo_files",
    "solver": "zelvo_solver",
    "session": "zelvo_core",
    "picture": "zelvo_picture",
}
BELOW_UI = set(LIBRARY)
ANYWHERE = {"zelvo_warnings"}

# findChild<T>(name) or findChildren<T>(name): any argument at all is a name
# (or a pattern); the bare findChildren<T>() lists by type and is allowed.
FIND_BY_NAME = re.compile(r"\bfindChild(?:ren)?\s*<[^>]*>\s*\(\s*[^)\s]")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]', re.M)
COMMAND = re.compile(r"\b(add_library|add_executable|target_sources|target_link_libraries)\s*\(([^)]*)\)", re.S)
KEYWORDS = {"PUBLIC", "PRIVATE", "INTERFACE", "STATIC", "SHARED", "OBJECT", "MODULE", "LINK_PUBLIC",
            "LINK_PRIVATE", "EXCLUDE_FROM_ALL", "IMPORTED", "ALIAS", "GLOBAL", "WIN32", "MACOSX_BUNDLE"}


def folder_of(src, path):
    rel = path.relative_to(src)
    return "main" if rel.parts == ("main.cpp",) else rel.parts[0]


def find_circle(graph):
    """A circle in {node: {node}} as a list of nodes, or None."""
    state = {}

    def visit(node, trail):
        state[node] = 1
        for nxt in sorted(graph.get(node, ())):
            if state.get(nxt) == 1:
                return trail[trail.index(nxt):] + [nxt] if nxt in trail else [node, nxt]
            if nxt not in state:
                found = visit(nxt, trail + [nxt])
                if found:
                    return found
        state[node] = 2
        return None

    for node in sorted(graph):
        if node not in state:
            found = visit(node, [node])
            if found:
                return found
    return None


def strip_comments(text):
    return re.sub(r"#[^\n]*", "", text)


def main():
    src = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "src").resolve()
    faults = []
    files = sorted(p for p in src.rglob("*") if p.suffix in {".h", ".hpp", ".cpp", ".in"} and p.is_file())
    includes = 0
    graph = {}
    for path in files:
        here = folder_of(src, path)
        if here not in ALLOWED:
            faults.append(f"{path.relative_to(src)}: folder '{here}' has no place in the layers")
            continue
        text = path.read_text(encoding="utf-8", errors="replace")
        for match in FIND_BY_NAME.finditer(text):
            line = text.count("\n", 0, match.start()) + 1
            faults.append(f"src/{path.relative_to(src)}:{line}: a child found by name; keep a pointer to it instead")
        for match in INCLUDE.finditer(text):
            kind, name = match.groups()
            line = text.count("\n", 0, match.start()) + 1
            where = f"src/{path.relative_to(src)}:{line}"
            if kind == "<":
                if here in BELOW_UI and re.match(r"Q[A-Za-z]*($|/)|Qt", name):
                    faults.append(f"{where}: Qt header <{name}> below src/ui")
                continue
            includes += 1
            if "/" not in name:
                continue  # its own folder or a generated header
            target = name.split("/", 1)[0]
            if target not in ALLOWED or target == "main":
                faults.append(f'{where}: "{name}" names no folder of src/')
                continue
            if target == here:
                continue
            graph.setdefault(here, set()).add(target)
            if target not in ALLOWED[here]:
                faults.append(f'{where}: "{name}": {here} must not include {target}')
    circle = find_circle(graph)
    if circle:
        faults.append("includes close a circle: " + " -> ".join(circle))

    # CMake: where each target is defined, who adds sources to it, what it links.
    defined = {}
    uses = []  # (command, folder, file, args)
    for cmake in sorted(src.rglob("CMakeLists.txt")):
        here = cmake.parent.name if cmake.parent != src else "."
        for match in COMMAND.finditer(strip_comments(cmake.read_text(encoding="utf-8"))):
            command, args = match.group(1), match.group(2).split()
            if not args or args[0].startswith("$"):
                continue  # a function's own ${name}
            if command in ("add_library", "add_executable"):
                defined[args[0]] = here
            else:
                uses.append((command, here, cmake.relative_to(src.parent), args))
    # zelvo_core_library(name ...) defines a library too.
    for cmake in sorted(src.rglob("CMakeLists.txt")):
        for match in re.finditer(r"\bzelvo_core_library\s*\(\s*([A-Za-z_0-9]+)", strip_comments(cmake.read_text())):
            defined[match.group(1)] = cmake.parent.name
    for folder, lib in LIBRARY.items():
        if defined.get(lib) != folder:
            faults.append(f"{lib} is not defined in src/{folder}/CMakeLists.txt")
    folder_of_lib = {lib: folder for folder, lib in LIBRARY.items()}
    links = {}
    for command, here, cmake, args in uses:
        target = args[0]
        if command == "target_sources":
            if target in defined and defined[target] != here:
                faults.append(f"{cmake}: target_sources on {target}, defined in src/{defined[target]}/")
            continue
        owner = defined.get(target)
        if owner not in BELOW_UI:
            continue
        allowed = {LIBRARY[f] for f in ALLOWED[owner]} | ANYWHERE
        for lib in args[1:]:
            if lib in KEYWORDS:
                continue
            if lib not in allowed:
                why = "Qt below src/ui" if "Qt" in lib else f"src/{owner} may link only {sorted(allowed)}"
                faults.append(f"{cmake}: {target} links {lib} ({why})")
            if lib in folder_of_lib:
                links.setdefault(owner, set()).add(folder_of_lib[lib])
    circle = find_circle(links)
    if circle:
        faults.append("libraries link in a circle: " + " -> ".join(circle))

    if not files or includes == 0:
        faults.append(f"no sources found under {src}")
    for fault in faults:
        print(fault)
    if faults:
        print(f"check_layers: {len(faults)} fault(s)")
        return 1
    print(f"check_layers: {includes} includes in {len(files)} files and {len(defined)} targets keep to the layers")
    return 0


if __name__ == "__main__":
    sys.exit(main())
