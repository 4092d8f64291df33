"""Photographs of the models, framed and outlined to sit with the flat UI art."""

import numpy as np

from modelkit import Camera, merge, outlined, render

from . import legwear
from .body import head_with_face
from .cast import figure, tinted
from .catalogue import DESIGNS, part
from .clips.stances import AKIMBO, PROUD
from .face import Face, eyebrows
from .palette import INK
from .pose import Pose, skin_matrices

DETAIL = 3
_FIELD_OF_VIEW = 18
_MARGIN = 1.1
_BUST_HEIGHT = 1.05  # from the chest up: room for most hair, with a margin
_TIGHT_MARGIN = 1.03
_OUTLINE_SHARE = 0.016  # of the picture's width
BUST_SIZE, FULL_SIZE, ICON_SIZE = (320, 320), (384, 576), (256, 256)

_BUST_POSE = Pose(spine=(0, 6, 0), head=(-3, -4, 3), mouth=1.15)
FULL_POSES = (
    AKIMBO.but(head=(-4, -6, 4), mouth=1.15),
    AKIMBO.but(right_arm=(0, 80, 60, -90), spine=(-3, 0, 5), head=(-3, 0, 6), **PROUD),
    Pose(hips=(0, -0.05, 0), spine=(4, -10, 0), head=(-6, 4, -3), brows=(0, 8), mouth=1.2).arms(
        12, 32, 105, 10).feet(0.08, 0, 0, 0, 20),
    Pose(hips=(-0.03, -0.02, 0), spine=(0, 10, -3), head=(-3, -12, 5), left_arm=(40, 36, 85, 0),
         right_arm=(-30, 42, 60, 0), right_foot=(0.1, 0.03, 0.16, -28, 30), **PROUD),
)


def photograph(mesh, size, centre, height, pitch=6):
    """Frames `height` units round `centre`, looking down by `pitch` degrees."""
    distance = height / 2 / np.tan(np.radians(_FIELD_OF_VIEW) / 2)
    direction = np.array((0, np.sin(np.radians(pitch)), np.cos(np.radians(pitch))))
    picture = render(mesh, Camera(centre + direction * distance, centre, _FIELD_OF_VIEW), size)
    return outlined(picture, INK, round(size[0] * _OUTLINE_SHARE))


def _fitted(mesh, size):
    low, high = mesh.bounds()
    width, height, _ = high - low
    return photograph(mesh, size, (low + high) / 2, _MARGIN * max(height, width * size[1] / size[0]), 0)


def bust(look, size=BUST_SIZE):
    """Head and shoulders, cut off by the picture's lower edge. Faces are all at one scale, so that a list of stars
    looks even, unless a hat or a hairdo would not fit; then it is framed a little more tightly."""
    mesh = figure(look, DETAIL).posed(skin_matrices(_BUST_POSE)).rotated(y=-14)
    low, high = mesh.bounds()
    chest = 0.84
    height = max(_BUST_HEIGHT, _TIGHT_MARGIN * max(high[1] - chest, 2 * high[0], -2 * low[0]))
    return photograph(mesh, size, (0, chest + height / 2, 0), height, 3)


def full_length(look, pose, size=FULL_SIZE):
    """Everyone at one scale with their feet on one line, unless a hat needs more room."""
    mesh = figure(look, DETAIL).posed(skin_matrices(pose)).rotated(y=-16)
    low, high = mesh.bounds()
    height = _MARGIN * max(1.9, high[1] + 0.04, (high[0] - low[0]) * size[1] / size[0])
    return photograph(mesh, size, ((low[0] + high[0]) / 2, height / 2 - 0.08, 0), height)


def icon(item):
    design = DESIGNS[item["key"]]
    return _fitted(_DISPLAYS[item["slot"]](design), ICON_SIZE)


def _on_a_head(design):
    hair = merge(part(design, DETAIL), eyebrows(Face(), DETAIL))
    head = merge(tinted(head_with_face(Face(), DETAIL), "peach"), tinted(hair, "brown"))
    return head.rotated(y=-22).rotated(x=6)


def _shirt(design):
    return part(design, DETAIL).posed(skin_matrices(Pose().arms(0, 42, 8, 0))).rotated(y=-12).rotated(x=10)


def _shorts(design):
    shorts = merge(part(design, DETAIL), legwear.waistband(design, DETAIL))
    return shorts.posed(skin_matrices(Pose(hips=(0, 0, 0)).feet(0.09, 0, 0, 0, 0))).rotated(y=-24).rotated(x=14)


def _boots(design):
    boot = legwear.boot(design, DETAIL)
    return merge(boot, boot.mirrored().moved(-0.21, 0, 0.07)).rotated(y=-56).rotated(x=16)


_DISPLAYS = {"Head": _on_a_head, "UpperBody": _shirt, "LowerBody": _shorts, "Shoes": _boots}
