"""Pictures of the board, the buttons and the icons: small sprites, one function per picture."""

from __future__ import annotations

from candy_parts import (BLUE, CORAL, CREAM, GOLD, GOLD_DARK, INK, LEMON, LILAC, MINT, ORANGE,
                         PINK, SKY, WHITE, arrow_shape, burst, candy_button, circular_arrow,
                         cloud_shape, hand, jar, sparkle, star, wrapped_sweet)
from svgkit import (Svg, circle, ellipse, group, path, polygon, rect, rounded_rect_path,
                    star_points)

# Holder sizes: jar height in pixels and colour. Each step is clearly bigger than the last, and
# the biggest fills its 88-pixel cell.
HOLDERS = {
    "spr_little": (44, PINK),
    "spr_medium": (58, LEMON),
    "spr_big": (72, MINT),
    "spr_verybig": (86, LILAC),
}


def holder(name, frame):
    svg = Svg(88, 88)
    size, colours = HOLDERS[name]
    svg.add(jar(svg, 44, 44, size, colours, frame))
    return svg


def empty_cell(_frame):
    svg = Svg(88, 88)
    svg.add(ellipse(44, 46, 34, 30, fill=WHITE, opacity=0.16),
            ellipse(44, 46, 34, 30, fill="none", stroke=WHITE, stroke_width=2, opacity=0.35),
            ellipse(44, 46, 23, 19, fill="none", stroke=WHITE, stroke_width=1.5, opacity=0.25))
    return svg


def candy(_frame):
    svg = Svg(28, 28)
    svg.add(wrapped_sweet(14, 14, 28))
    return svg


def pointer(_frame):
    svg = Svg(80, 96)
    # The fingertip is the sprite's origin (24, 8): it lands on the cell it points at.
    svg.add(hand(24, 8, 0.95, -8))
    return svg


def star_marks(frame):
    svg = Svg(64, 22)
    if frame == 3:
        # Skipped: a pale pill with a 'fast forward' double chevron, no star.
        svg.add(rect(10, 2, 44, 18, 9, fill=SKY[2], stroke=INK, stroke_width=1.6, opacity=0.95),
                path("M22,6 L30,11 L22,16 Z M32,6 L40,11 L32,16 Z", fill=SKY[1],
                     stroke=INK, stroke_width=1, stroke_linejoin="round"),
                rect(41, 6, 3, 10, 1, fill=SKY[1]))
        return svg
    for i, x in enumerate((11, 32, 53)):
        svg.add(star(x, 11.5, 10, filled=i <= frame))
    return svg


# The wide buttons of the win and fail screens carry their label in the game's ink, centred on
# them: a pale pink body keeps that label at 5.4:1 or better (on the menu's pink it would be
# 4.2:1).
LABEL_PINK = ("#ffa3cc", PINK[1], "#ffe3f0")


def button(_frame):
    svg = Svg(200, 80)
    svg.add(candy_button(svg, 4, 4, 192, 72, LABEL_PINK))
    return svg


def button_small(_frame):
    svg = Svg(80, 80)
    svg.add(candy_button(svg, 4, 4, 72, 72, PINK, radius=22))
    return svg


# The level button's face, where the level's number stands: see level_button.
LEVEL_FACE = (13, 11, 54, 36, 10)
LEVEL_FACE_OPACITY = 0.55


def level_button(_frame):
    """Pale, nearly white, so that the tint the level select gives it shows its true colour. Its
    rim is solid; its face, where the level's number stands in black, is a pane of white through
    which the level select's pale backdrop shows, so the number stays plainly readable under
    every tint: under the darkest, RGB (64, 64, 64), the face still comes out a mid grey."""
    svg = Svg(80, 64)
    fx, fy, fw, fh, fr = LEVEL_FACE
    face = rounded_rect_path(fx, fy, fw, fh, fr)
    svg.add(path(rounded_rect_path(5, 9, 70, 50, 16) + " " + face, fill="#c9c9c9",
                 fill_rule="evenodd"),
            path(rounded_rect_path(5, 5, 70, 48, 16) + " " + face, fill="#f4f4f4",
                 fill_rule="evenodd"),
            path(face, fill=WHITE, opacity=LEVEL_FACE_OPACITY),
            path(face, fill="none", stroke=INK, stroke_width=1.5, opacity=0.35),
            path(rounded_rect_path(5, 5, 70, 54, 16), fill="none", stroke=INK, stroke_width=3),
            path("M9,50 L71,50", stroke=INK, stroke_width=1.5, opacity=0.3),
            rect(22, 7, 36, 3, 1.5, fill=WHITE, opacity=0.9))
    return svg


def round_button(svg: Svg, colours, size=80):
    return candy_button(svg, 4, 4, size - 8, size - 8, colours, radius=(size - 8) / 2 - 1)


def arrow(_frame):
    svg = Svg(72, 72)
    svg.add(round_button(svg, LEMON, 72), arrow_shape(36, 34, 38))
    return svg


def restart(_frame):
    svg = Svg(72, 72)
    svg.add(round_button(svg, ORANGE, 72), circular_arrow(36, 34, 15))
    return svg


def skip(_frame):
    svg = Svg(160, 64)
    svg.add(candy_button(svg, 4, 4, 152, 56, SKY),
            path("M58,19 L76,31 L58,43 Z M80,19 L98,31 L80,43 Z", fill=WHITE, stroke=INK,
                 stroke_width=2.5, stroke_linejoin="round"),
            rect(100, 19, 6, 24, 2, fill=WHITE, stroke=INK, stroke_width=2.5))
    return svg


def _icon(colours, *glyph, size=80):
    svg = Svg(size, size)
    svg.add(candy_button(svg, 4, 4, size - 8, size - 8, colours, radius=22))
    for g in glyph:
        svg.add(g(svg) if callable(g) else g)
    return svg


def wide(colours, *glyph):
    svg = Svg(200, 80)
    svg.add(candy_button(svg, 4, 4, 192, 72, colours))
    svg.add(*glyph)
    return svg


def icon_play(_f):
    return wide(MINT, path("M86,20 L124,37 L86,54 Z", fill=WHITE, stroke=INK, stroke_width=3.5,
                           stroke_linejoin="round"))


def icon_yes(_f):
    return wide(MINT, path("M78,38 L94,52 L124,22", fill="none", stroke=INK, stroke_width=15,
                           stroke_linecap="round", stroke_linejoin="round"),
                path("M78,38 L94,52 L124,22", fill="none", stroke=WHITE, stroke_width=9,
                     stroke_linecap="round", stroke_linejoin="round"))


def icon_no(_f):
    d = "M84,20 L116,52 M116,20 L84,52"
    return wide(CORAL, path(d, fill="none", stroke=INK, stroke_width=15, stroke_linecap="round"),
                path(d, fill="none", stroke=WHITE, stroke_width=9, stroke_linecap="round"))


def _speaker():
    return path("M20,30 L30,30 L42,19 L42,55 L30,44 L20,44 Z", fill=WHITE, stroke=INK,
                stroke_width=3, stroke_linejoin="round")


def _inked_stroke(d, width=4.5):
    """A white stroke ringed in the ink."""
    return [path(d, fill="none", stroke=INK, stroke_width=width + 3.5, stroke_linecap="round"),
            path(d, fill="none", stroke=WHITE, stroke_width=width, stroke_linecap="round")]


def sound(_f):
    # The sound on: the speaker sends out its waves.
    return _icon(MINT, _speaker(), *_inked_stroke("M49,29 Q54,37 49,45 M55,23 Q64,37 55,51"))


def sound_off(_f):
    # The sound off: no waves, a cross where they were, on a greyed tile.
    return _icon(("#b9b3c4", "#8a8396", "#e6e2ec"), _speaker(),
                 *_inked_stroke("M50,29 L62,45 M62,29 L50,45"))


def credits(_f):
    return _icon(LILAC,
                 circle(40, 21, 6, fill=WHITE, stroke=INK, stroke_width=3),
                 path("M33,31 L45,31 L45,51 L50,51 L50,57 L31,57 L31,51 L36,51 L36,37 L33,37 Z",
                      fill=WHITE, stroke=INK, stroke_width=3, stroke_linejoin="round"))


def achievements(_f):
    cup = ("M26,17 L54,17 L54,28 C54,38 48,44 43,45 L43,50 L50,50 L50,57 L30,57 L30,50 L37,50 "
           "L37,45 C32,44 26,38 26,28 Z")
    handles = "M26,21 C16,21 16,35 28,37 M54,21 C64,21 64,35 52,37"
    return _icon(LEMON,
                 path(handles, fill="none", stroke=INK, stroke_width=7, stroke_linecap="round"),
                 path(handles, fill="none", stroke=WHITE, stroke_width=3.5, stroke_linecap="round"),
                 path(cup, fill=WHITE, stroke=INK, stroke_width=3, stroke_linejoin="round"),
                 polygon(star_points(40, 29, 6, 3), fill=GOLD))


def leaderboard(_f):
    return _icon(SKY,
                 rect(16, 36, 16, 20, 2, fill=WHITE, stroke=INK, stroke_width=3),
                 rect(32, 24, 16, 32, 2, fill=WHITE, stroke=INK, stroke_width=3),
                 rect(48, 42, 16, 14, 2, fill=WHITE, stroke=INK, stroke_width=3),
                 polygon(star_points(40, 15, 6, 3), fill=GOLD, stroke=INK, stroke_width=1.5,
                         stroke_linejoin="round"))


def reset(_f):
    return _icon(ORANGE, circular_arrow(40, 37, 15))


def rate(_f):
    return _icon(PINK, polygon(star_points(40, 38, 21, 10), fill=GOLD, stroke=INK, stroke_width=3,
                               stroke_linejoin="round"),
                 polygon(star_points(37, 35, 8, 4), fill=WHITE, opacity=0.6))


def facebook(_f):
    # A bold lower-case 'f' built from shapes, on a blue tile.
    f = ("M44,58 L44,40 L51,40 L52,32 L44,32 L44,27 C44,24 45,23 48,23 L52,23 L52,16 L46,16 "
         "C39,16 35,20 35,27 L35,32 L29,32 L29,40 L35,40 L35,58 Z")
    return _icon(BLUE, path(f, fill=WHITE, stroke=INK, stroke_width=2.5, stroke_linejoin="round"))


def twitter(_f):
    bird = ("M62,24 C59,26 57,26 55,26 C57,24 58,22 59,20 C56,22 54,22 52,23 C48,18 38,20 39,29 "
            "C31,29 25,25 20,20 C17,26 20,32 24,34 C22,34 20,34 19,33 C19,38 23,42 27,43 "
            "C25,44 23,44 21,44 C23,48 27,50 31,50 C27,53 22,55 17,54 C40,66 60,52 59,31 "
            "C60,29 61,27 62,24 Z")
    return _icon(SKY, path(bird, fill=WHITE, stroke=INK, stroke_width=2.5, stroke_linejoin="round"))


def exit_door(_f):
    return _icon(CORAL,
                 rect(22, 16, 28, 42, 3, fill=INK, opacity=0.35),
                 path("M22,16 L42,20 L42,58 L22,56 Z", fill=WHITE, stroke=INK, stroke_width=3,
                      stroke_linejoin="round"),
                 rect(20, 14, 32, 46, 3, fill="none", stroke=INK, stroke_width=3),
                 circle(37, 39, 2.4, fill=INK),
                 path("M52,37 L64,37 M59,31 L65,37 L59,43", fill="none", stroke=WHITE,
                      stroke_width=4, stroke_linecap="round", stroke_linejoin="round"))


def back(_f):
    return _icon(LILAC, group(arrow_shape(40, 36, 38), transform="rotate(180 40 36)"))


def cloud(frame):
    svg = Svg(160, 80)
    shapes = [
        [(48, 46, 22), (78, 34, 28), (110, 46, 22), (128, 54, 14), (28, 56, 14)],
        [(40, 50, 18), (66, 38, 24), (96, 32, 26), (124, 48, 18)],
        [(36, 52, 16), (62, 44, 22), (88, 40, 20), (112, 46, 22), (134, 56, 12)],
    ][frame]
    svg.add(cloud_shape(svg, shapes, 70, opacity=0.96))
    return svg


def fog(_f):
    svg = Svg(640, 160)
    blobs = [(70, 95, 70), (170, 80, 90), (290, 90, 95), (400, 78, 90), (510, 92, 85),
             (590, 88, 60), (230, 110, 70), (460, 112, 70)]
    for x, y, r in blobs:
        g = svg.radial(x, y, r, [(0, WHITE, 0.42), (0.6, WHITE, 0.22), (1, WHITE, 0)])
        svg.add(circle(x, y, r, fill=g))
    return svg


# The title's ribbon: pale enough that the game's name, drawn over its middle in the ink, reads
# at 4.7:1 or better down to its shaded lower edge.
TITLE_PINK = ("#ffa3cc", "#ff8fbf", "#ffe3f0")


def title1(_f):
    svg = Svg(360, 80)
    svg.add(*_ribbon(svg, 360, 80, TITLE_PINK, lollipops=True))
    return svg


def title2(_f):
    """The line under the title: the four holders on a shelf, smallest to biggest, with a
    sweet between each two; it holds no words, so it needs none."""
    svg = Svg(360, 60)
    shelf_y = 54
    svg.add(rect(40, shelf_y - 2, 280, 7, 3.5, fill=PINK[1], stroke=INK, stroke_width=2.5),
            path(f"M50,{shelf_y + 1} L310,{shelf_y + 1}", stroke=WHITE, stroke_width=2,
                 stroke_dasharray="8 8", opacity=0.6))
    sizes = [("spr_little", 30), ("spr_medium", 38), ("spr_big", 46), ("spr_verybig", 54)]
    xs = [78, 146, 222, 300]
    for (name, size), x in zip(sizes, xs):
        svg.add(jar(svg, x, shelf_y - size / 2 - 1, size, HOLDERS[name][1], 0))
    for x, turn in [(112, -20), (184, 15), (261, -10)]:
        svg.add(wrapped_sweet(x, shelf_y - 10, 16, colour=PINK[0], turn=turn))
    return svg


def _ribbon(svg: Svg, w, h, colours, lollipops):
    """A banner ribbon with folded tails; the middle stays plain for the title drawn over it."""
    main, dark, light = colours
    top, bottom = h * 0.18, h * 0.82
    tail = h * 0.3
    parts = []
    for side in (-1, 1):
        x0 = w / 2 + side * (w / 2 - 6)
        x1 = w / 2 + side * (w / 2 - 6 - tail * 2.2)
        parts.append(path(
            f"M{x1},{top + tail * 0.5} L{x0},{top + tail * 0.5} L{x0 - side * tail},"
            f"{(top + bottom) / 2 + tail * 0.5} L{x0},{bottom + tail * 0.5} L{x1},{bottom + tail * 0.5} Z",
            fill=dark, stroke=INK, stroke_width=3, stroke_linejoin="round"))
    body = svg.linear(0, top, 0, bottom, [(0, light), (0.3, main), (1, dark)])
    left, right = tail * 1.6 + 6, w - tail * 1.6 - 6
    parts.append(path(f"M{left},{top} Q{w / 2},{top - h * 0.14} {right},{top} L{right},{bottom} "
                      f"Q{w / 2},{bottom - h * 0.14} {left},{bottom} Z", fill=body, stroke=INK,
                      stroke_width=3.5, stroke_linejoin="round"))
    parts.append(path(f"M{left + 8},{top + 6} Q{w / 2},{top - h * 0.14 + 6} {right - 8},{top + 6}",
                      fill="none", stroke=WHITE, stroke_width=2, stroke_dasharray="6 5",
                      opacity=0.8))
    parts.append(path(f"M{left + 8},{bottom - 6} Q{w / 2},{bottom - h * 0.14 - 6} {right - 8},"
                      f"{bottom - 6}", fill="none", stroke=WHITE, stroke_width=2,
                      stroke_dasharray="6 5", opacity=0.8))
    if lollipops:
        for x in (left + 6, right - 6):
            parts.append(_lollipop(x, h / 2, h * 0.34, LEMON if x < w / 2 else SKY))
    else:
        for x in (left + 16, right - 16):
            parts.append(wrapped_sweet(x, h / 2 - 2, 26, colour=PINK[0]))
    return parts


def _lollipop(cx, cy, r, colours) -> str:
    main, dark, _ = colours
    swirl = (f"M{cx},{cy} m0,-{r * 0.15} a{r * 0.2},{r * 0.2} 0 1,1 -{r * 0.2},{r * 0.25} "
             f"a{r * 0.45},{r * 0.45} 0 1,1 {r * 0.65},-{r * 0.5} a{r * 0.75},{r * 0.75} 0 1,1 "
             f"-{r * 1.1},{r * 0.85}")
    return group([
        circle(cx, cy, r, fill=main, stroke=INK, stroke_width=3),
        path(swirl, fill="none", stroke=WHITE, stroke_width=r * 0.18, stroke_linecap="round"),
        circle(cx - r * 0.35, cy - r * 0.4, r * 0.14, fill=WHITE),
    ])


PIECES = {
    "spr_no": empty_cell,
    "spr_candy": candy,
    "spr_pointer": pointer,
    "spr_star": star_marks,
    "spr_button": button,
    "spr_button_small": button_small,
    "spr_levelbutton": level_button,
    "spr_arrow": arrow,
    "spr_restart": restart,
    "spr_skip": skip,
    "spr_sound": sound,
    "spr_sound_off": sound_off,
    "spr_icon_play": icon_play,
    "spr_icon_credits": credits,
    "spr_icon_achievements": achievements,
    "spr_icon_leaderboard": leaderboard,
    "spr_icon_reset": reset,
    "spr_icon_rate": rate,
    "spr_icon_facebook": facebook,
    "spr_icon_twitter": twitter,
    "spr_icon_exit": exit_door,
    "spr_icon_back": back,
    "spr_icon_yes": icon_yes,
    "spr_icon_no": icon_no,
    "spr_title1": title1,
    "spr_title2": title2,
    "spr_fog": fog,
    "spr_cloud": cloud,
}
for _name in HOLDERS:
    PIECES[_name] = (lambda n: lambda f: holder(n, f))(_name)

__all__ = ["PIECES", "HOLDERS", "burst", "sparkle", "CREAM", "GOLD_DARK"]
