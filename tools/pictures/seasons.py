"""The season's pictures, which the game looks up by language. They hold no words, so all languages share a drawing."""

from . import cards, divisions
from .svg import document, place, rect

LANGUAGES = ("EN", "ES", "FR", "CA")
STEP_WIDTH = 112
STEP_RISE = 78


def _ladder():
    size = STEP_WIDTH * len(divisions.METALS)
    drawing = []
    for index, (name, metal) in enumerate(divisions.METALS.items()):
        left, height = index * STEP_WIDTH, 70 + index * STEP_RISE
        drawing.append(rect(left + 4, size - height, STEP_WIDTH - 8, height, "#2B3F7F", 18))
        drawing.append(rect(left + 4, size - height, STEP_WIDTH - 8, 22, metal, 11))
        drawing.append(place(divisions.badge(name), left + STEP_WIDTH / 2, size - height - 52, 0.5))
    return document(size, size, drawing)


def pictures():
    drawn = dict(cards.pictures())
    shown = {"seasonBanner": drawn["banners/season"], "seasonHelp1st": drawn["modes/online"], "seasonHelp2nd": _ladder()}
    for language in LANGUAGES:
        for name, picture in shown.items():
            yield f"LocalizedImages/{language}/{name}_{language}", picture
