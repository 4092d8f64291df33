"""After a goal, and after the match."""

import numpy as np
from numpy import cos, sin

from ..pose import Pose
from .locomotion import RUN
from .stances import AKIMBO, ARMS_UP, CROUCH, JOY, PAIN, PROUD, READY, SAD, SHOCK, SHOUT, SITTING, STAND
from .timeline import cycle, every_frame, keyed

_DIP = CROUCH.but(**PROUD).arms(15, 35, 100, 0)
_STAR_JUMP = ARMS_UP.but(shift=(0, 0.36, 0), stretch=1.08).feet(0.14, 0.1, -0.1, 45, 20)
_FLEX = Pose(spine=(-7, 0, 0), head=(-6, 0, 0), hips=(0, -0.05, 0), **PROUD).arms(
    -4, 78, 62, -90).feet(0.1, 0, 0, 0, 22)
_PUNCH = _STAR_JUMP.but(spine=(-6, 0, 14), head=(-10, 0, 10), right_arm=(-18, 128, 6, -60),
                        left_arm=(-15, 35, 95, 10), left_foot=(0.03, 0.26, 0.16, 20, 10), eyes=1)


def _running(frames):
    return [RUN(2 * np.pi * frame / 16).but(**PROUD) for frame in range(frames + 1)]


def win():
    return keyed((0, _DIP), (8, _STAR_JUMP), (14, ARMS_UP), (18, _DIP), (26, _PUNCH),
                 (32, ARMS_UP), (36, _DIP))


def aeroplane():
    """Runs until frame 32."""
    flight = [pose.but(turn=(0, 0, 17 * sin(frame * np.pi / 16)), spine=(4, 0, 0), **JOY).arms(-6, 92, 4, 0)
              for frame, pose in enumerate(_running(30))]
    return keyed(*every_frame(flight), (35, _DIP), (43, _PUNCH), (50, ARMS_UP), (54, _DIP))


def knee_slide():
    """Runs and slides until frame 28."""
    kneeling = ARMS_UP.but(hips=(0, -0.3, 0), pelvis=(-12, 0, 0), spine=(-16, 0, 0), **SHOUT).feet(
        0.06, 0.04, -0.2, 130, -6)
    pumping = kneeling.but(spine=(8, 0, 0), head=(-12, 0, 0), **JOY).arms(10, 40, 115, 0)
    return keyed(*every_frame(_running(10)), (14, _STAR_JUMP.but(shift=(0, 0.14, 0))), (18, kneeling),
                 (30, kneeling.but(spine=(-24, 0, 0))), (36, pumping), (42, kneeling.but(**JOY)),
                 (48, pumping), (54, kneeling.but(**JOY)), (64, _DIP))


def backflip():
    def tucked(pitch, height):
        return Pose(shift=(0, height, 0), turn=(pitch, 0, 0), spine=(22, 0, 0), **JOY).arms(
            45, 30, 70, 20).feet(0.03, 0.28, 0.16, 30, 8)

    def upright_again(pose):
        return pose.but(turn=(-360, 0, 0))

    take_off = ARMS_UP.but(shift=(0, 0.25, 0), turn=(-24, 0, 0), stretch=1.14)
    return keyed((0, READY), (7, CROUCH), (11, take_off), (16, tucked(-130, 0.72)),
                 (21, tucked(-255, 0.62)), (27, upright_again(STAND.arms(20, 70, 20, 0))),
                 (30, upright_again(CROUCH.but(stretch=0.85))), (37, upright_again(_FLEX.but(stretch=1.05))),
                 (42, upright_again(_FLEX)), (52, upright_again(_FLEX.but(head=(-6, 16, 0)))),
                 (60, upright_again(_DIP)))


def dance():
    point = Pose(hips=(0.07, -0.04, 0), pelvis=(0, 0, 10), spine=(0, -8, 2), head=(-8, 12, -4),
                 right_arm=(-12, 122, 6, -40), left_arm=AKIMBO.left_arm,
                 left_foot=(0.14, 0, 0.06, -22, 30), **JOY)
    low = _DIP.arms(40, 22, 85, 55)
    return keyed((0, _DIP), (7, point), (14, low), (21, point.mirrored()), (28, low), (35, point),
                 (42, low), (49, point.mirrored()), (56, _DIP))


def _sulk_at(angle):
    return Pose(hips=(0, -0.04 + 0.008 * cos(2 * angle), -0.02), spine=(15 - 2 * cos(2 * angle), 0, 0),
                head=(8, 18 * sin(angle), 0), **SAD).arms(14, 15, 6, 0).feet(0.02, 0, 0, 0, -10)


def lose():
    aghast = Pose(spine=(-10, 0, 0), head=(-10, 0, 0), stretch=1.05, **SHOCK).arms(62, 52, 98, 0)
    return keyed((0, READY), (6, aghast), (16, aghast.but(head=(-14, -14, 0), stretch=1, **PAIN)),
                 (24, aghast.but(head=(-14, 14, 0), stretch=1, **PAIN)),
                 (34, _sulk_at(0).but(stretch=0.93)), (42, _sulk_at(0)))


def result_win():
    spun = {"turn": (0, 360, 0)}
    return keyed((0, _DIP), (9, _PUNCH), (16, ARMS_UP), (20, _DIP), (24, _STAR_JUMP.but(shift=(0, 0.25, 0))),
                 (31, _STAR_JUMP.but(shift=(0, 0.55, 0), turn=(0, 200, 0))), (39, ARMS_UP.but(**spun)),
                 (43, _DIP.but(stretch=0.86, **spun)), (50, _FLEX.but(stretch=1.05, **spun)),
                 (58, _FLEX.but(head=(-6, 22, 0), **spun)), (70, _FLEX.but(head=(-6, -22, 0), **spun)),
                 (80, _FLEX.but(**JOY, **spun)), (90, _DIP.but(**spun)))


def _clapping_at(angle):
    beat = cos(8 * angle)
    return Pose(hips=(0.03 * sin(2 * angle), -0.035 + 0.022 * cos(4 * angle), 0),
                spine=(-4, 0, 5 * sin(2 * angle)), head=(-5, 0, 6 * sin(2 * angle - 0.6)),
                **JOY).arms(58, 14 + 12 * beat, 48, 42 - 26 * beat)


def _slumped_at(angle):
    return SITTING.but(spine=(26 + 3 * cos(3 * angle), 0, 0), head=(2, 20 * sin(angle), 0),
                       **SAD).arms(30, 24, 12, 0)


CLIPS = {
    "Win": win, "Aeroplane": aeroplane, "KneeSlide": knee_slide, "Backflip": backflip, "Dance": dance,
    "Lose": lose, "Sulk": lambda: cycle(75, _sulk_at), "ResultWin": result_win,
    "ResultClap": lambda: cycle(90, _clapping_at), "ResultLose": lambda: cycle(90, _slumped_at),
}
