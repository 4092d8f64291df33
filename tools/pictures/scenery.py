"""The four worlds and the stadium, as 960 x 540 scenes. Props stand on their origin."""

import random

from .motifs import glow, lantern, sparkle
from .palette import (
    BUTTER,
    CORAL,
    CREAM,
    GOLD,
    GRASS,
    INK,
    JADE,
    LIME,
    ORANGE,
    PINK,
    RED,
    SKY,
    VIOLET,
    WHITE,
    WOOD,
    dark,
    light,
    mix,
)
from .svg import (
    circle,
    ellipse,
    line,
    mirrored,
    path,
    place,
    polar,
    polygon,
    rect,
    rounded,
    vertical,
)

WIDTH, HEIGHT = 960, 540
HORIZON = 400
FESTIVE = (CORAL, GOLD, JADE, SKY, PINK, CREAM)


def _sky(*colours):
    return rect(0, 0, WIDTH, HORIZON + 1, vertical(0, HORIZON, *colours))


def _ground(colour):
    return rect(
        0, HORIZON, WIDTH, HEIGHT - HORIZON, vertical(HORIZON, HEIGHT, colour, dark(colour, 0.15))
    )


def _cloud(x, y, scale, colour=WHITE):
    outline = "M-70,0C-76,-26 -48,-34 -36,-26C-30,-62 22,-64 30,-32C56,-44 80,-22 70,0Z"
    return place(path(outline, colour, opacity=0.7), x, y, scale)


def _pitch(colour=GRASS):
    def across(share, y):
        half = 290 + (y - 430) * 1.7
        return WIDTH / 2 + (2 * share - 1) * half, y

    def strip(left, right):
        return polygon(
            [across(left, 430), across(right, 430), across(right, HEIGHT), across(left, HEIGHT)]
        )

    return [
        path(strip(0, 1), colour),
        [path(strip(i / 10, (i + 1) / 10), light(colour, 0.12)) for i in range(0, 10, 2)],
        line("M480,432V540", CREAM, 3),
        ellipse(480, 486, 96, 25, "none", stroke=CREAM, stroke_width=3),
        path("M190,414H480V432H190L3,540H0V520Z", SKY),
        path("M770,414H480V432H770L957,540H960V520Z", CORAL),
        line("M0,520 190,414H770L960,520", CREAM, 4),
    ]


def _stars(count, bottom):
    dice = random.Random(7)
    return [
        circle(
            dice.randrange(WIDTH),
            dice.randrange(bottom),
            dice.uniform(0.7, 1.7),
            WHITE,
            opacity=0.6,
        )
        for _ in range(count)
    ]


def _garland(top, sag, count, hang):
    """A cord across the scene, with `hang(index)` hung from it at even steps."""
    shares = [(i + 0.5) / count for i in range(count)]
    return [
        line(f"M0,{top}Q{WIDTH // 2},{top + 2 * sag} {WIDTH},{top}", dark(WOOD, 0.5), 2.5),
        [place(hang(i), t * WIDTH, top + 4 * sag * t * (1 - t)) for i, t in enumerate(shares)],
    ]


def _cactus():
    green = "#2F9E5B"
    return [
        line("M-28,-84V-62Q-28,-46 -6,-46M28,-100V-80Q28,-64 6,-64", dark(green, 0.12), 17),
        rect(-13, -130, 26, 134, green, 13),
        line("M-4,-116V-12", light(green, 0.25), 4),
    ]


def _shop_front(colour, height):
    return [
        path(f"M62,0V{-height + 8}L80,{-height + 24}V0Z", dark(colour, 0.38)),
        rect(-62, -height, 124, height, colour),
        rect(-34, -height - 20, 68, 24, colour, 5),
        rect(-68, -height - 2, 136, 9, dark(colour), 3),
        [rect(x, -height + 22, 24, 30, BUTTER, 4) for x in (-46, -12, 22)],
        rect(-62, -56, 124, 14, dark(colour, 0.25)),
        rect(-16, -46, 32, 46, dark(colour, 0.6), 3),
        mirrored(rect(58, -56, 6, 56, dark(WOOD))),
        rounded("M-62,-72H62L72,-56H-72Z", CREAM, 3),
    ]


def _water_tower():
    return [
        line("M-34,0 -24,-130M34,0 24,-130M-31,-20 27,-100M31,-20 -27,-100", dark(WOOD, 0.45), 6),
        rect(-40, -196, 80, 70, WOOD, 7),
        rect(18, -196, 22, 70, dark(WOOD, 0.2), 7),
        line("M-39,-178H39M-39,-144H39", dark(WOOD, 0.5), 4),
        rounded("M-46,-196 0,-226 46,-196Z", "#8C3A3A", 5),
    ]


def farwest():
    return [
        _sky("#5546C4", "#C868A8", "#FF8F7E", "#FFD08A"),
        glow(520, 290, 260, BUTTER, 0.8),
        circle(520, 296, 76, "#FFF2BC"),
        _cloud(190, 120, 1.1, "#FFC6C0"),
        _cloud(720, 96, 0.8, "#FFC6C0"),
        path(
            "M0,400V250L90,240 120,320 250,330 280,252H370L400,350 600,360 640,280H720L750,220H880L910,300H960V400Z",
            "#D9788A",
        ),
        path("M0,401V340L330,356 360,376 620,380 690,340 960,326V401Z", "#B25C78"),
        _ground("#F0BC74"),
        place(_water_tower(), 664, 406),
        place(_shop_front("#3FA3B0", 150), 92, 412),
        place(_shop_front("#D9683C", 170), 246, 408, 0.9),
        place(_shop_front("#E8A23C", 165), 800, 410),
        place(_cactus(), 392, 406, 0.5),
        _pitch(),
        place(_cactus(), 38, 478, 0.85),
        place(_cactus(), 918, 470, 1.05),
    ]


def _arch(x, y, width, height, fill):
    radius = width / 2
    return path(
        f"M{x - radius},{y}v{radius - height}a{radius},{radius} 0 0 1 {width},0v{height - radius}Z",
        fill,
    )


def _painted_house(colour, height):
    window = [
        _arch(0, 0, 30, 44, CREAM),
        _arch(0, -3, 21, 37, dark(colour, 0.6)),
        rect(-18, -4, 36, 8, JADE, 4),
    ]
    return [
        rect(-66, -height, 132, height, colour),
        rect(52, -height, 14, height, dark(colour, 0.15)),
        rect(-66, -18, 132, 18, dark(colour, 0.22)),
        rounded(f"M-70,{-height}H70L62,{-height - 16}H-62Z", "#C9502E", 5),
        [place(window, x, -height + 62) for x in (-32, 26)],
        _arch(-3, 0, 44, 60, CREAM),
        _arch(-3, 0, 33, 54, dark(WOOD)),
    ]


def _bell_tower():
    wall = "#FFEBC4"
    return [
        line("M0,-292V-316", GOLD, 4),
        _arch(0, -240, 76, 56, CORAL),
        rect(-42, -246, 84, 100, wall),
        rect(-88, -140, 176, 140, wall),
        rect(70, -140, 18, 140, dark(wall, 0.12)),
        rect(-50, -250, 100, 11, ORANGE, 4),
        rect(-96, -150, 192, 13, ORANGE, 4),
        _arch(0, -162, 44, 66, "#6B3A4A"),
        rounded("M-15,-176Q-10,-184 -10,-196C-10,-212 10,-212 10,-196Q10,-184 15,-176Z", GOLD, 3),
        circle(0, -112, 15, SKY, stroke=ORANGE, stroke_width=5),
        _arch(0, 0, 72, 84, ORANGE),
        _arch(0, 0, 56, 76, dark(WOOD)),
    ]


def mexico():
    houses = (
        (PINK, 170, 66),
        (GOLD, 140, 198),
        ("#21C0B8", 158, 328),
        (ORANGE, 150, 632),
        (VIOLET, 172, 762),
        (LIME, 144, 894),
    )

    def pennant(index):
        return path("M-17,0H17L0,36Z", FESTIVE[index % len(FESTIVE)])

    return [
        _sky("#1C9BF0", "#6FD4FF", "#E4F9F0"),
        _cloud(150, 180, 1.2),
        _cloud(790, 160, 1),
        path("M0,400V270Q160,170 330,260T660,230T960,250V400Z", "#6CC6A8"),
        _ground("#F2CFA0"),
        [place(_painted_house(colour, height), x, 408) for colour, height, x in houses],
        place(_bell_tower(), 480, 410),
        _garland(18, 46, 20, pennant),
        _pitch(),
        place(_cactus(), 40, 480, 0.7),
        place(_cactus(), 920, 480, 0.7),
    ]


def _roof(half, colour):
    return [
        rounded(
            f"M{-half - 30},-16Q{-half + 20},-10 {-half + 44},-50H{half - 44}Q{half - 20},-10 {half + 30},-16"
            f"Q{half + 14},4 {half - 10},4H{-half + 10}Q{-half - 14},4 {-half - 30},-16Z",
            colour,
            4,
        ),
        mirrored(
            line(f"M0,4H{half - 10}Q{half + 14},4 {half + 31},-17M0,-51H{half - 42}", GOLD, 4.5)
        ),
    ]


def _hall(half, wall, roof):
    return [
        rect(-half, -92, 2 * half, 92, wall),
        rect(-24, -66, 48, 66, dark(RED, 0.5), 4),
        mirrored([rect(x, -92, 13, 92, RED) for x in (30, half - 13)]),
        rect(-half, -92, 2 * half, 17, dark(RED, 0.25)),
        rect(-half - 10, -8, 2 * half + 20, 10, "#D8CFCB", 3),
        place(_roof(half + 8, roof), 0, -94),
    ]


def _blossom_tree(colour):
    crowns = ((-50, -128, 42), (46, -136, 46), (0, -172, 48), (-4, -122, 36))
    return [
        line("M0,0Q10,-50 -4,-110M4,-60 40,-116", dark(WOOD, 0.5), 15),
        [circle(x, y + 7, r, dark(colour, 0.15)) for x, y, r in crowns],
        [
            [circle(x - 2, y - 2, r - 4, colour), circle(x - 13, y - 15, r / 3, light(colour))]
            for x, y, r in crowns
        ],
    ]


def _courtyard(wall, roof, blossom):
    return [
        rect(0, 352, WIDTH, 54, dark(RED, 0.2)),
        rect(0, 342, WIDTH, 14, roof),
        [place(_hall(84, wall, roof), x, 408, 0.85) for x in (226, 734)],
        place(_hall(76, wall, roof), 480, 268, 0.85),
        place(_hall(122, wall, roof), 480, 410, 1.05),
        place(_blossom_tree(blossom), 52, 452),
        place(_blossom_tree(blossom), 910, 452, (-1, 1)),
    ]


PEAKS = "M0,400V260Q60,110 130,230Q180,150 250,270Q330,190 420,320L600,300Q670,130 750,240Q830,100 900,230L960,210V400Z"


def china():
    return [
        _sky("#4FB6E8", "#B5E6EC", "#FFE6DC"),
        circle(660, 170, 54, "#FFF6DA"),
        path(PEAKS, vertical(150, 380, "#62AFB4", "#C6E8DC")),
        _cloud(260, 190, 1),
        _ground("#DCCFC0"),
        _courtyard("#FFE9C2", "#1E8478", "#FF9FC6"),
        _garland(14, 34, 8, lambda _: place(lantern(), 0, 28, 0.58)),
        _pitch(),
    ]


def _firework(x, y, radius, colour):
    sparks = "".join(
        polygon([polar(radius * 0.4, a), polar(radius * 0.82, a)]) for a in range(0, 360, 24)
    )
    return [
        glow(x, y, radius * 1.5, colour, 0.4),
        place(
            [
                line(sparks, colour, 3),
                [circle(*polar(radius, a), 2.8, BUTTER) for a in range(0, 360, 24)],
            ],
            x,
            y,
        ),
    ]


def china_new():
    def lit_lantern(_):
        return [glow(0, 28, 58, ORANGE, 0.7), place(lantern(), 0, 28, 0.58)]

    return [
        _sky("#12124A", "#3A2484", "#A8408C"),
        _stars(40, 260),
        _firework(220, 170, 62, PINK),
        _firework(740, 160, 70, GOLD),
        _firework(630, 226, 32, SKY),
        place(path(PEAKS, "#33216E"), 0, 160, (1, 0.6)),
        _ground("#5A4482"),
        glow(480, 330, 200, ORANGE, 0.6),
        _courtyard("#FFC85A", "#1A4E66", "#D468B4"),
        _garland(14, 34, 8, lit_lantern),
        _pitch("#2F9450"),
    ]


def _floodlight():
    return [
        path("M-30,0H30L250,330H-20Z", vertical(0, 330, (WHITE, 0.26), (WHITE, 0))),
        rect(-36, -22, 72, 44, INK, 8),
        glow(0, 0, 110, "#BFE9FF", 0.75),
        [circle(x, y, 7.5, WHITE) for x in (-21, 0, 21) for y in (-10, 10)],
    ]


def _stands(tint):
    """Tiers that curve up towards both edges, dotted with a crowd."""
    dice, drawing = random.Random(3), []
    for tier, top in enumerate((236, 290, 344)):
        colour = mix(INK, tint, 0.2 + 0.08 * tier)
        edge = f"M0,{top - 44}Q480,{top + 76} 960,{top - 44}"
        drawing += [path(edge + "V440H0Z", colour), line(edge, mix(colour, SKY, 0.35), 4)]
        for seat in range(120):
            share = (seat // 2 + 0.3 + seat % 2 * 0.5) / 60
            y = top - 26 + 240 * share * (1 - share) + seat % 2 * 17 + dice.uniform(-2, 2)
            drawing.append(
                circle(
                    share * WIDTH,
                    y,
                    4.2,
                    mix(colour, dice.choice(FESTIVE), dice.uniform(0.15, 0.55)),
                )
            )
    return drawing


def stadium(tint="#3F5BE0"):
    lights = mirrored(place(_floodlight(), -330, 120))
    return [
        _sky(dark(tint, 0.75), dark(tint, 0.25), light(tint, 0.3)),
        _stars(36, 200),
        place(mirrored(rect(326, 120, 8, 170, INK)), WIDTH / 2),
        _stands(tint),
        rect(0, 412, WIDTH, 128, "#1F6B45"),
        _pitch("#3DA548"),
        place(lights, WIDTH / 2),
        sparkle(300, 322, 8),
        sparkle(690, 290, 10),
        sparkle(90, 330, 7),
    ]


WORLDS = {"farwest": farwest, "mexico": mexico, "china": china, "china_new": china_new}
