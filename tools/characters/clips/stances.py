"""Poses and expressions that several clips pass through."""

from ..pose import Pose

FIERCE = {"brows": (-0.5, 20), "eyes": 0.85, "mouth": 0.6}
SHOUT = {"brows": (-0.3, 22), "mouth": 1.7}
JOY = {"brows": (0.9, -6), "eyes": 0, "mouth": 1.7}
PROUD = {"brows": (0.6, 0), "mouth": 1.45}
SHOCK = {"brows": (1, -16), "eyes": 1.15, "mouth": 1.15, "frown": 1}
PAIN = {"brows": (0, -22), "eyes": 0, "mouth": 0.7, "frown": 1}
SAD = {"brows": (0.2, -24), "eyes": 0.7, "mouth": 0.55, "frown": 1}

STAND = Pose()
READY = Pose(hips=(0, -0.04, 0), spine=(7, 0, 0), head=(-9, 0, 0), brows=(0, 6),
             mouth=0.8).arms(4, 28, 50, 10).feet(0.05, 0, 0, 0, 14)
CROUCH = Pose(hips=(0, -0.17, -0.04), pelvis=(14, 0, 0), spine=(16, 0, 0), head=(-16, 0, 0),
              stretch=0.93).arms(-40, 30, 35, 0).feet(0.05, 0, 0, 0, 16)
AKIMBO = Pose(spine=(-5, 0, 0)).arms(-12, 56, 96, 78).feet(0.06, 0, 0, 0, 18)
ARMS_UP = Pose(spine=(-9, 0, 0), head=(-10, 0, 0), **JOY).arms(-14, 118, 18, -60)
SITTING = Pose(hips=(0, -0.47, -0.1), pelvis=(-18, 0, 0), spine=(14, 0, 0)).arms(-22, 36, 8, 0).feet(
    0.12, 0, 0.33, -62, 20)
ON_BACK = Pose(shift=(0, -0.6, -0.25), turn=(-84, 0, 0), head=(14, 0, 0), **PAIN).arms(
    -12, 88, 20, -50).feet(0.1, 0, -0.04, 0, 24)
