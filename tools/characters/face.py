"""Eyes, brows and mouth, each on a bone of its own so that clips can act with them."""

from dataclasses import dataclass

import numpy as np

from modelkit import merge, shapes

from .head import face_depth, surface
from .palette import CORAL, CREAM, GOLD, INK, SKY, WHITE
from .sculpt import blob, cloth, laid_on, oval, pair, patch, spline, strand, stroke
from .skeleton import BROW_X, BROW_Y, EYE_Y, MOUTH_Y, both_sides, bound

_EYE_X = 0.125
_LAYER = 0.0028  # between stacked decals: enough for the depth buffer at match distance
_LINE = "#2A1622"

# Half width and half height.
_EYES = {"round": (0.064, 0.076), "wide": (0.07, 0.084), "keen": (0.066, 0.058)}
# Strokes of (x, y, half width) round the right brow's bone.
_BROWS = {
    "soft": [(-0.056, -0.004, 0.011), (-0.02, 0.01, 0.016), (0.025, 0.008, 0.014),
             (0.064, -0.012, 0.005)],
    "fine": [(-0.05, 0.0, 0.006), (-0.015, 0.013, 0.009), (0.03, 0.011, 0.008),
             (0.064, -0.008, 0.003)],
    "bold": [(-0.068, -0.022, 0.018), (-0.02, -0.006, 0.022), (0.03, 0.004, 0.021),
             (0.072, -0.006, 0.011)],
}
# Half width, depth, and how far the right corner is raised.
_MOUTHS = {"smile": (0.074, 0.052, 0), "grin": (0.096, 0.064, 0), "smirk": (0.066, 0.04, 0.016)}


@dataclass(frozen=True)
class Face:
    eyes: str = "round"
    iris: str = "#7A4520"
    brows: str = "soft"
    mouth: str = "smile"


def _on_face(decal, layer):
    return laid_on(decal, face_depth, _LAYER * layer)


def features(face, detail):
    return merge(bound(_eyes(face, detail), "Eyes"), bound(pair(_lash(face, detail)), "Lashes"),
                 bound(_mouth(face, detail), "Mouth"))


def eyebrows(face, detail):
    """In white, for the hair tint."""
    brow = stroke(np.add(_BROWS[face.brows], (BROW_X, BROW_Y, 0)), detail).colored((0.7, 0.7, 0.7))
    return both_sides(bound(_on_face(brow, 2.5), "RightBrow"))


def _eyes(face, detail):
    width, height = _EYES[face.eyes]
    centre, iris_height = _EYE_X - 0.008, min(0.06, height - 0.004)
    white = cloth(oval(_EYE_X, EYE_Y, width, height, 12 * detail), WHITE)
    iris = cloth(oval(centre, EYE_Y, 0.047, iris_height, 12 * detail), face.iris)
    iris = iris.blended(INK, lambda x, y, z: 0.35 + (y - EYE_Y) * 9)
    pupil = cloth(oval(centre, EYE_Y + 0.003, 0.028, iris_height * 0.62, 8 * detail), INK)
    # Both glints sit on the same side, towards the light.
    glints = [cloth(oval(x + 0.017, EYE_Y + 0.024, 0.016, 0.017, 6 * detail), WHITE)
              for x in (-centre, centre)]
    eye = merge(_on_face(white, 1), _on_face(iris, 2), _on_face(pupil, 3))
    return merge(pair(eye), _on_face(merge(glints), 4))


def _lash(face, detail):
    """The upper lid's line, which is all that shows of a closed eye."""
    width, height = _EYES[face.eyes]
    angle = np.radians((-78, -48, -16, 16, 48, 84))
    line = np.c_[_EYE_X + width * np.sin(angle), EYE_Y + height * np.cos(angle) - 0.002,
                 (0.002, 0.007, 0.009, 0.01, 0.01, 0.004)]
    return _on_face(cloth(stroke(line, detail), _LINE), 3.5)


def _mouth(face, detail):
    width, depth, slant = _MOUTHS[face.mouth]
    x = np.sin(np.linspace(-np.pi / 2, np.pi / 2, 6 * detail + 1))
    top = MOUTH_Y + 0.018 * x ** 2 + slant * x
    opening = depth * (1 - x ** 2) ** 0.7

    def band(start, end, color, layer):
        rows = [np.c_[x * width, top - opening * share, 0 * x] for share in (end, start)]
        return _on_face(cloth(shapes.grid(rows), color), layer)

    tongue = oval(0, MOUTH_Y - depth * 0.75, width * 0.38, depth * 0.17, 6 * detail)
    return merge(band(0, 1, "#470C1C", 2), band(0.04, 0.36, WHITE, 3),
                 _on_face(cloth(tongue, "#E2556A"), 3))


# Extras set the stars apart. Hair is left white for the hair colour; the rest is cloth.


def _beard(detail):
    edge = spline([(-92, -6), (-66, -24), (-36, -36), (-20, -50), (0, -54), (20, -50), (36, -36),
                   (66, -24), (92, -6)], detail)
    azimuth, top = edge.T
    rows = [surface(azimuth, top + (-84 - top) * share, swell)
            for share, swell in spline([(1, 0.02), (0.55, 0.05), (0.12, 0.028), (0, -0.008)], detail)]
    return shapes.grid(rows)


def _moustache(detail):
    return pair(strand([(0, 1.246, 0.295, 0.01), (0.048, 1.244, 0.291, 0.026),
                        (0.1, 1.238, 0.272, 0.019), (0.135, 1.255, 0.258, 0)], detail, 4))


def _goatee(detail):
    return blob((0.085, 0.04, 0.045), detail, 6, 3).moved(0, 1.112, 0.175)


def _glasses(detail):
    rim = shapes.torus(0.092, 0.011, 10 * detail, 3 * detail).rotated(x=90, y=17)
    arm = strand([(0.21, 1.35, 0.275, 0.01), (0.3, 1.36, 0.17, 0.01), (0.33, 1.37, 0.02, 0.01)],
                 detail, 3)
    bridge = strand([(-0.04, 1.35, 0.325, 0.01), (0.04, 1.35, 0.325, 0.01)], detail, 3)
    return cloth(merge(pair(merge(rim.moved(_EYE_X, EYE_Y, 0.3), arm)), bridge), "#2B3F7F")


def _freckles(detail):
    dots = [oval(x, y, 0.007, 0.007, 4 * detail) for x, y in ((0.15, 1.24), (0.185, 1.25), (0.18, 1.22))]
    return pair(_on_face(cloth(merge(dots), "#B5653A"), 1))


def _lashes(detail):
    flick = stroke([(0.165, 1.385, 0.011), (0.192, 1.382, 0.008), (0.214, 1.4, 0)], detail)
    return pair(_on_face(cloth(flick, _LINE), 3.5))


def _paint(detail):
    bars = [cloth(stroke([(0.135, y, 0.009), (0.18, y, 0.009), (0.225, y + 0.008, 0.009)], detail), color)
            for y, color in ((1.24, SKY), (1.215, CREAM))]
    return pair(_on_face(merge(bars), 1))


def _plaster(detail):
    strip = stroke([(-0.225, 1.25, 0.017), (-0.185, 1.232, 0.017), (-0.145, 1.214, 0.017)], detail)
    return _on_face(cloth(strip, CREAM), 1)


def _earrings(detail):
    hoop = shapes.torus(0.032, 0.009, 6 * detail, 3 * detail).rotated(x=90, y=25)
    return pair(cloth(hoop, GOLD).moved(0.345, 1.225, 0.03))


def _cheek_star(_detail):
    return _on_face(cloth(patch(shapes.star_outline(0.036, 0.017) + (0.19, 1.225)), CORAL), 1)


EXTRAS = {
    "beard": _beard, "moustache": _moustache, "goatee": _goatee, "glasses": _glasses,
    "freckles": _freckles, "lashes": _lashes, "paint": _paint, "plaster": _plaster,
    "earrings": _earrings, "cheek_star": _cheek_star,
}


def extra(name, detail):
    return bound(EXTRAS[name](detail), "Lashes" if name == "lashes" else "Head")
