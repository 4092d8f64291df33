"""A footballer for cards and help slides: about 200 units tall, facing right, feet at the origin."""

from .motifs import boot, ground_shadow
from .palette import CORAL, CREAM, INK, WHITE, dark
from .svg import circle, ellipse, line, path, place, rect, rounded

# The far and the near leg as (knee, ankle, boot's angle), then the far and the near hand, then the lean.
POSES = {
    "run": (((-18, -36), (-44, -42), 70), ((24, -42), (22, -14), 0), (42, -98), (-40, -78), 8),
    "kick": (((-8, -34), (-14, -12), 0), ((28, -50), (54, -50), -50), (46, -112), (-48, -100), -10),
    "cheer": (((14, -36), (18, -12), 0), ((-14, -36), (-18, -12), 0), (58, -146), (-58, -146), 0),
}


def _leg(knee, ankle, angle, skin, kit):
    return [
        line(f"M0,-60 {knee[0]},{knee[1]}", skin, 17),
        line(f"M{knee[0]},{knee[1]} {ankle[0]},{ankle[1]}", kit, 16),
        line(f"M0,-62 {knee[0] * 0.4:g},{(knee[1] - 62) / 2 - 3:g}", CREAM, 25),
        place(place(boot(), 16, 6), *ankle, 0.4, angle),
    ]


def _arm(hand, skin, kit):
    x, y = hand
    shoulder = 16 if x > 0 else -16
    sleeve = f"M{shoulder},-106l{(x - shoulder) * 0.3:.1f},{(y + 106) * 0.3:.1f}"
    return [
        line(f"M{shoulder},-106 {x},{y}", skin, 13),
        circle(x, y, 10, skin),
        line(sleeve, kit, 19),
    ]


def _head(skin, hair):
    eye = [ellipse(0, 0, 4.5, 7, INK), circle(1.5, -3, 1.8, WHITE)]
    return [
        rect(-36, -34, 74, 70, skin, 31),
        rounded(
            "M-36,10C-54,-44 0,-54 22,-42L34,-48 34,-36Q44,-28 38,-14Q10,-12 -6,-22Q-12,-8 -24,-6V10Z",
            hair,
            4,
        ),
        circle(-29, 10, 8, dark(skin, 0.08)),
        place(eye, 2, 3),
        place(eye, 24, 3),
        path("M2,18H24Q22,29 13,29Q4,29 2,18Z", "#7A2430"),
        path("M4,18H22L21,22H5Z", WHITE),
    ]


def footballer(pose, kit, skin="#F5B583", hair="#5A321C"):
    far_leg, near_leg, far_hand, near_hand, lean = POSES[pose]
    body = [
        _arm(far_hand, dark(skin, 0.1), dark(kit, 0.15)),
        rect(-24, -118, 48, 56, kit, 16),
        rect(-24, -94, 48, 11, CREAM),
        _arm(near_hand, skin, kit),
        place(_head(skin, hair), 0, -148),
    ]
    return [
        ground_shadow(0, 2, 48),
        _leg(*far_leg, dark(skin, 0.1), dark(kit, 0.15)),
        _leg(*near_leg, skin, kit),
        place(place(body, 0, 62), 0, -62, angle=lean),
    ]


def rival(pose):
    """Faces left."""
    return place(footballer(pose, CORAL, "#A8683C", "#23202E"), scale=(-1, 1))
