"""The clubs' emblems, about 90 units across, drawn in `ink` with details in `paper`."""

from .motifs import BOLT
from .svg import circle, ellipse, line, mirrored, path, place, rect, ring, rounded, star_outline


def _around(drawing, count):
    return [place(drawing, angle=i * 360 / count) for i in range(count)]


def emblem(name, ink, paper):
    return {
        "anchor": [
            ring(0, -33, 8, ink, 7),
            line("M0,-24V38M-17,-12H17", ink, 9),
            mirrored([line("M0,39Q28,38 33,14", ink, 9), rounded("M35,2 43,20 23,16Z", ink, 3)]),
        ],
        "bee": [
            mirrored(place(ellipse(0, 0, 20, 11, ink), 27, -10, angle=-25)),
            ellipse(0, 12, 22, 30, ink, stroke=paper, stroke_width=4),
            circle(0, -24, 13, ink),
            line("M-21,5H21M-20,22H20", paper, 7),
            mirrored(line("M5,-33 13,-44", ink, 4)),
        ],
        "blossom": [
            _around(path("M0,0C-30,-18 -20,-44 -7,-45L0,-38 7,-45C20,-44 30,-18 0,0Z", ink), 5),
            circle(0, 0, 10, paper),
            _around(line("M0,0V-21", paper, 4), 5),
        ],
        "bolt": rounded(BOLT, ink, 6),
        "bull": [
            mirrored(rounded("M14,-14Q40,-14 38,-40Q54,-4 18,0Z", ink, 3)),
            rounded("M-20,-15H20L22,8 13,36H-13L-22,8Z", ink),
            mirrored([line("M15,0 7,5", paper, 5), circle(6, 29, 3, paper)]),
        ],
        "cactus": [
            line("M0,-34V36", ink, 19),
            line("M-27,-16V-2Q-27,12 -6,12M27,-24V-10Q27,2 6,2", ink, 13),
            line("M-20,42H20", ink, 7),
        ],
        "crown": [
            rounded("M-29,16 -38,-22 -17,-4 0,-34 17,-4 38,-22 29,16Z", ink, 6),
            rect(-32, 24, 64, 10, ink, 4),
            circle(0, 3, 6, paper),
        ],
        "flame": [
            path(
                "M2,-48C8,-24 34,-14 34,12C34,54 -34,54 -34,12Q-34,-6 -21,-20Q-19,-8 -13,-6"
                "Q-16,-32 2,-48Z",
                ink,
            ),
            path("M0,4C26,26 10,38 0,38C-10,38 -22,26 0,4Z", paper),
        ],
        "fox": [
            rounded("M0,40 -41,6 -33,-10 -34,-38 -12,-20H12L34,-38 33,-10 41,6Z", ink, 5),
            mirrored([line("M23,1 11,8", paper, 6), path("M28,-26V-12L19,-18Z", paper)]),
            circle(0, 28, 5, paper),
        ],
        "horseshoe": mirrored(
            [
                line("M30,-33H19C36,-2 32,33 0,33", ink, 16),
                [circle(x, y, 3, paper) for x, y in ((24, -17), (27, 4), (17, 25))],
            ]
        ),
        "lantern": [
            line("M0,-45V45", ink, 6),
            rect(-15, -37, 30, 70, ink, 4),
            ellipse(0, -2, 38, 28, ink),
            mirrored(line("M9,-24Q28,-2 9,20", paper, 4)),
            line("M0,-24V20", paper, 4),
        ],
        "moon": [
            path("M6,-41A41,41 0 1 0 39,16A34,34 0 0 1 6,-41Z", ink),
            place(rounded(star_outline(13, 6), ink, 3), 23, -14),
        ],
        "mountain": [
            rounded("M-42,26 -10,-36 10,0 21,-14 42,26Z", ink, 6),
            line("M-25,-3 -16,4 -9,-5 -1,4 8,-1 20,24", paper, 4),
        ],
        "owl": [
            rounded("M-32,-38 -14,-28H14L32,-38V8Q30,36 0,42Q-30,36 -32,8Z", ink, 5),
            mirrored([circle(15, -6, 13, paper), circle(14, -6, 6, ink)]),
            path("M-7,10H7L0,25Z", paper),
        ],
        "pine": [
            rounded("M0,-42 20,-16H11L29,6H18L35,28H-35L-18,6H-29L-11,-16H-20Z", ink, 5),
            rect(-7, 26, 14, 19, ink, 3),
        ],
        "snowflake": _around(line("M0,0V-41M-12,-35 0,-23 12,-35", ink, 7), 6),
        "star": rounded(star_outline(41, 19), ink, 7),
        "sun": [circle(0, 0, 21, ink), _around(rounded("M-6,-29 0,-44 6,-29Z", ink, 4), 10)],
        "tower": [
            rounded(
                "M-28,-38H-18V-27H-5V-38H5V-27H18V-38H28V-14L20,-8 25,38H-25L-20,-8 -28,-14Z",
                ink,
                4,
            ),
            path("M-9,41V20A9,9 0 0 1 9,20V41Z", paper),
            rect(-4, -12, 8, 13, paper, 4),
        ],
        "wave": [
            path("M-42,16C-26,10 -26,-38 10,-36Q32,-34 36,-14C14,-26 0,8 42,16Z", ink),
            line("M-36,30Q-24,22 -12,30T12,30T36,30", ink, 8),
        ],
    }[name]
