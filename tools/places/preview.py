"""Pictures of the models from the game's cameras, for working on them without the engine."""

from dataclasses import replace

import numpy as np

from modelkit import Camera, Lighting, contact_sheet, merge, render, rgb, write_png
from modelkit.picture import over

from .measures import CENTRE_SPOT, MATCH_CAMERA, MENU_CAMERA, RESULT_CAMERA, TO_SUN

_SIZE = (1280, 720)
_AS_COLOURED = Lighting(key=(0, 0, 0), ambient=(1, 1, 1), rim=(0, 0, 0), gloss=0)
_BACKGROUND = np.float32([*rgb("#8FC8F5"), 1])


def _coloured(node):
    light = 1 if node.material.unlit else 0.68 + 0.45 * np.maximum(node.mesh.normals @ TO_SUN, 0)[:, None]
    return node.mesh.colored(node.mesh.colors[:, :3] * rgb(node.material.color) * light)


def _picture(nodes, camera, size=_SIZE):
    """Blended nodes are approximated by mixing a picture with them and one without."""
    opaque = merge(_coloured(node) for node in nodes if node.material.opacity == 1)
    without, within = (render(mesh, camera, size, _AS_COLOURED) for mesh in (opaque, merge(map(_coloured, nodes))))
    return over(0.7 * without + 0.3 * within, _BACKGROUND)


def _on_pitch(camera):
    return replace(camera, eye=np.add(camera.eye, CENTRE_SPOT), target=np.add(camera.target, CENTRE_SPOT))


def write_previews(folder, models, environments):
    """Each environment during a match, and behind the result stage after a win and after a loss."""
    stage, party = ([node._replace(mesh=node.mesh.moved(*CENTRE_SPOT)) for node in models[key]]
                    for key in ("places/result_stage", "places/result_party"))
    for key in environments:
        nodes = models["places/pitch"] + models[key]
        cheering, glum = ([node for node in nodes if node.name != hidden] for hidden in ("GlumCrowd", "Crowd"))
        views = [_picture(cheering, _on_pitch(MATCH_CAMERA)), _picture(cheering + stage + party, _on_pitch(RESULT_CAMERA)),
                 _picture(glum + stage, _on_pitch(RESULT_CAMERA))]
        write_png(folder / f"{key}.png", contact_sheet(views, 1))
    write_png(folder / "places/menu_stage.png", _picture(models["places/menu_stage"], MENU_CAMERA))
    small = [_picture(nodes, Camera((0.8, 2, -3), (0, 0.35, 0), 26), (256, 256))
             for key, nodes in models.items() if not key.startswith("places/")]
    write_png(folder / "objects.png", contact_sheet(small, 5))
