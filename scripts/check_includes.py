#!/usr/bin/env python3
"""Checks every #include of the suite's sources against the layer rules of the folder READMEs.

A top folder's README.md states what its code may include in a line

    May include: the standard library, `platform/`, `codec/`, Qt. Never `common/widgets`.

and may state a narrower rule for one of its subfolders in a line

    `ui/` may include: `editor/model`, `common`, Qt.

The sentence after "may include:" lists folders (paths from the repository root) and "Qt"; a
following sentence that starts with "Never" lists folders (and "Qt") that stay forbidden even
below an allowed one. A file follows the rule of the deepest folder that has one. Every file may
include its own rule's folder, and tests and benchmarks (files below a `tests/` or `bench/`
folder) may include the shared test support in `testing/`. Quoted includes must name an allowed folder; angle includes of Qt
headers need "Qt" in the rule. Exit status 1 lists each include that breaks its rule.
"""

import pathlib
import re
import sys

SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".cc"}
SKIPPED_TOP = {"build", "language", ".git"}
RULE_LINE = re.compile(r"^(?:`([\w/]+?)/?`\s+m|M)ay include:\s*(.*)$")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
TEST_FOLDERS = {"tests", "bench"}
PATH_TOKEN = re.compile(r"[A-Za-z_][\w]*(?:/[\w]+)*/?")


class Rule:
    def __init__(self, folder, allowed, forbidden, qt, forbid_qt, source):
        self.folder = folder
        self.allowed = allowed
        self.forbidden = forbidden
        self.qt = qt and not forbid_qt
        self.source = source

    def permits(self, header):
        if any(under(header, f) for f in self.forbidden):
            return False
        return under(header, self.folder) or any(under(header, a) for a in self.allowed)


def under(path, folder):
    folder = folder.rstrip("/")
    return path == folder or path.startswith(folder + "/")


def sentences(text):
    # Cuts at a period that ends a sentence (not one inside a file name).
    return [s.strip() for s in re.split(r"\.(?:\s+|$)", text) if s.strip()]


def folders_in(text, top_folders):
    found = []
    for token in PATH_TOKEN.findall(text.replace("`", " ")):
        token = token.rstrip("/")
        if token.split("/")[0] in top_folders:
            found.append(token)
    return found


def read_rules(root, top_folders):
    rules = []
    for top in sorted(top_folders):
        readme = root / top / "README.md"
        if not readme.is_file():
            continue
        lines = readme.read_text(encoding="utf-8").splitlines()
        for i, line in enumerate(lines):
            match = RULE_LINE.match(line.strip())
            if not match:
                continue
            # A rule may run on over the following lines of its paragraph.
            text = match.group(2)
            for more in lines[i + 1 :]:
                if not more.strip() or RULE_LINE.match(more.strip()):
                    break
                text += " " + more.strip()
            parts = sentences(text)
            allowed_text = parts[0] if parts else ""
            never_text = " ".join(p for p in parts[1:] if p.lower().startswith("never"))
            folder = top if not match.group(1) else f"{top}/{match.group(1)}"
            rules.append(
                Rule(
                    folder,
                    folders_in(allowed_text, top_folders),
                    folders_in(never_text, top_folders),
                    "Qt" in allowed_text,
                    "Qt" in never_text,
                    f"{readme.relative_to(root)}:{i + 1}",
                )
            )
    return rules


def is_test_code(path):
    return any(part in TEST_FOLDERS for part in path.split("/")[:-1])


def rule_for(path, rules):
    best = None
    for rule in rules:
        if under(path, rule.folder) and (best is None or len(rule.folder) > len(best.folder)):
            best = rule
    return best


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    top_folders = {
        p.name for p in root.iterdir() if p.is_dir() and p.name not in SKIPPED_TOP
    }
    top_folders = {t for t in top_folders if not t.startswith(".") and not t.startswith("build")}
    rules = read_rules(root, top_folders)
    broken = []
    unruled = set()
    checked = 0
    for top in sorted(top_folders):
        for file in sorted((root / top).rglob("*")):
            if file.suffix not in SOURCE_SUFFIXES or not file.is_file():
                continue
            rel = file.relative_to(root).as_posix()
            rule = rule_for(rel, rules)
            if rule is None:
                unruled.add(top)
                continue
            for number, line in enumerate(file.read_text(encoding="utf-8").splitlines(), 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                checked += 1
                kind, header = match.groups()
                if kind == '"':
                    if under(header, "testing") and is_test_code(rel):
                        continue
                    if header.split("/")[0] in top_folders and not rule.permits(header):
                        broken.append(f"{rel}:{number}: {header} (rule {rule.source})")
                elif re.match(r"Q[A-Za-z]*(?:/|$)", header) and not rule.qt:
                    broken.append(f"{rel}:{number}: <{header}> is Qt (rule {rule.source})")
    for line in broken:
        print(line)
    for top in sorted(unruled):
        print(f"{top}/: sources but no \"May include\" line in {top}/README.md; not checked")
    print(f"{checked} includes checked under {len(rules)} rules, {len(broken)} broken")
    return 1 if broken else 0


if __name__ == "__main__":
    sys.exit(main())
