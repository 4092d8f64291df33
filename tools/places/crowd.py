"""Spectators, and the stands that they fill."""

from typing import NamedTuple

import numpy as np

from modelkit import Mesh, merge, shade, shapes

from .blocks import blob, block, both_sides, decal, panel, rod, turned
from .measures import CORAL, CREAM, GOLD, INK, LIME, SKY, VIOLET

_SKINS = ("#FFD9B8", "#F2BC8F", "#DFA070", "#B97A4E", "#8D5A3A")
_HAIRS = ("#3A2418", "#221E26", "#8A4B22", "#E8BE4A", "#C8562B")
_HEAD_Y, _HEAD_RADIUS = 0.88, 0.26
_SEAT_WIDTH, _ROW_DEPTH, _ROW_RISE = 0.84, 0.75, 0.42
_LEGS, _BODY = [(0.15, 0), (0.22, 0.26)], [(0.24, 0.24), (0.22, 0.55), (0.08, 0.68)]
# Where the right arm goes from and to; the left is its mirror.
_SHOULDER = (0.16, 0.55, 0)
_RAISED, _HANGING = (0.42, 0.98, -0.08), (0.33, 0.3, -0.1)
_ON_HEAD, _ON_EYES, _LOW = (0.2, 1.14, -0.2), (0.07, 0.86, -0.4), (0.3, 0.36, -0.16)
_CHEER = decal([(-0.07, -0.075), (0.07, -0.075), (0.035, -0.135), (-0.035, -0.135)], "#8E2B33", z=-0.255)
_FROWN = decal([(-0.035, -0.1), (0.035, -0.1), (0.065, -0.14), (-0.065, -0.14)], "#8E2B33", z=-0.255)


class Crowd(NamedTuple):
    """The stands, and the people on them and about them, cheering and glum."""
    stands: Mesh
    cheering: Mesh
    glum: Mesh


def _brim(radius, color):
    return turned([(radius, 0.19), (0, 0.1)], color, 7).two_sided()


def stetson(random):
    color = random.choice(("#8A5630", "#F3E3C3", "#5A3A2A"))
    return merge(_brim(0.42, color), turned([(0.23, 0.13), (0.17, 0.36), (0, 0.34)], color, 7))


def sombrero(random):
    band = turned([(0.24, 0.13), (0.19, 0.26)], random.choice((CORAL, "#18B59B", VIOLET)), 7)
    return merge(_brim(0.52, "#F7D477"), band, turned([(0.19, 0.26), (0.1, 0.46), (0, 0.5)], "#F7D477", 7))


def straw_hat(random):
    return turned([(0.44, 0.12), (0, 0.38)], random.choice(("#F0CF7E", "#E3B45C")))


def _head(random, skin, hat):
    """The head at rest without its mouth, and the roll of its tilt."""
    eyes = both_sides(decal(shapes.oval_outline(0.033, 0.05, 5), INK, 0.09, 0.02, -0.255))
    hair = turned([(0.285, 0.03), (0.21, 0.22), (0, 0.3)], random.choice(_HAIRS)).rotated(x=16)
    top = hat(random) if random.random() < 0.5 else hair
    return merge(blob(_HEAD_RADIUS, skin, segments=7, rings=4), eyes, top), random.uniform(-10, 10)


def _arm(skin, hand):
    return shapes.tube([_SHOULDER, hand], (0.06, 0.08), 4).colored(skin)


def _flag(team_color, grip, tip, cloth):
    return merge(rod(grip, tip, 0.02, CREAM, 3), decal(cloth, team_color, z=tip[2]))


def _cheering(skin, shirt, team_color, head, roll, arms):
    """Face up to the pitch; `arms` is how many are in the air, and 3 waves a flag."""
    parts = [turned(_LEGS, "#34457F", 6), turned(_BODY, shirt, 6), merge(head, _CHEER).rotated(x=14, z=roll).moved(y=_HEAD_Y),
             _arm(skin, _RAISED if arms > 0 else _HANGING), _arm(skin, _RAISED if arms == 2 else _HANGING).mirrored()]
    if arms == 3:
        parts.append(_flag(team_color, (0.42, 0.9, -0.1), (0.5, 1.6, -0.1), [(0.46, 1.25), (0.98, 1.38), (0.5, 1.6)]))
    return merge(parts)


def _glum(skin, shirt, team_color, head, roll, arms):
    """Slumped, with the head bowed: the same people, hanging their arms, holding their heads, covering their eyes
    or trailing their flags."""
    hands = {0: (_HANGING, _HANGING), 1: (_ON_HEAD, _ON_HEAD), 2: (_ON_EYES, _HANGING), 3: (_LOW, _HANGING)}[int(arms)]
    upper = merge(turned(_BODY, shirt, 6), merge(head, _FROWN).rotated(x=-20, z=roll).moved(y=_HEAD_Y - 0.03, z=-0.03),
                  _arm(skin, hands[0]), _arm(skin, hands[1]).mirrored())
    parts = [turned(_LEGS, "#34457F", 6), upper.moved(y=-0.24).rotated(x=-6).moved(y=0.24)]
    if arms == 3:
        parts.append(_flag(team_color, _LOW, (0.52, 0.02, -0.2), [(0.4, 0.22), (0.5, 0.05), (0.56, 0.3)]))
    return merge(parts)


def spectator(random, team_color, hat):
    """The same person cheering and glum."""
    skin = random.choice(_SKINS)
    shirt = random.choice((team_color,) * 5 + (CREAM, GOLD, LIME, VIOLET))
    arms = random.integers(4)
    head, roll = _head(random, skin, hat)
    size, yaw = random.uniform(0.9, 1.05), random.uniform(-18, 18)
    return [pose(skin, shirt, team_color, head, roll, arms).scaled(size).rotated(y=yaw) for pose in (_cheering, _glum)]


def _stand(random, seats, team_color, hat, color):
    parts, people = [], []
    for row in range(2):
        height, z = 0.25 + row * _ROW_RISE, row * _ROW_DEPTH
        width = seats * _SEAT_WIDTH + 0.2
        parts += [block(width, height - 0.08, _ROW_DEPTH, shade(color, 0.75), z=z),
                  block(width + 0.12, 0.08, _ROW_DEPTH + 0.06, color, y=height - 0.08, z=z)]
        places = (np.arange(seats - row) - (seats - row - 1) / 2) * _SEAT_WIDTH
        people += [[pose.moved(x, height, z) for pose in spectator(random, team_color, hat)] for x in places]
    return merge(*parts, panel(width, 0.1, team_color, y=0.04, z=-_ROW_DEPTH / 2 - 0.01)), people


def supporters(random, hat, color):
    """A stand for each side behind the far boards, and a few people by the goals. After a loss or a draw two of those
    by each goal turn their backs on it."""
    stands, people = [], []
    for side, team_color in ((-1, SKY), (1, CORAL)):
        stand, seated = _stand(random, 5, team_color, hat, color)
        stands.append(stand.moved(side * 6.4, 0, 8.05))
        people += [[pose.moved(side * 6.4, 0, 8.05) for pose in person] for person in seated]
        for x, z, yaw, leaving in ((2.7, 8.1, 0, False), (12.3, 4.5, 25, True), (13.3, 3.9, 30, False),
                                   (12.5, -4.2, 55, True)):
            cheering, glum = spectator(random, team_color, hat)
            glum = glum.rotated(y=180 + 30 * side) if leaving else glum
            people.append([pose.rotated(y=side * yaw).moved(side * x, 0, z) for pose in (cheering, glum)])
    return Crowd(merge(stands), *(merge(poses) for poses in zip(*people)))
