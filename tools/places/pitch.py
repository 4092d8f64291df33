"""The turf, the boards and the goals. The engine lights them, so that they follow each environment."""

import numpy as np

from modelkit import Material, merge, shade, shapes

from .blocks import blob, block, both_sides, decal, lettering, panel, patch, ring, rod, stroke
from .measures import (BOARD_THICKNESS, CENTRE_SPOT, CORAL, CREAM, GOAL_DEPTH, GOAL_HALF_WIDTH, GOAL_HEIGHT, GOLD,
                       HALF_LENGTH, HALF_WIDTH, OUTER_X, OUTER_Z, SKY)
from .place import Node, shadow_material
from .shadows import ground_shadows

LIGHT_GRASS, DARK_GRASS, CHALK = "#66C447", "#54B23F", "#F4F9E4"
_STRIPES = 12
_LINE_WIDTH = 0.11
_LAYER = 0.007  # between turf, lines and shadows, which end at the height on which the players stand
_BOARD_HEIGHT = 0.72
_KERB_HEIGHT = 0.14  # the near side is open above this, so that the ball is never hidden
_BOARD_X, _BOARD_Z = HALF_LENGTH + BOARD_THICKNESS / 2, HALF_WIDTH + BOARD_THICKNESS / 2
_NET_MESH = 0.29


def _turf():
    edges = np.linspace(-OUTER_X, OUTER_X, _STRIPES + 1)
    zs = np.r_[OUTER_Z, np.linspace(HALF_WIDTH - 0.7, 0.7 - HALF_WIDTH, 7), -OUTER_Z]
    stripes = [shapes.grid([[(x, 0, z) for x in np.linspace(left, right, 3)] for z in zs])
               .colored(DARK_GRASS if index % 2 else LIGHT_GRASS)
               for index, (left, right) in enumerate(zip(edges, edges[1:]))]
    return (merge(stripes)
            .blended("#9AD84E", lambda x, y, z: 0.26 - (x / 19) ** 2 - (z / 12) ** 2
                     + 0.05 * np.sin(1.9 * x + 2.3 * z))
            .blended("#2A7F3E", lambda x, y, z: 0.5 * np.maximum(np.abs(z) - 5.9, np.abs(x) - 10.3)))


def _line(*points):
    return merge(stroke(a, b, _LINE_WIDTH, CHALK) for a, b in zip(points, points[1:])).rotated(x=90)


def _circle(radius, segments):
    return ring(radius - _LINE_WIDTH / 2, radius + _LINE_WIDTH / 2, CHALK, segments)


def _markings():
    x, z, box_x = HALF_LENGTH - 0.06, HALF_WIDTH - 0.25, HALF_LENGTH - 3.3
    half = merge(_line((0, z), (x, z), (x, -z), (0, -z)), _line((x, 3.6), (box_x, 3.6), (box_x, -3.6), (x, -3.6)),
                 _circle(1.6, 28).moved(x=box_x + 0.8).clipped(lambda x, y, z: box_x - x),
                 ring(0, 0.12, CHALK, 10).moved(x=box_x + 0.9))
    star = patch(shapes.star_outline(1.45, 0.66), "#8FD95C", y=-_LAYER / 2)
    return merge(both_sides(half), _line((0, -z), (0, z)), _circle(2.1, 48), ring(0, 0.16, CHALK, 12), star)


def _boards():
    """Those of the +x half, in greys that the material colours."""
    def run(length, count, height):
        return merge(block(length / count, height, BOARD_THICKNESS, (1, 1, 1), x=(i + 0.5) * length / count)
                     .gradient(np.full(3, 0.8 - 0.1 * (i % 2)), np.full(3, 1 - 0.1 * (i % 2))) for i in range(count))

    end = run(OUTER_Z - GOAL_HALF_WIDTH, 2, _BOARD_HEIGHT).rotated(y=-90).moved(_BOARD_X, 0, GOAL_HALF_WIDTH)
    return merge(run(HALF_LENGTH, 3, _BOARD_HEIGHT).moved(z=_BOARD_Z), end, end.scaled(1, 1, -1),
                 run(HALF_LENGTH, 3, _KERB_HEIGHT).moved(z=-_BOARD_Z),
                 decal([(0, 0), (0.62, -0.2), (0, -0.42)], (1, 1, 1), _BOARD_X + 0.03, 1.75, _BOARD_Z))


def _rails():
    """The padding and posts of the +x half."""
    y = _BOARD_HEIGHT
    corners = [(0, y, _BOARD_Z), (_BOARD_X, y, _BOARD_Z), (_BOARD_X, y, GOAL_HALF_WIDTH),
               (_BOARD_X, y, -GOAL_HALF_WIDTH), (_BOARD_X, y, -_BOARD_Z), (0, y, -_BOARD_Z)]
    pads = [rod(corners[i], corners[i + 1], radius, CREAM, 6)
            for i, radius in ((0, 0.1), (1, 0.1), (3, 0.1), (4, 0.05))]
    posts = [rod((x, 0, -_BOARD_Z), (x, y, -_BOARD_Z), 0.045, CREAM) for x in np.arange(3) * HALF_LENGTH / 3]
    bollard = shapes.rounded_box((0.46, y + 0.3, 0.46), 0.1).colored(CREAM).moved(_BOARD_X, y / 2, 0)
    flag_pole = merge(rod((0, y, 0), (0, 1.8, 0), 0.03, CREAM), blob(0.07, GOLD, y=1.83, segments=5, rings=3))
    return merge(pads, posts, bollard.moved(z=_BOARD_Z), bollard.moved(z=-_BOARD_Z),
                 flag_pole.moved(_BOARD_X, 0, _BOARD_Z))


def _slogans():
    stars = merge(decal(shapes.star_outline(size, size * 0.45), CREAM, x, 0.33)
                  for x, size in ((-0.6, 0.15), (0, 0.23), (0.6, 0.15)))
    name = lettering("STRIVIX", 0.3, CREAM).moved(y=0.17)
    return merge((name if index in (1, 4) else stars).moved((index - 2.5) * HALF_LENGTH / 3, 0, HALF_WIDTH - 0.015)
                 for index in range(6))


def _goal_side(z):
    """From the crossbar, back and down to the ground."""
    return np.array([(HALF_LENGTH + 0.1, GOAL_HEIGHT, z), (HALF_LENGTH + 1.15, GOAL_HEIGHT - 0.15, z),
                     (HALF_LENGTH + GOAL_DEPTH + 0.1, 0, z)])


def _goal_frame():
    x, y, z = HALF_LENGTH + 0.1, GOAL_HEIGHT, GOAL_HALF_WIDTH + 0.05
    post = [(x, 0, z), (x, y - 0.2, z), (x, y - 0.05, z - 0.05), (x, y, z - 0.2)]
    mouth = shapes.tube(post + [(x, b, -c) for x, b, c in reversed(post)], 0.105, 8, capped=False).colored("#FFFFFF")
    near, far = _goal_side(-z), _goal_side(z)
    stays = [(side[i], side[i + 1]) for side in (near, far) for i in (0, 1)] + [(near[1], far[1]), (near[2], far[2])]
    return merge(mouth, [rod(a, b, 0.045, "#DDE4F2") for a, b in stays])


def _net():
    width = GOAL_HALF_WIDTH + 0.05
    top, knee, foot = _goal_side(0)
    across = np.array((0, 0, width))
    threads = [(a + (0, 0, z), b + (0, 0, z)) for z in np.arange(-6, 7) * _NET_MESH
               for a, b in ((top, knee), (knee, foot))]
    outline = np.r_[np.linspace(top, knee, 5)[1:], np.linspace(knee, foot, 7)[1:-1]]
    threads += [(point - across, point + across) for point in outline]
    for side in (-across, across):
        threads += [(point + side, point * (1, 0, 1) + side) for point in outline[[0, 1, 2, 3, 6]]]
        threads += [(point + side, (top[0], point[1], side[2])) for point in outline[4:]]
    return merge(rod(a, b, 0.016, "#FFFFFF", 3) for a, b in threads)


def _goal_floor():
    left, right, z = HALF_LENGTH, HALF_LENGTH + GOAL_DEPTH + 0.2, GOAL_HALF_WIDTH + 0.15
    return patch([(left, -z), (right, -z), (right, z), (left, z)], shade(DARK_GRASS, 0.8), y=_LAYER)


def pitch():
    boards, frames = _boards(), both_sides(merge(_rails(), _goal_frame()))
    body = merge(frames, both_sides(merge(_net(), _goal_floor())), _slogans(),
                 _markings().moved(y=-_LAYER), _turf().moved(y=-2 * _LAYER))
    shadows = ground_shadows(merge(both_sides(boards), frames), (-OUTER_X, -OUTER_Z), (OUTER_X, OUTER_Z))
    glass = panel(2 * HALF_LENGTH, _BOARD_HEIGHT - _KERB_HEIGHT, "#DFF6FF", y=_KERB_HEIGHT, z=-_BOARD_Z)
    nodes = [Node("Field", body), Node("BoardsLeft", boards.mirrored(), Material("left", SKY)),
             Node("BoardsRight", boards, Material("right", CORAL)),
             Node("Shadows", shadows, shadow_material("#0E3A3A", 0.26)),
             Node("Glass", glass, Material("glass", opacity=0.2, unlit=True))]
    return [node._replace(mesh=node.mesh.moved(*CENTRE_SPOT)) for node in nodes]
