"""A temple courtyard: in blossom by day, and on its festival night."""

import numpy as np

from modelkit import merge, mix, shapes

from . import crowd, ground, sky
from .baking import Light
from .blocks import block, both_sides, cord, decal, panel, patch, rod, slack_line, stroke, turned, wall
from .furnishings import DARK_TIMBER, bush, lantern, planter, pole, rock, tuft
from .measures import CREAM, GOLD, LIME, SKY
from .place import Place

_DAY = Light(sun=(0.44, 0.4, 0.32), sky=(0.63, 0.65, 0.73), bounce=(0.7, 0.65, 0.64), haze="#CDE6F5", shadow="#3B3568",
             shadow_opacity=0.28)
_NIGHT = Light(sun=(0.12, 0.15, 0.24), sky=(0.3, 0.31, 0.54), bounce=(0.38, 0.28, 0.42), haze="#4A2F7E",
               shadow="#0D0F33", shadow_opacity=0.25)
_RED, _JADE, _STONE, _PLASTER, _BLOSSOM = "#D9372F", "#23A08A", "#DAD5CB", "#FFF1DC", "#FF9EC2"
_NIGHT_SKY = {-2: "#A04C96", 9: "#5E3A92", 22: "#1E2260", 70: "#101A38"}
_LAWN = "#78BE68"
_HALL_Z = 10
_EAVES_SWEEP = 0.38  # how far the corners of a roof turn up
_POND_X, _POND_Z = 5.2, -8.1
_PEAKS = ((8, 12, -29, 52), (8, 15, -17, 66), (8, 12, 14, 62), (7, 14, 27, 56), (8, 11, 40, 54))
_TREES = ((13.6, 6.8), (6.2, 12.5), (16.4, -1))  # x and z, on each side
_LANTERN_POLES = (-19, -11.7, -4, 4, 11.7, 19)


def _tile_color(column, row, distance):
    if distance == 1:
        return "#D9B48F"
    if distance > 3 and row < 6:
        return _LAWN
    return "#EDDDBF" if (column + row) % 2 else "#E4D1B0"


def _roof_side(width, run, rise, inset, color):
    """One ribbed slope, with eaves along x at z = 0 that sweep up at the corners."""
    across = np.linspace(1, -1, 2 * round(width / 0.55) + 1)
    ribs = 0.07 * (np.arange(len(across)) % 2)
    rows = [np.c_[across * (width / 2 - inset * t), rise * t ** 1.7 + _EAVES_SWEEP * across ** 6 * (1 - t) ** 2 + ribs,
                  np.full(len(across), run * t)] for t in (0, 0.45, 1)]
    eaves = rows[0][::2]
    hip = shapes.tube([rows[0][0] + (0.12, 0.2, -0.12), *(row[0] for row in rows)], (0.03, 0.08, 0.08, 0.08), 4, False)
    return merge(shapes.grid(rows).flat().gradient(mix(color, CREAM, 0.12), color),
                 shapes.grid([eaves - (0, 0.13, 0.01), eaves + (0, 0.06, -0.01)]).colored(GOLD),
                 both_sides(hip.colored(GOLD)))


def _roof(width, depth, rise, color):
    """A hipped roof, centred."""
    run = depth / 2
    front = _roof_side(width, run, rise, run, color).moved(z=-run)
    side = _roof_side(depth, run, rise, run, color).rotated(y=90).moved(x=-width / 2)
    return merge(front, both_sides(side), block(width - depth + 0.3, 0.18, 0.18, GOLD, y=rise),
                 block(width - 0.5, 0.1, depth - 0.5, "#5A2A2A", y=-0.08))


def _eaves_lights(width):
    bulb = decal(shapes.oval_outline(0.075, 0.085, 5), "#FFF0A8")
    return merge(bulb.moved(t * width / 2, _EAVES_SWEEP * t ** 6) for t in np.linspace(-1, 1, round(width / 0.38)))


def _pillar(x, z, height):
    return merge(rod((x, 0, z), (x, height, z), 0.14, _RED, 6), block(0.38, 0.16, 0.38, _STONE, x, 0, z))


def _lattice(width, height):
    upright = [panel(0.04, height, _RED, x) for x in np.linspace(-width / 2, width / 2, 5)]
    return merge(upright, [panel(width, 0.04, _RED, y=y) for y in np.linspace(0, height, 4)])


class _Courtyard:
    def __init__(self, night):
        self._night = night
        self._random = np.random.default_rng(31)
        self._place = Place(_NIGHT if night else _DAY)
        self._tiles = "#3FB7C9" if night else _JADE

    def nodes(self):
        self._add_ground()
        self._add_halls()
        self._add_garden()
        self._add_lantern_lines()
        self._place.add_crowd(crowd.supporters(self._random, crowd.straw_hat, "#C9553F"))
        if self._night:
            self._add_festival()
        self._place.add_glowing(sky.backdrop(_NIGHT_SKY) if self._night else sky.fair_weather())
        return self._place.nodes()

    def _add_lantern(self, position, radius, reach=2.8):
        self._place.add_glowing(lantern(radius).moved(*position))
        if self._night and reach:
            self._place.add_lamp(np.add(position, (0, -0.4, -0.4)), reach=reach)

    def _add_ground(self):
        self._place.add_ground(ground.paving(_tile_color, _LAWN))
        petal = patch(shapes.oval_outline(0.09, 0.055, 4), _BLOSSOM)
        self._place.add_ground(petal.rotated(y=99 * x).moved(x, 0.012, z)
                               for x, z in ground.scattered(self._random, 90, 0.1))
        self._place.add_trimming(ground.peak(radius, height, "#86BFA0", "#4E9488").moved(x, 0, z)
                                 for radius, height, x, z in _PEAKS)

    def _add_hall(self, x, width, height, bays):
        edges = np.linspace(-width / 2 + 0.2, width / 2 - 0.2, bays + 1)
        centres, pane = (edges[1:] + edges[:-1]) / 2, edges[1] - edges[0] - 0.6
        studs = [decal(shapes.oval_outline(0.09, 0.09, 4), GOLD, at, height - 0.2, -0.47)
                 for at in np.r_[edges, centres]]
        hall = merge(block(width + 0.5, 0.2, 3.4, _STONE, z=0.8), wall(width, height, "#B52C2A").moved(z=0.2),
                     block(width, height, 2, "#B52C2A", z=1.22),
                     [_pillar(at, -0.35, height).moved(y=0.2) for at in edges],
                     block(width, 0.3, 0.2, "#1F7F8C", y=height - 0.35, z=-0.35), studs,
                     [_lattice(pane, 1.1).moved(at, 0.55, 0.14) for at in centres],
                     _roof(width + 1, 3.4, 1.1, self._tiles).moved(0, height + 0.12, 0.95))
        paper = merge(panel(pane, 1.1, CREAM, x + at, 0.55, _HALL_Z + 0.17) for at in centres)
        self._place.add(hall.moved(x, 0, _HALL_Z))
        if self._night:
            bulbs = _eaves_lights(width + 1).moved(x, height + 0.12, _HALL_Z - 0.8)
            self._place.add_glowing(paper.gradient("#FFB347", "#FFE9A6"), bulbs)
            for at in centres:
                self._place.add_lamp((x + at, 1.2, _HALL_Z - 1), reach=2.4, color=(0.45, 0.3, 0.08))
                self._place.add_lamp((x + at, height + 0.7, _HALL_Z - 0.9), reach=2, color=(0.6, 0.42, 0.1))
        else:
            self._place.add_trimming(paper)

    def _add_halls(self):
        self._add_hall(0, 6.6, 2.45, 5)
        upper = merge(block(3.6, 0.9, 1.2, _RED, y=3.1), _roof(5.2, 2.4, 0.85, self._tiles).moved(y=4))
        self._place.add(upper.moved(z=_HALL_Z + 1.2))
        for side in (-1, 1):
            self._add_hall(side * 10.6, 4.4, 2.15, 3)
            for x, length in ((5.85, 5.2), (18.3, 11)):
                self._place.add(self._garden_wall(length).moved(side * x, 0, _HALL_Z + 0.7))
            self._add_lantern((side * 1.9, 1.75, _HALL_Z - 0.95), 0.33, 3.4)

    def _garden_wall(self, length):
        windows = [merge(decal(shapes.oval_outline(0.5, 0.5, 10), _RED, x, 1.3, -0.02),
                         decal(shapes.oval_outline(0.39, 0.39, 10), "#2F6F62", x, 1.3, -0.04))
                   for x in np.arange(-length / 2 + 1.4, length / 2, 2.4)]
        coping = _roof_side(length, 0.5, 0.35, 0, "#5E7088")
        coping = coping.warped(lambda x, y, z: (x, np.minimum(y, 0.1 + 0.7 * z), z))
        return merge(wall(length, 2.1, _PLASTER, cell=1.1), block(length, 2.1, 0.3, _PLASTER, z=0.17), windows,
                     block(length, 0.4, 0.1, "#9AA0AB"), coping.flat().moved(0, 2.1, -0.3))

    def _blossom_tree(self, size):
        boughs = [(-0.75, 1.85, 0, 0.68), (0.8, 2, 0.1, 0.72), (0, 2.5, 0.2, 0.8), (0.1, 1.85, -0.55, 0.55)]
        trunk = [shapes.tube([(0, 0, 0), (0.12, 0.9, 0), bough[:3]], (0.2, 0.13, 0.06), 5, False).colored(DARK_TIMBER)
                 for bough in boughs[:2]]
        petals = ("#FFFFFF", "#FFE0EC", "#F2609A")
        crown = [bush(self._random, radius, _BLOSSOM, petals, 5).scaled(1, 0.8, 1).moved(x, y, z)
                 for x, y, z, radius in boughs]
        return merge(trunk, crown).scaled(size)

    def _bamboo(self):
        canes = []
        for x in (-0.5, 0, 0.5):
            height = self._random.uniform(2.9, 3.7)
            leaves = [tuft(0.6, "#5CC25A", 3).rotated(z=tilt).moved(0, height - drop, -0.08)
                      for tilt, drop in ((0, 0.05), (55, 0.5), (-55, 0.8))]
            canes.append(merge(rod((0, 0, 0), (0, height, 0), 0.06, "#9CCB52"), leaves).rotated(z=-12 * x).moved(x))
        return merge(canes)

    def _add_pond(self, x):
        outline = shapes.oval_outline(1, 1, 14)
        outline = np.sign(outline) * np.abs(outline) ** 0.5 * (3.2, 0.6)
        rim = shapes.tube(np.insert(np.r_[outline, outline[:1]], 1, 0.04, axis=1), 0.13, 4, False).colored(_STONE)
        koi = patch([(0.25, 0), (0.05, 0.09), (-0.17, 0.02), (-0.3, 0.1), (-0.3, -0.1), (-0.17, -0.02), (0.05, -0.09)],
                    "#FF7A2E")
        pads = [patch(shapes.oval_outline(0.26, 0.26, 7), "#58BE5A", at, 0.01, z)
                for at, z in ((-2.3, 0.1), (0.4, 0.25), (2.3, -0.1))]
        water = merge(patch(outline, "#3FB6CF", y=0.004), pads, koi.rotated(y=20).moved(-1, 0.01, 0),
                      koi.rotated(y=160).moved(1.4, 0.01, 0.1))
        self._place.add_ground(water.moved(x, 0.005, _POND_Z))
        self._place.add_trimming(rim.moved(x, 0, _POND_Z))
        lotus = patch(shapes.star_outline(0.2, 0.1, 6), "#FFD98A" if self._night else "#FFC2DA", y=0.07)
        self._place.add_glowing(lotus.moved(x + at, 0, _POND_Z + z) for at, z in ((-2.3, 0.1), (2.3, -0.1)))

    def _add_stone_lamp(self, x, z):
        self._place.add(merge(turned([(0.36, 0), (0.14, 0.2), (0.14, 0.55), (0.34, 0.68), (0, 0.68)], _STONE, 6),
                              turned([(0.48, 0.98), (0.15, 1.15), (0, 1.38)], _RED, 6)).flat().moved(x, 0, z))
        self._place.add_glowing(block(0.36, 0.32, 0.36, "#FFD877", x, 0.68, z))
        if self._night:
            self._place.add_lamp((x, 1, z), reach=3.6, color=(0.8, 0.5, 0.12))

    def _add_garden(self):
        for side in (-1, 1):
            self._place.add(self._blossom_tree(1.15).moved(side * x, 0, z) for x, z in _TREES)
            self._place.add_trimming(self._bamboo().moved(side * x, 0, 11.8) for x in (4.2, 14.5, 17.3, 20.3))
            self._place.add(planter(self._random, "#3F74C9", (_BLOSSOM, CREAM)).moved(side * 9.7, 0, 8.2),
                            rock(0.6, "#A9AFB8").moved(side * 14.6, 0, 4.6))
            self._add_pond(side * _POND_X)
            self._add_stone_lamp(side * 12.5, -6)
            self._add_stone_lamp(side * 14.2, 0.5)
        self._place.add(rock(0.45, "#A9AFB8").moved(z=_POND_Z))

    def _add_lantern_lines(self):
        self._place.add(pole(2.95, _RED, GOLD).moved(x, 0, 8.7) for x in _LANTERN_POLES)
        for left, right in zip(_LANTERN_POLES, _LANTERN_POLES[1:]):
            if left != -right:
                points = slack_line((left, 2.95, 8.7), (right, 2.95, 8.7), 0.3, 6)
                self._place.add_trimming(cord(points, DARK_TIMBER))
                for point in points[1:-1]:
                    self._add_lantern(point - (0, 0.24, 0), 0.24)

    def _add_festival(self):
        for x in (-7, 0, 7):  # what spills over from the pitch's floodlights
            for z in (-6, 6):
                self._place.add_lamp((x, 2.5, z), reach=6, color=(0.5, 0.45, 0.3))
        for side in (-1, 1):
            for x, z in _TREES:
                self._place.add_lamp((side * x, 3, z - 1.5), reach=4, color=(0.85, 0.45, 0.35))
            self._place.add_lamp((side * 12.3, 1.5, 3), reach=3.5)
            self._place.add_lamp((side * _POND_X, 1, _POND_Z), reach=4)
        sparks = [_firework(radius, color).moved(x, y, 40) for radius, color, x, y in (
            (2.6, GOLD, -16, 11), (1.9, SKY, -10, 12), (2.5, "#FF6FA5", 11, 11.4), (1.8, LIME, 17.5, 10.5))]
        stars = [decal(shapes.oval_outline(0.13, 0.13, 4), CREAM, x, y, 67)
                 for x, y in self._random.uniform((-50, 14), (50, 30), (30, 2))]
        self._place.add_glowing(sparks, stars, decal(shapes.oval_outline(2.4, 2.4, 20), "#FFF3C9", -36, 17.5, 66))


def _firework(radius, color):
    ray = merge(stroke((0, 0.3), (0, 0.72), 0.035, color), decal(shapes.oval_outline(0.05, 0.09, 4), CREAM, y=0.9))
    return merge(ray.scaled(radius * (1 - 0.25 * (i % 2))).rotated(z=22.5 * i) for i in range(16))


def china():
    return _Courtyard(night=False).nodes()


def china_festival():
    return _Courtyard(night=True).nodes()
