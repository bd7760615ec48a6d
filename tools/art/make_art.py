#!/usr/bin/env python3
"""Writes every picture of the game as SVG into assets/art/, one file per sprite frame.

The sprite catalogue in game/art/sprites.cpp is the source of names, frame counts and sizes:
this script reads it, draws each frame with the functions of pieces_art.py and screens_art.py,
and refuses to write anything when a catalogue entry has no drawing or a drawing has the wrong
size. Files of sprites no longer in the catalogue are removed.

    python3 tools/art/make_art.py            # rewrite assets/art/*.svg
    python3 tools/art/make_art.py --check    # only report differences, exit 1 if any
"""

from __future__ import annotations

import argparse
import pathlib
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

from pieces_art import PIECES  # noqa: E402
from screens_art import SCREENS  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parents[2]
CATALOGUE = ROOT / "game" / "art" / "sprites.cpp"
OUT = ROOT / "assets" / "art"

ENTRY = re.compile(r'\{"(\w+)",\s*(\d+),\s*(\d+),\s*(\d+),\s*-?\d+,\s*-?\d+\}')


def catalogue():
    return [(m[1], int(m[2]), int(m[3]), int(m[4])) for m in ENTRY.finditer(CATALOGUE.read_text())]


def main() -> int:
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--check", action="store_true", help="compare only, write nothing")
    args = ap.parse_args()

    drawings = {**PIECES, **SCREENS}
    wanted: dict[str, str] = {}
    errors = []
    for name, frames, width, height in catalogue():
        draw = drawings.get(name)
        if draw is None:
            errors.append(f"{name}: no drawing")
            continue
        for frame in range(frames):
            svg = draw(frame)
            if (svg.width, svg.height) != (width, height):
                errors.append(f"{name}_{frame}: drawn {svg.width}x{svg.height}, "
                              f"catalogue {width}x{height}")
            wanted[f"{name}_{frame}.svg"] = svg.text()
    if errors:
        print("\n".join(errors), file=sys.stderr)
        return 1

    OUT.mkdir(parents=True, exist_ok=True)
    existing = {p.name for p in OUT.glob("*.svg")}
    changed = [n for n, t in wanted.items()
               if n not in existing or (OUT / n).read_text() != t]
    stale = sorted(existing - wanted.keys())
    if args.check:
        for n in changed:
            print(f"differs: {n}")
        for n in stale:
            print(f"stale: {n}")
        return 1 if changed or stale else 0
    for n in changed:
        (OUT / n).write_text(wanted[n])
    for n in stale:
        (OUT / n).unlink()
    print(f"{len(wanted)} pictures, {len(changed)} written, {len(stale)} removed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
