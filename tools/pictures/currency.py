"""Currencies, the packs that they are sold in, and the warnings that one has run short."""

from .emblems import emblem
from .motifs import (
    alert_badge,
    coin,
    gem,
    gift,
    glow,
    ground_shadow,
    horseshoe,
    lantern,
    sparkle,
    sticker,
    tick_badge,
    ticket,
)
from .palette import BUTTER, CREAM, GOLD, JADE, PINK, RED, SILVER, SKY, VIOLET, WOOD, dark, light
from .svg import centred, ellipse, line, mirrored, path, place, rect, rounded, vertical

ICONS = {
    "coin": coin(),
    "token": gem(),
    "sticker": sticker(),
    "ticket": ticket(),
    "event_horseshoe": coin("#E58A3C", place(horseshoe(CREAM), scale=0.55)),
    "event_sun": coin("#F0438F", place(emblem("sun", BUTTER, PINK), scale=0.64)),
    "event_lantern": coin(JADE, place(lantern(RED), scale=0.58)),
}


def _stack(x, y, count):
    def layer(top):
        return [
            path("M-34,0V11A34,13 0 0 0 34,11V0Z", dark(GOLD, 0.32)),
            ellipse(0, 0, 34, 13, light(GOLD, 0.2)),
            ellipse(0, 0, 23, 8, dark(GOLD, 0.12)) if top else [],
        ]

    return [place(layer(i == count - 1), x + (i * 5 % 3 - 1) * 2, y - i * 14) for i in range(count)]


def _scatter(piece, spots, scale):
    return [place(piece, x, y, scale, (x * 7 + y * 3) % 50 - 25) for x, y in spots]


def coin_pile(size):
    """About 230 units across at its largest, standing on y = 80; `size` is 1, 2 or 3."""
    stacks = {
        1: [(-24, 52, 4)],
        2: [(4, 34, 7), (-50, 52, 4), (54, 46, 3)],
        3: [(-26, 22, 8), (38, 24, 6), (-74, 48, 5), (78, 50, 4), (-14, 60, 3)],
    }[size]
    return [
        ground_shadow(0, 72, 50 + 22 * size),
        [_stack(*stack) for stack in stacks],
        place(coin(), 30, 42, 0.76, 10),
        sparkle(-44, 10 - 26 * size, 15),
    ]


def token_pile(size):
    spots = {
        1: [(-34, 46), (36, 48)],
        2: [(-34, 2), (36, 0), (-62, 50), (62, 50)],
        3: [
            (0, -50),
            (-42, -20),
            (44, -18),
            (-68, 16),
            (68, 18),
            (-82, 54),
            (82, 54),
            (-40, 54),
            (42, 56),
        ],
    }
    return [
        ground_shadow(0, 74, 50 + 22 * size),
        _scatter(gem(), spots[size], 0.64),
        place(gem(), 0, 36, 0.98),
        sparkle(50, 14 - 24 * size, 15),
    ]


def _bag(piece, cloth):
    body = "M-38,-30C-96,10 -96,84 -40,84H40C96,84 96,10 38,-30Z"
    return [
        ground_shadow(0, 82, 104),
        path(body, vertical(-30, 84, light(cloth, 0.15), cloth, dark(cloth))),
        ellipse(0, -56, 54, 14, dark(cloth, 0.5)),
        _scatter(piece, ((-26, -62), (26, -64), (0, -74)), 0.46),
        rounded("M-54,-54Q0,-38 54,-54L34,-26H-34Z", light(cloth, 0.15)),
        line("M-38,-24Q0,-14 38,-24", CREAM, 9),
        place(piece, 0, 32, 0.66),
        _scatter(piece, ((-80, 68), (78, 70)), 0.42),
    ]


HEAP = ((0, -66), (-32, -50), (32, -52), (-60, -28), (60, -28), (-16, -28), (20, -24))


def _crate(piece, paint):
    return [
        ground_shadow(0, 84, 116),
        _scatter(piece, HEAP, 0.52),
        rect(-84, -14, 168, 98, dark(paint, 0.2), 8),
        line("M-80,22H80M-80,46H80", dark(paint, 0.45), 3),
        [rect(x, -14, 22, 100, paint, 6) for x in (-88, 66)],
        rect(-92, 66, 184, 20, paint, 7),
        rect(-94, -20, 188, 22, light(paint, 0.2), 8),
        place(piece, 0, 34, 0.54),
        _scatter(piece, ((-96, 72), (94, 74)), 0.4),
        sparkle(66, -70, 16),
    ]


def _cart(piece, paint):
    wheel = [ellipse(0, 0, 23, 23, dark(SILVER, 0.65)), ellipse(0, 0, 11, 11, SILVER)]
    return [
        ground_shadow(0, 96, 112),
        place(_scatter(piece, HEAP, 0.46), 0, 0, 1.25),
        rounded("M-92,-10H92L76,68H-76Z", paint, 10),
        path("M-96,-10H96L92,16H-92Z", dark(paint)),
        rect(-106, -20, 212, 24, SILVER, 10),
        [place(wheel, x, 74) for x in (-52, 52)],
        place(piece, 0, 38, 0.52),
        sparkle(82, -78, 18),
        sparkle(-74, -84, 12),
    ]


def _packs(piece, colour, paint):
    packs = (_bag(piece, paint), _crate(piece, paint), _cart(piece, paint))
    return [[glow(0, 0, 127, colour, 0.2 * size), pack] for size, pack in enumerate(packs, 1)]


def pictures():
    for name, icon in ICONS.items():
        yield f"currency/{name}", centred(128, icon, 1.17)
    for name, pile, packs in (
        ("coin", coin_pile, _packs(coin(), GOLD, WOOD)),
        ("token", token_pile, _packs(gem(), VIOLET, "#2F8FE0")),
    ):
        for size, pack in enumerate(packs, 1):
            yield f"currency/{name}_pile{size}", centred(
                320, place(pile(size), 0, -42 + 14 * size), 2.05 - 0.25 * size
            )
            yield f"currency/{name}_pack{size}", centred(320, pack, 1.25)
    for name in ("coin", "token", "sticker"):
        warning = [place(ICONS[name], -8, -8, 1.9), place(alert_badge(), 66, 66, 0.95)]
        yield f"currency/{name}_warning", centred(256, warning)
    yield "currency/event_gift", centred(
        256, [gift(VIOLET), sparkle(-42, -38, 9), sparkle(46, 14, 7)], 2.2
    )
    yield "currency/event_gift_open", centred(256, _open_gift(VIOLET), 2.2)
    yield "currency/event_gift_done", centred(
        256, [gift(SKY, CREAM), place(tick_badge(), 30, 30, 0.48)], 2.2
    )


def _open_gift(colour, ribbon=GOLD):
    """The event's gift with its lid thrown up and its light spilling out."""
    lid = [
        mirrored(line("M0,-24C8,-56 42,-46 24,-28Z", ribbon, 8)),
        rect(-45, -25, 90, 25, light(colour, 0.18), 7),
        rect(-9, -25, 18, 25, ribbon),
    ]
    return [
        glow(0, -20, 78, BUTTER, 0.75),
        rect(-38, -8, 76, 56, colour, 9),
        rect(-38, -4, 76, 12, dark(colour)),
        rect(-9, -8, 18, 56, ribbon),
        place(lid, -14, -34, 1, -24),
        sparkle(-40, -44, 9),
        sparkle(36, -58, 7),
        sparkle(50, -18, 6),
    ]
