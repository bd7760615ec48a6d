"""The shared pieces of the candy style: palette, jars, sweets, stars, the hand, buttons, glyphs.

Every piece is drawn in its own design box and placed with a transform, so the same jar serves
the board, the tutorials and the panels. Outlines are a deep berry colour and fairly thick, so
the shapes still read at phone size.
"""

from __future__ import annotations

import math

from svgkit import Svg, circle, ellipse, fmt, group, path, polygon, rect, star_points

INK = "#6b2d4a"        # outline colour of everything
CREAM = "#fff7ec"
WHITE = "#ffffff"
GOLD = "#ffc93c"
GOLD_DARK = "#d98a00"
# Dark chocolate: what stands behind the game's coral texts (the in-game display's bars, the top
# icing of the in-game backgrounds, the win screen's score plate, the level select's title
# plate). The coral (241, 108, 86) reads at 5.2:1 on its main colour; on white it would read at
# 3:1 only. Main, a deeper shade, and a light edge.
CHOCO = ("#361a29", "#24101b", "#6e4257")

# Candy colours: main, dark (shading and the bottom edge of buttons), light (glass and gloss).
PINK = ("#ff7eb6", "#d9508c", "#ffd3e6")
MINT = ("#4fd1ad", "#23a07f", "#c4f4e6")
LEMON = ("#ffd45e", "#e8a21f", "#fff1b8")
LILAC = ("#b28cff", "#7d56d9", "#e6dbff")
SKY = ("#6cc2ff", "#2f8ad6", "#d3ecff")
ORANGE = ("#ff9d52", "#e0691f", "#ffe0c4")
CORAL = ("#ff6f6f", "#d43d4f", "#ffd2d2")
BLUE = ("#4f7de8", "#2f55b8", "#d6e1ff")

SWEETS = ["#ff5d8f", "#ffd45e", "#4fd1ad", "#6cc2ff", "#b28cff", "#ff9d52"]


def jar(svg: Svg, cx, cy, size, colours, frame=0, face=True, mood="happy", candies=True) -> str:
    """A candy jar centred on (cx, cy) that is `size` pixels tall (lid to base, outline included).

    The four animation frames make a gentle breathing loop: the jar stretches a little upward and
    leans to either side while the shine on its glass brightens and a sparkle blinks on the lid.
    """
    main, dark, light = colours
    s = size / 94.0  # design box: the jar spans y 3..97 including its outline
    lean = [0, -2.0, 0, 2.0][frame % 4]
    stretch = [1.0, 1.015, 1.03, 1.015][frame % 4]
    shine = [0.8, 0.6, 0.85, 1.0][frame % 4]
    parts = []
    # Shadow first, outside the wobble, so the jar seems to stand on something.
    parts.append(ellipse(50, 96, 34, 4, fill=INK, opacity=0.18))
    body = []
    glass = svg.linear(14, 0, 86, 0, [(0, light), (0.55, WHITE), (1, light)])
    body.append(rect(15, 32, 70, 62, 22, fill=glass))
    if candies:
        spots = [(31, 80, 0), (48, 84, 1), (66, 80, 2), (39, 68, 3), (58, 68, 4), (71, 65, 5),
                 (28, 66, 2)]
        for x, y, c in spots:
            body.append(circle(x, y, 8.5, fill=SWEETS[c], stroke=INK, stroke_width=1.6,
                               stroke_opacity=0.55))
            body.append(circle(x - 3, y - 3, 2.4, fill=WHITE, opacity=0.85))
    if face:
        body.append(_face(50, 47, mood))
    # Glass highlight and outline over the sweets.
    body.append(path("M25,46 L25,72", fill="none", stroke=WHITE, stroke_width=5,
                     stroke_linecap="round", opacity=shine))
    body.append(circle(25, 81, 2.6, fill=WHITE, opacity=shine))
    body.append(rect(15, 32, 70, 62, 22, fill="none", stroke=INK, stroke_width=4.5))
    # Neck and lid.
    body.append(rect(24, 24, 52, 12, 4, fill=light, stroke=INK, stroke_width=4))
    lid = svg.linear(0, 6, 0, 26, [(0, main), (1, dark)])
    body.append(rect(16, 6, 68, 20, 9, fill=lid, stroke=INK, stroke_width=4.5))
    for x in (30, 50, 70):
        body.append(circle(x, 16, 3.2, fill=WHITE, opacity=0.9))
    body.append(path("M24,11 L40,11", fill="none", stroke=WHITE, stroke_width=3,
                     stroke_linecap="round", opacity=0.55))
    if frame in (1, 2):
        k = 1.0 if frame == 2 else 0.6
        body.append(sparkle(80, 8, 7 * k))
    tf = (f"rotate({fmt(lean)} 50 96) translate(50 96) scale({fmt(1 / stretch ** 0.5)} "
          f"{fmt(stretch)}) translate(-50 -96)")
    parts.append(group(body, transform=tf))
    return group(parts, transform=f"translate({fmt(cx - 50 * s)} {fmt(cy - 50 * s)}) scale({fmt(s)})")


def _face(cx, cy, mood) -> str:
    out = [circle(cx - 11, cy, 3.6, fill=INK), circle(cx + 11, cy, 3.6, fill=INK),
           circle(cx - 12, cy - 1.3, 1.2, fill=WHITE), circle(cx + 10, cy - 1.3, 1.2, fill=WHITE),
           ellipse(cx - 18, cy + 6, 4, 2.5, fill="#ff7e9e", opacity=0.55),
           ellipse(cx + 18, cy + 6, 4, 2.5, fill="#ff7e9e", opacity=0.55)]
    if mood == "happy":
        out.append(path(f"M{cx - 6},{cy + 5} Q{cx},{cy + 11} {cx + 6},{cy + 5}", fill="none",
                        stroke=INK, stroke_width=2.6, stroke_linecap="round"))
    else:
        out.append(path(f"M{cx - 6},{cy + 9} Q{cx},{cy + 3} {cx + 6},{cy + 9}", fill="none",
                        stroke=INK, stroke_width=2.6, stroke_linecap="round"))
        out.append(path(f"M{cx + 13},{cy + 4} q2.5,4 0,6 q-2.5,-2 0,-6 Z", fill="#6cc2ff",
                        stroke=INK, stroke_width=1))
    return "".join(out)


def sparkle(cx, cy, r, fill=WHITE, opacity=1.0) -> str:
    q = r * 0.28
    d = (f"M{fmt(cx)},{fmt(cy - r)} Q{fmt(cx + q)},{fmt(cy - q)} {fmt(cx + r)},{fmt(cy)} "
         f"Q{fmt(cx + q)},{fmt(cy + q)} {fmt(cx)},{fmt(cy + r)} Q{fmt(cx - q)},{fmt(cy + q)} "
         f"{fmt(cx - r)},{fmt(cy)} Q{fmt(cx - q)},{fmt(cy - q)} {fmt(cx)},{fmt(cy - r)} Z")
    return path(d, fill=fill, opacity=opacity)


def wrapped_sweet(cx, cy, size, colour="#ff5d8f", turn=0.0) -> str:
    """A round sweet in twisted wrapper ends, `size` pixels across, centred on (cx, cy)."""
    s = size / 28.0
    parts = [
        path("M9,14 L1.5,7.5 Q0.5,14 1.5,20.5 Z", fill=LEMON[0], stroke=INK, stroke_width=1.4,
             stroke_linejoin="round"),
        path("M19,14 L26.5,7.5 Q27.5,14 26.5,20.5 Z", fill=LEMON[0], stroke=INK, stroke_width=1.4,
             stroke_linejoin="round"),
        path("M3.5,10 L6.5,12.5 M3.5,18 L6.5,15.5 M24.5,10 L21.5,12.5 M24.5,18 L21.5,15.5",
             fill="none", stroke=LEMON[1], stroke_width=1.1, stroke_linecap="round"),
        circle(14, 14, 8, fill=colour, stroke=INK, stroke_width=1.6),
        path("M9,11 Q14,15 19,11 M8.5,16 Q14,20 19.5,16", fill="none", stroke=WHITE,
             stroke_width=1.8, stroke_linecap="round", opacity=0.9),
        circle(11, 10.5, 1.6, fill=WHITE),
    ]
    return group(parts, transform=f"translate({fmt(cx - 14 * s)} {fmt(cy - 14 * s)}) "
                                  f"scale({fmt(s)}) rotate({fmt(turn)} 14 14)")


def star(cx, cy, r, filled=True, opacity=1.0) -> str:
    pts = star_points(cx, cy, r, r * 0.5)
    if filled:
        return group([
            polygon(pts, fill=GOLD, stroke=GOLD_DARK, stroke_width=max(1.2, r * 0.14),
                    stroke_linejoin="round"),
            polygon(star_points(cx - r * 0.08, cy - r * 0.1, r * 0.45, r * 0.22), fill=WHITE,
                    opacity=0.55),
        ], opacity=opacity if opacity < 1 else None)
    return polygon(pts, fill=WHITE, fill_opacity=0.45, stroke=INK, stroke_opacity=0.35,
                   stroke_width=max(1.2, r * 0.12), stroke_linejoin="round")


def hand(ox, oy, scale=1.0, turn=0.0) -> str:
    """A pointing hand whose fingertip is at (ox, oy); the hand lies below and to the right."""
    d = ("M0,0 C5,0 8,3 8,8 L8,30 C10,27 17,27 19,31 C21,28 28,28 30,33 C33,30 40,31 41,37 "
         "L42,56 C42,70 34,80 20,80 L10,80 C0,80 -6,74 -10,64 L-18,46 C-20,40 -13,36 -8,41 "
         "L-8,8 C-8,3 -5,0 0,0 Z")
    parts = [
        path(d, fill=WHITE, stroke=INK, stroke_width=3.5, stroke_linejoin="round"),
        path("M8,30 L8,44 M19,31 L19,44 M30,33 L30,45", fill="none", stroke=INK, stroke_width=2.2,
             stroke_linecap="round", opacity=0.6),
        path("M-4,6 C-3,3 0,2 2,3", fill="none", stroke=PINK[2], stroke_width=2.5,
             stroke_linecap="round"),
        rect(-6, 68, 44, 12, 6, fill=PINK[0], stroke=INK, stroke_width=3),
    ]
    return group(parts, transform=f"translate({fmt(ox)} {fmt(oy)}) rotate({fmt(turn)}) "
                                  f"scale({fmt(scale)})")


def tap_rings(cx, cy, r=12, colour=WHITE) -> str:
    return group([
        circle(cx, cy, r, fill="none", stroke=colour, stroke_width=3, opacity=0.95),
        circle(cx, cy, r * 1.7, fill="none", stroke=colour, stroke_width=2.5, opacity=0.55),
    ])


def candy_button(svg: Svg, x, y, w, h, colours, radius=None) -> str:
    """A glossy candy button: a darker base edge, a main body and a soft gloss on top."""
    main, dark, light = colours
    r = radius if radius is not None else min(h, w) / 2 - 2
    body = svg.linear(0, y, 0, y + h, [(0, light), (0.35, main), (1, main)])
    parts = [
        rect(x + 2, y + 6, w - 4, h - 8, r, fill=dark, stroke=INK, stroke_width=3),
        rect(x + 2, y + 2, w - 4, h - 10, r, fill=body, stroke=INK, stroke_width=3),
        rect(x + r * 0.6 + 4, y + 6, w - 2 * (r * 0.6 + 4), (h - 10) * 0.32, min(r, h * 0.16),
             fill=WHITE, opacity=0.45),
    ]
    return group(parts)


def arrow_shape(cx, cy, size, fill=WHITE) -> str:
    """A bold arrow pointing right, `size` pixels long, centred on (cx, cy)."""
    s = size / 40.0
    d = "M-20,-7 L2,-7 L2,-17 L20,0 L2,17 L2,7 L-20,7 Z"
    return group(path(d, fill=fill, stroke=INK, stroke_width=3 / s, stroke_linejoin="round"),
                 transform=f"translate({fmt(cx)} {fmt(cy)}) scale({fmt(s)})")


def circular_arrow(cx, cy, r, fill=WHITE, width=None) -> str:
    """A round 'again' arrow: a thick ring three quarters round with an arrow head."""
    w = width or r * 0.42
    a0, a1 = math.radians(-60), math.radians(220)
    ro, ri = r + w / 2, r - w / 2

    def pt(rr, a):
        return cx + rr * math.cos(a), cy + rr * math.sin(a)

    p1, p2 = pt(ro, a0), pt(ro, a1)
    p3, p4 = pt(ri, a1), pt(ri, a0)
    tip = pt(r, a0 - math.radians(40))
    h1, h2 = pt(r + w * 1.35, a0), pt(r - w * 1.35, a0)
    d = (f"M{fmt(p1[0])},{fmt(p1[1])} A{fmt(ro)},{fmt(ro)} 0 1,1 {fmt(p2[0])},{fmt(p2[1])} "
         f"L{fmt(p3[0])},{fmt(p3[1])} A{fmt(ri)},{fmt(ri)} 0 1,0 {fmt(p4[0])},{fmt(p4[1])} Z")
    head = f"M{fmt(h1[0])},{fmt(h1[1])} L{fmt(tip[0])},{fmt(tip[1])} L{fmt(h2[0])},{fmt(h2[1])} Z"
    return group([path(d, fill=fill, stroke=INK, stroke_width=2.6, stroke_linejoin="round"),
                  path(head, fill=fill, stroke=INK, stroke_width=2.6, stroke_linejoin="round")])


def burst(cx, cy, r, colour=LEMON[0]) -> str:
    pts = star_points(cx, cy, r, r * 0.55, points=8, turn=-90)
    return group([polygon(pts, fill=colour, stroke=INK, stroke_width=2.5, stroke_linejoin="round"),
                  circle(cx, cy, r * 0.32, fill=WHITE, opacity=0.9)])


def cloud_shape(svg: Svg, blobs, base_y, shade="#d8e9ff", opacity=1.0) -> str:
    """A fluffy cloud: overlapping circles over a flat base, a pale blue shade underneath."""
    under = [circle(x, y + 4, r, fill=shade) for x, y, r in blobs]
    over = [circle(x, y, r, fill=WHITE) for x, y, r in blobs]
    xs = [x - r for x, _, r in blobs] + [x + r for x, _, r in blobs]
    left, right = min(xs) + 10, max(xs) - 10
    under.append(rect(left, base_y - 14, right - left, 18, 9, fill=shade))
    over.append(rect(left, base_y - 18, right - left, 16, 8, fill=WHITE))
    return group(under + over, opacity=opacity if opacity < 1 else None)
