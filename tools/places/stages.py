"""The menu's podium in the desert, and the decoration for a match's result."""

import numpy as np

from modelkit import merge, shapes

from . import ground, sky
from .baking import Light, seen_from
from .blocks import blob, both_sides, decal, patch, ring, rod, slab, turned
from .far_west import water_tower
from .furnishings import DARK_TIMBER, barrel, bunting, cactus, crate, pole, rock, tuft
from .measures import CORAL, CREAM, GOLD, LIME, NAVY, SKY, VIOLET
from .pitch import CHALK, DARK_GRASS, LIGHT_GRASS
from .place import Node, Place

_SUNSET = Light(sun=(0.46, 0.33, 0.2), sky=(0.62, 0.56, 0.7), bounce=(0.7, 0.5, 0.54), haze="#E9808F", shadow="#6B2660",
                shadow_opacity=0.3)
_PODIUM_RADIUS, _PODIUM_HEIGHT = 2.15, 0.24
_SKY_COLORS = {-2: "#FFD58C", 1.5: "#FFC582", 5: "#FA9585", 9: "#CB74AB", 14: "#7C62C9", 21: "#3F50C0", 60: "#22307F"}
_SUN = (15, 4.6, 88)
_CLOUDS = ((17, -17, 11), (11, 6, 14), (15, 28, 10), (13, -35, 14))  # width, x, y
_FRONT_EYES = [(x, y, -7) for x in (-4, 4) for y in (0.6, 4)]


def _sky():
    fine = sky.backdrop(_SKY_COLORS, np.r_[-2, np.arange(0, 22, 1.5), 60], np.r_[110, 70, 45:-46:-3, -70, -110])
    glow = fine.blended("#FFE2A0", lambda x, y, z: 0.9 * np.exp(-((x - _SUN[0]) / 17) ** 2 - ((y - 4) / 7) ** 2))
    sun = decal(shapes.oval_outline(5, 5, 40), CREAM, *_SUN).gradient("#FFD67E", "#FFF9DC")
    return merge([sky.cloud(width, "#FFC3A0", "#E58FB5").moved(x, y, 84) for width, x, y in _CLOUDS], sun, glow)


def _podium():
    radius = _PODIUM_RADIUS
    turf = merge(ring(radius * i / 5, radius * (i + 1) / 5, DARK_GRASS if i % 2 else LIGHT_GRASS, 48) for i in range(5))
    lip = turned([(radius + 0.04, -0.08), (radius + 0.04, -0.03), (radius, 0)], "#46A03A", 48)
    base = turned([(radius + 0.12, -_PODIUM_HEIGHT), (radius + 0.12, -0.1)], NAVY, 48)
    trim = turned([(radius + 0.12, -0.1), (radius + 0.1, -0.075), (radius, -0.075)], CREAM, 48)
    stud = decal(shapes.star_outline(0.055, 0.026), GOLD, 0, -0.17, -radius - 0.125)
    return merge(turf.moved(y=-0.006), ring(radius - 0.3, radius - 0.24, CHALK, 48).moved(y=-0.002), lip, base, trim,
                 [stud.rotated(y=angle) for angle in range(-90, 91, 15)])


def _desert():
    xs = np.sinh(np.linspace(-4.4, 4.4, 41)) * 2.4
    zs = np.sinh(np.linspace(4.3, -1.9, 31)) * 2.6
    flat = shapes.grid([[(x, 0, z) for x in xs] for z in zs])
    dunes = flat.warped(lambda x, y, z: (x, np.clip((z - 13) / 25, 0, 1) * 0.5 * (1 + np.sin(0.22 * x + 0.3 * z)), z))
    return ground.drifted(dunes, "#F8CB85", "#E7A768")


def _add_festoons(place):
    for side, color in ((-1, SKY), (1, CORAL)):
        near, far = (side * 8, 3.9, 3), (side * 4.4, 3.3, 7.5)
        place.add(pole(y, DARK_TIMBER, GOLD).moved(x, 0, z) for x, y, z in (near, far))
        place.add_trimming(bunting(near, far, (color, CREAM, GOLD)))


def menu_stage():
    random = np.random.default_rng(5)
    place = Place(_SUNSET)
    place.add_ground(_desert())
    place.add(shapes.cylinder(_PODIUM_RADIUS, 0.2, 32))  # hidden inside the podium, to shade the sand
    place.add(cactus(height, 10).rotated(y=yaw).moved(x, 0, z) for height, yaw, x, z in (
        (1.7, 10, -2.75, 4.6), (1.35, -20, 2.9, 5.2), (2.4, 20, 6.2, 2.8), (2.2, 0, -7, 5.5), (1.8, 0, -4.3, 19),
        (2, 30, 12.5, 17), (1.7, 0, 3.2, 27), (2.2, 0, -15, 24)))
    place.add(water_tower().rotated(y=20).moved(13.5, 0, 30), barrel(14).moved(-4.1, 0, 2.4),
              crate(0.6).rotated(y=25).moved(4.2, 0, 2.2))
    spots = [(x, z) for x, z in random.uniform((-10, -2), (10, 14), (70, 2)) if np.hypot(x, z) > _PODIUM_RADIUS + 0.6]
    place.add(rock(random.uniform(0.08, 0.28)).rotated(y=40 * x).moved(x, 0, z) for x, z in spots[:26])
    place.add_trimming(tuft(random.uniform(0.2, 0.38), "#98A94A", 7).moved(x, 0, z) for x, z in spots[26:])
    place.add_trimming(ground.mesa(radius, height, x).moved(x, 0, z) for radius, height, x, z in (
        (6, 6.4, -17, 48), (1.5, 6.8, -8, 54), (7, 5, 27, 52), (1.3, 5, 18.5, 50), (11, 3.2, 3, 78), (10, 7, -40, 70),
        (9, 8, 48, 68), (7, 8, -42, 40), (7, 8, 46, 36)))
    _add_festoons(place)
    place.add_glowing(_sky())
    return [Node("Podium", _podium()), *place.nodes(_FRONT_EYES, (0, -_PODIUM_HEIGHT, 0))]


def _balloons():
    """An arch of three strands that wind round one another."""
    balloons = []
    for index, angle in enumerate(np.linspace(0.05, np.pi / 2 - 0.06, 14)):
        for strand, color in enumerate((SKY, CREAM, GOLD)):
            twist = index * np.pi / 3 + strand * 2 * np.pi / 3
            radius = 3.15 + 0.19 * np.cos(twist)
            centre = radius * np.cos(angle), radius * np.sin(angle), 0.19 * np.sin(twist)
            balloons.append(blob(0.21, color, *centre, segments=10, rings=6))
    star = slab(shapes.star_outline(0.52, 0.27), 0.16, GOLD, 0, 3.15, -0.5)
    return merge(both_sides(merge(balloons)), star, slab(shapes.star_outline(0.66, 0.35), 0.1, NAVY, 0, 3.15, -0.42))


def _banner():
    cloth = decal([(-0.35, 0), (0.35, 0), (0.35, -1.3), (0, -1.05), (-0.35, -1.3)], VIOLET, 0, 2.35, -0.09)
    return merge(pole(2.5, CREAM, GOLD), rod((-0.42, 2.35, -0.09), (0.42, 2.35, -0.09), 0.035, GOLD), cloth,
                 decal(shapes.star_outline(0.24, 0.11), CREAM, 0, 1.88, -0.11))


def result_stage():
    """Flat where the players stand, so that they keep the height of the pitch. The same after a win or a loss."""
    mat = merge(ring(0, 2.4, NAVY, 56), ring(2.4, 2.55, GOLD, 56),
                patch(shapes.star_outline(2.25, 1.1, 8), "#3F5CB8", y=0.002))
    return [Node("Stage", seen_from(mat.moved(y=0.002), _FRONT_EYES))]


def result_party():
    """The balloon arch, banners and bunting round the stage, put up only for a win."""
    flags = bunting((4.4, 2.4, 2.2), (7.5, 2.6, 1), (SKY, GOLD, CORAL, LIME))
    wing = merge(_banner().moved(4.4, 0, 2.2), pole(2.6, CREAM, GOLD).moved(7.5, 0, 1), flags)
    return [Node("Party", seen_from(merge(_balloons().moved(z=2.6), both_sides(wing)), _FRONT_EYES))]
