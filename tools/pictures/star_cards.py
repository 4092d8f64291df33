"""The furniture of the star players' cards, in each rarity's colour."""

from .palette import CORAL, CREAM, GOLD, INK, JADE, MUTED, PANEL, RAISED, SKY, VIOLET, WHITE, dark, light, mix
from .svg import circle, document, ellipse, line, path, place, polar, polygon, radial, rect

RARITIES = {"normal": "#7F8DB8", "rare": SKY, "epic": VIOLET, "legendary": GOLD}
POSITIONS = {"fw": CORAL, "mf": JADE, "df": "#3F8CFF"}
GROUND = 256
MIDDLE = GROUND // 2


def _ground(colour, lit):
    """What a portrait stands in front of."""
    centre, edge = (light(colour, 0.75), colour) if lit else (light(colour, 0.15), mix(colour, INK, 0.55))
    rays = [
        path(polygon([(0, 0), polar(GROUND, angle), polar(GROUND, angle + 15)]), WHITE, opacity=0.2 if lit else 0.08)
        for angle in range(0, 360, 30)
    ]
    return [rect(0, 0, GROUND, GROUND, radial(MIDDLE, MIDDLE, 170, centre, edge)), place(rays, MIDDLE, MIDDLE)]


def _vacancy(lit):
    colour = CREAM if lit else MUTED
    return [
        rect(0, 0, GROUND, GROUND, radial(MIDDLE, MIDDLE, 170, SKY if lit else RAISED, RAISED if lit else INK)),
        circle(MIDDLE, MIDDLE, 58, colour, opacity=0.18),
        line("M128,100V156M100,128H156", colour, 16),
    ]


def _card(colour):
    return [
        rect(0, 12, 112, 108, dark(colour, 0.4), 34),
        rect(0, 0, 112, 110, colour, 34),
        rect(8, 8, 96, 94, mix(PANEL, INK, 0.25), 27),
    ]


def _header(colour):
    return [rect(0, 8, 96, 88, dark(colour, 0.4), 24), rect(0, 0, 96, 88, colour, 24)]


def _base(colour):
    """A podium, seen from a little above."""
    return [
        ellipse(160, 58, 156, 36, mix(colour, INK, 0.6)),
        rect(4, 40, 312, 18, mix(colour, INK, 0.6)),
        ellipse(160, 40, 156, 36, colour),
        ellipse(160, 40, 132, 27, light(colour, 0.35)),
        ellipse(160, 42, 80, 15, INK, opacity=0.22),
    ]


def pictures():
    for name, colour in RARITIES.items():
        yield f"star_cards/ground_{name}", document(GROUND, GROUND, _ground(colour, lit=False))
        yield f"star_cards/ground_{name}_lit", document(GROUND, GROUND, _ground(colour, lit=True))
        yield f"star_cards/card_{name}", document(112, 120, _card(colour), data_slice="36 36 36 46")
        yield f"star_cards/header_{name}", document(96, 96, _header(colour), data_slice="26 26 26 34")
        yield f"star_cards/base_{name}", document(320, 96, _base(colour))
    for name, colour in POSITIONS.items():
        yield f"star_cards/position_{name}", document(72, 44, [rect(0, 0, 72, 44, colour, 14)])
    yield "star_cards/vacant", document(GROUND, GROUND, _vacancy(lit=False))
    yield "star_cards/vacant_lit", document(GROUND, GROUND, _vacancy(lit=True))
