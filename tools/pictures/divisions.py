"""The ladder's badges: the higher the division, the more wings and ornament."""

from .motifs import ball, crown, gem, sparkle, star
from .palette import GOLD, SILVER, dark, light
from .svg import centred, line, mirrored, path, place, polar, polygon, rounded, vertical

# Lowest first: an entry's index is its number of feathers.
METALS = {
    "bronze": "#DE8A4A",
    "silver": SILVER,
    "gold": GOLD,
    "platinum": "#6FE8D2",
    "diamond": "#8FB4FF",
}
FEATHER = "M0,0Q30,-26 84,-14Q70,22 0,16Z"


def _wing(metal, feathers):
    angles = [-42 + 23 * index for index in reversed(range(feathers))]
    return [
        place(
            [
                place(rounded(FEATHER, dark(metal, 0.4), 5), 0, 4),
                rounded(FEATHER, metal, 4),
                line("M30,-6Q52,-13 74,-10", light(metal, 0.6), 4),
            ],
            44,
            4,
            0.92 - (angle + 42) / 400,
            angle,
        )
        for angle in angles
    ]


def _plate(metal):
    outline = polygon(polar(72, angle) for angle in range(0, 360, 60))
    field = vertical(-70, 70, dark(metal, 0.62), dark(metal, 0.3))
    return [
        place(rounded(outline, dark(metal, 0.45), 18), 0, 7),
        rounded(outline, metal, 18),
        line("M-64,0V-37L0,-74", light(metal, 0.7), 6),
        place(path(outline, field), scale=0.86),
    ]


def badge(name):
    """About 250 units across."""
    metal, rank = METALS[name], list(METALS).index(name)
    tail = "M-34,50H34V104L0,88 -34,104Z"
    heart = {
        "diamond": place(gem("#7FDBFF"), 0, 4, 0.9),
        "bronze": place(ball(), scale=0.76),
        "silver": place(ball(), scale=0.76),
    }.get(name, place(star(metal), 0, 1, 0.85))
    return [
        rounded(tail, dark(metal, 0.25), 6),
        mirrored(_wing(metal, rank)),
        place(crown(GOLD if name == "diamond" else metal), 0, -86, 0.78) if rank >= 3 else [],
        _plate(metal),
        heart,
        sparkle(52, -44, 7 * rank) if rank >= 2 else [],
    ]


def pictures():
    # A badge without wings or crown is drawn larger, so that all fill their picture alike.
    framings = ((-12, 1.55), (-12, 1.32), (-12, 1.28), (6, 1.28), (6, 1.28))
    for name, (drop, scale) in zip(METALS, framings):
        yield f"divisions/{name}", centred(320, place(badge(name), 0, drop), scale)
