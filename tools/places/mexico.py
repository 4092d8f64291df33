"""A plaza of painted houses on a feast day."""

import numpy as np

from modelkit import merge, shapes

from . import crowd, ground, sky
from .baking import Light
from .blocks import arch, blob, block, both_sides, decal, panel, patch, ring, rod, slab, turned, wall
from .furnishings import DARK_TIMBER, IRON, TIMBER, awning, bunting, bush, cactus, planter, pole, tuft
from .measures import CORAL, CREAM, GOLD, LIME, SKY, VIOLET
from .place import Place

_LIGHT = Light(sun=(0.46, 0.42, 0.32), sky=(0.62, 0.64, 0.72), bounce=(0.74, 0.64, 0.6), haze="#D8F0F5",
               shadow="#55295E", shadow_opacity=0.3)
_STREET_Z = 10.1
_CLAY, _PINK, _TEAL, _MARIGOLD, _STUCCO = "#D2603A", "#F2589B", "#1DB9AC", "#FF9A1F", "#FFF0D2"
_FIESTA = (_PINK, GOLD, _TEAL, VIOLET, _MARIGOLD, LIME, SKY)
_PAPER_FLAG = [(-0.18, 0), (0.18, 0), (0.18, -0.42), (0, -0.32), (-0.18, -0.42)]

# x, width, height, colour, trim
_HOUSES = [(-20.6, 4, 3, _TEAL, _PINK), (-16.7, 3.8, 3.3, "#F5893A", "#3D6FD6"), (-12.9, 3.8, 2.9, "#8F6BE0", GOLD),
           (-9.2, 3.6, 3.2, "#FFC73E", "#2E9E74"), (-5.6, 3.6, 2.85, _PINK, "#3D6FD6"),
           (5.6, 3.6, 2.85, _TEAL, _CLAY), (9.2, 3.6, 3.2, "#F5893A", "#7A4FC9"), (12.9, 3.8, 2.9, "#4A8BE8", GOLD),
           (16.7, 3.8, 3.3, _PINK, _TEAL), (20.6, 4, 3, "#FFC73E", _CLAY)]


def _opening(width, height, color, surround=CREAM):
    return merge(decal(arch(width + 0.22, height + 0.11), surround, z=-0.03),
                 decal(arch(width, height), color, z=-0.05))


def _tiled_roof(width):
    xs = np.linspace(width / 2, -width / 2, 2 * round(width / 0.36) + 1)
    ridges = 0.09 * (np.arange(len(xs)) % 2)
    tiles = shapes.grid([np.c_[xs, y + ridges, np.full(len(xs), z)] for y, z in ((0, -0.35), (0.7, 1.5))]).flat()
    return merge(tiles.gradient("#E0703F", "#C9523A"), block(width, 0.13, 0.4, CREAM, y=-0.11, z=-0.12),
                 slab([(-1.5, 0), (1.5, 0), (0, 0.62)], width - 0.3, _CLAY).rotated(y=90).moved(z=1.5))


def _shuttered_window(random, trim):
    flowers = [decal(shapes.oval_outline(0.11, 0.11, 5), random.choice(_FIESTA[:2] + (CORAL, CREAM)), x, 0.08, -0.27)
               for x in (-0.22, 0, 0.22)]
    return merge(_opening(0.42, 0.72, "#33285A"), both_sides(panel(0.2, 0.6, trim, 0.4, 0, -0.06)),
                 block(0.8, 0.2, 0.24, "#3FA452", y=-0.1, z=-0.13), flowers)


def _house(random, width, height, color, trim):
    upper = [_shuttered_window(random, trim).moved(x * width, height - 1.2) for x in (-0.27, 0.27)]
    lower = [_opening(0.8, 1.35, DARK_TIMBER), panel(0.03, 1.33, "#3A2230", z=-0.06),
             both_sides(_opening(0.45, 0.65, "#33285A").moved(width * 0.31, 0.68))]
    return merge(wall(width, height - 0.55, color, 0.55), wall(width, 0.55, trim),
                 block(width, height, 3, color, z=1.52),
                 _tiled_roof(width + 0.2).moved(y=height), upper, lower)


def _bell_tower():
    bell = turned([(0.3, 0), (0.2, 0.12), (0.16, 0.38), (0, 0.48)], GOLD).moved(0, 2.2, -0.06)
    dome = turned([(0.72, 0), (0.66, 0.32), (0.4, 0.62), (0, 0.76)], "#2F86DB", 10).moved(0, 3.3, 0.7)
    cornices = [block(1.75, 0.14, 1.7, _MARIGOLD, y=y, z=0.72) for y in (1.75, 3.16)]
    return merge(wall(1.5, 3.2, _STUCCO), block(1.5, 3.2, 1.4, _STUCCO, z=0.72), cornices, bell, dome,
                 block(1.6, 0.45, 1.5, _CLAY, z=0.7), _opening(0.8, 1, "#33285A", _MARIGOLD).moved(y=2),
                 _opening(0.3, 0.65, "#33285A", _TEAL).moved(y=0.8), blob(0.13, GOLD, 0, 4.15, 0.7))


def _town_hall():
    half = [(2.3, 0), (2.3, 0.25), (1.6, 0.3), (1.25, 0.75), (0.75, 0.85), (0.45, 1.25)]
    gable = np.array(half + [(0, 1.38)] + [(-x, y) for x, y in reversed(half)])
    clock = merge(decal(shapes.oval_outline(0.46, 0.46), _TEAL),
                  decal(shapes.oval_outline(0.35, 0.35), "#FFFFFF", z=-0.02),
                  panel(0.05, 0.28, IRON, z=-0.04), panel(0.05, 0.2, IRON, z=-0.04).rotated(z=-110))
    doors = [_opening(1.25, 1.85, "#8A4528", _MARIGOLD), panel(0.04, 1.83, "#3A2230", z=-0.06),
             both_sides(_opening(0.55, 1.1, "#33285A", _TEAL).moved(1.5, 0.7))]
    steps = [block(3 - 0.5 * i, 0.1 * (i + 1), 1.1 - 0.4 * i, "#E9C9A0", z=-0.3) for i in range(2)]
    return merge(wall(4.6, 2.3, _STUCCO), block(4.6, 2.3, 3.5, _STUCCO, z=1.78),
                 slab(gable, 0.2, _STUCCO, y=2.3, z=0.1),
                 slab(gable * (1, 1.05) + (0, 0.12), 0.3, _CLAY, y=2.3, z=0.22), clock.moved(0, 2.75, -0.03), doors,
                 steps,
                 _tiled_roof(4.6).moved(0, 2.3, 0.9), both_sides(_bell_tower().moved(3.05, 0, -0.1)))


def _fountain():
    basin = turned([(1.25, 0), (1.25, 0.45), (1.03, 0.45), (1.03, 0.3)], _STUCCO, 10).flat()
    bowl = turned([(0.25, 0.3), (0.15, 0.85), (0.62, 1.1), (0.52, 1.12)], _STUCCO)
    jet = turned([(0.52, 1.12), (0.08, 1.14), (0.07, 1.5), (0.2, 1.65), (0, 1.8)], "#9BE6FF")
    return merge(basin, turned([(1.27, 0.1), (1.27, 0.32)], "#2F86DB", 10), bowl, jet,
                 ring(0, 1.04, SKY, 10).blended(CREAM, lambda x, y, z: 0.7 - np.hypot(x, z)).moved(y=0.33))


def _stall(color):
    fruit = [blob((0.26, 0.18, 0.26), tone, x, 0.8, -0.25, 6, 3)
             for x, tone in ((-0.6, _MARIGOLD), (0, LIME), (0.6, CORAL))]
    posts = [rod((x, 0, z), (x, y, z), 0.04, DARK_TIMBER) for x in (-0.95, 0.95) for y, z in ((1.65, -0.1), (2, 0.8))]
    return merge(block(1.9, 0.7, 1, TIMBER), panel(1.9, 0.35, color, y=0.35, z=-0.52), fruit, posts,
                 awning(2.2, 1.1, (color, CREAM), 7).moved(0, 2.05, 0.9))


def _palm(height):
    trunk = shapes.tube([(0, 0, 0), (0.12, height / 2, 0), (0.35, height, 0)], (0.2, 0.14, 0.11), 5).colored("#A9744A")
    spine = ((0, 0, 0.04), (0.55, 0.35, 0.27), (1.1, 0.25, 0.24), (1.55, -0.25, 0.01))
    frond = shapes.grid([[(x, y - w / 2, -w), (x, y, 0), (x, y - w / 2, w)] for x, y, w in spine])
    crown = merge(frond.gradient("#2E9148", "#6CCB55").two_sided().rotated(y=51 * i) for i in range(7))
    return merge(trunk, crown.moved(0.35, height))


def _tile_color(column, row, distance):
    if distance == 1:
        return "#F7DDB2" if (column + row) % 2 else "#F1CE9E"
    return "#EDAE7C" if (column + row) % 2 else "#E59C6C"


def _flower_bed(random):
    plants = [bush(random, 0.34, "#3FA452", (_MARIGOLD, GOLD, _PINK), 6).moved(x, 0.25) for x in (-0.75, 0.75)]
    return merge(block(2.5, 0.2, 0.8, _CLAY), block(2.3, 0.21, 0.6, "#6B4030"), plants,
                 tuft(0.7, "#4DB8A0", 7).moved(y=0.2))


def _add_bunting(place):
    xs = (-19, -11.9, -3.9, 3.9, 11.9, 19)
    place.add(pole(2.75, CREAM, _PINK).moved(x, 0, 8.9) for x in xs)
    place.add_trimming(bunting((left, 2.75, 8.9), (right, 2.75, 8.9), _FIESTA, _PAPER_FLAG, sag=0.35)
                       for left, right in zip(xs, xs[1:]) if left != -right)


def mexico():
    random = np.random.default_rng(23)
    place = Place(_LIGHT)
    place.add_ground(ground.paving(_tile_color, "#7DB85E"))
    confetti = [(-0.07, -0.05), (0.07, -0.05), (0, 0.09)]
    place.add_ground(patch(confetti, random.choice(_FIESTA)).rotated(y=99 * x).moved(x, 0.012, z)
                     for x, z in ground.scattered(random, 150, 0.1))
    place.add(_house(random, *house).moved(x, 0, _STREET_Z + 0.15 * (i % 2)) for i, (x, *house) in enumerate(_HOUSES))
    place.add(_town_hall().moved(z=_STREET_Z))
    place.add_crowd(crowd.supporters(random, crowd.sombrero, "#F0D2A4"))
    place.add(_fountain().moved(-13.4, 0, 6.7), _stall(_PINK).rotated(y=20).moved(13.4, 0, 6.7),
              _stall(_TEAL).rotated(y=-25).moved(-16, 0, -1.5), _fountain().moved(16.2, 0, -1.5))
    place.add(_palm(height).rotated(y=9 * x).moved(x, 0, z) for height, x, z in ((3, -16, 5), (3.2, 16, 4.5)))
    place.add(planter(random, _CLAY, (_PINK, GOLD, CREAM)).moved(side * x, 0, z)
              for side in (-1, 1) for x, z in ((1.7, 9.1), (9.8, 8.2), (12.4, -6)))
    place.add(_flower_bed(random).moved(x, 0, -8.1) for x in (-9, -3, 3, 9))
    place.add(cactus(1.8).moved(x, 0, z) for x, z in ((-14.2, 1.6), (14.3, -5)))
    place.add_trimming(ground.peak(radius, height, "#6DB56A", "#4F9A8C").moved(x, 0, z) for radius, height, x, z in (
        (20, 14, -26, 66), (16, 17, 2, 80), (22, 14, 30, 66)))
    _add_bunting(place)
    place.add_glowing(sky.fair_weather())
    return place.nodes()
