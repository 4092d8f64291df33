"""Unit vectors and rotations. Quaternions are (x, y, z, w); yaw 90 turns +z to +x."""

import numpy as np


def normalized(vectors):
    vectors = np.asarray(vectors, float)
    return vectors / np.maximum(np.linalg.norm(vectors, axis=-1, keepdims=True), 1e-12)


def axis_angle(axis, degrees):
    half = np.radians(degrees) / 2
    return np.append(normalized(axis) * np.sin(half), np.cos(half))


def multiply(outer, inner):
    """The rotation that applies `inner` first."""
    ax, ay, az, aw = outer
    bx, by, bz, bw = inner
    return np.array([aw * bx + ax * bw + ay * bz - az * by,
                     aw * by - ax * bz + ay * bw + az * bx,
                     aw * bz + ax * by - ay * bx + az * bw,
                     aw * bw - ax * bx - ay * by - az * bz])


def inverse(quaternion):
    return np.asarray(quaternion) * (-1, -1, -1, 1)


def euler(x=0.0, y=0.0, z=0.0):
    """Rolls about z, then pitches about x (positive tips +y towards +z), then yaws about y."""
    pitched = multiply(axis_angle((1, 0, 0), x), axis_angle((0, 0, 1), z))
    return multiply(axis_angle((0, 1, 0), y), pitched)


def between(source, target):
    """The shortest turn from one direction to another."""
    source, target = normalized(source), normalized(target)
    cosine = source @ target
    if cosine < -1 + 1e-9:
        return axis_angle(perpendicular(source), 180)
    return normalized(np.append(np.cross(source, target), 1 + cosine))


def perpendicular(direction):
    """Some unit vector at right angles to `direction`: +x for an upright one."""
    helper = (0, 0, 1) if abs(normalized(direction)[2]) < 0.9 else (0, -1, 0)
    return normalized(np.cross(direction, helper))


def to_matrix(quaternion):
    x, y, z, w = quaternion
    return np.array([[1 - 2 * (y * y + z * z), 2 * (x * y - z * w), 2 * (x * z + y * w)],
                     [2 * (x * y + z * w), 1 - 2 * (x * x + z * z), 2 * (y * z - x * w)],
                     [2 * (x * z - y * w), 2 * (y * z + x * w), 1 - 2 * (x * x + y * y)]])
