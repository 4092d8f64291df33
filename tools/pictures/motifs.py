"""Small objects that many pictures share. Each is centred on the origin, about 100 units across."""

from .palette import (
    AMBER,
    BUTTER,
    CORAL,
    CREAM,
    GOLD,
    INK,
    ORANGE,
    RED,
    SKY,
    VIOLET,
    WHITE,
    dark,
    light,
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
    radial,
    rect,
    ring,
    rounded,
    star_outline,
    vertical,
)

BOLT = "M10,-44 -26,6 -4,6 -10,44 26,-8 4,-8Z"
SHIELD = "M0,-46Q18,-36 38,-36V2Q38,32 0,48Q-38,32 -38,2V-36Q-18,-36 0,-46Z"


def glow(x, y, radius, colour, strength=0.6):
    stops = [(colour, strength * share) for share in (1, 0.55, 0.18, 0)]
    return circle(x, y, radius, radial(x, y, radius, *stops))


def rays(radius, colour=WHITE, strength=0.4, count=12):
    step = 360 / count
    wedges = [
        polygon([(0, 0), polar(radius, i * step), polar(radius, (i + 0.5) * step)])
        for i in range(count)
    ]
    return path("".join(wedges), radial(0, 0, radius * 0.98, (colour, strength), (colour, 0)))


def sparkle(x, y, radius, colour=WHITE):
    outline = "M0,-50Q7,-7 50,0Q7,7 0,50Q-7,7 -50,0Q-7,-7 0,-50Z"
    return place(path(outline, colour), x, y, radius / 50)


def ground_shadow(x, y, radius):
    return ellipse(x, y, radius, radius * 0.18, INK, opacity=0.28)


def star(colour=GOLD):
    outline = star_outline(46, 24)
    facets = [polygon([(0, 0), polar(47, a), polar(25, a - 36)]) for a in range(0, 360, 72)]
    return [
        place(rounded(outline, dark(colour), 10), 0, 5),
        rounded(outline, colour, 10),
        path("".join(facets), light(colour, 0.45)),
    ]


def ball():
    patch = [
        line("M0,-16V-33", INK, 2.2),
        rounded("M0,-32 -14,-41Q-11,-46 0,-47Q11,-46 14,-41Z", INK, 2),
    ]
    centre = polygon(polar(17, angle) for angle in range(0, 360, 72))
    return [
        circle(0, 0, 50, "#5A6BA6"),
        circle(0, 0, 47, radial(-14, -18, 72, WHITE, WHITE, "#A9B8E8")),
        rounded(centre, INK, 3),
        [place(patch, angle=a) for a in range(0, 360, 72)],
    ]


def coin(colour=GOLD, emblem=None):
    outline = star_outline(22, 11)
    emblem = emblem or [
        place(rounded(outline, dark(colour, 0.4), 6), 0, 3),
        rounded(outline, light(colour, 0.65), 6),
    ]
    return [
        circle(0, 5, 47, dark(colour, 0.42)),
        circle(0, -2, 47, vertical(-49, 45, light(colour), colour, colour)),
        circle(0, -2, 35, dark(colour, 0.3)),
        circle(0, 0, 33, dark(colour, 0.12)),
        emblem,
        line("M-37,-19A41,41 0 0 1 -12,-41", WHITE, 4, opacity=0.75),
    ]


def gem(colour=VIOLET):
    outline = "M-27,-36H27L48,-9 0,45 -48,-9Z"
    return [
        rounded(outline, dark(colour, 0.4), 7),
        path(outline, colour),
        path("M-27,-36H27L48,-9H-48Z", light(colour, 0.3)),
        path("M0,-36 20,-9H-20Z", light(colour, 0.7)),
        path("M-27,-36 -20,-9H-48Z", light(colour, 0.55)),
        path("M-20,-9H20L0,45Z", light(colour, 0.2)),
        path("M20,-9H48L0,45Z", dark(colour, 0.22)),
        sparkle(-25, -24, 12),
    ]


def trophy(colour=GOLD):
    return [
        mirrored(line("M26,-35H44Q46,-6 18,-2", dark(colour, 0.2), 8)),
        path("M-6,6H6L10,32H-10Z", dark(colour)),
        rect(-19, 25, 38, 12, colour, 5),
        rect(-28, 33, 56, 17, "#7A4526", 5),
        rect(-13, 39, 26, 6, BUTTER, 3),
        path("M-30,-44H30V-20C30,22 -30,22 -30,-20Z", colour),
        path("M16,-44H30V-20Q30,8 0,11.5Q17,2 16,-20Z", dark(colour, 0.15)),
        rect(-34, -50, 68, 11, light(colour), 5),
        line("M-21,-32V-18", WHITE, 4, opacity=0.7),
        place(rounded(star_outline(11, 5), CREAM, 3), 0, -18),
    ]


def gift(colour=CORAL, ribbon=GOLD):
    return [
        mirrored(line("M0,-24C8,-56 42,-46 24,-28Z", ribbon, 8)),
        rect(-38, -8, 76, 56, colour, 9),
        rect(-38, -4, 76, 12, dark(colour)),
        rect(-45, -25, 90, 25, light(colour, 0.18), 7),
        rect(-9, -25, 18, 73, ribbon),
        rect(-9, 0, 18, 8, dark(ribbon)),
        line("M-37,-18H-20", WHITE, 4, opacity=0.6),
    ]


def shirt(colour=SKY, trim=CREAM):
    outline = "M-15,-38Q0,-24 15,-38L32,-32 48,-8 32,2 26,-6V40H-26V-6L-32,2 -48,-8 -32,-32Z"
    return [
        place(rounded(outline, dark(colour), 6), 0, 5),
        rounded(outline, colour, 6),
        rect(-29, 4, 58, 13, trim),
        line("M-15,-38Q0,-20 15,-38", trim, 6),
        mirrored(line("M48,-7 33,3", trim, 5)),
        circle(14, -11, 4.5, GOLD),
    ]


def boot(colour=GOLD):
    upper = "M-42,-28Q-24,-14 -10,-32L6,-14Q20,-6 36,-3Q50,2 47,18H-42Q-48,-4 -42,-28Z"
    return [
        [rect(x, 22, 10, 14, "#A9B8E8", 4) for x in (-40, -24, 12, 30)],
        rounded(upper, colour, 5),
        rect(-47, 15, 98, 11, CREAM, 5),
        line("M-6,-21 -12,-14M3,-13 -3,-6M13,-8 8,0", CREAM, 4),
        line("M-36,-2Q-26,8 -10,7", dark(colour), 5),
    ]


def ticket(colour=CORAL):
    outline = "M-46,-27H46V-11A11,11 0 0 0 46,11V27H-46V11A11,11 0 0 0 -46,-11Z"
    face = [
        rounded(outline, colour, 6),
        rect(-28, -20, 42, 40, light(colour, 0.25), 6),
        line("M23,-21V-15M23,-3V3M23,15V21", CREAM, 3.5),
        place(rounded(star_outline(14, 7), CREAM, 3), -7, 1),
    ]
    return place([place(rounded(outline, dark(colour), 6), 0, 6), face], scale=0.92, angle=-16)


def sticker(colour=SKY):
    outline = "M-24,-44H24Q38,-44 38,-30V18L12,44H-24Q-38,44 -38,30V-30Q-38,-44 -24,-44Z"
    return place(
        [
            place(path(outline, "#A9B8E8"), 0, 4),
            path(outline, CREAM),
            place(path(outline, colour), scale=(0.83, 0.86)),
            place(star(), 0, -6, 0.5),
            path("M38,18 12,44V30Q12,18 24,18Z", "#D5DCF3"),
        ],
        angle=-8,
    )


def lantern(colour=RED):
    return [
        line("M0,-48V-36M0,34V50", GOLD, 5),
        rect(-16, -39, 32, 76, GOLD, 5),
        ellipse(0, -1, 41, 31, colour),
        ellipse(0, -1, 26, 31, light(colour, 0.15)),
        ellipse(0, -1, 11, 31, radial(0, -1, 34, BUTTER, ORANGE)),
    ]


def horseshoe(colour=GOLD):
    nails = ((24, -16), (28, 4), (17, 25))
    return mirrored(
        [
            line("M31,-36H19C38,-2 32,33 0,33", colour, 17),
            [circle(x, y, 2.8, dark(colour, 0.6)) for x, y in nails],
        ]
    )


def crown(colour=GOLD):
    tips = ((-39, -20), (0, -34), (39, -20))
    return [
        rounded("M-30,22 -38,-18 -17,0 0,-30 17,0 38,-18 30,22Z", colour, 6),
        [circle(x, y, 7, light(colour)) for x, y in tips],
        rect(-34, 20, 68, 13, dark(colour, 0.2), 5),
        circle(0, 6, 6, CORAL),
    ]


def alert_badge():
    return [
        circle(0, 0, 50, CREAM),
        circle(0, 0, 41, CORAL),
        line("M0,-22V4", CREAM, 14),
        circle(0, 24, 8, CREAM),
    ]


def tick_badge():
    return [
        circle(0, 0, 50, CREAM),
        circle(0, 0, 41, "#58C322"),
        line("M-20,2 -6,16 20,-14", CREAM, 13),
    ]


def medal():
    return [
        path("M-34,-50H-12L12,-8H-10Z", SKY),
        path("M34,-50H12L-12,-8H10Z", CORAL),
        ring(0, -14, 6, AMBER, 4),
        place(coin(), 0, 16, 0.68),
    ]
