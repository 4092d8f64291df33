"""Hats, each with the hair that shows beneath it. They take the level of detail and a colour."""

import numpy as np

from modelkit import merge, shade, shapes

from . import hair
from .head import surface
from .palette import CORAL, CREAM, GOLD, LIME, SKY
from .sculpt import above, below, blob, cloth, pair, printed, strand, turned


def _worn(hat, tilt):
    """A hat that was modelled standing on y = 0, pushed back on the head."""
    return hat.rotated(x=-tilt).moved(0, 1.535, -0.02)


def cap(detail, color):
    peak = blob((0.22, 0.022, 0.2), detail, 10, 2).warped(lambda x, y, z: (x, y - 0.9 * x * x, z))
    badge = shapes.polygon(shapes.star_outline(0.06, 0.028)).rotated(x=-32)
    dome = hair.ring((19, 21, 42, 64, 90), (0, 0.05, 0.075, 0.105, 0.115), detail)
    return merge(hair.under_hat(detail), cloth(dome, color),
                 cloth(peak, shade(color, 0.72)).rotated(x=-4).moved(0, 1.55, 0.3),
                 cloth(badge, CREAM).moved(*surface(0, 48, 0.086)))


def beanie(detail, color):
    cuff = cloth(hair.ring((17, 19, 32, 35), (0, 0.068, 0.075, 0.04), detail), CREAM)
    crown = cloth(hair.ring((32, 50, 68, 90), (0.05, 0.07, 0.1, 0.12), detail), color)
    return merge(hair.under_hat(detail), cuff, crown,
                 cloth(blob(0.08, detail), CREAM).moved(0, 1.82, -0.02))


def cowboy(detail, color):
    brim = turned([(0.24, -0.015), (0.5, -0.005), (0.5, 0.015), (0.27, 0.025)], 14, detail)
    brim = brim.warped(lambda x, y, z: (x, y + 2.4 * np.maximum(np.abs(x) - 0.26, 0) ** 2, z * 0.94))
    crown = turned([(0.285, 0.01), (0.27, 0.09), (0.225, 0.26), (0.14, 0.285), (0, 0.24)], 10, detail)
    hat = merge(cloth(brim, color), printed(cloth(crown, color), "#5A321C", below(0.09)),
                cloth(shapes.polygon(shapes.star_outline(0.062, 0.03)), GOLD).moved(0, 0.09, 0.288))
    return merge(hair.under_hat(detail), _worn(hat, 13))


def sombrero(detail, color):
    brim = turned([(0.24, -0.015), (0.5, -0.005), (0.6, 0.075), (0.49, 0.02), (0.26, 0.02)], 14, detail)
    crown = turned([(0.275, 0.01), (0.24, 0.1), (0.15, 0.31), (0, 0.39)], 10, detail)
    brim = printed(cloth(brim, color), CORAL, above(0.03))
    return merge(hair.under_hat(detail),
                 _worn(merge(brim, printed(cloth(crown, color), "#12B58C", below(0.1))), 16))


def viking(detail, color):
    rim = cloth(hair.ring((18, 21, 32), (0, 0.072, 0.058), detail), GOLD)
    dome = cloth(hair.ring((31, 48, 68, 90), (0.056, 0.06, 0.07, 0.095), detail), color)
    horn = strand([(0.25, 1.57, 0, 0.075), (0.41, 1.62, 0, 0.068), (0.49, 1.74, 0.01, 0.045),
                   (0.46, 1.9, 0.02, 0)], detail, 6)
    return merge(hair.under_hat(detail), rim, dome, pair(cloth(horn, CREAM)))


def crown(detail, color):
    points = 6
    angle = np.arange(2 * points) * np.pi / points
    rim = np.c_[np.sin(angle), 0 * angle, np.cos(angle)]
    peaks = np.tile(((0, 0.22, 0), (0, 0.115, 0)), (points, 1))
    wall = shapes.grid([rim * 0.19, rim * 0.245 + peaks], closed=True).two_sided()
    gems = [cloth(blob(0.03, detail, 4, 2), gem).moved(*(rim[2 * index] * 0.215 + (0, 0.08, 0)))
            for index, gem in enumerate((CORAL, SKY, LIME, CORAL, LIME, SKY))]
    return merge(hair.crop(detail, color),
                 merge(cloth(wall, color), gems).rotated(x=-6, z=-9).moved(0.03, 1.645, 0))


def flame(detail, color):
    """A helmet of fire: spikes that burn from `color` at the root to gold at the tip."""
    blaze = hair.spikes(detail, color).warped(
        lambda x, y, z: (x, y + 1.6 * np.maximum(y - 1.58, 0) ** 2, z))
    return cloth(blaze, color).blended("#FFE45C", lambda x, y, z: (y - 1.56) * 3)


STYLES = {style.__name__: style for style in (cap, beanie, cowboy, sombrero, viking, crown, flame)}
