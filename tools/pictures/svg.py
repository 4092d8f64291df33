"""Builds SVG documents out of the few features that the game's rasteriser understands.

A drawing is a Node or any nesting of lists of them, painted in order. Lengths are canvas units,
angles are degrees clockwise, and keyword arguments become attributes (`fill_rule`: `fill-rule`).
"""

import math
from dataclasses import dataclass, field


@dataclass
class Node:
    tag: str
    attributes: dict
    children: list = field(default_factory=list)


def rect(x, y, width, height, fill, radius=0, **style):
    box = dict(x=x, y=y, width=width, height=height, rx=radius or None)
    return Node("rect", dict(box, fill=fill, **style))


def circle(x, y, radius, fill, **style):
    return Node("circle", dict(cx=x, cy=y, r=radius, fill=fill, **style))


def ellipse(x, y, radius_x, radius_y, fill, **style):
    return Node("ellipse", dict(cx=x, cy=y, rx=radius_x, ry=radius_y, fill=fill, **style))


def ring(x, y, radius, colour, width, **style):
    return circle(x, y, radius, "none", stroke=colour, stroke_width=width, **style)


def path(data, fill, **style):
    return Node("path", dict(d=data, fill=fill, **style))


def line(data, colour, width, **style):
    pen = dict(stroke=colour, stroke_width=width, stroke_linecap="round", stroke_linejoin="round")
    return path(data, "none", **pen, **style)


def rounded(data, fill, width=8):
    """A filled outline, grown by half of `width` so that its corners are round."""
    return path(data, fill, stroke=fill, stroke_width=width, stroke_linejoin="round")


def place(drawing, x=0, y=0, scale=1, angle=0):
    """Puts a drawing's origin at (x, y); `scale` is a number or an (x, y) pair."""
    factors = scale if isinstance(scale, tuple) else (scale,)
    steps = [f"translate({x:.5g} {y:.5g})"] if x or y else []
    steps += [f"rotate({angle:.4g})"] if angle else []
    steps += [f"scale({' '.join(f'{f:.3g}' for f in factors)})"] if scale != 1 else []
    return Node("g", dict(transform=" ".join(steps) or None), [drawing])


def mirrored(drawing):
    """The drawing and its reflection about x = 0."""
    return [drawing, place(drawing, scale=(-1, 1))]


def polar(radius, angle):
    """The point `angle` degrees clockwise from straight up."""
    return radius * math.sin(math.radians(angle)), -radius * math.cos(math.radians(angle))


def polygon(points):
    return "M" + " ".join(f"{round(x, 1) + 0:g},{round(y, 1) + 0:g}" for x, y in points) + "Z"


def star_outline(outer, inner, tips=5):
    return polygon(polar(inner if i % 2 else outer, i * 180 / tips) for i in range(2 * tips))


def linear(x1, y1, x2, y2, *stops):
    """A paint whose stops are evenly spaced colours or (colour, opacity) pairs."""
    return _gradient("linearGradient", dict(x1=x1, y1=y1, x2=x2, y2=y2), stops)


def vertical(top, bottom, *stops):
    return linear(0, top, 0, bottom, *stops)


def radial(x, y, radius, *stops):
    return _gradient("radialGradient", dict(cx=x, cy=y, r=radius), stops)


def document(width, height, drawing, **root):
    gradients = []
    body = [text for node in _flatten(drawing) for text in _lines(node, gradients)]
    named = [
        Node(g.tag, dict(id=f"paint{i}", **g.attributes), g.children)
        for i, g in enumerate(gradients)
    ]
    definitions = _lines(Node("defs", {}, named), []) if named else []
    head = dict(
        xmlns="http://www.w3.org/2000/svg",
        width=width,
        height=height,
        viewBox=f"0 0 {width} {height}",
        **root,
    )
    content = "".join(f"  {text}\n" for text in definitions + body)
    return f"<svg{_attributes(head, [])}>\n{content}</svg>\n"


def centred(size, drawing, scale=1):
    """A square document with the drawing's origin in its middle."""
    return document(size, size, place(drawing, size / 2, size / 2, scale))


def _gradient(tag, geometry, stops):
    nodes = []
    for index, stop in enumerate(stops):
        colour, opacity = stop if isinstance(stop, tuple) else (stop, None)
        offset = index / (len(stops) - 1)
        nodes.append(Node("stop", dict(offset=offset, stop_color=colour, stop_opacity=opacity)))
    return Node(tag, dict(gradientUnits="userSpaceOnUse", **geometry), nodes)


def _flatten(drawing):
    if isinstance(drawing, Node):
        return [drawing]
    return [node for part in drawing for node in _flatten(part)]


def _value(value, gradients):
    if isinstance(value, Node):
        if value not in gradients:
            gradients.append(value)
        return f"url(#paint{gradients.index(value)})"
    return f"{round(value, 2):g}" if isinstance(value, float) else value


def _attributes(attributes, gradients):
    return "".join(
        f' {name.replace("_", "-")}="{_value(value, gradients)}"'
        for name, value in attributes.items()
        if value is not None
    )


def _lines(node, gradients):
    opening = f"<{node.tag}{_attributes(node.attributes, gradients)}"
    inner = [f"  {text}" for child in _flatten(node.children) for text in _lines(child, gradients)]
    return [opening + ">", *inner, f"</{node.tag}>"] if inner else [opening + "/>"]
