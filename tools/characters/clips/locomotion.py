"""Standing and running. Every gait starts on the same foot, so that any two blend."""

from dataclasses import dataclass, field

from numpy import cos, sin

from ..pose import Pose
from .stances import FIERCE, READY, SAD, SHOUT
from .timeline import blinking, cycle


@dataclass(frozen=True)
class Gait:
    stride: float  # how far a foot travels ahead of the hip, and behind it
    lift: float
    lean: float  # degrees
    bounce: float
    swing: float  # of the arms, degrees
    spread: float = 28
    elbow: float = 82
    droop: float = 0  # of the head, degrees
    face: dict = field(default_factory=dict)

    def __call__(self, angle):
        forward = cos(angle)  # 1 with the right foot ahead
        airborne = cos(2 * angle + 0.5)
        return Pose(
            hips=(0.012 * sin(angle), -0.045 + self.bounce * airborne, 0.03),
            stretch=1 + 0.55 * self.bounce * airborne,
            pelvis=(self.lean * 0.5, -11 * forward, 0),
            spine=(self.lean * 0.5 - 2 * airborne, 24 * forward, -2 * sin(angle)),
            head=(self.droop - self.lean * 1.05 + 3 * sin(2 * angle), -10 * forward, 2 * sin(angle)),
            right_foot=self._foot(forward, sin(angle)), left_foot=self._foot(-forward, -sin(angle)),
            right_arm=self._arm(-forward), left_arm=self._arm(forward), **self.face)

    def _foot(self, forward, planted):
        # The heel kicks up behind, and the knee carries it forward high.
        lift = self.lift * max(0.3 - 0.7 * planted - 0.28 * forward, 0) ** 1.1
        pitch = (22 - 46 * forward - 20 * planted) * min(self.lift / 0.25, 1)
        return (0, lift, self.stride * forward - 0.02, pitch, 3)

    def _arm(self, forward):
        return (self.swing * forward, self.spread, self.elbow + 16 * forward, 12)


JOG = Gait(0.13, 0.11, 8, 0.014, 24, elbow=66)
RUN = Gait(0.3, 0.27, 20, 0.035, 56, face={"brows": (0, 8)})
SPRINT = Gait(0.37, 0.33, 32, 0.04, 78, face=SHOUT)
DRIBBLE = Gait(0.26, 0.18, 18, 0.026, 34, spread=46, elbow=62, droop=7, face=FIERCE)
DRIBBLE_SPRINT = Gait(0.31, 0.26, 26, 0.034, 60, spread=38, droop=4, face=SHOUT)
TIRED = Gait(0.19, 0.1, 32, 0.02, 16, spread=18, elbow=30, droop=20, face={**SAD, "mouth": 1.3})


def idle():
    def pose_at(angle):
        breath = sin(3 * angle)
        return READY.but(hips=(0.014 * sin(angle), -0.04 + 0.014 * breath, 0),
                         head=(-9 - 2 * cos(3 * angle), 12 * sin(angle), 0),
                         stretch=1 + 0.008 * breath).arms(4, 28 + 3 * cos(3 * angle), 50, 10)

    return blinking(cycle(72, pose_at), 50)


def keeper_shuffle():
    def pose_at(angle):
        sway = sin(angle)
        return Pose(hips=(0.04 * sway, -0.1 + 0.03 * cos(2 * angle), -0.03), spine=(14, 0, 4 * sway),
                    head=(-18, 0, -3 * sway), left_foot=(0.13, 0.08 * max(sway, 0), 0, 0, 22),
                    right_foot=(0.13, 0.08 * max(-sway, 0), 0, 0, 22),
                    left_arm=(15, 72 + 12 * sway, 50, -55), right_arm=(15, 72 - 12 * sway, 50, -55),
                    **FIERCE)

    return cycle(16, pose_at)


CLIPS = {
    "Idle": idle,
    "Jog": lambda: cycle(19, JOG),
    "Run": lambda: cycle(16, RUN),
    "Sprint": lambda: cycle(12, SPRINT),
    "Tired": lambda: cycle(22, TIRED),
    "Dribble": lambda: cycle(14, DRIBBLE),
    "DribbleSprint": lambda: cycle(12, DRIBBLE_SPRINT),
    "KeeperShuffle": keeper_shuffle,
}
