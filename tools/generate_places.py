#!/usr/bin/python3
"""Writes the pitch, the environments, the stages and the match's objects to OUT_DIR/models/."""

import argparse
import sys
from pathlib import Path

from modelkit import GlbFile
from places import china, far_west, mexico, objects, pitch, preview, stages

_ENVIRONMENTS = {"places/far_west": far_west.far_west, "places/mexico": mexico.mexico,
                 "places/china": china.china, "places/china_festival": china.china_festival}
_OTHERS = {"places/pitch": pitch.pitch, "places/menu_stage": stages.menu_stage,
           "places/result_stage": stages.result_stage,
           "places/result_party": stages.result_party, "props/ball": objects.ball, "props/cone": objects.cone,
           "props/shield_bubble": objects.shield_bubble, "props/marker_ring": objects.marker_ring,
           "props/marker_arrow": objects.marker_arrow, "props/marker_pointer": objects.marker_pointer}
_TRIANGLE_BUDGET = 14000  # for the pitch and one environment
_SHOWN_INSTEAD = {"GlumCrowd"}  # in place of another node, so never drawn with it


def _build_models():
    models = {key: build() for key, build in (_ENVIRONMENTS | _OTHERS).items()}
    return models | {f"hazards/{key}": nodes for key, nodes in objects.hazards().items()}


def _triangles(nodes):
    return sum(len(node.mesh.triangles) for node in nodes)


def _write(path, nodes):
    glb = GlbFile()
    for node in nodes:
        glb.add_node(*node)
    glb.write(path)


def _check_budget(models):
    for key in _ENVIRONMENTS:
        count = _triangles([node for node in models[key] + models["places/pitch"] if node.name not in _SHOWN_INSTEAD])
        if count > _TRIANGLE_BUDGET:
            sys.exit(f"{key}: {count} triangles with the pitch, where {_TRIANGLE_BUDGET} are allowed")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("out_dir", type=Path)
    parser.add_argument("--preview", type=Path, metavar="DIR", help="also draw pictures, and print triangle counts")
    arguments = parser.parse_args()
    models = _build_models()
    for key, nodes in models.items():
        _write(arguments.out_dir / "models" / f"{key}.glb", nodes)
        if arguments.preview:
            print(f"{key:28}", ", ".join(f"{node.name} {_triangles([node])}" for node in nodes))
    if arguments.preview:
        preview.write_previews(arguments.preview, models, _ENVIRONMENTS)
    _check_budget(models)


if __name__ == "__main__":
    main()
