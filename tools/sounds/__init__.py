"""A small synthesiser, and the game's music and effects written for it."""
