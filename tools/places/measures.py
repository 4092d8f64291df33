"""What all the places agree on. They are built round the centre spot, with the ground at y = 0."""

from modelkit import Camera
from modelkit.rotation import normalized

CENTRE_SPOT = (4, 0.5, 0)  # in the match's world
HALF_LENGTH, HALF_WIDTH = 11, 6.6  # to the faces of the walls
BOARD_THICKNESS = 0.3
OUTER_X, OUTER_Z = HALF_LENGTH + BOARD_THICKNESS, HALF_WIDTH + BOARD_THICKNESS
GOAL_HALF_WIDTH, GOAL_HEIGHT, GOAL_DEPTH = 2, 1.8, 1.7

TO_SUN = normalized((-0.55, 0.68, -0.48))

MATCH_CAMERA = Camera((0, 21, -29), (0, 0, 1.5), 24)
RESULT_CAMERA = Camera((0, 1.7, -7), (0, 1.35, 0), 34)
MENU_CAMERA = Camera((0, 1.6, -7), (0, 0.9, 0), 30)

INK, CREAM, LIME, GOLD = "#101A38", "#FFF8E7", "#A8E92F", "#FFC531"
CORAL, SKY, VIOLET, NAVY = "#FF5A5F", "#35C3FF", "#9B6BFF", "#2B3F7F"
