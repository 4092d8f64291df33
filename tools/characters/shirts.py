"""Shirts: one cut, in the clubs' patterns and the shop's."""

from dataclasses import dataclass

import numpy as np

from modelkit import merge, shade, shapes

from .palette import CREAM, INK
from .sculpt import (above, below, cloth, laid_on, loft, oval, pair, patch, printed, spline, stroke,
                     turned)
from .skeleton import both_sides, bound_by_height, on_right_arm

_TORSO = [(0.645, 0.222, 0.172, 0), (0.76, 0.216, 0.176, 0), (0.9, 0.212, 0.168, 0),
          (0.995, 0.205, 0.138, 0), (1.052, 0.115, 0.102, 0)]
_SLEEVE = [(0.073, -0.145), (0.077, -0.115), (0.076, -0.01), (0.05, 0.04), (0, 0.055)]
_LONG_SLEEVE = [(0.06, -0.325), (0.065, -0.29), (0.075, -0.185), *_SLEEVE[2:]]
_BADGE = [(-0.028, 0.028), (0.028, 0.028), (0.028, -0.01), (0, -0.036), (-0.028, -0.01)]
_BOLT = [(0.045, 0.13), (-0.075, -0.02), (-0.01, -0.02), (-0.045, -0.13), (0.075, 0.025), (0.01, 0.025)]
# Pen strokes in a box one unit wide and two tall.
_DIGITS = {
    "0": [(.5, 2), (0, 1.6), (0, .4), (.5, 0), (1, .4), (1, 1.6), (.5, 2), (.2, 1.85)],
    "1": [(.1, 1.6), (.6, 2), (.6, 1.5), (.6, -.15)],
    "2": [(0, 1.5), (.3, 2), (.9, 1.85), (.9, 1.2), (.1, .25), (.2, 0), (1.15, 0)],
    "3": [(0, 1.8), (.6, 2), (.95, 1.5), (.45, 1.05), (1, .55), (.6, 0), (0, .2)],
    "4": [(1.2, .55), (.2, .55), (.05, .8), (.65, 1.9), (.85, 1.8), (.85, -.15)],
    "5": [(1, 2), (.25, 2), (.1, 1.25), (.7, 1.2), (1, .6), (.6, 0), (0, .2)],
    "6": [(.85, 2.05), (.2, 1.5), (0, .5), (.5, 0), (1, .5), (.7, 1.1), (.1, .95)],
    "7": [(-.1, 2), (.8, 2), (.95, 1.75), (.3, -.15)],
    "8": [(.5, 1.05), (.05, 1.6), (.5, 2), (.95, 1.6), (.5, 1.05), (0, .45), (.5, 0), (1, .45), (.5, 1.05)],
    "9": [(.15, -.05), (.8, .5), (1, 1.5), (.5, 2), (0, 1.5), (.3, .9), (.9, 1.05)],
}


@dataclass(frozen=True)
class Shirt:
    primary: str
    secondary: str = CREAM
    trim: str = CREAM
    pattern: str = "plain"
    sleeves: str = ""  # their colour, where it is not the primary
    long_sleeves: bool = False
    number: int = 0  # on the back; 0 for none


def shirt(design, detail):
    torso = PATTERNS[design.pattern](cloth(loft(_TORSO, 12, detail), design.primary), design, detail)
    collar = turned([(0.142, 1.036), (0.118, 1.07), (0.085, 1.06)], 12, detail).scaled(1, 1, 0.87)
    lining = turned([(0.09, 1.058), (0, 1.04)], 6, detail)
    hem = loft([(0.66, 0, 0, 0), _TORSO[0]], 12, detail)
    trunk = merge(torso, cloth(collar, design.trim), cloth(merge(lining, hem), shade(design.primary, 0.45)),
                  _back_number(design, detail))
    return merge(bound_by_height(trunk, (0.66, "Hips"), (0.88, "Spine")),
                 both_sides(on_right_arm(_sleeve(design, detail))))


def _sleeve(design, detail):
    profile = _LONG_SLEEVE if design.long_sleeves else _SLEEVE
    sleeve = cloth(turned(profile, 8, detail), design.sleeves or design.primary)
    opening = turned([(0, profile[0][1] + 0.01), profile[0]], 8, detail)
    return merge(printed(sleeve, design.trim, below(profile[1][1])),
                 cloth(opening, shade(design.trim, 0.6)))


def _chest_depth(x, y):
    heights, widths, depths, _ = spline(_TORSO, 3).T
    across = x / np.interp(y, heights, widths)
    return np.interp(y, heights, depths) * np.sqrt(np.maximum(1 - across ** 2, 0))


def _on_chest(decal, color, layer=1):
    return laid_on(cloth(decal, color), _chest_depth, 0.005 * layer)


def _back_number(design, detail):
    digits = str(design.number or "")
    unit, advance = 0.068, 1.65
    # Seen from the front, +x is on the left, so the pen runs towards -x.
    pens = [[((advance * ((len(digits) - 1) / 2 - index) + 0.5 - x) * unit, 0.8 + y * unit, 0.014)
             for x, y in _DIGITS[digit]] for index, digit in enumerate(digits)]
    return merge(_on_chest(stroke(pen, detail), INK).rotated(y=180) for pen in pens) if pens else []


def _badge(design):
    return _on_chest(patch(np.add(_BADGE, (-0.095, 0.955))), design.trim)


def _bands(torso, color, measure, spans):
    """Printed wherever `measure(x, y)` lies in one of the (low, high) spans."""
    for low, high in spans:
        torso = printed(torso, color, lambda x, y, z: measure(x, y) - low,
                        lambda x, y, z: high - measure(x, y))
    return torso


def _banded(measure, *spans):
    def pattern(torso, design, _detail):
        return merge(_bands(torso, design.secondary, measure, spans), _badge(design))

    return pattern


def _star(torso, design, _detail):
    return merge(torso, _on_chest(patch(shapes.star_outline(0.115, 0.052) + (0, 0.86)), design.secondary))


def _bolt(torso, design, _detail):
    return merge(torso, _on_chest(shapes.polygon(np.add(_BOLT, (0, 0.85))), design.secondary, 2))


def _sunset(torso, design, detail):
    sky = torso.blended(design.secondary, lambda x, y, z: (1.0 - y) * 3.2)
    return merge(sky, _on_chest(oval(0, 0.85, 0.075, 0.075, 10 * detail), design.trim))


def _flames(torso, design, detail):
    def tongue(x, height, width):
        return stroke([(x, 0.655, width), (x + 0.012, 0.648 + height * 0.45, width * 0.8),
                       (x - 0.008, 0.648 + height, 0)], detail)

    places = ((-0.14, 0.2), (-0.07, 0.28), (0, 0.22), (0.07, 0.31), (0.135, 0.19))
    fire = merge(_on_chest(tongue(x, height, 0.04), design.secondary, 2) for x, height in places)
    fire = fire.blended(design.trim, lambda x, y, z: (0.85 - y) * 5)
    return merge(torso, fire, fire.rotated(y=180))


def _tuxedo(torso, design, detail):
    front = printed(torso, design.secondary, lambda x, y, z: z,
                    lambda x, y, z: y - 0.72 - 2.8 * np.abs(x))
    bow = pair(shapes.polygon([(0, 0.985), (0.06, 0.955), (0.06, 1.012)]))
    buttons = merge(oval(0, y, 0.011, 0.011, 4 * detail) for y in (0.84, 0.9))
    return merge(front, _on_chest(bow, "#E0303C", 2), _on_chest(buttons, INK))


def _galaxy(torso, design, _detail):
    places = ((-0.1, 0.93, 0.04), (0.07, 0.86, 0.06), (-0.06, 0.75, 0.035), (0.11, 0.97, 0.025),
              (0.14, 0.72, 0.028))
    stars = merge(_on_chest(shapes.polygon(shapes.star_outline(size, size * 0.3, 4) + (x, y)), design.trim)
                  for x, y, size in places)
    return merge(torso.blended(design.secondary, lambda x, y, z: (0.98 - y - x * 0.5) * 2.6), stars)


def _champion(torso, design, detail):
    ribbon = _bands(torso, design.secondary, lambda x, y: y - 1.5 * np.abs(x), [(0.8, 0.87)])
    return merge(ribbon, _on_chest(oval(0, 0.8, 0.068, 0.068, 10 * detail), design.trim),
                 _on_chest(patch(shapes.star_outline(0.05, 0.023) + (0, 0.8)), design.secondary, 2))


def _tracksuit(torso, design, detail):
    yoke = printed(torso, design.secondary, above(0.94))
    zipper = stroke([(0, y, 0.007) for y in (0.65, 0.76, 0.9, 1.0, 1.04)], detail)
    cord = pair(stroke([(0.085, 1.03, 0.006), (0.06, 0.95, 0.006), (0, 0.86, 0.006)], detail))
    whistle = merge(oval(0, 0.83, 0.03, 0.03, 8 * detail),
                    stroke([(0, 0.848, 0.012), (0.062, 0.848, 0.012)], 1))
    return merge(yoke, _on_chest(zipper, design.trim), _on_chest(cord, CREAM, 2),
                 _on_chest(whistle, "#FFC531", 3))


PATTERNS = {
    "plain": _banded(None),
    "band": _banded(lambda x, y: y, (0.805, 0.9)),
    "hoops": _banded(lambda x, y: y, (0.69, 0.76), (0.83, 0.9)),
    "stripes": _banded(lambda x, y: np.abs(x), (-1, 0.03), (0.095, 0.155)),
    "halves": _banded(lambda x, y: x, (1e-6, 1)),
    "sash": _banded(lambda x, y: y - x, (0.78, 0.91)),
    "chevron": _banded(lambda x, y: y - 0.7 * np.abs(x), (0.75, 0.84)),
    "star": _star, "bolt": _bolt, "sunset": _sunset, "flames": _flames, "tuxedo": _tuxedo,
    "galaxy": _galaxy, "champion": _champion, "tracksuit": _tracksuit,
}
