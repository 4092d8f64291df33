"""The game's logo and icon, and the studio's mark. Letters are pen strokes, not type."""

from .motifs import ball, rays, sparkle
from .palette import BUTTER, CREAM, GOLD, INK, LIME, ORANGE, SKY, VIOLET, WHITE, dark
from .svg import (
    Node,
    centred,
    circle,
    document,
    line,
    path,
    place,
    radial,
    rect,
    ring,
    rounded,
    vertical,
)

# Each letter's left edge and its stroke, 140 units tall.
S = "M84,10C56,-10 4,-4 4,34C4,78 86,58 86,104C86,146 26,150 0,126"
TITLE = (
    (0, S),
    (136, "M0,0H96M48,0V140"),
    (290, "M0,140V0H36C96,0 96,78 36,78H0M42,80 84,140"),
    (436, "M0,0V140"),
    (498, "M0,0 50,140 100,0"),
    (660, "M0,0V140"),
    (724, "M0,0 96,140M96,0 0,140"),
)
BOWL = "M0,30A30,30 0 0 1 60,30A30,30 0 0 1 0,30Z"
STUDIO = (
    (0, "M0,15A45,45 0 0 1 90,15A45,45 0 0 1 0,15ZM56,32 90,68"),
    (118, "M0,0V34C0,69 52,69 52,34V0"),
    (197, BOWL),
    (285, "M0,60V28Q0,0 30,0"),
    (339, "M0,0 26,60 52,0"),
    (411, BOWL + "M60,0V60"),
    (501, "M0,60V26C0,-9 52,-9 52,26V60"),
    (580, "M2,30H58C58,-10 0,-10 0,30C0,60 34,67 52,53"),
)


def _strokes(letters, colour, width):
    return [place(line(stroke, colour, width), x) for x, stroke in letters]


def _block_letters(letters):
    face = vertical(-24, 164, WHITE, BUTTER, GOLD, ORANGE)
    layers = (
        (22, SKY, 96),
        (0, SKY, 96),
        (22, INK, 80),
        (0, INK, 80),
        (14, "#C2500F", 48),
        (7, "#C2500F", 48),
        (-2, WHITE, 47),
        (2, face, 47),
    )
    drawing = [place(_strokes(letters, colour, width), 0, drop) for drop, colour, width in layers]
    return Node("g", dict(transform="skewX(-9)"), drawing)


def logo():
    trail = [
        rounded("M70,318Q560,372 1000,206L1020,270Q560,400 70,318Z", INK, 20),
        path("M70,318Q560,372 1000,206L1020,270Q560,400 70,318Z", LIME),
    ]
    return [
        trail,
        place(_block_letters(TITLE), 90, 116, angle=-3),
        circle(1020, 222, 100, SKY),
        circle(1020, 222, 92, INK),
        place(ball(), 1020, 222, 1.66, 14),
        sparkle(928, 48, 34),
        sparkle(1092, 96, 20),
    ]


def _app_icon():
    return [
        rect(-256, -256, 512, 512, radial(0, -40, 340, SKY, "#2A62E0", "#27309A"), 112),
        rays(256, count=10),
        place(_block_letters(((0, S),)), -92, -140, 1.55),
        circle(112, 112, 100, INK),
        place(ball(), 112, 112, 1.8, 14),
        sparkle(160, -150, 40),
    ]


def _studio_mark():
    vane = [
        ring(0, 0, 88, CREAM, 16),
        rounded("M52,-52 17,17 -17,-17Z", LIME, 6),
        rounded("M-52,52 17,17 -17,-17Z", VIOLET, 6),
        circle(0, 0, 9, dark(VIOLET, 0.8)),
        line("M60,60 92,92", CREAM, 18),
    ]
    return [place(vane, 360, 110), place(_strokes(STUDIO, CREAM, 14), 41, 290)]


def pictures():
    yield "brand/logo", document(1140, 400, logo())
    yield "brand/app_icon", centred(512, _app_icon())
    yield "brand/studio", document(720, 380, _studio_mark())
