"""Pictures are (height, width, 4) float arrays with premultiplied alpha."""

import struct
import zlib
from pathlib import Path

import numpy as np

from .color import rgb


def over(top, bottom):
    return top + bottom * (1 - top[..., 3:])


def outlined(picture, color, radius):
    """With a border of `radius` whole pixels round everything drawn."""
    height, width = picture.shape[:2]
    padded = np.pad(picture[..., 3], radius)
    cover = np.zeros((height, width), np.float32)
    for row, column in np.ndindex(2 * radius + 1, 2 * radius + 1):
        strength = min(radius + 1 - np.hypot(row - radius, column - radius), 1)
        if strength > 0:
            np.maximum(cover, padded[row:row + height, column:column + width] * strength, out=cover)
    return over(picture, cover[..., None] * np.float32([*rgb(color), 1]))


def contact_sheet(pictures, columns, background="#2B3F7F"):
    """Pictures of one size, side by side in rows."""
    cells = list(pictures)
    cells += [np.zeros_like(cells[0])] * (-len(cells) % columns)
    rows = [np.hstack(cells[start:start + columns]) for start in range(0, len(cells), columns)]
    return over(np.vstack(rows), np.float32([*rgb(background), 1]))


def write_png(path, picture):
    height, width = picture.shape[:2]
    alpha = picture[..., 3:]
    straight = np.dstack([picture[..., :3] / np.maximum(alpha, 1e-6), alpha])
    rows = (np.clip(straight, 0, 1) * 255 + 0.5).astype(np.uint8).reshape(height, -1)
    up_filter = np.full((height, 1), 2, np.uint8)
    filtered = np.hstack([up_filter, np.diff(rows, axis=0, prepend=np.zeros_like(rows[:1]))])
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)  # 8-bit RGBA
    Path(path).parent.mkdir(parents=True, exist_ok=True)
    Path(path).write_bytes(b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", header)
                           + _chunk(b"IDAT", zlib.compress(filtered.tobytes(), 3))
                           + _chunk(b"IEND", b""))


def _chunk(kind, payload):
    return struct.pack(f">I4s{len(payload)}sI", len(payload), kind, payload,
                       zlib.crc32(kind + payload))
