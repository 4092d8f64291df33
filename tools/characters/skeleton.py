"""The one skeleton. At rest no bone is rotated, and the arms hang away from the body."""

import numpy as np

from modelkit import merge

ARM_SPREAD = 38  # degrees from the vertical, at rest
UPPER_ARM, FOREARM = 0.185, 0.165
SHOULDER = np.array((0.18, 0.965, 0))
LEG_X, HIP_Y, KNEE_Y, ANKLE_Y = 0.112, 0.6, 0.365, 0.13
EYE_Y, BROW_X, BROW_Y, MOUTH_Y = 1.335, 0.125, 1.455, 1.215
SIDES = (("Left", -1), ("Right", 1))


def _side_bones(side, sign):
    spread = np.radians(ARM_SPREAD)
    shoulder = SHOULDER * (sign, 1, 1)
    along = np.array((sign * np.sin(spread), -np.cos(spread), 0))
    return [
        (side + "Brow", "Head", (sign * BROW_X, BROW_Y, 0.255)),
        (side + "UpperArm", "Spine", shoulder),
        (side + "Forearm", side + "UpperArm", shoulder + along * UPPER_ARM),
        (side + "Hand", side + "Forearm", shoulder + along * (UPPER_ARM + FOREARM)),
        (side + "Thigh", "Hips", (sign * LEG_X, HIP_Y, 0)),
        (side + "Shin", side + "Thigh", (sign * LEG_X, KNEE_Y, 0)),
        (side + "Foot", side + "Shin", (sign * LEG_X, ANKLE_Y, 0)),
    ]


# Name, parent and position in the model; parents come first.
_BONES = [
    ("Root", None, (0, 0, 0)),
    ("Hips", "Root", (0, 0.64, 0)),
    ("Spine", "Hips", (0, 0.74, 0)),
    ("Head", "Spine", (0, 1.09, 0)),
    ("Eyes", "Head", (0, EYE_Y, 0.27)),
    ("Lashes", "Head", (0, EYE_Y, 0.27)),
    ("Mouth", "Head", (0, MOUTH_Y, 0.285)),
    *_side_bones(*SIDES[0]),
    *_side_bones(*SIDES[1]),
]
NAMES = [name for name, _, _ in _BONES]
PARENTS = {name: parent for name, parent, _ in _BONES}
REST = {name: np.array(position, float) for name, _, position in _BONES}
OFFSETS = {name: REST[name] - REST.get(parent, 0) for name, parent in PARENTS.items()}

_OPPOSITES = [NAMES.index(name.replace("Left", "Right") if "Left" in name
                          else name.replace("Right", "Left")) for name in NAMES]


def _only(bone):
    return np.eye(len(NAMES))[NAMES.index(bone)]


def bound(mesh, bone):
    return mesh.weighted(_only(bone))


def bound_by_height(mesh, *stops):
    """Weights that fade from bone to bone between (y, bone) stops, given from the bottom up."""
    heights = [height for height, _ in stops]
    rows = np.array([_only(bone) for _, bone in stops])
    return mesh.weighted(np.stack([np.interp(mesh.positions[:, 1], heights, column)
                                   for column in rows.T], axis=1))


def on_right_arm(mesh):
    """Binds and places a mesh that was modelled hanging straight down from the origin."""
    wrist = -UPPER_ARM - FOREARM
    skinned = bound_by_height(mesh, (wrist - 0.01, "RightHand"), (wrist + 0.02, "RightForearm"),
                              (-UPPER_ARM - 0.04, "RightForearm"),
                              (-UPPER_ARM + 0.04, "RightUpperArm"))
    return skinned.rotated(z=ARM_SPREAD).moved(*SHOULDER)


def on_right_leg(mesh):
    """Binds and places a mesh that was modelled round the y axis, at its true height."""
    return bound_by_height(mesh, (ANKLE_Y + 0.02, "RightFoot"), (ANKLE_Y + 0.08, "RightShin"),
                           (KNEE_Y - 0.05, "RightShin"), (KNEE_Y + 0.05, "RightThigh"),
                           (HIP_Y - 0.06, "RightThigh"), (HIP_Y + 0.09, "Hips")).moved(x=LEG_X)


def both_sides(right):
    """A skinned mesh together with its mirror image on the other side's bones."""
    return merge(right, right.mirrored().weighted(right.weights[:, _OPPOSITES]))


def add_bones(glb):
    """Adds the bones to a file and returns their nodes by name."""
    nodes = {}
    for name in NAMES:
        nodes[name] = glb.add_node(name, parent=nodes.get(PARENTS[name]), translation=OFFSETS[name])
    return nodes
