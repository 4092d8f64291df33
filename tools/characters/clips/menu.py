"""The menu stage: four poses, juggling, and a hop for new clothes."""

import numpy as np
from numpy import cos, sin

from ..pose import Pose
from .stances import AKIMBO, CROUCH, JOY, PROUD, STAND
from .timeline import blinking, cycle, keyed

_KICK_FRAMES, _KICKS = 18, 4  # each kick's length, and how many make the loop
_BALL_LOW, _BALL_RISE, _BALL_AHEAD = 0.5, 0.4, 0.48


def _breathing(pose, angle):
    breath = sin(2 * angle)
    return pose.but(hips=np.add(pose.hips, (0.012 * sin(angle), 0.008 * breath - 0.006, 0)),
                    head=np.add(pose.head, (1.5 * cos(2 * angle), 8 * sin(angle), 2.5 * sin(angle))),
                    stretch=1 + 0.008 * breath)


def relaxed():
    return blinking(cycle(120, lambda angle: _breathing(STAND.arms(2, 24 + 2 * cos(2 * angle), 22, 0), angle)),
                    34, 98)


def hands_on_hips():
    pose = AKIMBO.but(head=(-4, 0, 3), brows=(0.2, 6))
    return blinking(cycle(108, lambda angle: _breathing(pose, angle)), 66)


def waving():
    def pose_at(angle):
        raised = np.clip(0.5 - 1.8 * cos(angle), 0, 1)
        raised = raised * raised * (3 - 2 * raised)
        waving_arm = np.array((5, 88, 42 + 20 * sin(9 * angle), -85))
        return _breathing(Pose(left_arm=AKIMBO.left_arm, spine=(-2, 0, 6 * raised), head=(0, 0, 6 * raised),
                               right_arm=waving_arm * raised + np.multiply(STAND.right_arm, 1 - raised),
                               mouth=1 + 0.45 * raised, brows=(0.7 * raised, 0)), angle)

    return blinking(cycle(132, pose_at), 12, 116)


def warming_up():
    def pose_at(angle):
        step = sin(3 * angle)
        return Pose(hips=(0.025 * step, -0.035 - 0.02 * cos(6 * angle), 0), spine=(4, 8 * step, 0),
                    head=(-4, -6 * step, 3 * step), left_foot=(0.04, 0.07 * max(step, 0), 0, 0, 12),
                    right_foot=(0.04, 0.07 * max(-step, 0), 0, 0, 12), left_arm=(14 - 14 * step, 26, 100, 15),
                    right_arm=(14 + 14 * step, 26, 100, 15), brows=(0, 9))

    return blinking(cycle(72, pose_at), 40)


def little_kicks():
    right = Pose(hips=(-0.04, -0.035, 0), pelvis=(-7, -6, 0), spine=(9, 8, 3), head=(7, 0, -3),
                 right_foot=(-0.03, 0.17, 0.28, -14, 0), left_arm=(18, 48, 45, 0),
                 right_arm=(-14, 42, 35, 0), mouth=1.2, brows=(0.3, 0))
    between = Pose(hips=(0, -0.02, 0), spine=(2, 0, 0), head=(-1, 0, 0), stretch=1.015, mouth=1.2,
                   brows=(0.6, 0)).arms(4, 38, 40, 0)
    beats = (right, between, right.mirrored(), between)
    return blinking(keyed(*((beat * _KICK_FRAMES // 2, beats[beat % 4]) for beat in range(2 * _KICKS + 1))), 44)


def juggled_ball():
    """The ball's position and pitch for each frame of `little_kicks`, from the juggler's feet."""
    kicks = np.arange(_KICK_FRAMES * _KICKS + 1) / _KICK_FRAMES
    flight = kicks % 1
    across = 0.08 * (2 * np.abs(kicks % 2 - 1) - 1)
    height = _BALL_LOW + _BALL_RISE * 4 * flight * (1 - flight)
    return np.c_[across, height, np.full(len(kicks), _BALL_AHEAD)], kicks / _KICKS * -720


def cloth_change():
    hop = Pose(shift=(0, 0.14, 0), stretch=1.07, **JOY).arms(0, 75, 15, 0).feet(0.05, 0.03, 0, 25, 12)
    admiring = Pose(spine=(4, 14, 0), head=(14, 10, 0), **PROUD).arms(10, 48, 25, -30)
    return keyed((0, STAND), (3, CROUCH.but(hips=(0, -0.08, 0))), (8, hop),
                 (13, admiring.but(stretch=0.93)), (20, admiring.mirrored()), (30, STAND))


CLIPS = {
    "MenuRelaxed": relaxed, "MenuHandsOnHips": hands_on_hips, "MenuWave": waving,
    "MenuWarmUp": warming_up, "LittleKicks": little_kicks, "ClothChange": cloth_change,
}
