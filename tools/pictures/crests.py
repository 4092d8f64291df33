"""A crest for each club of clubs.json, and the three that stand in where there is no club."""

import json
from pathlib import Path

from .emblems import emblem
from .palette import CORAL, CREAM, INK, MUTED, RAISED, SKY, WHITE, dark
from .svg import centred, circle, path, place, polar, polygon, rounded

CLUBS_FILE = Path(__file__).parent.parent / "clubs.json"


def _curve(start, control, end, steps=10):
    return [
        tuple(
            (1 - t) ** 2 * a + 2 * t * (1 - t) * b + t * t * c
            for a, b, c in zip(start, control, end)
        )
        for t in (i / steps for i in range(steps + 1))
    ]


def _symmetric(right_half):
    return right_half + [(-x, y) for x, y in reversed(right_half)]


SHAPES = {
    "round": [polar(97, angle) for angle in range(0, 360, 6)],
    "hexagon": [polar(103, angle) for angle in range(0, 360, 60)],
    "diamond": _symmetric(
        _curve((0, -106), (62, -66), (98, 0)) + _curve((98, 0), (62, 66), (0, 106))
    ),
    "banner": _symmetric([(80, -94), (80, 62), (0, 103)]),
    "shield": _symmetric(
        _curve((0, -102), (40, -82), (84, -84)) + _curve((84, 10), (84, 74), (0, 104))
    ),
    "pointed": _symmetric([(62, -94)] + _curve((90, -68), (90, 54), (0, 106))),
}

# Convex, clockwise patches of the second colour; they may overhang the crest.
FAR = 120


def _box(left, top, right, bottom):
    return [(left, top), (right, top), (right, bottom), (left, bottom)]


PATTERNS = {
    "plain": [],
    "stripes": [_box(x - 14, -FAR, x + 14, FAR) for x in (-56, 0, 56)],
    "hoops": [_box(-FAR, y - 14, FAR, y + 14) for y in (-56, 0, 56)],
    "halves": [_box(0, -FAR, FAR, FAR)],
    "band": [_box(-FAR, -28, FAR, 28)],
    "sash": [[(80, -FAR), (FAR, -80), (-80, FAR), (-FAR, 80)]],
    "chevron": [
        [(-FAR, -80), (0, 10), (0, 66), (-FAR, -24)],
        [(0, 10), (FAR, -80), (FAR, -24), (0, 66)],
    ],
}


def _clip(points, window):
    """The part of a polygon inside a convex, clockwise one: the rasteriser has no clip paths."""
    for (ax, ay), (bx, by) in zip(window, window[1:] + window[:1]):
        sides = [(bx - ax) * (y - ay) - (by - ay) * (x - ax) for x, y in points]
        kept = []
        for index, point in enumerate(points):
            before, here = sides[index - 1], sides[index]
            if (before < 0) != (here < 0):
                share = before / (before - here)
                kept.append(tuple(p + (q - p) * share for p, q in zip(points[index - 1], point)))
            if here >= 0:
                kept.append(point)
        points = kept
    return points


def _brightness(colour):
    red, green, blue = bytes.fromhex(colour[1:])
    return 0.3 * red + 0.59 * green + 0.11 * blue


def _device(club):
    """The emblem, in the club's colour that stands out most; on a roundel if the field is busy."""
    if club["pattern"] == "plain":
        return place(emblem(club["emblem"], club["secondary"], club["primary"]), 0, -2, 1.35)
    paper, _, ink = sorted((club["primary"], club["secondary"], club["trim"]), key=_brightness)
    return [
        circle(0, 3, 61, INK, opacity=0.3),
        circle(0, -2, 60, club["trim"]),
        circle(0, -2, 54, paper),
        place(emblem(club["emblem"], ink, paper), 0, -2, 0.95),
    ]


def _crest(club, device):
    shape = SHAPES[club["shape"]]
    outline = polygon(shape)
    patches = [
        path(polygon(_clip(shape, patch)), club["secondary"]) for patch in PATTERNS[club["pattern"]]
    ]
    gloss = polygon(_clip(shape, [(-FAR, -FAR), (FAR, -FAR), (FAR, -70), (-FAR, 10)]))
    return [
        place(rounded(outline, dark(club["trim"], 0.4), 26), 0, 6),
        rounded(outline, club["trim"], 26),
        rounded(outline, dark(club["primary"], 0.45), 7),
        path(outline, club["primary"]),
        patches,
        path(gloss, WHITE, opacity=0.13),
        device,
    ]


def side_crest(colour):
    club = dict(
        shape="shield", pattern="halves", primary=colour, secondary=dark(colour, 0.2), trim=CREAM
    )
    return _crest(club, place(emblem("star", CREAM, colour), scale=1.2))


def pictures():
    for club in json.loads(CLUBS_FILE.read_text(encoding="utf-8")):
        yield f"crests/{club['code']}", centred(256, _crest(club, _device(club)))
    yield "crests/own", centred(256, side_crest(SKY))
    yield "crests/rival", centred(256, side_crest(CORAL))
    blank = dict(shape="shield", pattern="plain", primary=RAISED, trim=MUTED)
    yield "crests/blank", centred(256, _crest(blank, []))
