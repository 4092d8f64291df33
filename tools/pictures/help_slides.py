"""One wordless slide for each control: what happens on the pitch, and the button that does it."""

from .figures import footballer, rival
from .motifs import BOLT, SHIELD, ball, glow, sparkle, star
from .palette import CORAL, CREAM, GOLD, GRASS, INK, LIME, SKY, VIOLET, WHITE, dark, light
from .svg import circle, document, ellipse, line, linear, path, place, rect, ring, rounded

WIDTH, HEIGHT = 960, 600
GROUND = 400  # Where the players stand.
FIGURE_SCALE = 1.35


def _pitch():
    stripes = [
        rect(x, 130, 120, HEIGHT - 130, light(GRASS, 0.1)) for x in range(60, WIDTH - 120, 240)
    ]
    return [
        rect(0, 0, WIDTH, HEIGHT, GRASS, 28),
        stripes,
        path("M0,100V28Q0,0 28,0H932Q960,0 960,28V100Z", "#F0BC74"),
        rect(0, 80, 480, 52, dark(SKY, 0.1)),
        rect(480, 80, 480, 52, dark(CORAL, 0.1)),
        rect(0, 74, WIDTH, 9, CREAM),
        rect(0, 132, WIDTH, 12, INK, opacity=0.15),
    ]


def _player(pose, x, y=GROUND, marked=True, **looks):
    marker = ellipse(0, 0, 58, 16, "none", stroke=LIME if marked else SKY, stroke_width=6)
    return place([marker, footballer(pose, SKY, **looks)], x, y, FIGURE_SCALE)


def _ball(x, y):
    return place(ball(), x, y, 0.62, 15)


def _arrow(curve, tip, angle):
    return [
        line(curve, CREAM, 10, stroke_dasharray="4 22"),
        place(rounded("M-12,-18 16,0 -12,18Z", CREAM), *tip, angle=angle),
    ]


def _speed_lines(x, colour):
    return [
        rect(x - length, y, length, 16, linear(x - length, 0, x, 0, (colour, 0), (colour, 1)), 8)
        for y, length in ((230, 200), (280, 280), (330, 220))
    ]


def _button(colour, sign):
    return place(
        [
            circle(0, 0, 92, INK, opacity=0.35),
            ring(0, 0, 88, CREAM, 8),
            circle(0, 6, 72, dark(colour)),
            circle(0, -2, 72, colour),
            sign,
        ],
        844,
        488,
    )


def _move():
    stick = [
        circle(0, 0, 92, INK, opacity=0.35),
        ring(0, 0, 90, CREAM, 6),
        circle(42, 5, 44, "#A9B8E8"),
        circle(42, 0, 44, CREAM),
    ]
    return [
        _player("run", 430),
        _ball(530, 376),
        _arrow("M600,376Q700,376 780,310", (796, 296), -42),
        place(stick, 124, 486),
    ]


def _shoot():
    net = "".join(f"M{x},{170 + (x - 790) // 4}v190" for x in range(790, 920, 26))
    net += "".join(f"M790,{y}l130,32" for y in range(170, 370, 38))
    return [
        line(net, WHITE, 2.5, opacity=0.7),
        line("M790,360V170L920,202V392", WHITE, 13),
        _player("kick", 220),
        path("M330,330 650,232 666,290Z", linear(330, 0, 660, 0, (GOLD, 0.1), (GOLD, 1))),
        glow(664, 260, 76, GOLD, 0.9),
        _ball(664, 260),
        _button(CORAL, place(ball(), 0, -2, 0.9)),
    ]


def _pass():
    return [
        _player("kick", 180, 450),
        _arrow("M290,390Q430,330 560,366", (584, 372), 14),
        _ball(410, 354),
        _player("cheer", 680, 390, marked=False, skin="#8A5434", hair="#23202E"),
        _button(SKY, line("M-34,-2H34M6,-30 34,-2 6,26", CREAM, 16)),
    ]


def _dash():
    return [
        _speed_lines(330, WHITE),
        _player("run", 390),
        place(rival("cheer"), 600, GROUND, FIGURE_SCALE, 16),
        sparkle(496, 290, 56, GOLD),
        [place(star(), x, y, 0.3) for x, y in ((610, 112), (680, 104), (736, 146))],
        _ball(490, 430),
        _button(CORAL, line("M-28,-30 0,-2 -28,26M8,-30 36,-2 8,26", CREAM, 15)),
    ]


def _boost():
    return [
        place(rival("run"), 150, 340, (-1.1, 1.1)),
        _speed_lines(500, GOLD),
        glow(560, 290, 170, GOLD, 0.6),
        _player("run", 560),
        _ball(664, 376),
        _button(GOLD, place(rounded(BOLT, INK), 0, -2)),
    ]


def _power_up():
    return [
        circle(376, 276, 168, light(VIOLET, 0.2), opacity=0.75),
        _player("run", 360),
        _ball(456, 378),
        ring(376, 276, 168, light(VIOLET, 0.5), 7),
        place(rival("run"), 630, 390, FIGURE_SCALE, 14),
        sparkle(544, 270, 44),
        _button(VIOLET, place(path(SHIELD, CREAM), 0, -2)),
    ]


def pictures():
    slides = {
        "move": _move,
        "shoot": _shoot,
        "pass": _pass,
        "dash": _dash,
        "boost": _boost,
        "power_up": _power_up,
    }
    for name, slide in slides.items():
        yield f"help/{name}", document(WIDTH, HEIGHT, [_pitch(), slide()])
