"""Hair styles, in greys for the hair tint. Each takes the level of detail and an accent colour."""

import numpy as np

from modelkit import merge, shapes

from .head import HALF_WIDTH, surface
from .sculpt import blob, cloth, pair, spline, strand, turned

# A hairline is the elevation of the hair's edge at each of these azimuths, in degrees.
_AZIMUTHS = (-180, -140, -108, -90, -72, -54, -36, -18, 0, 18, 36, 54, 72, 90, 108, 140)
_NEAT = (-50, -44, -18, 6, -10, 27, 35, 36, 36, 36, 35, 27, -10, 6, -18, -36)
_SWEPT = (-52, -46, -20, 6, -14, 22, 46, 33, 28, 25, 23, 17, -14, 6, -20, -38)
_PARTED = (-52, -46, -20, 6, -8, 15, 27, 35, 47, 35, 27, 15, -8, 6, -20, -38)
_BOB = (-50, -50, -48, -46, -40, 16, 25, 26, 26, 26, 25, 16, -40, -46, -48, -50)
_LONG = (-56, -56, -52, -48, -38, 14, 27, 36, 48, 36, 27, 14, -38, -48, -52, -56)
_ROOTS = (0.74, 0.72, 0.76)


def _around(values, detail):
    """A value for each azimuth, carried smoothly round the head to the detail's columns."""
    return spline(np.r_[values, values[0]][:, None], detail)[:-1, 0]


def _sag(degrees):
    """How far a straight edge across this much of the skull dips into it."""
    return 1.3 * HALF_WIDTH * (1 - np.cos(np.radians(degrees) / 2))


def shell(hairline, thickness, detail, top=90, rows=4):
    """Hair from the hairline up to an elevation; `thickness` runs from the edge to the top."""
    azimuth = spline(np.r_[_AZIMUTHS, 180][:, None], detail)[:-1, 0]
    edge = _around(hairline, detail)
    shares = np.linspace(0.05, 1, rows * detail + 1)
    swells = np.interp(shares, np.linspace(0, 1, len(thickness)), thickness)
    clearance = _sag(np.gradient(azimuth)) + _sag((top - edge) / (rows * detail))
    layers = [surface(azimuth, edge + (top - edge) * share,
                      swell + clearance * (1 - share * top / 90))
              for share, swell in zip(shares, swells)]
    return shapes.grid([surface(azimuth, edge, -0.012), *layers], closed=True)


def under_hat(detail):
    """What a hat leaves showing."""
    return shell(_SWEPT, (0.022, 0.014, 0.006), detail, top=56, rows=3)


def ring(elevations, swells, detail):
    """A band round the head, through pairs of elevation and swell, higher at the brow."""
    azimuth = np.linspace(0, 360, 14 * detail, endpoint=False)
    tilt = 9 * np.cos(np.radians(azimuth))
    return shapes.grid([surface(azimuth, elevation + tilt * (elevation < 80), swell)
                        for elevation, swell in spline(np.c_[elevations, swells], detail)], closed=True)


def shaded(hair):
    """Darker towards the nape; cloth keeps its colour."""
    return hair.blended(_ROOTS, lambda x, y, z: (1.68 - y) * 2.2 * hair.colors[:, 3])


def _lock(detail, *stations):
    """A lock through (azimuth, elevation, swell, radius) stations."""
    return strand([(*surface(*station[:3]), station[3]) for station in stations], detail)


def _spike(azimuth, elevation, length, detail, radius=0.085):
    root = surface(azimuth, elevation, -0.01)
    tip = surface(azimuth, elevation, length) + (0, 0.05, -0.03)
    return strand([(*root, radius), (*(root * 0.45 + tip * 0.55), radius * 0.68), (*tip, 0)], detail, 4)


def _tie(color, detail):
    return cloth(turned([(0.045, -0.025), (0.066, 0), (0.045, 0.025)], 6, detail), color)


def _sleek(detail):
    return shell(_PARTED, (0.026, 0.04, 0.035), detail)


def crop(detail, _accent):
    fringe = _lock(detail, (-42, 56, 0, 0.05), (-8, 46, 0.03, 0.075), (26, 36, 0.035, 0.058),
                   (56, 27, 0.06, 0))
    tuft = _lock(detail, (-150, 72, 0.02, 0.05), (-140, 70, 0.1, 0.035), (-120, 62, 0.15, 0))
    return merge(shell(_SWEPT, (0.03, 0.055, 0.055), detail), fringe, tuft)


def buzz(detail, _accent):
    return shell(_NEAT, (0.014, 0.028), detail)


def bob(detail, accent):
    slide = cloth(blob((0.05, 0.018, 0.018), detail, 5, 3), accent).rotated(y=42, z=-25)
    return merge(shell(_BOB, (0.045, 0.07, 0.055, 0.05), detail, rows=5),
                 slide.moved(*surface(42, 34, 0.065)))


def long(detail, _accent):
    fall = strand([(0.2, 1.36, -0.1, 0.13), (0.25, 1.16, -0.11, 0.125), (0.27, 1.03, -0.13, 0.085),
                   (0.33, 0.95, -0.14, 0)], detail, 6)
    back = blob((0.26, 0.24, 0.13), detail, 6, 3).moved(0, 1.17, -0.2)
    return merge(shell(_LONG, (0.04, 0.06, 0.05, 0.045), detail), pair(fall), back)


def ponytail(detail, accent):
    tail = strand([(0, 1.58, -0.2, 0.04), (0.02, 1.71, -0.3, 0.08), (0.09, 1.73, -0.4, 0.11),
                   (0.19, 1.63, -0.45, 0.122), (0.26, 1.47, -0.44, 0.1), (0.31, 1.33, -0.42, 0.06),
                   (0.4, 1.24, -0.42, 0)], detail, 6)
    return merge(_sleek(detail), tail, _tie(accent, detail).scaled(1.25).rotated(x=-42).moved(0, 1.635, -0.245))


def pigtails(detail, accent):
    tail = strand([(0.27, 1.5, -0.08, 0.035), (0.39, 1.54, -0.1, 0.07), (0.48, 1.47, -0.1, 0.088),
                   (0.5, 1.32, -0.09, 0.07),
                   (0.46, 1.17, -0.08, 0)], detail)
    return merge(_sleek(detail),
                 pair(merge(tail, _tie(accent, detail).rotated(z=-72).moved(0.335, 1.52, -0.09))))


def buns(detail, accent):
    bun = merge(blob(0.125, detail, 7, 5).moved(y=0.11), _tie(accent, detail).scaled(1.5, 1, 1.5))
    return merge(_sleek(detail), pair(bun.rotated(z=-38).moved(0.215, 1.615, -0.03)))


def topknot(detail, accent):
    knot = merge(blob((0.11, 0.1, 0.11), detail, 7, 5).moved(y=0.11), _tie(accent, detail).scaled(1.2))
    return merge(shell(_NEAT, (0.018, 0.035), detail), knot.rotated(x=-18).moved(0, 1.69, -0.07))


def spikes(detail, _accent):
    places = [(0, 50, 0.17), (-42, 46, 0.15), (42, 46, 0.15), (-85, 42, 0.14), (85, 42, 0.14),
              (-30, 74, 0.19), (70, 72, 0.19), (-140, 48, 0.15), (140, 48, 0.15), (180, 66, 0.17)]
    return merge(shell(_NEAT, (0.022, 0.04), detail),
                 [_spike(*place, detail, radius=0.1) for place in places])


def quiff(detail, _accent):
    roll = strand([(0, 1.6, -0.16, 0.06), (0, 1.65, 0.04, 0.11), (0.01, 1.665, 0.21, 0.115),
                   (0.02, 1.74, 0.31, 0.07), (0.035, 1.83, 0.28, 0)], detail, 7)
    return merge(shell(_NEAT, (0.02, 0.04), detail), roll.scaled(1.55, 1, 1))


def mohawk(detail, _accent):
    places = [(0, 44, 0.17), (0, 64, 0.22), (0, 86, 0.23), (180, 68, 0.21), (180, 44, 0.18),
              (180, 18, 0.14)]
    crest = merge(_spike(*place, detail, radius=0.115) for place in places)
    return merge(shell(_NEAT, (0.014, 0.026), detail).colored((0.5, 0.48, 0.52)), crest.scaled(0.8, 1, 1))


def flattop(detail, _accent):
    """A high top with soft shoulders, its crown and rim tufted so that it reads as hair and not as a block."""
    block = turned([(0.262, 1.53), (0.276, 1.63), (0.27, 1.72), (0.235, 1.765), (0.14, 1.78), (0, 1.782)], 12,
                   detail)
    tuft = blob(0.062, detail, 4, 2)
    rim = [tuft.moved(0.228 * np.sin(angle), 1.752, 0.228 * np.cos(angle))
           for angle in np.linspace(0, 2 * np.pi, 14, endpoint=False)]
    crown = [tuft.moved(0.12 * np.sin(angle), 1.778, 0.12 * np.cos(angle))
             for angle in np.linspace(0.4, 2 * np.pi + 0.4, 6, endpoint=False)]
    sides = [tuft.scaled(0.9, 1.4, 0.9).moved(0.258 * np.sin(angle), 1.66, 0.258 * np.cos(angle))
             for angle in np.linspace(0.22, 2 * np.pi + 0.22, 14, endpoint=False)]
    top = merge(block, rim, sides, crown, tuft.moved(y=1.785))
    return merge(shell(_NEAT, (0.014, 0.02), detail, top=55, rows=3), top.scaled(1.05, 1, 0.95).moved(z=-0.005))


def afro(detail, _accent):
    places = [(26, 49), (72, 30), (104, 6), (90, 62), (146, 32)]
    puff = blob(0.19, detail, 6, 4)
    return merge(shell(_NEAT, (0.03, 0.16, 0.21), detail, rows=2),
                 pair(merge(puff.moved(*surface(*place, 0.06)) for place in places)))


def curls(detail, _accent):
    places = [(-44, 38), (-15, 43), (15, 43), (44, 38), (-80, 34), (80, 34), (-50, 68), (50, 68),
              (-128, 36), (128, 36), (180, 58)]
    curl = blob(0.115, detail, 6, 3)
    return merge(shell(_NEAT, (0.025, 0.04), detail),
                 [curl.rotated(z=azimuth).moved(*surface(azimuth, elevation, 0.035))
                  for azimuth, elevation in places])


def locks(detail, _accent):
    strands = [_lock(detail, (azimuth, 72, 0.02, 0.05), (azimuth, 36, 0.065, 0.058),
                     (azimuth, end + 12, 0.085, 0.05), (azimuth, end, 0.11, 0))
               for azimuth, end in ((28, 27), (64, -2), (104, -26), (135, -34), (165, -36))]
    return merge(shell(_NEAT, (0.02, 0.035), detail, rows=3), pair(merge(strands)))


def headband(detail, accent):
    band = cloth(ring((17, 19, 31, 33), (0, 0.062, 0.066, 0.01), detail), accent)
    tufts = [_spike(azimuth, 60, 0.14, detail, radius=0.11) for azimuth in (-70, -15, 45, 120, 200)]
    tail = strand([(0.02, 1.44, -0.33, 0.03), (0.1, 1.4, -0.43, 0.04), (0.16, 1.28, -0.47, 0)], detail, 4)
    return merge(shell(_NEAT, (0.02, 0.02, 0.06), detail), band, tufts, pair(cloth(tail, accent)))


def bald(detail, _accent):
    azimuth = np.linspace(64, 296, 8 * detail + 1)
    nape = 6 - 46 * np.clip(np.abs(azimuth - 180) / -25 + 3.4, 0, 1)
    return shapes.grid([surface(azimuth, nape + (34 - nape) * share, swell) for share, swell
                        in spline([(0, -0.01), (0.15, 0.045), (0.75, 0.06), (1, -0.01)], detail)])


STYLES = {style.__name__: style for style in (
    crop, buzz, bob, long, ponytail, pigtails, buns, topknot, spikes, quiff, mohawk, flattop, afro,
    curls, locks, headband, bald)}
