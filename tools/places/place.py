"""Collects scenery, and turns it into the few meshes that are drawn."""

from typing import NamedTuple

import numpy as np

from modelkit import Material, Mesh, merge

from .baking import Lamp, Occluders, baked, seen_from
from .measures import CENTRE_SPOT
from .shadows import ground_shadows

UNLIT = Material("baked", unlit=True)
_SHADOW_AREA = (-24, -10.5), (24, 12)
_SHADOW_HEIGHT = 0.02  # above the patches that decorate the ground
# The extremes of where the match and the result cameras may stand.
_EYES = [(x, y, z) for x in (-7, 7) for y, z in ((19, -32), (26, -26), (1.2, -6.5))]


class Node(NamedTuple):
    name: str
    mesh: Mesh
    material: Material = Material()


def shadow_material(color, opacity):
    return Material("shadow", color, opacity, unlit=True)


class Place:
    def __init__(self, light):
        self._light = light
        self._solids, self._trimmings, self._ground, self._glowing, self._lamps = [], [], [], [], []
        self._cheering, self._glum = [], []

    def add(self, *meshes):
        """Things that cast shadows."""
        self._solids.append(merge(*meshes))

    def add_trimming(self, *meshes):
        """Things too thin or too distant to cast shadows."""
        self._trimmings.append(merge(*meshes))

    def add_ground(self, *meshes):
        self._ground.append(merge(*meshes))

    def add_glowing(self, *meshes):
        """Things that keep their colours whatever the light."""
        self._glowing.append(merge(*meshes))

    def add_crowd(self, crowd):
        """Stands and their people, who are drawn apart from the scenery so that the cheering can give way to the
        glum. The cheering cast the shadows."""
        self._solids.append(crowd.stands)
        self._cheering.append(crowd.cheering)
        self._glum.append(crowd.glum)

    def add_lamp(self, position, **properties):
        self._lamps.append(Lamp(np.array(position), **properties))

    def nodes(self, eyes=_EYES, origin=CENTRE_SPOT):
        solids = merge(self._solids)
        casters = merge(solids, self._cheering)
        occluders = Occluders(casters)
        things = baked(seen_from(merge(solids, self._trimmings), eyes), self._light, occluders, self._lamps)
        ground = baked(merge(self._ground), self._light, occluders, self._lamps, sun_shadows=False)
        # The ground comes last, so that the depth test spares most of what is hidden of it.
        scenery = merge(things, [seen_from(mesh, eyes) for mesh in self._glowing], ground)
        nodes = [Node("Scenery", scenery.moved(*origin), UNLIT)]
        if self._cheering:
            glum = merge(self._glum)
            for name, people, shade in (("Crowd", merge(self._cheering), occluders),
                                        ("GlumCrowd", glum, Occluders(merge(solids, glum)))):
                nodes.append(Node(name, baked(seen_from(people, eyes), self._light, shade, self._lamps).moved(*origin),
                                  UNLIT))
        shadows = ground_shadows(casters, *_SHADOW_AREA).moved(y=_SHADOW_HEIGHT)
        material = shadow_material(self._light.shadow, self._light.shadow_opacity)
        return nodes + [Node("Shadows", shadows.moved(*origin), material)]
