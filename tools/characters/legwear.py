"""Shorts and boots. Socks come with the boots."""

from dataclasses import dataclass, replace

from modelkit import merge, shade, shapes
from modelkit.rotation import normalized

from .palette import CREAM, GOLD
from .sculpt import above, below, cloth, loft, printed, stroke, turned
from .skeleton import KNEE_Y, both_sides, bound, on_right_leg

_SEAT = [(0.535, 0.02, 0.04, 0), (0.58, 0.17, 0.112, 0), (0.68, 0.198, 0.145, 0)]
_SHORT_LEG = [(0.445, 0.105, 0.114, 0), (0.475, 0.108, 0.12, 0), (0.665, 0.078, 0.112, 0)]
_LONG_LEG = [(0.19, 0.074, 0.076, 0), (0.225, 0.084, 0.086, 0), (KNEE_Y, 0.092, 0.098, 0),
             *_SHORT_LEG[1:]]
_BOOT = [(0, 0.09, 0.162, 0.06), (0.032, 0.102, 0.176, 0.062), (0.09, 0.098, 0.164, 0.058),
         (0.135, 0.08, 0.105, 0.018), (0.18, 0.066, 0.07, 0)]
_SOCK = [(0.058, 0.16), (0.073, 0.285), (0.076, 0.325)]
_WING = [(0, 0), (0.1, 0.02), (0.085, 0.05), (0.15, 0.085), (0.115, 0.105), (0.17, 0.17), (0.03, 0.1)]


@dataclass(frozen=True)
class Shorts:
    primary: str
    secondary: str
    pattern: str = "hem"
    long: bool = False


@dataclass(frozen=True)
class Boots:
    primary: str
    secondary: str = CREAM
    sole: str = CREAM
    socks: str = CREAM
    sock_tops: str = CREAM
    pattern: str = "laces"


def shorts(design, detail):
    rows = _LONG_LEG if design.long else _SHORT_LEG
    leg = _SHORTS_PATTERNS[design.pattern](cloth(loft(rows, 10, detail), design.primary),
                                           design.secondary, rows[1][0])
    opening = cloth(loft([(rows[0][0] + 0.05, 0, 0, 0), rows[0]], 10, detail), shade(design.primary, 0.8))
    seat = cloth(loft(_SEAT, 10, detail), design.primary)
    seat = replace(seat, normals=normalized(seat.normals * (1, 0.1, 1)))  # lit like the legs, to hide the join
    return merge(bound(seat, "Hips"), both_sides(on_right_leg(merge(leg, opening))))


def waistband(design, detail):
    """The shirt hides it, so only the icon has one."""
    y, width, depth, _ = _SEAT[-1]
    band = loft([(y - 0.02, width + 0.016, depth + 0.012, 0), (y + 0.025, width, depth, 0)], 10, detail)
    inside = loft([(y + 0.025, width, depth, 0), (y, 0, 0, 0)], 10, detail)
    return bound(merge(cloth(band, design.secondary), cloth(inside, shade(design.primary, 0.5))), "Hips")


_SHORTS_PATTERNS = {
    "hem": lambda leg, color, hem: printed(leg, color, below(hem)),
    "side": lambda leg, color, hem: printed(leg, color, lambda x, y, z: x - 0.072),
    "slash": lambda leg, color, hem: printed(leg, color, lambda x, y, z: 0.5 + 0.7 * x - y),
    "hoops": lambda leg, color, hem: printed(printed(leg, color, below(hem)), color,
                                             above(hem + 0.035), below(hem + 0.065)),
    "fade": lambda leg, color, hem: leg.blended(color, lambda x, y, z: (0.62 - y) * 6),
}


def boots(design, detail):
    return both_sides(on_right_leg(boot(design, detail)))


def boot(design, detail):
    """The right one with its sock, round the y axis."""
    upper = printed(cloth(loft(_BOOT, 10, detail), design.primary), design.sole, below(_BOOT[1][0]))
    tread = cloth(loft([(0, 0, 0, _BOOT[0][3]), _BOOT[0]], 10, detail), shade(design.sole, 0.7))
    sock = printed(cloth(turned(_SOCK, 7, detail), design.socks), design.sock_tops, above(_SOCK[1][1]))
    lining = cloth(turned([_SOCK[-1], (0, _SOCK[-1][1])], 7, detail), shade(design.sock_tops, 0.6))
    return merge(_BOOT_PATTERNS[design.pattern](upper, design.secondary), tread, sock, lining)


def _laces(upper, color):
    bar = stroke([(-0.036, -0.004, 0.008), (0, 0, 0.008), (0.036, -0.004, 0.008)], 1).rotated(x=-62)
    return merge(upper, [cloth(bar, color).moved(0, y, z) for y, z in ((0.14, 0.128), (0.124, 0.163))])


def _toecap(upper, color):
    return printed(upper, color, above(_BOOT[1][0]), lambda x, y, z: z - 0.15)


def _stripe(upper, color):
    return printed(upper, color, above(_BOOT[1][0]), lambda x, y, z: z + y * 0.6 - 0.12,
                   lambda x, y, z: 0.17 - z - y * 0.6)


def _fade(upper, color):
    return _laces(upper.blended(color, lambda x, y, z: z * 5), GOLD)


def _wings(upper, color):
    wing = cloth(shapes.polygon(_WING).two_sided(), color).rotated(y=62)
    return merge(_laces(upper, color), wing.moved(0.088, 0.09, 0.02))


_BOOT_PATTERNS = {"laces": _laces, "toecap": _toecap, "stripe": _stripe, "fade": _fade, "wings": _wings}
