"""Full-screen and panel pictures: backgrounds, the intro screen, tutorial banners, win and fail
panels and the end-of-content screen. The game draws every word in its own font, so none of these
pictures holds text; they leave calm space where the texts go.

The game's coral texts stand on dark chocolate (CHOCO), the one kind of ground on which that
colour reads well: the in-game display's frame is two chocolate bars of its own, drawn by the
display itself (so a screen without the display's numbers shows no empty frame), one across
y 57-141 (the points and taps left on the left, the level and pack on the right) and one across
y 765-800 (the combo and the taps made), each across the whole width. Small pictograms stand just
left of where each number begins. The top row of some boards stands on the top bar; the bar lies
behind it. Every in-game background is dipped in chocolate along its top, where the skip button's
text stands.
"""

from __future__ import annotations

import random

from candy_parts import (CHOCO, CORAL, CREAM, GOLD, INK, LEMON, LILAC, MINT, ORANGE, PINK, SKY,
                         SWEETS, WHITE, arrow_shape, burst, cloud_shape, hand, jar, sparkle, star,
                         tap_rings, wrapped_sweet)
from pieces_art import HOLDERS, _lollipop
from svgkit import Svg, circle, circle_path, ellipse, fmt, group, path, polygon, rect

W, H = 480, 800

# Ten in-game themes: sky top and bottom, far and near hills, pattern, hill decoration.
THEMES = [
    dict(sky=("#ffd9e8", "#ffb3cf"), hills=("#ff9cc4", "#ff7eb6"), frost="#ffffff",
         pattern="dots", deco="lollipops"),
    dict(sky=("#d2f8ec", "#9fe6d1"), hills=("#7fdcc0", "#4fd1ad"), frost="#ffd3e6",
         pattern="stripes", deco="gumdrops"),
    dict(sky=("#fff6cf", "#ffe08f"), hills=("#ffcf6b", "#ffb93c"), frost="#ffffff",
         pattern="sparkles", deco="canes"),
    dict(sky=("#ece4ff", "#cbb6ff"), hills=("#bda3ff", "#ad90f7"), frost="#fff1b8",
         pattern="diamonds", deco="lollipops"),
    dict(sky=("#dff2ff", "#ade0ff"), hills=("#88ccff", "#5cb4f5"), frost="#ffffff",
         pattern="clouds", deco="gumdrops"),
    dict(sky=("#ffe7d3", "#ffc79e"), hills=("#ffad73", "#ff9352"), frost="#fff7ec",
         pattern="dots", deco="canes"),
    dict(sky=("#f3dcc8", "#d9ad88"), hills=("#cfa27c", "#bf8c66"), frost="#fff1dc",
         pattern="stripes", deco="choco"),
    dict(sky=("#efffd6", "#cdf29a"), hills=("#a8e06a", "#86cc44"), frost="#ffd3e6",
         pattern="sparkles", deco="lollipops"),
    dict(sky=("#4a3f8f", "#2c2763"), hills=("#3a3380", "#403890"), frost="#e6dbff",
         pattern="stars", deco="gumdrops"),
    dict(sky=("#ffe0ee", "#d9eeff"), hills=("#ffb3cf", "#9fe6d1"), frost="#ffffff",
         pattern="rainbow", deco="canes"),
]


def _sky(svg: Svg, top, bottom):
    return rect(0, 0, W, H, fill=svg.linear(0, 0, 0, H, [(0, top), (1, bottom)]))


def _pattern(kind, rng: random.Random, dark=False):
    ink = WHITE
    op = 0.22 if not dark else 0.5
    out = []
    if kind == "dots":
        for row in range(12):
            for col in range(7):
                x = col * 76 + (38 if row % 2 else 0)
                y = 150 + row * 52
                out.append(circle(x, y, 9, fill=ink))
    elif kind == "stripes":
        for i in range(-6, 12):
            x = i * 70
            out.append(polygon([(x, 140), (x + 28, 140), (x + 28 + 400, 760), (x + 400, 760)],
                               fill=ink))
        op = 0.16
    elif kind == "sparkles":
        for _ in range(34):
            out.append(sparkle(rng.uniform(10, W - 10), rng.uniform(160, 680), rng.uniform(5, 11)))
    elif kind == "diamonds":
        for row in range(11):
            for col in range(7):
                x = col * 76 + (38 if row % 2 else 0)
                y = 160 + row * 56
                out.append(polygon([(x, y - 12), (x + 9, y), (x, y + 12), (x - 9, y)], fill=ink))
    elif kind == "clouds":
        for x, y, s in [(70, 230, 1.0), (330, 300, 1.3), (150, 450, 0.9), (400, 520, 1.1),
                        (60, 620, 1.2), (260, 660, 0.8)]:
            out.append(group(cloud_shape(None, [(0, 0, 22), (26, -10, 28), (54, 0, 22)], 18,
                                         shade=WHITE),
                             transform=f"translate({fmt(x)} {fmt(y)}) scale({fmt(s)})"))
        op = 0.35
    elif kind == "stars":
        for _ in range(60):
            out.append(circle(rng.uniform(0, W), rng.uniform(150, 700), rng.uniform(1, 2.6),
                              fill=WHITE))
        for _ in range(12):
            out.append(sparkle(rng.uniform(20, W - 20), rng.uniform(160, 660), rng.uniform(5, 9)))
        op = 0.55
    elif kind == "rainbow":
        bands = ["#ff9cc4", "#ffd45e", "#9fe6d1", "#88ccff", "#c5aaff"]
        for i, c in enumerate(bands):
            r = 330 - i * 26
            out.append(path(f"M{240 - r},700 A{r},{r} 0 0,1 {240 + r},700", fill="none",
                            stroke=c, stroke_width=26))
        op = 0.2
    return group(out, opacity=op)


def _frosting(colour, depth=34, seed=7):
    """A dripping icing edge along the top of the screen: solid down to about depth - 14, its
    drips hanging to at most depth + 25."""
    d = f"M0,0 L{W},0 L{W},{depth - 14}"
    x = W
    rng = random.Random(seed)
    while x > 0:
        w = rng.randint(34, 60)
        drop = rng.randint(4, 24)
        x2 = max(0, x - w)
        mid = (x + x2) / 2
        d += (f" Q{x - 4},{depth - 10} {mid + 7},{depth - 8} L{mid + 7},{depth + drop - 6} "
              f"A7,7 0 0,1 {mid - 7},{depth + drop - 6} L{mid - 7},{depth - 8} "
              f"Q{x2 + 4},{depth - 10} {x2},{depth - 14}")
        x = x2
    d += " Z"
    return group([path(d, fill=INK, opacity=0.18, transform="translate(0 3)"),
                  path(d, fill=colour)])


# The chocolate along the top of the in-game backgrounds is solid down to y 56 at least, so the
# skip button's text (centred on y 36) stands wholly on it; its drips hang behind the display's
# top bar. The theme's own icing colour peeps out under it.
CHOCO_ICING_DEPTH = 70


def _choco_icing(theme_colour):
    return group([_frosting(theme_colour, CHOCO_ICING_DEPTH + 8, seed=8),
                  _frosting(CHOCO[0], CHOCO_ICING_DEPTH),
                  path(f"M0,6 L{W},6", stroke=CHOCO[2], stroke_width=3, opacity=0.5)])


def _hills(far, near, y_far=640, y_near=700, highlight=0.4, opacity=None):
    return group([
        path(f"M0,{y_far} C90,{y_far - 60} 170,{y_far - 40} 240,{y_far - 10} "
             f"C320,{y_far - 60} 420,{y_far - 60} 480,{y_far - 20} L480,800 L0,800 Z", fill=far),
        path(f"M0,{y_near + 10} C70,{y_near - 30} 160,{y_near - 20} 220,{y_near + 10} "
             f"C300,{y_near - 40} 400,{y_near - 30} 480,{y_near} L480,800 L0,800 Z", fill=near),
        path(f"M40,{y_near + 6} C80,{y_near - 16} 130,{y_near - 14} 170,{y_near + 2}",
             fill="none", stroke=WHITE, stroke_width=5, stroke_linecap="round",
             opacity=highlight),
    ], opacity=opacity)


def _stick_lolly(x, y, r, colours, stick=90):
    return group([rect(x - 3, y, 6, stick, 3, fill=WHITE, stroke=INK, stroke_width=2),
                  _lollipop(x, y, r, colours)])


def _gumdrop(x, y, r, colour):
    return group([
        path(f"M{x - r},{y} C{x - r},{y - r * 1.5} {x + r},{y - r * 1.5} {x + r},{y} Z",
             fill=colour, stroke=INK, stroke_width=2.5, stroke_linejoin="round"),
        circle(x - r * 0.35, y - r * 0.65, r * 0.18, fill=WHITE, opacity=0.8),
    ])


def _decorations(kind):
    """The sweets planted in the hills, as pale silhouettes with no outline: the board's two
    bottom rows stand on the hills, so the sweets stay tone on tone there, a texture of the
    hills rather than shapes that compete with the holders."""
    out = []
    if kind == "lollipops":
        for x, y, r in [(40, 630, 22), (440, 640, 26), (120, 668, 16), (370, 675, 16)]:
            out += [rect(x - 3, y, 6, 90, 3, fill=WHITE), circle(x, y, r, fill=WHITE)]
    elif kind == "gumdrops":
        for x, y, r in [(40, 712, 20), (92, 722, 14), (400, 712, 22), (448, 724, 14),
                        (210, 728, 12), (260, 726, 16)]:
            out.append(path(f"M{x - r},{y} C{x - r},{y - r * 1.5} {x + r},{y - r * 1.5} "
                            f"{x + r},{y} Z", fill=WHITE))
    elif kind == "canes":
        for x, y, h in [(30, 640, 110), (420, 630, 120), (120, 690, 70), (330, 690, 70)]:
            out.append(path(f"M{x},{y + h} L{x},{y + 14} A12,12 0 0,1 {x + 24},{y + 14}",
                            fill="none", stroke=WHITE, stroke_width=8, stroke_linecap="round"))
    elif kind == "choco":
        for x, y in [(40, 700), (150, 716), (330, 712), (430, 700)]:
            out.append(rect(x - 22, y - 16, 44, 30, 5, fill=WHITE))
    return group(out)


# Where the display's two bars are drawn on the screen: the top of each picture.
GUI_TOP_Y, GUI_TOP_H = 52, 96
GUI_BOTTOM_Y, GUI_BOTTOM_H = 756, 44


def _choco_bar(svg: Svg, y, h):
    """A chocolate bar across the whole screen, its rounded ends just off it: a soft shadow, the
    bar with a light rim, and a faint sheen along its top."""
    return group([
        rect(-10, y + 4, W + 20, h, 20, fill=INK, opacity=0.3),
        rect(-10, y, W + 20, h, 20, fill=svg.linear(0, y, 0, y + h, [(0, CHOCO[0]), (1, CHOCO[1])]),
             stroke=PINK[2], stroke_width=3, stroke_opacity=0.75),
        path(f"M14,{y + 7} L{W - 14},{y + 7}", stroke=WHITE, stroke_width=2, opacity=0.12,
             stroke_linecap="round"),
    ])


def _choco_shelf(svg: Svg, bottom):
    """The top bar: it hangs from the top icing of the in-game backgrounds, seamless with it
    (no edge of its own above), down to `bottom`, where a light rim ends it."""
    top = GUI_TOP_Y - 30
    return group([
        rect(-10, top + 4, W + 20, bottom - top, 20, fill=INK, opacity=0.3),
        rect(-10, top, W + 20, bottom - top, 20,
             fill=svg.linear(0, GUI_TOP_Y, 0, bottom, [(0, CHOCO[0]), (1, CHOCO[1])]),
             stroke=PINK[2], stroke_width=3, stroke_opacity=0.75),
    ])


def gui_top(_frame):
    """The display's top bar, with a star before the points and a tapping hand before the taps
    left; a faint rule parts them from the level and pack."""
    svg = Svg(W, GUI_TOP_H)
    svg.add(group([
        _choco_shelf(svg, 145),
        path("M274,70 L274,128", stroke=WHITE, stroke_width=2, opacity=0.18,
             stroke_linecap="round"),
        star(97, 80, 13),
        group(hand(0, 0, 0.34), transform="translate(186 101)"),
        circle(186, 102, 5, fill="none", stroke=CORAL[0], stroke_width=2),
    ], transform=f"translate(0 {-GUI_TOP_Y})"))
    return svg


def gui_bottom(_frame):
    """The display's bottom bar, with a burst before the combo and a hand before the taps made."""
    svg = Svg(W, GUI_BOTTOM_H)
    svg.add(group([
        _choco_bar(svg, 765, 60),
        burst(131, 784, 11, colour=LEMON[0]),
        group(hand(0, 0, 0.3), transform="translate(328 770)"),
    ], transform=f"translate(0 {-GUI_BOTTOM_Y})"))
    return svg


def background(index):
    t = THEMES[index]
    rng = random.Random(100 + index)
    svg = Svg(W, H)
    dark = t["pattern"] == "stars"
    svg.add(_sky(svg, *t["sky"]), _pattern(t["pattern"], rng, dark),
            # The board's two bottom rows stand on the hills: half transparent, they stay
            # tone on tone with the sky.
            _hills(*t["hills"], highlight=0.2 if dark else 0.4, opacity=0.5),
            group(_decorations(t["deco"]), opacity=0.1 if dark else 0.14),
            _choco_icing(t["frost"]))
    return svg


def menu_background(_frame):
    svg = Svg(W, H)
    rng = random.Random(3)
    rays = []
    for i in range(12):
        a0 = i * 30
        rays.append(path(f"M240,300 L{240 + 700 * _cos(a0)},{300 + 700 * _sin(a0)} "
                         f"L{240 + 700 * _cos(a0 + 15)},{300 + 700 * _sin(a0 + 15)} Z", fill=WHITE))
    svg.add(_sky(svg, "#ffc9df", "#c9b4ff"), group(rays, opacity=0.16),
            _pattern("sparkles", rng),
            group(cloud_shape(svg, [(0, 0, 24), (30, -12, 30), (62, 0, 24)], 20),
                  transform="translate(30 90)"),
            group(cloud_shape(svg, [(0, 0, 20), (26, -10, 26), (54, 0, 20)], 18),
                  transform="translate(360 150)"),
            _hills("#ffb3cf", "#ff8fbf", 620, 690),
            # The lollipops stand in the hills at the sides, clear of every line of the credits
            # and the reset question and of the main menu's buttons and labels.
            _stick_lolly(24, 590, 18, LEMON, stick=64), _stick_lolly(456, 600, 18, MINT, stick=56),
            _gumdrop(22, 796, 16, SWEETS[4]), _gumdrop(170, 798, 14, SWEETS[2]),
            _gumdrop(310, 798, 14, SWEETS[0]), _gumdrop(458, 796, 16, SWEETS[1]),
            _frosting("#ffffff"))
    return svg


def _scalloped_band(colour, bottom, r):
    """A band across the top of the screen, solid down to `bottom`, its lower edge a row of
    scallops `r` deep."""
    d = f"M0,0 L{W},0 L{W},{bottom}"
    x = W
    while x > 0:
        d += f" A{r},{r} 0 0,1 {max(0, x - 2 * r)},{bottom}"
        x -= 2 * r
    return path(d + " Z", fill=colour)


# The level select's header: chocolate solid down to y 82, behind the pack's title (y 35), the
# stars collected (y 60) and the page arrows (y 4-76); its scalloped edge ends by y 90, above the
# first row of buttons (y 96).
LEVELS_HEADER_BOTTOM = 82


def levels_background(_frame):
    """The level select's backdrop: calm and pale everywhere the fifty buttons stand, since
    their faces let it show through behind the numbers, under a chocolate header."""
    svg = Svg(W, H)
    glow = [circle(x, y, r, fill=WHITE) for x, y, r in
            [(60, 260, 120), (420, 420, 150), (140, 640, 130), (400, 760, 110)]]
    svg.add(_sky(svg, "#ffe8f2", "#ede4ff"), group(glow, opacity=0.3),
            _scalloped_band(PINK[2], LEVELS_HEADER_BOTTOM + 3, 5),
            _scalloped_band(CHOCO[0], LEVELS_HEADER_BOTTOM, 5),
            path(f"M0,6 L{W},6", stroke=CHOCO[2], stroke_width=3, opacity=0.5))
    return svg


def _cos(deg):
    import math
    return math.cos(math.radians(deg))


def _sin(deg):
    import math
    return math.sin(math.radians(deg))


def _confetti(rng: random.Random, count, area):
    x0, y0, x1, y1 = area
    out = []
    for _ in range(count):
        x, y = rng.uniform(x0, x1), rng.uniform(y0, y1)
        c = rng.choice(SWEETS)
        if rng.random() < 0.5:
            out.append(rect(x, y, 10, 5, 2, fill=c, transform=f"rotate({rng.randint(0, 180)} "
                                                              f"{fmt(x + 5)} {fmt(y + 2)})"))
        else:
            out.append(circle(x, y, 3.5, fill=c))
    return group(out)


def _panel(svg: Svg, colours, x=8, y=28, w=384, h=226, inset=True):
    main, dark, light = colours
    parts = [
        rect(x, y + 6, w, h, 34, fill=INK, opacity=0.25),
        rect(x, y, w, h, 34, fill=svg.linear(0, y, 0, y + h, [(0, main), (1, dark)]),
             stroke=INK, stroke_width=4),
        rect(x + 12, y + 12, w - 24, h - 24, 24, fill=CREAM, stroke=INK, stroke_width=2.5),
    ]
    if inset:
        parts.append(rect(x + 24, y + 100, w - 48, h - 122, 18, fill=light, opacity=0.7))
    parts.append(path(f"M{x + 30},{y + 20} L{x + w - 30},{y + 20}", stroke=WHITE, stroke_width=3,
                      stroke_dasharray="10 8", opacity=0.7, stroke_linecap="round"))
    return group(parts)


# The win panel stands centred on (240, 400) with its origin at (200, 130), so its picture's
# y 0 is the screen's y 270. The game draws the two score lines centred on the screen's y 465
# and 495, about 330 pixels wide at the most: a chocolate plate lies behind both, 13 pixels
# clear of them above and below.
WIN_TOP = 270
SCORE_PLATE = (22, 438 - WIN_TOP, 356, 84)


def win_panel(frame):
    svg = Svg(400, 280)
    rng = random.Random(11)
    px, py, pw, ph = SCORE_PLATE
    svg.add(_panel(svg, PINK, y=20, h=252, inset=False), _confetti(rng, 18, (30, 40, 370, 130)),
            rect(px, py + 3, pw, ph, 16, fill=INK, opacity=0.25),
            rect(px, py, pw, ph, 16, fill=CHOCO[0], stroke=CHOCO[2], stroke_width=2.5))
    for i, (x, y, r) in enumerate([(112, 80, 30), (200, 62, 40), (288, 80, 30)]):
        svg.add(star(x, y, r, filled=i <= frame))
    svg.add(sparkle(150, 30, 8), sparkle(262, 26, 6), sparkle(340, 120, 7))
    return svg


def fail_panel(_frame):
    svg = Svg(400, 260)
    svg.add(_panel(svg, SKY), jar(svg, 200, 82, 104, SKY, 0, mood="sad", candies=False),
            wrapped_sweet(90, 108, 30, colour=SWEETS[0], turn=30),
            wrapped_sweet(310, 112, 30, colour=SWEETS[4], turn=-20),
            wrapped_sweet(340, 80, 22, colour=SWEETS[1], turn=60))
    # The taps are used up: three tapping hands, faded and struck through.
    for x in (120, 200, 280):
        svg.add(group([hand(x, 160, 0.5, -8),
                       path(f"M{x - 22},{160 + 2} L{x + 32},{160 + 40}", stroke=CORAL[0],
                            stroke_width=7, stroke_linecap="round")], opacity=0.75))
    return svg


# The tutorial banners of levels 4, 7 and 10 stand at the bottom of the screen, from y 664, and
# are drawn behind the board's pieces: the holders of the bottom row (y 704) stand in front of
# them. Each banner is a pale translucent card across y 664-758, the board's row showing through
# it, ending above the display's bottom bar. Its pictures sit on tiles of their own, each in a
# stretch of the row that its level leaves free, so no holder stands in front of one and a real
# holder never looks like part of a picture. The holders of that row, by level:
#   level 4: none; level 7: x 130-164 and 323-357; level 10: x 31-73, 216-268, 314-366, 418-450.
BANNER_H = 136
CARD_TOP, CARD_H = 2, 92
TILE_TOP, TILE_H = CARD_TOP + 7, CARD_H - 14
MID = TILE_TOP + TILE_H / 2


def _banner(*tiles, colours=PINK):
    """The card and a tile for each stretch (x0, x1) that the pictures stand in."""
    main = colours[0]
    parts = [rect(8, CARD_TOP, 464, CARD_H, 24, fill=CREAM, fill_opacity=0.4, stroke=main,
                  stroke_width=4, stroke_opacity=0.9)]
    for x0, x1 in tiles:
        parts += [rect(x0, TILE_TOP + 2, x1 - x0, TILE_H, 16, fill=INK, opacity=0.15),
                  rect(x0, TILE_TOP, x1 - x0, TILE_H, 16, fill=CREAM, fill_opacity=0.95,
                       stroke=main, stroke_width=2.5)]
    return group(parts)


def _small_arrow(x, y, size=30):
    return arrow_shape(x, y, size, fill=LEMON[0])


def _four_candies(cx, cy, reach, size=20):
    out = [burst(cx, cy, size * 0.85)]
    for dx, dy, turn in [(reach, 0, 0), (-reach, 0, 180), (0, -reach, 270), (0, reach, 90)]:
        out.append(wrapped_sweet(cx + dx, cy + dy, size, colour=SWEETS[(turn // 90) % 6],
                                 turn=turn))
    return group(out)


def tutorial1(_frame):
    # Level 4, whose bottom row is empty: one tap makes a holder one size smaller; a tap on the
    # smallest bursts it into four sweets.
    svg = Svg(480, BANNER_H)
    svg.add(_banner((18, 226), (254, 462)),
            jar(svg, 62, MID - 2, 56, HOLDERS["spr_big"][1], 0),
            tap_rings(71, MID + 12, 6, CORAL[0]), hand(71, MID + 12, 0.32, -10),
            _small_arrow(124, MID - 2, 26),
            jar(svg, 180, MID, 46, HOLDERS["spr_medium"][1], 0),
            jar(svg, 292, MID, 38, HOLDERS["spr_little"][1], 0),
            tap_rings(298, MID + 9, 6, CORAL[0]), hand(298, MID + 9, 0.32, -10),
            _small_arrow(346, MID - 2, 26), _four_candies(412, MID - 2, 27, 16))
    return svg


def tutorial2(_frame):
    # Level 7: a burst throws sweets; a sweet that hits a holder makes it one size smaller, so
    # one tap can set off a chain.
    svg = Svg(480, BANNER_H)
    trail = group([path(f"M{x},{y} L{x + 18},{y}", stroke=SKY[1], stroke_width=3,
                        stroke_linecap="round", opacity=0.6)
                   for x, y in [(184, MID - 8), (178, MID), (184, MID + 8)]])
    svg.add(_banner((18, 112), (172, 314), (366, 468)),
            _four_candies(65, MID, 28, 16), trail,
            wrapped_sweet(212, MID, 18, colour=SWEETS[0]),
            burst(236, MID - 6, 7, colour=WHITE),
            jar(svg, 272, MID, 56, HOLDERS["spr_verybig"][1], 0),
            _small_arrow(390, MID, 22),
            jar(svg, 436, MID, 48, HOLDERS["spr_big"][1], 0))
    return svg


def tutorial3(_frame):
    # Level 10: the four sizes, biggest first, each with the taps it needs to burst.
    svg = Svg(480, BANNER_H)
    svg.add(_banner((80, 210), (272, 310), (370, 414)))
    sizes = [("spr_verybig", 50, 112), ("spr_big", 42, 176), ("spr_medium", 32, 291),
             ("spr_little", 26, 392)]
    for taps, (name, size, x) in zip((4, 3, 2, 1), sizes):
        svg.add(jar(svg, x, MID - 8, size, HOLDERS[name][1], 0))
        for k in range(taps):
            dx = (k - (taps - 1) / 2) * 8
            svg.add(circle(x + dx, TILE_TOP + TILE_H - 11, 3, fill=CORAL[0], stroke=INK,
                           stroke_width=1.2))
    return svg


def intro(_frame):
    """Level 1's intro: the screen dimmed except for a lit ring round the one holder at (242, 510),
    and a card in the top half that shows, without words, what the tap does."""
    svg = Svg(W, H)
    hole = f"M0,0 L{W},0 L{W},{H} L0,{H} Z " + circle_path(242, 510, 60)
    svg.add(path(hole, fill="#2a1030", fill_opacity=0.66, fill_rule="evenodd"),
            circle(242, 510, 60, fill="none", stroke=LEMON[0], stroke_width=5,
                   stroke_dasharray="14 10"),
            circle(242, 510, 70, fill="none", stroke=WHITE, stroke_width=2, opacity=0.4))
    card = group([
        rect(40, 126, 400, 250, 34, fill=INK, opacity=0.3),
        rect(40, 120, 400, 250, 34, fill=CREAM, stroke=PINK[0], stroke_width=7),
        rect(40, 120, 400, 250, 34, fill="none", stroke=INK, stroke_width=2.5, opacity=0.6),
        rect(64, 144, 352, 202, 24, fill=PINK[2], opacity=0.45),
        jar(svg, 150, 240, 132, HOLDERS["spr_little"][1], 0),
        tap_rings(170, 276, 12, CORAL[0]),
        hand(170, 276, 0.7, -12),
        group(_small_arrow(0, 0), transform="translate(254 240) scale(1.3)"),
        group(_four_candies(0, 0, 38), transform="translate(346 240) scale(1.25)"),
    ])
    svg.add(card,
            path("M242,392 L242,424", stroke=LEMON[0], stroke_width=8, stroke_linecap="round"),
            path("M226,416 L242,436 L258,416", fill="none", stroke=LEMON[0], stroke_width=8,
                 stroke_linecap="round", stroke_linejoin="round"))
    return svg


def sorry(_frame):
    """End of content: a trophy under three stars on a party background, and on the card the
    four holders, every size, cheering."""
    svg = menu_background(0)
    rng = random.Random(21)
    cup = ("M-46,-50 L46,-50 L46,-14 C46,18 24,34 12,36 L12,52 L30,52 L30,70 L-30,70 L-30,52 "
           "L-12,52 L-12,36 C-24,34 -46,18 -46,-14 Z")
    handles = "M-46,-38 C-80,-38 -80,8 -40,12 M46,-38 C80,-38 80,8 40,12"
    trophy = group([
        path(handles, fill="none", stroke=INK, stroke_width=16, stroke_linecap="round"),
        path(handles, fill="none", stroke=GOLD, stroke_width=9, stroke_linecap="round"),
        path(cup, fill=svg.linear(-46, 0, 46, 0, [(0, "#ffe27a"), (0.5, GOLD), (1, "#f0a92c")]),
             stroke=INK, stroke_width=5, stroke_linejoin="round"),
        path("M-30,-38 L-30,-8", stroke=WHITE, stroke_width=7, stroke_linecap="round",
             opacity=0.7),
        rect(-36, 62, 72, 16, 4, fill=PINK[1], stroke=INK, stroke_width=4),
        wrapped_sweet(0, -8, 40, colour=SWEETS[0]),
    ], transform="translate(240 300)")
    svg.add(_confetti(rng, 60, (10, 60, 470, 600)),
            rect(44, 420, 392, 200, 34, fill=INK, opacity=0.25),
            rect(44, 414, 392, 200, 34, fill=CREAM, stroke=PINK[0], stroke_width=7),
            rect(44, 414, 392, 200, 34, fill="none", stroke=INK, stroke_width=2.5, opacity=0.6),
            rect(68, 440, 344, 150, 22, fill=PINK[2], opacity=0.45),
            jar(svg, 118, 530, 58, HOLDERS["spr_little"][1], 0),
            jar(svg, 196, 522, 74, HOLDERS["spr_medium"][1], 0),
            jar(svg, 284, 514, 90, HOLDERS["spr_big"][1], 0),
            jar(svg, 372, 506, 104, HOLDERS["spr_verybig"][1], 0),
            trophy,
            star(160, 170, 30), star(240, 146, 38), star(320, 170, 30),
            sparkle(110, 240, 12), sparkle(380, 250, 10), sparkle(300, 110, 8))
    return svg


SCREENS = {
    "spr_maintutor": intro,
    "spr_tutorial1": tutorial1,
    "spr_tutorial2": tutorial2,
    "spr_tutorial3": tutorial3,
    "spr_sorry": sorry,
    "spr_win": win_panel,
    "spr_fail": fail_panel,
    "spr_gui_top": gui_top,
    "spr_gui_bottom": gui_bottom,
    "bg_menu": menu_background,
    "bg_levels": levels_background,
}
for _i, _name in enumerate(["ingame"] + [f"ingame{n}" for n in range(2, 11)]):
    SCREENS[_name] = (lambda i: lambda f: background(i))(_i)

__all__ = ["SCREENS", "ORANGE", "MINT", "ellipse"]
