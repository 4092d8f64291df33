"""The base body: whatever clothes leave bare, in white for the skin tint."""

from modelkit import merge

from .face import features
from .head import bare_head
from .sculpt import blob, strand, turned
from .skeleton import (FOREARM, KNEE_Y, UPPER_ARM, both_sides, bound, bound_by_height, on_right_arm,
                       on_right_leg)

_WRIST = -UPPER_ARM - FOREARM
_SHADED = (0.84, 0.76, 0.76)  # skin under the chin


def body(face, detail):
    neck = turned([(0.082, 1.02), (0.078, 1.11)], 6, detail).colored(_SHADED)
    arm = turned([(0.046, _WRIST - 0.01), (0.056, -UPPER_ARM), (0.056, -0.1)], 7, detail)
    knee = turned([(0.056, KNEE_Y - 0.07), (0.069, KNEE_Y), (0.074, KNEE_Y + 0.12)], 7, detail)
    return merge(head_with_face(face, detail), bound_by_height(neck, (1.03, "Spine"), (1.11, "Head")),
                 both_sides(merge(on_right_arm(merge(arm, hand(detail))), on_right_leg(knee))))


def head_with_face(face, detail):
    return merge(bound(bare_head(detail), "Head"), features(face, detail))


def hand(detail, size=1.0):
    """A mitten with a thumb, at the end of a hanging right arm."""
    palm = blob((0.066, 0.082, 0.078), detail, 8, 5).moved(y=-0.052)
    thumb = strand([(-0.01, -0.02, 0.03, 0.03), (-0.022, -0.04, 0.092, 0.027),
                    (-0.026, -0.05, 0.112, 0)], detail, 4)
    return merge(palm, thumb).scaled(size).moved(y=_WRIST)
