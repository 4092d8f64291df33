"""The pitch, its four environments, the stages and the objects of a match. See docs/art/places.md."""
