"""The ball, the cone, the hazards and the markers. All but the ball and the bubble stand on y = 0."""

from dataclasses import replace
from itertools import product

import numpy as np

from modelkit import Material, merge, shapes
from modelkit.rotation import normalized, perpendicular

from . import furnishings
from .blocks import blob, block, both_sides, decal, patch, ring, rod, turned
from .measures import CORAL, CREAM, GOLD, INK, LIME, SKY, VIOLET
from .place import Node

_BALL_RADIUS = 0.2
_PHI = (1 + 5 ** 0.5) / 2
_MARKER_HEIGHT = 0.035  # above the plane on which the engine draws shadows
_MARKER = Material("marker", unlit=True)


def _symmetric(*points):
    """Every change of sign and every rotation of the coordinates, on the unit sphere."""
    signed = [np.roll(np.multiply(point, signs), shift) + 0.0
              for point in points for signs in product((1, -1), repeat=3) for shift in range(3)]
    return normalized(np.unique(signed, axis=0))


def _ball_panel(centre, corners, color, seam):
    across = perpendicular(centre)
    corners = corners[np.argsort(np.arctan2(corners @ np.cross(centre, across), corners @ across))]
    rim = normalized(np.stack([corners, corners + np.roll(corners, -1, axis=0)], axis=1).reshape(-1, 3))
    face = shapes.grid([rim, np.tile(centre, (len(rim), 1))], closed=True)
    return replace(face, normals=face.positions).colored(color).blended(seam, lambda *xyz: 20 * (1 - centre @ xyz))


def ball():
    """A truncated icosahedron, blown up."""
    corners = _symmetric((0, 1, 3 * _PHI), (1, 2 + _PHI, 2 * _PHI), (_PHI, 2, _PHI ** 3))
    kinds = ((_symmetric((0, 1, _PHI)), 5, "#27335F", INK),
             (_symmetric((1, 1, 1), (0, _PHI, 1 / _PHI)), 6, "#FFFFFF", "#E4E8F4"))
    panels = [_ball_panel(centre, corners[np.argsort(-corners @ centre)[:sides]], color, seam)
              for centres, sides, color, seam in kinds for centre in centres]
    return [Node("Ball", merge(panels).scaled(_BALL_RADIUS))]


def cone():
    body = turned([(0.22, 0.05), (0.05, 0.62), (0, 0.64)], "#FF7A26", 12)
    body = body.painted(CREAM, lambda x, y, z: y - 0.27, lambda x, y, z: 0.42 - y)
    return [Node("Cone", merge(body, shapes.rounded_box((0.56, 0.07, 0.56), 0.03).colored("#E85F1A").moved(y=0.035)))]


def _tumbleweed(radius, twigs):
    random = np.random.default_rng(twigs)
    turn = np.linspace(0, 5.5, 9)
    loop = np.c_[np.cos(turn), 0.25 * np.sin(2.5 * turn), np.sin(turn)]
    tangle = [shapes.tube(loop * random.uniform(0.7, 0.97), 0.055, 3, False).rotated(*random.uniform(0, 360, 3))
              .colored(random.choice(("#E2B566", "#C48F48", "#F0CE88"))) for _ in range(twigs)]
    return merge(tangle, blob(0.55, "#8A5C30")).moved(y=1).scaled(radius)


def _powder_keg():
    label = decal(shapes.star_outline(0.15, 0.08, 7), GOLD, 0, 0.4, -0.385)
    fuse = merge(rod((0, 0.74, 0), (0.08, 0.98, 0), 0.02, CREAM), blob(0.06, GOLD, 0.09, 1, 0, 5, 3))
    body = furnishings.barrel(12).painted("#D9372F", lambda x, y, z: y - 0.245, lambda x, y, z: 0.555 - y)
    return merge(body, label, label.rotated(y=180), fuse).scaled(1.2)


def _pinata():
    """A paper donkey, seen from its side."""
    def frills(width, depth, x, y, colors):
        return [block(width, 0.12, depth, color, x, y + 0.12 * i) for i, color in enumerate(colors)]

    legs = [frills(0.16, 0.14, x, 0, (VIOLET, GOLD)) for x in (-0.26, 0.26)]
    ear = turned([(0.06, 0), (0, 0.26)], CORAL, 5).moved(0.26, 0.95, -0.04)
    side = merge(*legs, ear, blob(0.035, INK, 0.38, 0.87, 0.03)).moved(z=0.11)
    return merge(side, side.scaled(1, 1, -1), frills(0.76, 0.4, 0, 0.24, ("#F2589B", SKY, LIME)),
                 frills(0.26, 0.26, 0.27, 0.6, (GOLD, "#F2589B", CREAM)), block(0.22, 0.17, 0.22, "#FF9A1F", 0.5, 0.72),
                 rod((-0.38, 0.55, 0), (-0.55, 0.3, 0), 0.05, GOLD))


def _sweet():
    sweet = blob((0.22, 0.17, 0.17), "#F2589B", segments=10, rings=6)
    sweet = sweet.painted(CREAM, lambda x, y, z: x + 0.05, lambda x, y, z: 0.05 - x)
    wrapper = shapes.cone(0.15, 0.22, 6).colored(GOLD).rotated(z=90).moved(x=0.39)
    return merge(sweet, both_sides(wrapper)).moved(y=0.18)


def _firecracker():
    body = shapes.cylinder(0.15, 0.46, 10).colored("#E8282B")
    body = body.painted(GOLD, lambda x, y, z: y - 0.18, lambda x, y, z: 0.28 - y)
    return merge(body, rod((0, 0.46, 0), (0.05, 0.6, 0), 0.018, CREAM), blob(0.06, GOLD, 0.06, 0.63, 0, 5, 3))


def hazards():
    """Each hazard and the piece that it breaks into, by key."""
    meshes = {"tumbleweed": _tumbleweed(0.52, 13), "tumbleweed_piece": _tumbleweed(0.28, 7),
              "barrel": _powder_keg(), "barrel_piece": furnishings.barrel().scaled(0.6),
              "pinata": _pinata(), "pinata_piece": _sweet(),
              "lantern": furnishings.lantern(0.45, 12).moved(y=0.72), "lantern_piece": _firecracker()}
    return {key: [Node("Body", mesh)] for key, mesh in meshes.items()}


def shield_bubble():
    """Of radius 1, about its centre."""
    hoop = shapes.torus(1, 0.022, 28, 3).colored("#D9F6FF")
    return [Node("Hoops", merge(hoop.rotated(x=20, z=18), hoop.rotated(x=-20, z=-24)), _MARKER),
            Node("Bubble", shapes.ellipsoid(1, 20, 12).gradient(SKY, "#E6FAFF"),
                 Material("bubble", opacity=0.3, unlit=True))]


def marker_ring():
    return [Node("Ring", ring(0.5, 0.62, "#FFFFFF").moved(y=_MARKER_HEIGHT), _MARKER)]


def marker_arrow():
    """Flat, pointing along +z from just outside the ring."""
    return [Node("Arrow", patch([(0, 1.25), (-0.28, 0.76), (0, 0.87), (0.28, 0.76)], "#FFFFFF", y=_MARKER_HEIGHT), _MARKER)]


def marker_pointer():
    """Points down at its origin, with a dark edge that shows it against any ground."""
    gem = turned([(0, 0), (0.24, 0.38), (0, 0.46)], "#FFFFFF", 6).gradient((0.75, 0.75, 0.75), "#FFFFFF")
    edge = gem.scaled(1.28).moved(y=-0.08).inside_out().colored(INK)
    return [Node("Pointer", merge(gem, edge), _MARKER)]
