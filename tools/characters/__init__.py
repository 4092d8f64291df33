"""The characters: skeleton, body, wardrobe, cast and clips. See docs/art/characters.md."""
