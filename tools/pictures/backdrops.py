"""Full-screen backdrops. Scale one to cover the screen: nothing near an edge matters."""

from . import scenery
from .emblems import emblem
from .motifs import glow, rays
from .palette import CREAM, GOLD, INK, PANEL, SKY, VIOLET, WHITE, mix
from .svg import document, line, mirrored, path, place, rect, ring, rounded, vertical

WIDTH, HEIGHT = scenery.WIDTH, scenery.HEIGHT
CANVAS_SCALE = 2
FLOOR = 410
# Covering a 21:9 screen, a backdrop loses its top to here under the title bar, with the back button, the title and the
# currencies: keep what catches the eye below it.
TITLE_BAR = 122


def _veil(top, bottom):
    """Dims a scene so that panels and text stand out against it."""
    return rect(0, 0, WIDTH, HEIGHT, vertical(0, HEIGHT, (INK, top), (INK, bottom)))


def _room(tint, decoration):
    wall = mix(PANEL, tint, 0.32)
    boards = "".join(f"M{480 + 70 * i},{FLOOR}L{480 + 150 * i},{HEIGHT}" for i in range(-7, 8))
    return [
        rect(0, 0, WIDTH, HEIGHT, vertical(0, FLOOR, mix(INK, tint, 0.12), wall)),
        glow(480, 300, 460, tint, 0.36),
        decoration,
        rect(0, FLOOR, WIDTH, HEIGHT - FLOOR, vertical(FLOOR, HEIGHT, mix(INK, tint, 0.3), INK)),
        line(boards, tint, 1.5, opacity=0.14),
        rect(0, FLOOR, WIDTH, 3, tint, opacity=0.35),
        place(glow(0, 0, 100, tint, 0.4), 480, 460, (4, 0.5)),
    ]


def _wallpaper(motif):
    return [
        place(motif, 40 + 126 * column + 63 * (row % 2), 44 + 104 * row, 0.46, -14)
        for row in range(4)
        for column in range(8)
    ]


def _shop():
    awning = [
        path(f"M{x},0h80v44a40,26 0 0 1 -80,0Z", mix(PANEL, VIOLET, 0.5 if x % 160 else 0.22))
        for x in range(0, WIDTH, 80)
    ]
    gem = rounded("M-24,-32H24L42,-8 0,40 -42,-8Z", mix(PANEL, VIOLET, 0.36))
    return _room(VIOLET, [_wallpaper(gem), place(rays(480, WHITE, 0.12), 480, 330), awning])


def _locker_room():
    tone = mix(PANEL, SKY, 0.26)
    jersey = "M-15,-38Q0,-24 15,-38L32,-32 48,-8 32,2 26,-6V40H-26V-6L-32,2 -48,-8 -32,-32Z"
    locker = [
        rect(-54, 110, 108, 290, tone, 10),
        rect(-46, 160, 92, 190, INK, 8, opacity=0.45),
        line("M-26,128H26M-26,142H26", INK, 4, opacity=0.3),
        line("M0,162V194", tone, 4),
        place(rounded(jersey, mix(PANEL, SKY, 0.4), 6), 0, 228, 0.8),
    ]
    beam = path("M190,0H230L330,410H60Z", vertical(0, FLOOR, (WHITE, 0.13), (WHITE, 0)))
    return _room(
        "#2A8CE0",
        [
            [place(locker, x) for x in range(60, WIDTH, 120)],
            rect(0, 366, WIDTH, 16, mix(tone, SKY, 0.2)),
            _veil(0.35, 0.25),
            place(mirrored(beam), 480),
        ],
    )


def _mailroom():
    """A wall of pigeonholes, some with a letter or a parcel waiting, but none in the top row, under the title bar."""
    tint = "#E0913A"
    frame = mix(PANEL, tint, 0.34)
    envelope = [
        rect(-24, -16, 48, 32, CREAM, 4),
        line("M-22,-14L0,3 22,-14", mix(CREAM, INK, 0.25), 3),
    ]
    parcel = [rect(-22, -18, 44, 36, mix(tint, INK, 0.1), 4), rect(-4, -18, 8, 36, GOLD, 1)]
    contents = {(1, 0): parcel, (1, 2): envelope, (1, 4): envelope, (1, 7): envelope, (2, 1): envelope,
                (2, 3): parcel, (2, 5): envelope, (2, 6): parcel}
    holes, letters = [], []
    for row in range(3):
        for column in range(8):
            x, y = 62 + 120 * column, 80 + 96 * row
            holes.append(rect(x - 52, y - 40, 104, 80, mix(INK, tint, 0.14), 8))
            holes.append(rect(x - 52, y - 40, 104, 10, INK, 8, opacity=0.35))
            if (row, column) in contents:
                assert y > TITLE_BAR, "a letter under the title bar"
                letters.append(place(contents[(row, column)], x + 6 * (column % 3 - 1), y + 16, 0.9, 6 * (row - 1)))
    shelf = [rect(0, 24, WIDTH, 310, frame), holes, rect(0, 334, WIDTH, 14, mix(frame, WHITE, 0.2))]
    beam = path("M190,0H230L330,410H60Z", vertical(0, FLOOR, (WHITE, 0.14), (WHITE, 0)))
    flight = [place(envelope, 150, 390, 0.7, -18), place(envelope, 820, 372, 0.6, 14)]
    return _room(tint, [shelf, _veil(0.3, 0.15), letters, place(mirrored(beam), 480), flight])


def _tactics_board():
    chalk = mix(PANEL, "#2FD6B0", 0.42)
    half = [
        line("M0,50H430V380H0ZM430,130H330V300H430", chalk, 3),
        ring(200, 130, 13, chalk, 4),
        ring(130, 310, 13, chalk, 4),
        line("M260,250l20,20m0,-20l-20,20", chalk, 4),
        line("M146,298Q230,270 240,190m-12,10 12,-12 10,14", chalk, 3),
    ]
    return _room("#16A394", place([mirrored(half), ring(0, 215, 64, chalk, 3)], 480))


def _plain():
    tint = "#3F6BF0"
    return _room(tint, _wallpaper(emblem("star", mix(PANEL, tint, 0.36), PANEL)))


def pictures():
    scenes = {
        "title": scenery.stadium(),
        "menu": _plain(),
        "store": _shop(),
        "club": _locker_room(),
        "missions": _tactics_board(),
        "inbox": _mailroom(),
        "modes": [scenery.stadium(), _veil(0.35, 0.72)],
        "online": [scenery.stadium("#C23FA8"), _veil(0.3, 0.75)],
        "reward": _room(VIOLET, place(rays(560, WHITE, 0.24, 16), 480, 280)),
    }
    for name, scene in scenes.items():
        drawing = place(scene, scale=CANVAS_SCALE)
        yield f"backdrops/{name}", document(WIDTH * CANVAS_SCALE, HEIGHT * CANVAS_SCALE, drawing)
