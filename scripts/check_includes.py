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
headers need "Qt" in the rule.

It also finds include loops between the sources. A header and the source file of the same name
(`a.h` and `a.cpp`) are one unit, so a .cpp counts as including what its own header includes; a
loop is a unit that reaches itself again through the units it includes (`a` includes `b` while
`b` includes `a`, or a longer ring). Such a loop means one of its files holds what belongs to a
lower file of its own.

Exit status 1 lists each include that breaks its rule and each loop.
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


def unit_of(path):
    return path.rsplit(".", 1)[0]


def unit_graph(includes):
    """The units each unit includes, each edge with the first include that makes it
    ("file:line"). `includes` maps every source file to its (line number, header) pairs; only
    headers that are sources of the tree count."""
    graph = {}
    for path in sorted(includes):
        unit = unit_of(path)
        edges = graph.setdefault(unit, {})
        for number, header in includes[path]:
            if header not in includes:
                continue
            target = unit_of(header)
            if target != unit and target not in edges:
                edges[target] = f"{path}:{number} includes {header}"
    return graph


def strongly_connected(graph):
    """The strongly connected parts of `graph` (Tarjan's algorithm, without recursion)."""
    index, low, on_stack, stack, parts = {}, {}, set(), [], []
    counter = 0
    for start in sorted(graph):
        if start in index:
            continue
        work = [(start, iter(sorted(graph[start])))]
        index[start] = low[start] = counter
        counter += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            node, targets = work[-1]
            advanced = False
            for target in targets:
                if target not in index:
                    index[target] = low[target] = counter
                    counter += 1
                    stack.append(target)
                    on_stack.add(target)
                    work.append((target, iter(sorted(graph.get(target, {})))))
                    advanced = True
                    break
                if target in on_stack:
                    low[node] = min(low[node], index[target])
            if advanced:
                continue
            work.pop()
            if work:
                parent = work[-1][0]
                low[parent] = min(low[parent], low[node])
            if low[node] == index[node]:
                part = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    part.append(member)
                    if member == node:
                        break
                parts.append(sorted(part))
    return parts


def shortest_ring(graph, part):
    """The shortest way from the first unit of `part` back to itself, inside `part`."""
    members = set(part)
    start = part[0]
    came_from = {}
    frontier = [start]
    while frontier:
        following = []
        for node in frontier:
            for target in sorted(graph[node]):
                if target not in members:
                    continue
                if target == start:
                    ring = [node]
                    while ring[-1] != start:
                        ring.append(came_from[ring[-1]])
                    ring.reverse()
                    return ring + [start]
                if target not in came_from:
                    came_from[target] = node
                    following.append(target)
        frontier = following
    return [start, start]


def ring_text(graph, ring):
    steps = "; ".join(graph[a][b] for a, b in zip(ring, ring[1:]))
    return f"include loop: {' -> '.join(ring)} ({steps})"


def include_loops(includes):
    """Each loop as one line: the ring of units and the include that makes each step. Every pair
    of units that include each other is a loop of its own; a longer ring is named when one
    remains without the pairs' includes."""
    graph = unit_graph(includes)
    loops = []
    without_pairs = {unit: dict(edges) for unit, edges in graph.items()}
    for part in strongly_connected(graph):
        for a in part:
            for b in part:
                if a < b and b in graph[a] and a in graph[b]:
                    loops.append(ring_text(graph, [a, b, a]))
                    del without_pairs[a][b]
                    del without_pairs[b][a]
    for part in strongly_connected(without_pairs):
        if len(part) < 2:
            continue
        ring = shortest_ring(without_pairs, part)
        line = ring_text(without_pairs, ring)
        others = [unit for unit in part if unit not in ring]
        if others:
            line += f"; also in the loop: {', '.join(others)}"
        loops.append(line)
    return loops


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
    # Every source file's quoted includes, for the loop search.
    includes = {}
    for top in sorted(top_folders):
        for file in sorted((root / top).rglob("*")):
            if file.suffix not in SOURCE_SUFFIXES or not file.is_file():
                continue
            rel = file.relative_to(root).as_posix()
            rule = rule_for(rel, rules)
            if rule is None:
                unruled.add(top)
            quoted = includes.setdefault(rel, [])
            for number, line in enumerate(file.read_text(encoding="utf-8").splitlines(), 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                kind, header = match.groups()
                if kind == '"':
                    quoted.append((number, header))
                if rule is None:
                    continue
                checked += 1
                if kind == '"':
                    if under(header, "testing") and is_test_code(rel):
                        continue
                    if header.split("/")[0] in top_folders and not rule.permits(header):
                        broken.append(f"{rel}:{number}: {header} (rule {rule.source})")
                elif re.match(r"Q[A-Za-z]*(?:/|$)", header) and not rule.qt:
                    broken.append(f"{rel}:{number}: <{header}> is Qt (rule {rule.source})")
    loops = include_loops(includes)
    for line in broken + loops:
        print(line)
    for top in sorted(unruled):
        print(f"{top}/: sources but no \"May include\" line in {top}/README.md; not checked")
    print(
        f"{checked} includes checked under {len(rules)} rules, {len(broken)} broken; "
        f"{len(includes)} files, {len(loops)} include loops"
    )
    return 1 if broken or loops else 0

if __name__ == "__main__":
    sys.exit(main())
