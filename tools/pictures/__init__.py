"""The pictures that share motifs or differ only by data; see docs/art/pictures.md."""
