"""Chests, closed and open, seen from the front and a little from the right."""

from typing import NamedTuple

from .emblems import emblem
from .motifs import coin, gem, glow, ground_shadow, horseshoe, lantern, rays, sparkle, star
from .palette import (
    BUTTER,
    CREAM,
    GOLD,
    HONEY,
    INK,
    JADE,
    LEMON,
    ORANGE,
    PINK,
    RED,
    SILVER,
    SKY,
    VIOLET,
    WHITE,
    WOOD,
    dark,
    light,
)
from .svg import centred, circle, line, path, place, rect, rounded, vertical


class Style(NamedTuple):
    body: str
    metal: str
    clasp: list
    sparkles: bool = False


KEYHOLE = [circle(0, -12, 22, INK), rounded("M-5,0H5L12,36H-12Z", INK)]
STYLES = {
    "free": Style("#58C322", CREAM, KEYHOLE),
    "silver": Style("#3C7BE0", SILVER, KEYHOLE),
    "gold": Style(HONEY, LEMON, star(), True),
    "platinum": Style("#7A45E6", "#BDF6F4", gem(SKY), True),
    "farwest": Style(WOOD, "#77829E", horseshoe()),
    "mexico": Style("#F0438F", "#21D0C0", emblem("sun", GOLD, ORANGE)),
    "china": Style(RED, GOLD, lantern(JADE)),
}
STRAPS = (-104, 52)  # Left edges.
STRAP_WIDTH = 26


def _rivets(style, rows):
    return [circle(x + STRAP_WIDTH / 2, y, 4, dark(style.metal)) for x in STRAPS for y in rows]


def _base(style):
    body, metal = style.body, style.metal
    return [
        rounded("M74,4 116,-14V70L74,96Z", dark(body, 0.42), 6),
        line("M78,92 114,70V-10L78,6", dark(metal, 0.35), 13),
        rect(-100, 0, 174, 96, vertical(0, 96, dark(body, 0.28), body, dark(body, 0.12))),
        line("M-96,38H70M-96,62H70", dark(body, 0.35), 3),
        [rect(x, 0, STRAP_WIDTH, 98, dark(metal, 0.1), 5) for x in STRAPS],
        rect(-108, 82, 190, 20, dark(metal, 0.16), 8),
        rect(-108, -2, 190, 18, dark(metal, 0.08), 7),
        _rivets(style, (34, 64)),
    ]


def _closed_lid(style):
    body, metal = style.body, style.metal
    shine = vertical(-88, 0, light(metal, 0.6), metal, metal)
    return [
        path(
            "M74,-4C74,-50 78,-80 92,-84C112,-84 118,-50 118,-20Z",
            dark(body, 0.35),
            stroke=dark(metal, 0.35),
            stroke_width=10,
            stroke_linejoin="round",
        ),
        path(
            "M-100,-4C-100,-50 -94,-84 -66,-84H92C76,-80 74,-50 74,-4Z",
            vertical(-84, 0, light(body, 0.35), body, body),
        ),
        line("M-92,-36H66M-84,-60H70", dark(body, 0.2), 3),
        line("M-52,-73H20", WHITE, 6, opacity=0.45),
        [place(path("M0,-4C0,-54 6,-89 34,-89H50Q27,-78 26,-4Z", shine), x) for x in STRAPS],
        rect(-110, -20, 194, 19, light(metal, 0.15), 8),
        _rivets(style, (-38,)),
    ]


def _open_lid(style):
    outline = "M-66,-18 -84,-96Q-84,-118 -58,-120H82Q104,-118 106,-98L112,-18Z"
    return [
        path(
            outline,
            vertical(-120, -18, dark(style.body, 0.5), style.body),
            stroke=style.metal,
            stroke_width=14,
            stroke_linejoin="round",
        ),
        rounded("M-102,0 -66,-18H112L76,0Z", dark(style.metal), 8),
    ]


def _treasure():
    coins = ((-70, -6), (68, -16), (-40, -24), (34, -30), (-4, -36), (46, -2), (-30, 2), (8, -4))
    return [
        place(rays(128, BUTTER, 0.9), 4, -14),
        glow(4, -30, 110, BUTTER, 0.95),
        [place(coin(), x, y, 0.46, x) for x, y in coins],
        place(gem(VIOLET), -52, -40, 0.42, -20),
        place(gem(PINK), 58, -48, 0.34, 18),
        sparkle(-16, -78, 17),
        sparkle(34, -92, 10),
    ]


def _clasp(style):
    return [
        rect(-32, -27, 64, 66, dark(style.metal, 0.45), 19),
        rect(-32, -33, 64, 65, light(style.metal, 0.2), 19),
        [] if style.clasp is KEYHOLE else rect(-26, -27, 52, 53, dark(style.body, 0.55), 14),
        place(style.clasp, scale=0.45),
    ]


def chest(name, is_open=False):
    """About 230 units across, standing on y = 102."""
    style = STYLES[name]
    if is_open:
        parts = [_open_lid(style), _treasure(), _base(style), place(_clasp(style), -13, 30, 0.85)]
    else:
        glints = [sparkle(-92, -70, 20), sparkle(112, 30, 13)] if style.sparkles else []
        parts = [_base(style), _closed_lid(style), place(_clasp(style), -13, 4), glints]
    return [ground_shadow(4, 98, 130), parts]


def pictures():
    for name in STYLES:
        yield f"chests/{name}", centred(384, place(chest(name), -4, 6), 1.36)
        yield f"chests/{name}_open", centred(384, place(chest(name, is_open=True), -4, 6), 1.36)
