"""Kicks, tackles, blocks and falls. The match's timers rely on these lengths and release frames."""

from numpy import cos, sin

from ..pose import Pose
from .stances import CROUCH, FIERCE, ON_BACK, PAIN, READY, SAD, SHOCK, SHOUT, SITTING
from .timeline import cycle, keyed

PASS_RELEASE, SHOT_RELEASE, POWER_SHOT_RELEASE = 4, 6, 12

_WIND_UP = Pose(hips=(-0.04, -0.06, 0.06), pelvis=(16, 26, 4), spine=(-12, -40, 0), head=(4, 12, 0),
                left_foot=(0.03, 0, 0.16, 0, 6), right_foot=(0.05, 0.36, -0.32, 105, 0),
                left_arm=(30, 80, 25, 0), right_arm=(-10, 45, 40, 0), **FIERCE)
_CONTACT = Pose(hips=(-0.04, -0.06, 0.13), pelvis=(-10, -12, 4), spine=(14, 18, 0), head=(0, -6, 0),
                left_foot=(0.03, 0, 0.16, 0, 6), right_foot=(-0.06, 0.1, 0.44, 8, 0),
                left_arm=(15, 70, 35, 10), right_arm=(-35, 42, 25, 0), **SHOUT)
_FOLLOW = Pose(shift=(0, 0.1, 0), hips=(-0.03, 0, 0.15), pelvis=(-30, -26, 4), spine=(16, 48, 0),
               head=(0, -20, 0), left_foot=(0.02, 0.02, 0.08, 35, 6),
               right_foot=(-0.1, 0.6, 0.6, -65, 0), left_arm=(55, 50, 50, 30),
               right_arm=(-55, 55, 20, 0), stretch=1.05, **SHOUT)
_LANDED = READY.but(hips=(0, -0.1, 0.05), spine=(16, 8, 0), right_foot=(0.03, 0, 0.17, 0, 10),
                    stretch=0.95)


def short_pass():
    back = _WIND_UP.but(pelvis=(8, 20, 2), spine=(4, -24, 0), right_foot=(0.08, 0.14, -0.2, 30, 55),
                        left_arm=(15, 55, 30, 0))
    push = _CONTACT.but(right_foot=(-0.05, 0.07, 0.42, 0, 70), **FIERCE)
    return keyed((0, READY), (2, back), (PASS_RELEASE, push),
                 (6, push.but(right_foot=(-0.08, 0.2, 0.48, -15, 60))), (9, READY))


def shoot():
    return keyed((0, READY), (4, _WIND_UP), (SHOT_RELEASE, _CONTACT), (9, _FOLLOW), (13, _LANDED),
                 (16, READY))


def power_shoot():
    leap = _WIND_UP.but(shift=(0, 0.26, 0), turn=(-6, 22, 10), left_foot=(0.03, 0.14, 0.24, -10, 6),
                        right_foot=(0.06, 0.52, -0.36, 135, 0), left_arm=(20, 105, 15, 0), stretch=1.08)
    coiled = leap.but(shift=(0, 0.03, 0), left_foot=_WIND_UP.left_foot, stretch=0.93)
    flying = _FOLLOW.but(shift=(0, 0.36, 0.08), turn=(-22, -34, 10), left_foot=(0.03, 0.2, -0.06, 60, 6))
    return keyed((0, READY), (3, CROUCH.but(**FIERCE)), (7, leap), (10, coiled),
                 (POWER_SHOT_RELEASE, _CONTACT), (16, flying), (21, _LANDED.but(stretch=0.88)),
                 (26, READY))


def dash():
    slide = Pose(hips=(0, -0.44, 0.05), pelvis=(-52, -16, 12), spine=(14, 10, 0), head=(24, 4, -8),
                 right_foot=(-0.03, 0.05, 0.56, -55, 0), left_foot=(0.06, 0, 0.2, 0, 60),
                 left_arm=(-38, 48, 8, 0), right_arm=(20, 108, 30, -30), **SHOUT)
    launch = slide.but(hips=(0, -0.14, 0.08), pelvis=(-26, -10, 6), right_foot=(0, 0.26, 0.5, -40, 0),
                       left_foot=(0.03, 0.1, 0, 40, 20), stretch=1.05)
    return keyed((0, READY), (2, CROUCH.but(**FIERCE)), (4, launch), (7, slide),
                 (14, slide.but(pelvis=(-44, -20, 14))), (19, CROUCH.arms(25, 40, 40, 0)), (24, READY))


def fail_dash():
    """The standing tackle: a lunge, then a wobble to stay upright."""
    lunge = Pose(hips=(0, -0.2, 0.14), pelvis=(8, -24, 0), spine=(16, 30, 0), head=(-18, -6, 0),
                 right_foot=(-0.04, 0.04, 0.52, -25, 25), left_foot=(0.04, 0, -0.2, 45, 15),
                 left_arm=(35, 62, 30, 0), right_arm=(-45, 58, 20, 0), **SHOUT)
    wobble = Pose(hips=(0, -0.05, 0.08), pelvis=(20, 0, 0), spine=(14, 0, 6), head=(-24, 0, 0),
                  right_foot=(0.02, 0, 0.16, 0, 10), left_foot=(0.05, 0.24, -0.26, 70, 10),
                  left_arm=(-20, 105, 15, 0), right_arm=(25, 70, 15, 0), brows=(1, -10), mouth=1.3)
    return keyed((0, READY), (2, CROUCH.but(**FIERCE)), (5, lunge), (12, lunge.but(spine=(22, 20, 0))),
                 (17, wobble), (22, _LANDED), (26, READY))


def _dizzy_at(angle):
    return Pose(hips=(0.035 * sin(angle), -0.08, 0.03 * cos(angle)),
                spine=(8 + 8 * cos(angle), 0, -10 * sin(angle)),
                head=(10 * cos(angle - 1), 0, -15 * sin(angle - 1)),
                left_arm=(6, 26 - 12 * sin(angle), 10, 0), right_arm=(6, 26 + 12 * sin(angle), 10, 0),
                **{**SAD, "eyes": 0.45, "mouth": 0.9}).feet(0.07, 0, 0, 0, -14)


def stun():
    jolt = Pose(shift=(0, 0.12, -0.08), pelvis=(-14, 0, 0), spine=(-16, 0, 0), head=(-12, 0, 0),
                stretch=1.1, right_foot=(0.06, 0.2, 0.26, -30, 15), **SHOCK).arms(35, 85, 30, -30)
    stagger = jolt.but(shift=(0, 0, -0.12), hips=(0, -0.1, 0), spine=(4, 0, 10), head=(12, 0, 12),
                       stretch=0.92, right_foot=(0.08, 0, -0.1, 0, 15), **PAIN)
    return keyed((0, READY), (3, jolt), (9, stagger), (15, _dizzy_at(-1.8)), (23, _dizzy_at(0)))


def _knocked_down(hit, ending):
    """Thrown on to the back, then up again by way of sitting: 63 frames."""
    thrown = ON_BACK.but(shift=(0, 0.22, -0.15), turn=(-62, 0, 8), stretch=1.08, **SHOCK).arms(
        30, 105, 25, -30).feet(0.1, 0.22, 0.26, -20, 20)
    slammed = ON_BACK.but(stretch=0.94).feet(0.1, 0.3, 0.38, -30, 20)
    bounced = slammed.but(shift=(0, -0.48, -0.25), turn=(-92, 0, 0), stretch=1)
    seated = SITTING.but(**PAIN)
    return keyed((0, READY), (2, hit), (8, thrown), (14, slammed), (18, bounced), (23, ON_BACK),
                 (31, ON_BACK.but(head=(14, 22, 0))), (39, seated), (43, seated.but(head=(0, 24, 8))),
                 (47, seated.but(head=(0, -24, -8))), (54, CROUCH.but(**SAD).arms(30, 30, 30, 0)),
                 (63, ending))


def dash_stun():
    tripped = READY.but(pelvis=(-18, 0, 0), right_foot=(0.04, 0.2, 0.3, -20, 10), **SHOCK)
    return _knocked_down(tripped, _dizzy_at(0))


_BRACED = Pose(hips=(0, -0.11, -0.08), pelvis=(10, 0, 0), spine=(16, 0, 0), head=(6, 20, 0),
               left_foot=(0.05, 0, -0.16, 10, 20), stretch=0.92, **PAIN).arms(72, 22, 80, 50)


def block_normal():
    pushed = _BRACED.but(shift=(0, 0.05, -0.16), spine=(-14, 0, 0), stretch=1.04,
                         right_foot=(0.04, 0.16, 0.18, -25, 10))
    return keyed((0, READY), (2, _BRACED), (7, pushed), (12, _BRACED.but(shift=(0, 0, -0.14))),
                 (18, READY.but(shift=(0, 0, -0.07), head=(0, -18, 0), **SAD)),
                 (22, READY.but(head=(-4, 12, 0))), (27, READY))


CLIPS = {
    "Pass": short_pass, "Shoot": shoot, "PowerShoot": power_shoot, "Dash": dash, "FailDash": fail_dash,
    "Stun": stun, "DashStun": dash_stun, "Dizzy": lambda: cycle(30, _dizzy_at),
    "BlockNormal": block_normal, "BlockPower": lambda: _knocked_down(_BRACED, READY),
}
