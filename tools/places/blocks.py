"""Coloured building blocks. Things stand on their `y`, and fronts face -z, towards the camera."""

import numpy as np

from modelkit import Mesh, merge, shapes

_CUBE = shapes.box((1, 1, 1)).moved(y=0.5)
_SQUARE = shapes.polygon([(-0.5, 0), (0.5, 0), (0.5, 1), (-0.5, 1)]).inside_out()

# Each letter is strokes through points "xy" on a grid 4 wide and 6 high.
_LETTERS = {"A": "00 26 40,12 32", "B": "00 06 36 45 33 03,33 42 41 30 00", "E": "40 00 06 46,03 33",
            "H": "00 06,40 46,03 43", "I": "20 26,16 36,10 30", "K": "00 06,46 03 40", "L": "06 00 40",
            "N": "00 06 40 46", "O": "10 01 05 16 36 45 41 30 10", "R": "00 06 36 45 44 33 03,23 40",
            "S": "01 10 30 41 42 04 05 16 36 45", "T": "20 26,06 46", "V": "06 20 46", "X": "00 46,06 40"}


def block(width, height, depth, color, x=0, y=0, z=0):
    return _CUBE.scaled(width, height, depth).colored(color).moved(x, y, z)


def panel(width, height, color, x=0, y=0, z=0):
    return _SQUARE.scaled(width, height, 1).colored(color).moved(x, y, z)


def wall(width, height, color, y=0, cell=0.8):
    """A panel with enough vertices to carry baked shade."""
    xs, ys = np.meshgrid(np.linspace(width / 2, -width / 2, round(width / cell) + 2),
                         np.linspace(y, y + height, round(height / cell) + 2))
    return shapes.grid(np.dstack([xs, ys, 0 * xs])).colored(color)


def decal(outline, color, x=0, y=0, z=0):
    return shapes.polygon(outline).inside_out().colored(color).moved(x, y, z)


def patch(outline, color, x=0, y=0, z=0):
    """An (x, z) outline lying on the ground."""
    return decal(outline, color).rotated(x=90).moved(x, y, z)


def slab(outline, depth, color, x=0, y=0, z=0):
    return shapes.extrusion(outline, depth).colored(color).moved(x, y, z)


def turned(profile, color, segments=8):
    return shapes.lathe(profile, segments).colored(color)


def blob(radii, color, x=0, y=0, z=0, segments=7, rings=4):
    """Centred on its position."""
    return shapes.ellipsoid(radii, segments, rings).colored(color).moved(x, y, z)


def rod(start, end, radius, color, segments=4):
    return shapes.tube([start, end], radius, segments, capped=False).colored(color)


def ring(inner, outer, color, segments=32):
    """Flat on the ground."""
    return turned([(outer, 0), (inner, 0)], color, segments)


def arch(width, height, steps=5):
    """The outline of a round-headed opening."""
    angle = np.linspace(0, np.pi, steps + 1)
    radius = width / 2
    return [(-radius, 0), (radius, 0), *zip(radius * np.cos(angle), height - radius + radius * np.sin(angle))]


def stroke(start, end, width, color):
    """A straight line between two (x, y) points, with square ends."""
    start, end = np.asarray(start, float), np.asarray(end, float)
    along = (end - start) / np.linalg.norm(end - start) * width / 2
    across = np.array([-along[1], along[0]])
    corners = [start - along + across, end + along + across, end + along - across, start - along - across]
    return Mesh.of(np.c_[corners, np.zeros(4)], (0, 1, 2, 0, 2, 3)).colored(color)


def lettering(text, height, color):
    """Centred in x."""
    strokes = []
    for index, letter in enumerate(text):
        left = 6.2 * (index - (len(text) - 1) / 2) - 2
        for line in _LETTERS[letter].split(","):
            points = [(left + int(x), int(y)) for x, y in line.split()]
            strokes += [stroke(a, b, 1.25, color) for a, b in zip(points, points[1:])]
    return merge(strokes).scaled(height / 6)


def both_sides(mesh):
    return merge(mesh, mesh.mirrored())


def slack_line(start, end, sag, count):
    """Points along a hanging cord."""
    t = np.linspace(0, 1, count)[:, None]
    return np.multiply(start, 1 - t) + np.multiply(end, t) - (0, sag, 0) * (4 * t * (1 - t))


def cord(points, color):
    return shapes.tube(points, 0.018, 3, capped=False).colored(color)
