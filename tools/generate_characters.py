#!/usr/bin/python3
"""Writes the characters' models and clips: generate_characters.py OUT_DIR."""

import sys
from pathlib import Path

import numpy as np

from characters import cast, catalogue, skeleton
from characters.body import body
from characters.clips import CLIPS
from characters.clips.menu import juggled_ball
from characters.face import Face, eyebrows
from characters.pose import bone_channels
from modelkit import GlbFile, Material, rotation

DETAIL = 1
TINTED = Material("tinted", tint="_SkinColor")
BAKED = Material("baked")


def write_skinned(path, meshes):
    """The skeleton, and a node for each of the (name, mesh, material) triples."""
    glb = GlbFile()
    skin = glb.add_skin(skeleton.add_bones(glb).values(), list(skeleton.REST.values()))
    for name, mesh, material in meshes:
        glb.add_node(name, mesh, material, skin=skin)
    glb.write(path)


def write_avatar(folder):
    """The body that parts are put on. It comes dressed in a placeholder for each slot."""
    bare = [("Body", body(Face(), DETAIL), TINTED), ("Eyebrows", eyebrows(Face(), DETAIL), TINTED)]
    # The game tints only the parts that it puts on, so the placeholder's hair has its colour baked in.
    placeholders = [(f"{slot}Placeholder", cast.tinted(catalogue.part(design, DETAIL), "brown"), BAKED)
                    for slot, design in catalogue.DEFAULTS.items()]
    write_skinned(folder / "avatar.glb", bare + placeholders)


def write_parts(folder):
    parts = [(item["key"], item["slot"], catalogue.DESIGNS[item["key"]]) for item in catalogue.ITEMS]
    parts += [(f"Default_{slot}", slot, design) for slot, design in catalogue.DEFAULTS.items()]
    for key, slot, design in parts:
        material = TINTED if slot == "Head" else BAKED
        write_skinned(folder / "parts" / f"{key}.glb", [("Mesh", catalogue.part(design, DETAIL), material)])


def write_cast(folder):
    looks = {f"stars/{star['key']}_{side}": cast.star_in_side_kit(star, side)
             for star in catalogue.STARS for side in cast.SIDE_COLORS}
    looks.update(goalkeeper=cast.GOALKEEPER, coach=cast.COACH)
    for key, look in looks.items():
        write_skinned(folder / f"{key}.glb", [("Body", cast.figure(look, DETAIL), BAKED)])


def write_clips(folder):
    glb = GlbFile()
    nodes = skeleton.add_bones(glb)
    for name, poses in CLIPS.items():
        frames = [bone_channels(pose) for pose in poses()]
        glb.add_clip(name, {(nodes[bone], path): np.array([frame[bone, path] for frame in frames])
                            for bone, path in frames[0]})
    ball = glb.add_node("JuggledBall")
    positions, pitches = juggled_ball()
    glb.add_clip("BallLittleKicks", {(ball, "translation"): positions,
                                     (ball, "rotation"): np.array([rotation.euler(x) for x in pitches])})
    glb.write(folder / "clips.glb")


def main(out_dir):
    for write in (write_avatar, write_parts, write_cast, write_clips):
        write(Path(out_dir) / "models" / "characters")


if __name__ == "__main__":
    main(*sys.argv[1:])
