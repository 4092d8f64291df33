"""Builds, writes and previews the game's 3D models.

Everything is authored in the engine's axes: +x right, +y up, +z forward, angles in degrees.
Colours are "#RRGGBB" texts or RGB triples in 0..1, stored on the vertices.

    from modelkit import GlbFile, Camera, merge, render, shapes, write_png

    post = shapes.cylinder(0.1, 2).colored("#FFF8E7")
    goal = merge(post.moved(x=-1), post.moved(x=1))
    glb = GlbFile()
    glb.add_node("goal", goal)
    glb.write("out/models/goal.glb")
    write_png("goal.png", render(goal, Camera((3, 2, 6), (0, 1, 0)), (640, 480)))
"""

from . import shapes
from .color import mix, rgb, shade
from .glb import GlbFile, Material
from .mesh import Mesh, merge
from .picture import contact_sheet, outlined, write_png
from .raster import Camera, Lighting, render

__all__ = [
    "Camera", "GlbFile", "Lighting", "Material", "Mesh", "contact_sheet", "merge", "mix",
    "outlined", "render", "rgb", "shade", "shapes", "write_png",
]
