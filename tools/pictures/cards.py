"""World cards, game-mode cards and banners. A banner leaves its left half free for words."""

import random

from . import scenery
from .chests import chest
from .crests import side_crest
from .currency import coin_pile, token_pile
from .divisions import badge
from .figures import footballer, rival
from .motifs import BOLT, ball, gift, glow, horseshoe, lantern, rays, sparkle, star, ticket, trophy
from .palette import (
    CORAL,
    CREAM,
    GOLD,
    INK,
    JADE,
    ORANGE,
    PINK,
    RED,
    SKY,
    VIOLET,
    WHITE,
    dark,
    light,
)
from .svg import document, ellipse, line, linear, mirrored, path, place, rect, rounded, vertical

CORNER = 28
MODE_SIZE = (480, 560)
BANNER_SIZE = (800, 360)


def _confetti(left, top, width, height, count=16):
    dice = random.Random(5)
    return [
        place(
            rect(-7, -4, 14, 8, dice.choice(scenery.FESTIVE), 2),
            left + dice.randrange(width),
            top + dice.randrange(height),
            angle=dice.randrange(180),
        )
        for _ in range(count)
    ]


def _mode_card(colour, subject):
    width, height = MODE_SIZE
    hill = f"M0,430Q240,370 480,430V{height - CORNER}q0,28 -28,28H28q-28,0 -28,-28Z"
    return document(
        width,
        height,
        [
            rect(
                0,
                0,
                width,
                height,
                vertical(0, height, dark(colour, 0.3), light(colour, 0.2)),
                CORNER,
            ),
            place([rays(240), glow(0, 0, 230, WHITE, 0.45)], 240, 240),
            path(hill, vertical(400, height, "#5CC244", "#1F7A45")),
            place(subject, 240, 450),
        ],
    )


def _career():
    return [
        [
            place(star(), x, y, size, x / 8)
            for x, y, size in ((-110, -358, 0.62), (0, -384, 0.82), (110, -358, 0.62))
        ],
        place(footballer("kick", SKY), -50, 10, 1.65),
        place(ball(), 140, -130, 0.95, 20),
    ]


def _online():
    return [
        place(side_crest(SKY), -132, -340, 0.55, -10),
        place(side_crest(CORAL), 132, -340, 0.55, 10),
        place([rounded(BOLT, INK, 16), rounded(BOLT, GOLD, 5)], 0, -330, 1.35),
        place(footballer("run", SKY), -130, 10, 1.25),
        place(rival("run"), 130, 10, 1.25),
        place(ball(), 0, -18, 0.7),
    ]


def _events():
    return [
        _confetti(-210, -420, 420, 300, 26),
        ellipse(0, 6, 130, 20, INK, opacity=0.3),
        place(trophy(), 0, -150, 3.1),
        place(gift(), -152, -30, 1, -8),
        place(ticket(SKY), 152, -24, 1.1),
        sparkle(110, -320, 28),
    ]


def _banner(colour, subject, skyline=""):
    width, height = BANNER_SIZE
    floor = f"M0,300{skyline or 'Q400,270 800,300'}V{height - CORNER}q0,28 -28,28H28q-28,0 -28,-28Z"
    return document(
        width,
        height,
        [
            rect(
                0,
                0,
                width,
                height,
                linear(0, 0, width, 0, dark(colour, 0.45), colour, light(colour, 0.12)),
                CORNER,
            ),
            place([rays(200, strength=0.55), glow(0, 0, 180, WHITE, 0.5)], 600, 180),
            path(floor, dark(colour, 0.6), opacity=0.5),
            place(subject, 600, 190),
            sparkle(452, 70, 16),
            sparkle(756, 56, 22),
        ],
    )


def _sombrero():
    return [
        ellipse(0, 8, 92, 26, dark(GOLD)),
        ellipse(0, 0, 92, 24, GOLD),
        path("M-38,2C-30,-92 30,-92 38,2Q0,16 -38,2Z", light(GOLD, 0.2)),
        line("M-33,-12 -22,-2 -11,-12 0,0 11,-12 22,-2 33,-12", RED, 6),
        mirrored(line("M50,-2 62,7 72,-4 82,2", JADE, 5)),
    ]


def _banners():
    cup = place(trophy(), 0, 0, 2.4)
    mesas = "L60,296 80,250H170L196,296 330,300 350,270H410L430,300H800"
    roofs = "Q60,296 80,256H200Q220,296 280,284V304H330Q370,300 380,274H460Q480,304 800,300"
    return {
        "event_farwest": _banner(
            "#F0742E",
            [cup, place(horseshoe(CREAM), -136, 70, 1, -18), place(star(), 134, 76, 0.95, 14)],
            mesas,
        ),
        "event_mexico": _banner(
            "#E8358A",
            [
                _confetti(-190, -160, 370, 240, 24),
                place(ball(), 0, 40, 1.9),
                place(_sombrero(), 8, -42, 1.6, 8),
            ],
        ),
        "event_china": _banner(
            "#D62839",
            [
                cup,
                mirrored(
                    [
                        line("M146,-188V-60", GOLD, 3),
                        glow(146, -20, 54, GOLD),
                        place(lantern(ORANGE), 146, -20, 0.95),
                    ]
                ),
            ],
            roofs,
        ),
        "offer_coins": _banner("#1E96E8", place(coin_pile(3), 0, 6, 1.5)),
        "offer_tokens": _banner("#7A45E6", place(token_pile(3), 0, 0, 1.5)),
        "offer_chest": _banner(
            "#10A884",
            [place(chest("gold", is_open=True), 0, 0, 1.2), place(gift(PINK), -146, 92, 0.8, -8)],
        ),
        "season": _banner(dark(VIOLET, 0.25), place(badge("diamond"), 0, 0, 1.3)),
    }


def pictures():
    for name, scene in scenery.WORLDS.items():
        yield f"worlds/{name}", document(scenery.WIDTH, scenery.HEIGHT, scene())
    yield "modes/career", _mode_card("#12B5C4", _career())
    yield "modes/online", _mode_card("#3F6BF0", _online())
    yield "modes/events", _mode_card(VIOLET, _events())
    for name, banner in _banners().items():
        yield f"banners/{name}", banner
