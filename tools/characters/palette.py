"""The colours that the characters share with the UI kit."""

INK = "#101A38"
CREAM = "#FFF8E7"
WHITE = "#FFFFFF"
GOLD = "#FFC531"
CORAL = "#FF5A5F"
SKY = "#35C3FF"
LIME = "#A8E92F"
