"""Plants and furniture that several places share."""

import numpy as np

from modelkit import merge, shade, shapes

from .blocks import blob, block, cord, decal, rod, slack_line, stroke, turned
from .measures import CREAM

TIMBER, DARK_TIMBER, IRON = "#B9783F", "#6E4228", "#4C4A5C"


def cactus(height, segments=6):
    def limb(path, radius):
        radii = [radius] * (len(path) - 1) + [radius * 0.55]
        return shapes.tube(path, radii, segments)

    trunk = limb([(0, 0, 0), (0, 0.5, 0), (0, 0.92, 0), (0, 1, 0)], 0.115)
    arm = limb([(0.05, 0.36, 0), (0.22, 0.38, 0), (0.29, 0.48, 0), (0.29, 0.68, 0), (0.29, 0.74, 0)], 0.075)
    body = merge(trunk, arm, arm.mirrored().scaled(0.95, 0.85, 1).moved(y=0.16)).gradient("#42AC5C", "#72D06A")
    return merge(body, blob(0.045, "#FF6FA5", 0.03, 1.02, -0.02, 4, 2)).scaled(height)


def rock(size, color="#C98A5E"):
    return turned([(1, 0), (0.85, 0.5), (0.4, 0.8), (0, 0.85)], color, 5).scaled(size, size * 0.8, size * 0.8).flat()


def tuft(size, color, leaves=5):
    """Grass, or at a larger size an agave."""
    leaf = decal([(-0.13, 0), (0.13, 0), (0, 1)], color).gradient(shade(color, 0.75), shade(color, 1.15))
    return merge(leaf.rotated(x=12 * (index % 2), z=angle).moved(z=0.02 * index)
                 for index, angle in enumerate(np.linspace(-52, 52, leaves))).scaled(size)


def barrel(segments=8):
    profile = [(0.29, 0), (0.345, 0.16), (0.36, 0.24), (0.36, 0.56), (0.345, 0.64), (0.29, 0.8), (0.25, 0.8), (0, 0.74)]
    colors = (TIMBER, IRON, TIMBER, IRON, TIMBER, "#DDA566", "#8F5A32")
    return merge(turned(pair, color, segments) for pair, color in zip(zip(profile, profile[1:]), colors))


def crate(size):
    corners = [(-0.43, 0.07), (0.43, 0.07), (0.43, 0.93), (-0.43, 0.93), (-0.43, 0.07)]
    battens = [stroke(a, b, 0.14, "#E2AE6B") for a, b in zip(corners, corners[1:])]
    brace = stroke((-0.38, 0.12), (0.38, 0.88), 0.12, "#D29A58").moved(z=-0.505)
    return merge(block(1, 1, 1, TIMBER), merge(battens).moved(z=-0.515), brace).scaled(size)


def bush(random, radius, color, flowers, count=7):
    """A ball of leaves with blossoms on the side that is seen."""
    blossom = decal(shapes.oval_outline(0.085, 0.085, 5), CREAM).moved(z=-radius * 1.01)
    blossoms = [blossom.rotated(x=random.uniform(5, 80), y=random.uniform(-75, 75)).colored(random.choice(flowers))
                for _ in range(count)]
    return merge(blob(radius, color).gradient(shade(color, 0.8), shade(color, 1.12)), blossoms)


def planter(random, color, flowers):
    pot = turned([(0.22, 0), (0.36, 0.36), (0.38, 0.45), (0, 0.45)], color, 7)
    return merge(pot, bush(random, 0.38, "#3FA452", flowers).moved(y=0.68))


def awning(width, depth, colors, stripes=8):
    """Hangs from y = 0 on a wall at z = 0, with a scalloped edge."""
    half = width / stripes / 2
    cloth = shapes.grid([[(half, y, z), (-half, y, z)] for y, z in ((-0.4 * depth, -depth), (0, 0))])
    scallop = decal([(-half, 0), (half, 0), (half * 0.7, -0.16), (-half * 0.7, -0.16)], CREAM, 0, -0.4 * depth, -depth)
    stripe = merge(cloth.two_sided(), scallop)
    return merge(stripe.colored(colors[i % len(colors)]).moved(x=(2 * i + 1) * half - width / 2)
                 for i in range(stripes))


PENNANT = [(-0.17, 0), (0.17, 0), (0, -0.42)]


def bunting(start, end, colors, flag=PENNANT, sag=0.4):
    points = slack_line(start, end, sag, round(np.linalg.norm(np.subtract(end, start)) / 0.46) + 1)
    flags = [decal(flag, colors[i % len(colors)]).rotated(x=18 + 12 * np.sin(2.1 * i)).moved(*point)
             for i, point in enumerate(points[1:-1])]
    return merge(cord(slack_line(start, end, sag, 6), CREAM), flags)


def pole(height, color, cap):
    return merge(rod((0, 0, 0), (0, height, 0), 0.065, color, 5), blob(0.11, cap, y=height + 0.05, segments=5, rings=3))


def wheel(radius, color):
    """Upright, centred on its hub."""
    spoke = rod((-radius, 0, 0), (radius, 0, 0), 0.035, color, 3)
    return merge(shapes.torus(radius, 0.06, 10, 3).rotated(x=90).colored(DARK_TIMBER),
                 [spoke.rotated(z=angle) for angle in (10, 70, 130)])


def lantern(radius, segments=7):
    """Paper, centred, and coloured as if lit from within."""
    paper = blob((1, 0.82, 1), "#E8282B", segments=segments, rings=max(4, segments * 2 // 3))
    glowing = paper.blended("#FFA23F", lambda x, y, z: (-z * 0.9 + y * 0.3) ** 3)
    cap = turned([(0.42, 0.7), (0.42, 0.95), (0, 0.95)], "#FFC531", segments - 2)
    tassel = turned([(0, -1.6), (0.2, -1.55), (0.06, -0.8)], "#FFC531", segments - 4)
    return merge(glowing, cap, tassel).scaled(radius)
