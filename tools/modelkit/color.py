"""Colours as sRGB triples in 0..1."""

import numpy as np


def rgb(color):
    """The triple of a "#RRGGBB" text; a triple passes through."""
    if isinstance(color, str):
        return np.array(list(bytes.fromhex(color.lstrip("#"))[:3])) / 255
    return np.asarray(color, float)[..., :3]


def mix(first, second, amount):
    return rgb(first) * (1 - amount) + rgb(second) * amount


def shade(color, factor):
    """Darker below 1, brighter above."""
    return np.clip(rgb(color) * factor, 0, 1)
