"""A tiny SVG writer for the game's art.

The pictures are rasterised at build time by rsvg-convert, and may also be read by nanosvg (the
SVG loader of SDL2_image), so everything here stays inside what both understand: plain shapes
and paths, solid fills, and gradients in user-space coordinates (nanosvg flattens gradients given
in bounding-box units). No text, no filters, no <use>, no clip paths.
"""

from __future__ import annotations

import math


def fmt(v: float) -> str:
    """Numbers with at most two decimals and no trailing zeros, to keep the files small."""
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def attrs(**kw) -> str:
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        name = k.rstrip("_").replace("_", "-")
        out.append(f'{name}="{fmt(v) if isinstance(v, (int, float)) else v}"')
    return " ".join(out)


class Svg:
    """One picture: a size, its gradient definitions and its body, in drawing order."""

    def __init__(self, width: int, height: int):
        self.width = width
        self.height = height
        self.defs: list[str] = []
        self.body: list[str] = []
        self._ids = 0

    def _id(self) -> str:
        self._ids += 1
        return f"g{self._ids}"

    def linear(self, x1, y1, x2, y2, stops) -> str:
        """A user-space linear gradient; stops are (offset 0..1, colour[, opacity])."""
        gid = self._id()
        self.defs.append(
            f'<linearGradient id="{gid}" gradientUnits="userSpaceOnUse" '
            f'{attrs(x1=x1, y1=y1, x2=x2, y2=y2)}>{_stops(stops)}</linearGradient>')
        return f"url(#{gid})"

    def radial(self, cx, cy, r, stops) -> str:
        gid = self._id()
        self.defs.append(
            f'<radialGradient id="{gid}" gradientUnits="userSpaceOnUse" '
            f'{attrs(cx=cx, cy=cy, r=r, fx=cx, fy=cy)}>{_stops(stops)}</radialGradient>')
        return f"url(#{gid})"

    def add(self, *parts: str) -> None:
        self.body.extend(parts)

    def text(self) -> str:
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" '
                f'height="{self.height}" viewBox="0 0 {self.width} {self.height}">')
        defs = f"<defs>{''.join(self.defs)}</defs>" if self.defs else ""
        return head + "\n" + defs + "\n" + "\n".join(self.body) + "\n</svg>\n"


def _stops(stops) -> str:
    out = []
    for s in stops:
        off, colour = s[0], s[1]
        op = s[2] if len(s) > 2 else 1
        out.append(f'<stop offset="{fmt(off * 100)}%" stop-color="{colour}" '
                   f'stop-opacity="{fmt(op)}"/>')
    return "".join(out)


def rect(x, y, w, h, rx=0, **style) -> str:
    return f"<rect {attrs(x=x, y=y, width=w, height=h, rx=rx or None, ry=rx or None, **style)}/>"


def circle(cx, cy, r, **style) -> str:
    return f"<circle {attrs(cx=cx, cy=cy, r=r, **style)}/>"


def ellipse(cx, cy, rx, ry, **style) -> str:
    return f"<ellipse {attrs(cx=cx, cy=cy, rx=rx, ry=ry, **style)}/>"


def path(d: str, **style) -> str:
    return f'<path d="{d}" {attrs(**style)}/>'


def polygon(points, **style) -> str:
    pts = " ".join(f"{fmt(x)},{fmt(y)}" for x, y in points)
    return f'<polygon points="{pts}" {attrs(**style)}/>'


def group(children, transform: str | None = None, **style) -> str:
    inner = "".join(children) if isinstance(children, (list, tuple)) else children
    return f"<g {attrs(transform=transform, **style)}>{inner}</g>"


def star_points(cx, cy, outer, inner, points=5, turn=-90.0):
    out = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(turn + i * 180.0 / points)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def circle_path(cx, cy, r) -> str:
    """A circle as a path, for cut-outs with fill-rule evenodd."""
    return (f"M{fmt(cx - r)},{fmt(cy)} a{fmt(r)},{fmt(r)} 0 1,0 {fmt(2 * r)},0 "
            f"a{fmt(r)},{fmt(r)} 0 1,0 {fmt(-2 * r)},0 Z")


def rounded_rect_path(x, y, w, h, r) -> str:
    """A rounded rectangle as a path, for cut-outs with fill-rule evenodd."""
    return (f"M{fmt(x + r)},{fmt(y)} L{fmt(x + w - r)},{fmt(y)} A{fmt(r)},{fmt(r)} 0 0,1 "
            f"{fmt(x + w)},{fmt(y + r)} L{fmt(x + w)},{fmt(y + h - r)} A{fmt(r)},{fmt(r)} 0 0,1 "
            f"{fmt(x + w - r)},{fmt(y + h)} L{fmt(x + r)},{fmt(y + h)} A{fmt(r)},{fmt(r)} 0 0,1 "
            f"{fmt(x)},{fmt(y + h - r)} L{fmt(x)},{fmt(y + r)} A{fmt(r)},{fmt(r)} 0 0,1 "
            f"{fmt(x + r)},{fmt(y)} Z")
