"""A frontier street in the late sun."""

import numpy as np

from modelkit import merge, mix, shade, shapes

from . import crowd, ground, sky
from .baking import Light
from .blocks import arch, blob, block, both_sides, decal, lettering, panel, rod, slab, turned, wall
from .furnishings import (DARK_TIMBER, IRON, TIMBER, awning, barrel, bunting, cactus, crate, pole, rock, tuft, wheel)
from .measures import CORAL, CREAM, GOLD, SKY
from .place import Place

_LIGHT = Light(sun=(0.5, 0.41, 0.27), sky=(0.6, 0.6, 0.7), bounce=(0.74, 0.6, 0.54), haze="#FFD3A0", shadow="#6B2D45")
_SKY_COLORS = {-2: "#FFD08A", 10: "#FFD9A8", 24: "#8FB9EE", 70: "#5A84DB"}
_STREET_Z = 10.2
_EAVES = 2.85
_TRACK_Z = -8.15

# The tops of the false fronts, across a width of 1.
_STEPPED = [(-0.5, 0), (0.5, 0), (0.5, 0.25), (0.3, 0.25), (0.3, 0.6), (-0.3, 0.6), (-0.3, 0.25), (-0.5, 0.25)]
_GABLED = [(-0.5, 0), (0.5, 0), (0.5, 0.15), (0, 0.8), (-0.5, 0.15)]
_ROUND = [(-0.5, 0), (0.5, 0), (0.5, 0.3), (0.33, 0.3), (0.24, 0.62), (0, 0.8), (-0.24, 0.62), (-0.33, 0.3),
          (-0.5, 0.3)]

# x, width, colour, awning, top, sign
_SHOPS = [(-20.4, 3.8, "#6FA05A", CORAL, _STEPPED, ""), (-16.3, 3.8, "#D98A45", "#3E8FB0", _ROUND, ""),
          (-12.3, 3.6, "#A65273", GOLD, _GABLED, ""), (-8.4, 3.7, "#3FA3B0", "#F08A3C", _STEPPED, "HOTEL"),
          (-4.5, 3.6, "#EDB552", "#4E9A56", _GABLED, "STORE"), (0, 4.9, "#CE533C", CORAL, _ROUND, "SALOON"),
          (4.5, 3.6, "#5B8AC6", GOLD, _STEPPED, "BANK"), (8.4, 3.7, "#77A858", "#D9573F", _ROUND, "*"),
          (12.3, 3.6, "#DE8A4C", "#3E8FB0", _GABLED, ""), (16.3, 3.8, "#4C9CA8", CORAL, _STEPPED, ""),
          (20.4, 3.8, "#B8594A", GOLD, _ROUND, "")]


def _window(x, y, height=0.75):
    glass = panel(0.52, height - 0.14, CREAM, y=0.07, z=-0.07).gradient("#FFD26B", "#FFF0B8")
    bars = [panel(0.05, height, DARK_TIMBER, z=-0.08), panel(0.52, 0.05, DARK_TIMBER, y=height / 2, z=-0.08)]
    return merge(block(0.68, height, 0.12, CREAM), glass, bars).moved(x, y)


def _door():
    leaf = decal([(0.02, 0.3), (0.36, 0.2), (0.36, 0.7), (0.16, 0.9), (0.02, 0.92)], "#E2AE6B", z=-0.08)
    return merge(block(0.95, 1.35, 0.1, CREAM), panel(0.75, 1.25, "#3A2230", z=-0.06), both_sides(leaf)).moved(y=0.15)


def _sign(text, width):
    if text == "*":
        return merge(slab(shapes.star_outline(0.48, 0.26, 6), 0.14, GOLD, y=2.6, z=-0.1),
                     both_sides(_window(width * 0.32, 2.1, 0.6)))
    if not text:
        return merge(_window(x * width, 2.08, 0.62) for x in (-0.28, 0, 0.28))
    length = 0.42 * len(text) + 0.45
    return merge(block(length + 0.16, 0.8, 0.16, DARK_TIMBER), panel(length, 0.66, "#FFEFC9", y=0.07, z=-0.09),
                 lettering(text, 0.38, "#8A2F25").moved(y=0.21, z=-0.11)).moved(y=2.12, z=-0.12)


def _shop(width, color, cloth, top, sign):
    planks = [wall(width, _EAVES / 9, shade(color, 1 - 0.09 * (i % 2)), i * _EAVES / 9, cell=1.6) for i in range(9)]
    outline = np.multiply(top, (width, 1))
    front = [slab(outline, 0.14, color, y=_EAVES, z=0.06),
             slab(outline * (1.04, 1) + (0, 0.12), 0.16, CREAM, 0, _EAVES, 0.14),
             both_sides(block(0.14, _EAVES + 0.1, 0.12, CREAM, width / 2 - 0.05))]
    body = [block(width - 0.06, _EAVES, 3.4, shade(color, 0.85), z=1.75),
            slab([(-width / 2 - 0.1, 0), (width / 2 + 0.1, 0), (0, 0.55)], 3.3, mix(color, "#B5764E", 0.65),
                 y=_EAVES - 0.05, z=1.95)]
    porch = [block(width + 0.2, 0.15, 1, "#C98F55", z=-0.5), awning(width, 0.75, (cloth, CREAM), 9).moved(y=2.02),
             both_sides(block(0.1, 1.7, 0.1, DARK_TIMBER, width / 2 - 0.1, z=-0.68))]
    return merge(planks, front, body, porch, _door(), both_sides(_window(width * 0.3, 0.6)), _sign(sign, width))


def water_tower():
    leg = merge(rod((0.85, 0, -0.85), (0.6, 2.2, -0.6), 0.09, DARK_TIMBER),
                both_sides(rod((0.8, 0.35, -0.8), (-0.63, 1.9, -0.63), 0.045, TIMBER)))
    staves = shapes.cylinder(0.95, 1.35, 14).flat()
    tones = 1 - 0.1 * (np.arange(len(staves.positions)) // 6 % 2)
    hoops = [turned([(0.97, y), (0.97, y + 0.09)], IRON, 14) for y in (0.22, 1)]
    tank = merge(staves.colored(shade("#C98548", tones[:, None])), hoops,
                 turned([(1.15, 1.3), (0, 2)], "#C24A3A", 14).flat(), blob(0.1, GOLD, y=2.03))
    return merge([leg.rotated(y=90 * i) for i in range(4)],
                 shapes.cylinder(1.2, 0.12, 10).colored(TIMBER).moved(y=2.15),
                 tank.moved(y=2.27))


def _wagon():
    hoop = np.array(arch(1.35, 1.15, 6))[[1, *range(2, 9), 0]]
    canvas = shapes.grid([np.c_[np.full(len(hoop), x), hoop[:, 1] * swell, hoop[:, 0] * swell]
                          for x, swell in zip(np.linspace(-1.15, 1.15, 7), (1.08, 0.95, 1.02, 0.95, 1.02, 0.95, 1.08))])
    wheels = [wheel(0.45, GOLD).moved(x, 0.5, z) for x in (-0.75, 0.75) for z in (-0.72, 0.72)]
    return merge(block(2.4, 0.5, 1.25, "#3E8FB0", y=0.5), canvas.colored("#FFF1D6").two_sided().moved(y=0.95), wheels,
                 rod((-1.2, 0.6, 0), (-2.1, 0.05, 0), 0.05, DARK_TIMBER))


def _hay():
    bale = shapes.rounded_box((1, 0.55, 0.62), 0.1).gradient("#DDA63C", "#F8D566").moved(y=0.27)
    return merge(bale, both_sides(block(0.05, 0.56, 0.64, "#A5662E", 0.24)))


def _fence(length):
    posts = [block(0.13, 0.85, 0.13, TIMBER, x) for x in np.linspace(0, length, round(length / 1.2) + 1)]
    return merge(posts, [block(length + 0.3, 0.12, 0.05, "#D9A466", length / 2, y, -0.08) for y in (0.28, 0.58)])


def _railway():
    sleepers = [block(0.3, 0.06, 1.25, shade("#8F5E3C", 1 + 0.07 * np.sin(7 * x)), x)
                for x in np.arange(-20, 20.1, 0.85)]
    return merge(sleepers, [block(46, 0.08, 0.09, "#A9AEC2", y=0.06, z=z) for z in (-0.38, 0.38)]).moved(z=_TRACK_Z)


def _add_furniture(place):
    place.add(water_tower().rotated(y=12).moved(-13.4, 0, 7), _wagon().rotated(y=25).moved(13.9, 0, 6.8))
    place.add(barrel().moved(x, 0, z) for x, z in ((-9.6, 8.2), (-10.3, 8.6), (3.7, 9), (12.4, -5.9), (15.3, 3.6)))
    place.add(crate(size).rotated(y=yaw).moved(x, y, z) for size, yaw, x, y, z in (
        (0.8, 10, 9.7, 0, 8.3), (0.65, -15, 10.6, 0, 8.1), (0.55, -8, 9.8, 0.8, 8.3), (0.8, -20, -14.3, 0, -2.8)))
    place.add(_hay().rotated(y=yaw).moved(x, y, z) for yaw, x, y, z in (
        (8, -12.6, 0, -5.9), (-12, -13.7, 0, -5.6), (0, -13.1, 0.53, -5.75), (20, 14.6, 0, -2.4)))
    place.add(_fence(4.8).moved(x, 0, z) for x, z in ((-20.5, 3), (16.4, 1.5)))
    place.add(cactus(height).rotated(y=yaw).moved(x, 0, z) for height, yaw, x, z in (
        (2.3, 15, -14.6, 1.2), (2.1, -20, 14.3, 0.4), (1.6, 0, 13.8, -5.8), (2.4, 10, -17.3, -3.5), (2.5, 0, 17.5, 5),
        (1.5, 30, -3.6, 8.7), (1.8, 0, 17.2, -4)))
    for side, color in ((-1, SKY), (1, CORAL)):
        ends = (side * 15, 2.4, 8.6), (side * 20.5, 2.4, 6.5)
        place.add(pole(y, DARK_TIMBER, GOLD).moved(x, 0, z) for x, y, z in ends)
        place.add_trimming(bunting(*ends, (color, CREAM, GOLD)))


def far_west():
    random = np.random.default_rng(11)
    place = Place(_LIGHT)
    place.add_ground(ground.sand("#F3C783", "#E2A862"))
    place.add(_shop(*shop).moved(x, 0, _STREET_Z + 0.12 * (i % 2)) for i, (x, *shop) in enumerate(_SHOPS))
    place.add_crowd(crowd.supporters(random, crowd.stetson, "#C98F55"))
    _add_furniture(place)
    place.add_trimming(_railway())
    place.add(rock(random.uniform(0.12, 0.3)).rotated(y=20 * x).moved(x, 0, z) for x, z in ground.scattered(random, 26)
              if abs(z - _TRACK_Z) > 0.9)
    place.add_trimming(tuft(random.uniform(0.3, 0.5), "#9DAE4A").moved(x, 0, z) for x, z in ground.scattered(random, 60)
                       if abs(z - _TRACK_Z) > 0.6)
    place.add_trimming(ground.mesa(radius, height, x).moved(x, 0, z) for radius, height, x, z in (
        (8, 13, -22, 52), (3, 15, -8, 60), (10, 14, 17, 62), (7, 11, 38, 50)))
    place.add_glowing(sky.fair_weather(_SKY_COLORS, "#FFD0AE"))
    return place.nodes()
