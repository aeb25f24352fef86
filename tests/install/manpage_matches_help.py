#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The man page says what `--help` says: the same options, each with the same
spellings and text, the same arguments with the same text, and the same
synopsis. The help is the program's own, printed without a display.

Usage: manpage_matches_help.py <zelvocube> <zelvocube.6>
"""
import os
import re
import subprocess
import sys


def words(text):
    return " ".join(text.split())


def help_sections(program):
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    run = subprocess.run([program, "--help"], env=env, capture_output=True, text=True, timeout=30)
    if run.returncode != 0:
        sys.exit(f"FAIL: {program} --help exited {run.returncode}: {run.stderr}")
    usage = re.search(r"^Usage: \S+ (.*)$", run.stdout, re.M)
    sections = {}  # "Options" / "Arguments" -> [(names, text)]
    current = None
    for line in run.stdout.splitlines():
        heading = re.fullmatch(r"(\w+):", line)
        if heading:
            current = sections.setdefault(heading.group(1), [])
        elif current is not None and re.match(r"  \S", line):
            # "  -h, --help     Displays ...": names, two or more spaces, text.
            names, _, text = line.strip().partition("  ")
            current.append([names.strip(), text.strip()])
        elif current is not None and line.startswith("    ") and current:
            current[-1][1] += " " + line.strip()  # a wrapped description
    return (usage.group(1) if usage else None), sections


def roff_text(line):
    line = re.sub(r"^\.(B|I|BR|IR|RI|BI)\s+", "", line)
    line = line.replace("\\(lq", '"').replace("\\(rq", '"').replace("\\-", "-").replace("\\(mu", "x")
    return re.sub(r"\\f[BIRP]", "", line)


def man_sections(path):
    with open(path, encoding="utf-8") as f:
        lines = [l.rstrip("\n") for l in f if not l.startswith('.\\"')]
    sections = {}
    name = None
    for line in lines:
        if line.startswith(".SH "):
            name = line[4:].strip().strip('"')
            sections[name] = []
        elif name is not None:
            sections[name].append(line)
    return sections


def man_entries(lines):
    """.TP entries: [(tag, text)]; a .PP ends the list."""
    entries = []
    i = 0
    while i < len(lines):
        if lines[i] == ".TP" and i + 1 < len(lines):
            tag = lines[i + 1]
            body = []
            i += 2
            while i < len(lines) and not lines[i].startswith("."):
                body.append(lines[i])
                i += 1
            entries.append((tag, words(roff_text(" ".join(body)))))
        else:
            i += 1
    return entries


def option_names(text):
    return re.findall(r"--?[A-Za-z][A-Za-z-]*", text)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    program, page = sys.argv[1], sys.argv[2]
    usage, helps = help_sections(program)
    man = man_sections(page)
    problems = []

    def same(what, want, got):
        if want == got:
            print(f"ok   {what}")
        else:
            problems.append(what)
            print(f"FAIL {what}\n     --help:   {want}\n     man page: {got}")

    help_options = {tuple(option_names(names)): words(text) for names, text in helps.get("Options", [])}
    man_options = {}
    for tag, text in man_entries(man.get("OPTIONS", [])):
        man_options[tuple(option_names(roff_text(tag)))] = text
    same("options", sorted(help_options), sorted(man_options))
    for names in sorted(set(help_options) & set(man_options)):
        same(f"text of {', '.join(names)}", help_options[names], man_options[names])

    help_args = {names: words(text) for names, text in helps.get("Arguments", [])}
    man_args = {words(roff_text(tag)): text for tag, text in man_entries(man.get("ARGUMENTS", []))}
    same("arguments", sorted(help_args), sorted(man_args))
    for name in sorted(set(help_args) & set(man_args)):
        same(f"text of {name}", help_args[name], man_args[name])

    synopsis = " ".join(words(roff_text(l)) for l in man.get("SYNOPSIS", []) if l.strip())
    synopsis = re.sub(r"\[ (\S+) \]", r"[\1]", synopsis)
    same("synopsis", f"zelvocube {usage}", synopsis)

    if problems:
        print(f"{len(problems)} difference(s) between {page} and --help")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
