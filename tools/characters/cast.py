"""Characters whose look is fixed: the stars, the goalkeeper and the coach."""

from dataclasses import dataclass, replace

import numpy as np

from modelkit import merge, rgb

from .body import body, hand
from .catalogue import COLORS, DEFAULTS, DESIGNS, Headwear, club_shirt, part
from .face import Face, extra, eyebrows
from .legwear import Boots, Shorts
from .palette import CORAL, CREAM, GOLD, LIME, SKY
from .sculpt import cloth
from .shirts import Shirt
from .skeleton import both_sides, on_right_arm

SIDE_COLORS = {"sky": SKY, "coral": CORAL}
_SIDE_SHORTS = {"sky": "#1E8FE8", "coral": "#DE3548"}
_KIT_HATS = ("cap", "beanie", "headband")


@dataclass(frozen=True)
class Look:
    skin: str = "tan"
    hair: str = "brown"
    face: Face = Face()
    extras: tuple = ()
    head: Headwear = DEFAULTS["Head"]
    shirt: Shirt = DEFAULTS["UpperBody"]
    shorts: Shorts = DEFAULTS["LowerBody"]
    boots: Boots = DEFAULTS["Shoes"]
    gloves: str = ""  # their colour, if any


def tinted(mesh, color_key):
    """With a skin or hair colour baked in, as the renderer would apply it."""
    share = mesh.colors[:, 3:]
    tint = np.append(rgb(COLORS[color_key]), 1)
    return replace(mesh, colors=mesh.colors * (1 - share + share * tint))


def figure(look, detail):
    """The whole character as one skinned mesh."""
    hair = merge(part(look.head, detail), eyebrows(look.face, detail),
                 [extra(name, detail) for name in look.extras])
    gloves = both_sides(on_right_arm(cloth(hand(detail, 1.55), look.gloves))) if look.gloves else []
    return merge(tinted(body(look.face, detail), look.skin), tinted(hair, look.hair), gloves,
                 [part(design, detail) for design in (look.shirt, look.shorts, look.boots)])


def star_in_club_kit(star):
    shirt = club_shirt(star["club"])
    return _star(star, shirt, Shorts(shirt.secondary, shirt.primary), shirt.primary)


def star_in_side_kit(star, side):
    """The match camera sees more hat than shirt, so a cloth hat takes the side's colour too."""
    color = SIDE_COLORS[side]
    shirt = Shirt(color, pattern="band", number=star["number"])
    look = _star(star, shirt, Shorts(_SIDE_SHORTS[side], CREAM), color)
    return replace(look, head=Headwear(look.head.style, color)) if look.head.style in _KIT_HATS else look


def _star(star, shirt, shorts, socks):
    return Look(star["skin"], star["hair"], Face(**star["face"]), tuple(star["extras"]),
                Headwear(**star["head"]), shirt, shorts,
                replace(DESIGNS[star["boots"]], socks=socks, sock_tops=CREAM))


GOALKEEPER = Look(
    skin="bronze", hair="black", face=Face("keen", brows="bold", mouth="grin"),
    head=Headwear("cap", "#7A4FE0"), gloves=CREAM,
    shirt=Shirt(GOLD, "#7A4FE0", "#7A4FE0", "chevron", long_sleeves=True, number=1),
    shorts=Shorts("#2A2D48", GOLD, "side"), boots=Boots("#7A4FE0", socks=GOLD))

COACH = Look(
    skin="peach", hair="silver", face=Face("round", "#2F9BE8", "bold", "grin"),
    extras=("moustache",), head=Headwear("cap", CORAL),
    shirt=Shirt("#2F55C8", LIME, CREAM, "tracksuit", long_sleeves=True),
    shorts=Shorts("#2F55C8", LIME, "side", long=True), boots=Boots(CREAM, CORAL, pattern="stripe"))
