#!/usr/bin/env python3
"""Fails when an #include "..." in src/ runs up a floor, across one, or round a circle.

    check_rooms.py [SRC_DIR [ROOMS_FILE]]

The floors are declared in rooms.txt beside this script."""
import re
import sys
from pathlib import Path

here = Path(__file__).resolve().parent
src = Path(sys.argv[1]) if len(sys.argv) > 1 else here.parent / "src"
rooms_file = Path(sys.argv[2]) if len(sys.argv) > 2 else here / "rooms.txt"


def read_floors(path):
    floors = {}
    lines = [l.split() for l in path.read_text().splitlines() if l.strip() and not l.startswith("#")]
    for height, rooms in enumerate(reversed(lines)):
        for room in rooms:
            floors[room] = height
    return floors


def room_arrows(src_dir):
    """Every include between two rooms: (from room, to room) -> [file: included]."""
    arrows = {}
    include = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
    for path in sorted(src_dir.rglob("*")):
        if path.suffix not in (".h", ".cpp") or len(path.relative_to(src_dir).parts) < 2:
            continue
        room = path.relative_to(src_dir).parts[0]
        for target in include.findall(path.read_text(errors="replace")):
            if (src_dir / target).is_file():
                arrows.setdefault((room, target.split("/")[0]), []).append(
                    f"{path.relative_to(src_dir)}: {target}")
    return arrows


def circles(arrows):
    """The rooms that reach themselves through other rooms."""
    graph = {}
    for a, b in arrows:
        if a != b:
            graph.setdefault(a, set()).add(b)

    def reaches(start, goal, seen):
        for nxt in graph.get(start, ()):
            if nxt == goal or (nxt not in seen and not seen.add(nxt) and reaches(nxt, goal, seen)):
                return True
        return False

    return sorted(room for room in graph if reaches(room, room, set()))


def main():
    floors = read_floors(rooms_file)
    arrows = room_arrows(src)
    faults = []
    for room in sorted({a for a, _ in arrows} | {p.name for p in src.iterdir() if p.is_dir()}):
        if room not in floors:
            faults.append(f"{room}/ is no room of {rooms_file.name}: give it a floor")
    for (a, b), where in sorted(arrows.items()):
        if a == b or a not in floors or b not in floors:
            continue
        if floors[b] >= floors[a]:
            kind = "up a floor" if floors[b] > floors[a] else "across its floor"
            faults += [f"{a}/ -> {b}/ runs {kind}: {w}" for w in where]
    faults += [f"{room}/ is on a circle of rooms" for room in circles(arrows)]
    for fault in faults:
        print(fault)
    count = len({a for a, _ in arrows})
    print(f"{count} rooms, {len(faults)} faults" if faults else f"{count} rooms: every include runs down")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
