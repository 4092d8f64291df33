"""Spectators, and the stands that they fill."""

import numpy as np

from modelkit import merge, shade, shapes

from .blocks import blob, block, both_sides, decal, panel, rod, turned
from .measures import CORAL, CREAM, GOLD, INK, LIME, SKY, VIOLET

_SKINS = ("#FFD9B8", "#F2BC8F", "#DFA070", "#B97A4E", "#8D5A3A")
_HAIRS = ("#3A2418", "#221E26", "#8A4B22", "#E8BE4A", "#C8562B")
_HEAD_Y, _HEAD_RADIUS = 0.88, 0.26
_SEAT_WIDTH, _ROW_DEPTH, _ROW_RISE = 0.84, 0.75, 0.42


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
    face = merge(both_sides(decal(shapes.oval_outline(0.033, 0.05, 5), INK, 0.09, 0.02, -0.255)),
                 decal([(-0.07, -0.075), (0.07, -0.075), (0.035, -0.135), (-0.035, -0.135)], "#8E2B33", z=-0.255))
    hair = turned([(0.285, 0.03), (0.21, 0.22), (0, 0.3)], random.choice(_HAIRS)).rotated(x=16)
    top = hat(random) if random.random() < 0.5 else hair
    return merge(blob(_HEAD_RADIUS, skin, segments=7, rings=4), face, top).rotated(x=14, z=random.uniform(-10, 10))


def _arm(skin, raised):
    hand = (0.42, 0.98, -0.08) if raised else (0.33, 0.3, -0.1)
    return shapes.tube([(0.16, 0.55, 0), hand], (0.06, 0.08), 4).colored(skin)


def spectator(random, team_color, hat):
    skin = random.choice(_SKINS)
    shirt = random.choice((team_color,) * 5 + (CREAM, GOLD, LIME, VIOLET))
    cheer = random.integers(4)  # the number of arms in the air; 3 waves a flag
    parts = [turned([(0.15, 0), (0.22, 0.26)], "#34457F", 6),
             turned([(0.24, 0.24), (0.22, 0.55), (0.08, 0.68)], shirt, 6),
             _head(random, skin, hat).moved(y=_HEAD_Y), _arm(skin, cheer > 0), _arm(skin, cheer == 2).mirrored()]
    if cheer == 3:
        parts += [rod((0.42, 0.9, -0.1), (0.5, 1.6, -0.1), 0.02, CREAM, 3),
                  decal([(0.46, 1.25), (0.98, 1.38), (0.5, 1.6)], team_color, z=-0.1)]
    return merge(parts).scaled(random.uniform(0.9, 1.05)).rotated(y=random.uniform(-18, 18))


def _stand(random, seats, team_color, hat, color):
    parts = []
    for row in range(2):
        height, z = 0.25 + row * _ROW_RISE, row * _ROW_DEPTH
        width = seats * _SEAT_WIDTH + 0.2
        parts += [block(width, height - 0.08, _ROW_DEPTH, shade(color, 0.75), z=z),
                  block(width + 0.12, 0.08, _ROW_DEPTH + 0.06, color, y=height - 0.08, z=z)]
        places = (np.arange(seats - row) - (seats - row - 1) / 2) * _SEAT_WIDTH
        parts += [spectator(random, team_color, hat).moved(x, height, z) for x in places]
    return merge(*parts, panel(width, 0.1, team_color, y=0.04, z=-_ROW_DEPTH / 2 - 0.01))


def supporters(random, hat, color):
    """A stand for each side behind the far boards, and a few people by the goals."""
    parts = []
    for side, team_color in ((-1, SKY), (1, CORAL)):
        parts.append(_stand(random, 5, team_color, hat, color).moved(side * 6.4, 0, 8.05))
        for x, z, yaw in ((2.7, 8.1, 0), (12.3, 4.5, 25), (13.3, 3.9, 30), (12.5, -4.2, 55)):
            parts.append(spectator(random, team_color, hat).rotated(y=side * yaw).moved(side * x, 0, z))
    return merge(parts)
