"""A pose as a handful of animator's controls, and the bone transforms that follow from them."""

from typing import NamedTuple

import numpy as np

from modelkit import rotation
from modelkit.rotation import euler, inverse, multiply, to_matrix

from .skeleton import (ANKLE_Y, ARM_SPREAD, HIP_Y, KNEE_Y, LEG_X, NAMES, OFFSETS, PARENTS, REST, SIDES)

_CENTRE_OF_MASS = np.array((0, 0.85, 0))
_TOE_REACH, _HEEL_REACH = 0.17, 0.07  # how far a tipped boot would dig into the ground
_MOUTH_NORMAL = (0, -0.42, 0.91)


class Pose(NamedTuple):
    """Turns are (pitch, yaw, roll) in degrees: forward, to the right and to the left."""
    shift: tuple = (0, 0, 0)  # of the whole body
    turn: tuple = (0, 0, 0)  # of the whole body, about its centre of mass
    stretch: float = 1  # below 1 squashes; the volume stays
    hips: tuple = (0, -0.012, 0)  # offset, with the feet staying where they are
    pelvis: tuple = (0, 0, 0)
    spine: tuple = (0, 0, 0)
    head: tuple = (0, 0, 0)
    left_foot: tuple = (0.025, 0, 0, 0, 10)  # outward, lift, forward, toes down, toes out
    right_foot: tuple = (0.025, 0, 0, 0, 10)
    left_arm: tuple = (0, 23, 18, 0)  # forward, outward, elbow bend, forearm turned inward
    right_arm: tuple = (0, 23, 18, 0)
    eyes: float = 1  # 0 is shut
    mouth: float = 1  # how far open
    frown: float = 0  # 1 turns the smile over
    brows: tuple = (0, 0)  # raised (-1..1), and degrees towards a scowl (negative is sad)

    def but(self, **controls):
        return self._replace(**controls)

    def arms(self, *arm):
        return self.but(left_arm=arm, right_arm=arm)

    def feet(self, *foot):
        return self.but(left_foot=foot, right_foot=foot)

    def mirrored(self):
        def across(offset):
            return tuple(np.multiply(offset, (-1, 1, 1)))

        def opposite(turn):
            return tuple(np.multiply(turn, (1, -1, -1)))

        return self.but(shift=across(self.shift), hips=across(self.hips), turn=opposite(self.turn),
                        pelvis=opposite(self.pelvis), spine=opposite(self.spine),
                        head=opposite(self.head), left_foot=self.right_foot,
                        right_foot=self.left_foot, left_arm=self.right_arm, right_arm=self.left_arm)


def bone_channels(pose):
    """Maps (bone, "translation" | "rotation" | "scale") to its value, for all that poses move."""
    channels = {**_trunk(pose), **_face(pose)}
    for side, sign in SIDES:
        channels.update(_arm(side, sign, *getattr(pose, side.lower() + "_arm")))
        channels.update(_leg(side, sign, pose))
        channels.update(_brow(side, sign, *pose.brows))
    return channels


def skin_matrices(pose):
    channels, world = bone_channels(pose), {None: np.eye(4)}
    for name in NAMES:
        local = np.eye(4)
        local[:3, :3] = (to_matrix(channels.get((name, "rotation"), (0, 0, 0, 1)))
                         * channels.get((name, "scale"), 1))
        local[:3, 3] = channels.get((name, "translation"), OFFSETS[name])
        world[name] = world[PARENTS[name]] @ local
    matrices = np.array([world[name] for name in NAMES])
    matrices[:, :3, 3] -= np.einsum("bij,bj->bi", matrices[:, :3, :3], [REST[name] for name in NAMES])
    return matrices


def _trunk(pose):
    turn, girth = euler(*pose.turn), pose.stretch ** -0.5
    return {
        ("Root", "translation"): pose.shift + _CENTRE_OF_MASS - to_matrix(turn) @ _CENTRE_OF_MASS,
        ("Root", "rotation"): turn,
        ("Root", "scale"): (girth, pose.stretch, girth),
        ("Hips", "translation"): OFFSETS["Hips"] + pose.hips,
        ("Hips", "rotation"): euler(*pose.pelvis),
        ("Spine", "rotation"): euler(*pose.spine),
        ("Head", "rotation"): euler(*pose.head),
    }


def _face(pose):
    shut = np.clip(1 - pose.eyes, -0.2, 1)
    sunk = 0.04 * max(shut - 0.7, 0) / 0.3  # a shut eye hides in the head, leaving its lash
    wider = max(pose.mouth - 1, 0)
    return {
        ("Eyes", "translation"): OFFSETS["Eyes"] + (0, 0, -sunk),
        ("Eyes", "scale"): (1, max(1 - shut, 0.05), 1),
        ("Lashes", "translation"): OFFSETS["Lashes"] + np.multiply((0, -0.052, 0.008), shut),
        ("Mouth", "translation"): OFFSETS["Mouth"] + (0, -0.034 * pose.frown,
                                                      0.012 * wider - 0.012 * pose.frown),
        ("Mouth", "rotation"): rotation.axis_angle(_MOUTH_NORMAL, 180 * pose.frown),
        ("Mouth", "scale"): (1 - 0.15 * pose.frown, pose.mouth, pose.mouth),
    }


def _brow(side, sign, raised, scowl):
    offset = (0, 0.02 * raised, 0.004 - 0.008 * raised)
    return {(side + "Brow", "translation"): OFFSETS[side + "Brow"] + offset,
            (side + "Brow", "rotation"): rotation.axis_angle((sign * 0.4, 0.3, 0.87), sign * scowl)}


def _arm(side, sign, forward, outward, bend, inward):
    rest = euler(z=sign * ARM_SPREAD)
    aimed = multiply(euler(x=-forward, z=sign * outward), euler(y=-sign * inward))
    return {(side + "UpperArm", "rotation"): multiply(aimed, inverse(rest)),
            (side + "Forearm", "rotation"): multiply(multiply(rest, euler(x=-bend)), inverse(rest))}


def _leg(side, sign, pose):
    """Two bones of equal length reach for the ankle, with the knee over the toes."""
    outward, lift, forward, pitch, splay = getattr(pose, side.lower() + "_foot")
    tip = np.sin(np.radians(pitch))
    lift = max(lift, tip * _TOE_REACH, -tip * _HEEL_REACH)
    pelvis = euler(*pose.pelvis)
    hip = REST["Hips"] + pose.hips + to_matrix(pelvis) @ OFFSETS[side + "Thigh"]
    reach = np.array((sign * (LEG_X + outward), ANKLE_Y + lift, forward)) - hip
    flex = np.degrees(np.arccos(min(np.linalg.norm(reach) / (2 * (HIP_Y - KNEE_Y)), 1)))
    thigh = multiply(rotation.between((0, -1, 0), reach), euler(x=-flex, y=sign * splay))
    knee = euler(x=2 * flex)
    foot = euler(x=pitch, y=sign * splay)
    return {(side + "Thigh", "rotation"): multiply(inverse(pelvis), thigh),
            (side + "Shin", "rotation"): knee,
            (side + "Foot", "rotation"): multiply(inverse(multiply(thigh, knee)), foot)}
