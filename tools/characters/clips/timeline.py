"""Clips are lists of poses, one for each frame including the last, at 30 frames a second."""

import numpy as np

from ..pose import Pose

_SIZES = [np.size(control) for control in Pose()]


def keyed(*keys):
    """Eases through (frame, pose) keys without overshooting them; overshoot is keyed by hand."""
    frames = np.array([frame for frame, _ in keys])
    values = np.array([np.hstack(pose) for _, pose in keys], float)
    spans = np.diff(frames)[:, None]
    slopes = _monotone_slopes(np.diff(values, axis=0) / spans)
    poses = []
    for index, span in enumerate(spans[:, 0]):
        t = (np.arange(span) / span)[:, None]
        start, end = values[index], values[index + 1]
        poses.extend(start + (end - start) * t * t * (3 - 2 * t)
                     + span * t * (1 - t) * (slopes[index] * (1 - t) - slopes[index + 1] * t))
    return [_to_pose(row) for row in (*poses, values[-1])]


def cycle(frames, pose_at):
    """A loop of `pose_at(angle)`, with the angle running once round the circle, in radians."""
    return [pose_at(2 * np.pi * frame / frames) for frame in range(frames + 1)]


def blinking(poses, *frames):
    poses = list(poses)
    for frame in frames:
        for offset, openness in enumerate((0.5, 0, 0, 0.6)):
            poses[frame + offset] = poses[frame + offset].but(eyes=openness)
    return poses


def every_frame(poses, start=0):
    """Poses as keys, so that `keyed` can carry on from them."""
    return list(enumerate(poses, start))


def _monotone_slopes(secants):
    before, after = secants[:-1], secants[1:]
    same_way = before * after > 0
    inner = np.where(same_way, 2 * before * after / np.where(same_way, before + after, 1), 0)
    return np.pad(inner, ((1, 1), (0, 0)))


def _to_pose(row):
    controls = np.split(row, np.cumsum(_SIZES)[:-1])
    return Pose(*(tuple(control) if len(control) > 1 else control[0] for control in controls))
