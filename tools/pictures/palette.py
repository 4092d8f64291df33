"""The game's colours, and the tones that shade them."""

INK = "#101A38"
PANEL = "#1C2B5A"
RAISED = "#2B3F7F"
CREAM = "#FFF8E7"
MUTED = "#A9B8E8"
LIME = "#A8E92F"
GOLD = "#FFC531"
CORAL = "#FF5A5F"
SKY = "#35C3FF"
VIOLET = "#9B6BFF"
WHITE = "#FFFFFF"
AMBER = "#DB8412"
HONEY = "#F59A14"
LEMON = "#FFDE59"
BUTTER = "#FFEC9E"
ORANGE = "#FF8A2B"
PINK = "#FF7FB5"
RED = "#E0303C"
JADE = "#1FBF8F"
GRASS = "#52B843"
WOOD = "#B5682F"
SILVER = "#C3CEE6"


def mix(first, second, share):
    """`share` runs from 0 (all `first`) to 1 (all `second`)."""
    channels = zip(bytes.fromhex(first[1:]), bytes.fromhex(second[1:]))
    return "#" + "".join(f"{round(a + (b - a) * share):02X}" for a, b in channels)


def light(colour, share=0.35):
    return mix(colour, WHITE, share)


def dark(colour, share=0.3):
    if colour in (GOLD, HONEY, LEMON):  # A blue shadow would turn these olive.
        return mix(colour, "#A84A00", min(1, share * 1.5))
    return mix(colour, "#1A1040", share)
