"""The music loops, by id. The notation is described in sequencer.py."""

from . import instruments as play
from .sequencer import Backing, Drum, Melody, Song

_FIRST_HALF = range(8)
_SECOND_HALF = range(8, 16)

_ANTHEM = """
    G4 - C5 - E5 - - G5 | - - G5 - F5 E5 D5 - | E5 - - C5 - A4 C5 E5 | F5 - E5 - C5 - - . |
    G4 - C5 - E5 - - G5 | - - G5 - A5 G5 D5 - | F5 - A5 - G5 F5 E5 F5 | D5 - - - . G4 A4 B4 |
    C5 - F5 - A5 - - A5 | B5 - A5 - G5 - D5 - | E5 - G5 - B5 - - G5 | A5 - - - E5 - . E5 |
    F5 - A5 - C6 - A5 - | B5 - G5 - D5 E5 F5 D5 | E5 - G5 - C6 - - - | . G5 G5 . F5 E5 D5 ."""

# A stadium anthem: brass, claps and a bouncing bass.
_OPENING = Song(120, "C G Am F C G F G F G Em Am F G C G", (
    Melody(play.brass, _ANTHEM, 0.6),
    Melody(play.bell, _ANTHEM, 0.14, 0.4, _SECOND_HALF, octave=1),
    Backing(play.keys, ". x . x . x x .", 0.15, -0.4, octave=4),
    Backing(play.pad, "x", 0.12, 0.3, _SECOND_HALF, octave=4),
    Backing(play.bass, "1 - . 1 8 . 1 5", 0.6, octave=2),
    Drum(play.kick, "x.x.x.x.", 0.6),
    Drum(play.clap, "..x...x.|..x...xx", 0.5, -0.1),
    Drum(play.hat, "oxoxoxox", 0.45, 0.4),
    Drum(play.snare, ".|.|.|.|.|.|.|........o.ooxoxx", 0.45),
    Drum(play.cymbal, "x|.|.|.|.|.|.|.", 0.5, -0.3),
))

_STROLL = """
    A4 C5 E5 - - - C5 D5 | E5 - C5 - A4 - - . | Bb4 D5 F5 - - - D5 F5 | E5 - - D5 C5 - - . |
    A4 C5 E5 - - G5 A5 - | G5 - E5 - C5 - - . | D5 - F5 A5 - F5 D5 - | E5 - G5 - - - . . |
    F5 - A5 - - F5 D5 - | E5 - G5 - - E5 C5 - | C5 E5 G5 A5 - G5 E5 - | F5 - - E5 D5 - - . |
    D5 F5 A5 - Bb5 - A5 G5 | - - E5 - C5 - D5 E5 | F5 - - - - - . . | . . G5 E5 - C5 Bb4 G4"""

# For the menus, where it plays for a long time: slow, swung and sparse.
_CHILL = Song(92, "Fmaj7 Am7 Gm7 C7 Fmaj7 Am7 Bbmaj7 C7 Bbmaj7 C7 Am7 Dm7 Gm7 C7 Fmaj7 C7", (
    Melody(play.marimba, _STROLL, 0.55, 0.15),
    Melody(play.flute, _STROLL, 0.17, -0.25, _SECOND_HALF),
    Backing(play.keys, "x - - x - - . .|x - - x - x - .", 0.13, -0.3, octave=4),
    Backing(play.bass, "1 - - 5 . 1 8 5|1 - - . 5 - 3 -", 0.55, octave=2),
    Drum(play.kick, "x..o.x..|x....x.o", 0.45),
    Drum(play.block, "..x...x.", 0.35, -0.2),
    Drum(play.shaker, "xoxoxoxo", 0.4, 0.45),
), swing=0.12, reverb=0.28)

_TRAIL = """
    A4 D5 A4 D5 A5 - - - | F5 - G5 - D5 - - . | E5 - G5 - C6 - G5 E5 | A5 - - - - - . . |
    A4 D5 A4 D5 A5 - - - | Bb5 - A5 G5 F5 - D5 - | E5 - C#5 - A4 - C#5 E5 | D5 - - - - - . . |
    F5 - A5 - C6 - - A5 | G5 - E5 - C5 - E5 G5 | F5 - D5 F5 Bb5 - A5 G5 | A5 - - - F5 - . . |
    G5 - Bb5 - D6 - Bb5 G5 | A5 - F5 - D5 - F5 A5 | G5 F5 E5 - C#5 - E5 - | A5 - - - - - . ."""

# A whistled tune over banjo rolls and hooves.
_FAR_WEST = Song(124, "Dm Dm C Dm Dm Bb A Dm F C Bb F Gm Dm A A", (
    Melody(play.whistler, _TRAIL, 0.4, 0.1, _FIRST_HALF),
    Melody(play.brass, _TRAIL, 0.5, 0.1, _SECOND_HALF),
    Melody(play.guitar, _TRAIL, 0.35, -0.2, octave=-1),
    Backing(play.banjo, "1 . 5 8 3 . 5 8 1 . 5 8 3 5 8 5", 0.2, 0.5, octave=4),
    Backing(play.guitar, ". x . x . x . x", 0.15, -0.5, octave=3),
    Backing(play.bass, "1 . 5 . 1 . 5 3", 0.6, octave=2),
    Drum(play.kick, "x.o.x.o.", 0.55),
    Drum(play.snare, "..x...x.|..x...x.|..x...x.|....x.......xoxo", 0.3),
    Drum(play.block, "..oo..oo..oo..oo", 0.4, 0.35),
    Drum(play.low_block, "xxxx", 0.3, -0.35),
), reverb=0.25)

_LANTERNS = """
    E5 - E5 G5 A5 - C6 A5 | G5 - E5 G5 E5 - - . | D5 - D5 E5 G5 - A5 G5 | E5 D5 C5 D5 A4 - - . |
    A4 C5 D5 E5 A5 - G5 E5 | G5 - A5 G5 E5 - C5 - | D5 E5 G5 E5 D5 C5 G4 C5 | A4 - - - - - . . |
    A5 - - C6 D6 - C6 A5 | G5 - - A5 C6 - G5 E5 | D5 - G5 - A5 G5 E5 D5 | E5 - - - - - . G5 |
    A5 - C6 - D6 - E6 D6 | C6 - A5 G5 E5 - G5 - | D5 - E5 G5 D5 - C5 - | A4 - - - . A4 C5 D5"""

# Pentatonic festival music: zither, flute, big drums and a gong.
_CHINA = Song(116, "Am C Gsus Am Am C Gsus Am F C Gsus Am F C Gsus Am", (
    Melody(play.zither, _LANTERNS, 0.55, -0.2, _FIRST_HALF),
    Melody(play.flute, _LANTERNS, 0.42, 0.15, _SECOND_HALF),
    Backing(play.zither, "1 5 8 5 1 8 5 8", 0.2, 0.45, octave=4),
    Backing(play.pad, "x", 0.1, -0.4, octave=4),
    Backing(play.bass, "1 - . 1 5 - 8 5", 0.5, octave=2),
    Drum(play.big_drum, "x..ox.o.|x..ox.o.|x..ox.o.|x...x.o.x.oox.x.", 0.55),
    Drum(play.block, "..x...x...x..ox.", 0.4, 0.4),
    Drum(play.shaker, "oxoxoxox", 0.35, -0.4),
    Drum(play.gong, "x|.|.|.|.|.|.|.", 0.7),
), reverb=0.3)

_STAND_OFF = """
    E5 . E5 . G5 - F#5 E5 | B4 - - - . B4 D5 B4 | E5 . E5 . G5 - A5 G5 | F#5 - - - D#5 - B4 - |
    E5 . E5 . G5 - F#5 E5 | B5 - - - . B5 A5 G5 | A5 - E5 - C5 - E5 A5 | F#5 - - - - - . . |
    G5 - - E5 - - C5 - | A5 - - F#5 - - D5 - | B5 - - G5 - - E5 G5 | B5 - - - - - . . |
    C6 - - G5 - - E5 - | C6 - - A5 - - E5 - | B5 - A5 - F#5 - D#5 - | B4 . B4 . B4 . D#5 ."""

# Golden goal: a pulse and a ticking clock.
_CHALLENGE = Song(126, "Em Em C B Em Em Am B C D Em Em C Am B B", (
    Melody(play.synth_lead, _STAND_OFF, 0.42),
    Backing(play.marimba, "1 5 8 5 3 5 8 5 1 5 8 5 3 8 5 3", 0.17, 0.5, octave=4),
    Backing(play.pad, "x", 0.14, -0.4, octave=4),
    Backing(play.synth_bass, "1 1 1 8 1 1 8 1", 0.55, octave=2),
    Drum(play.kick, "x..x..x.|x..x.ox.", 0.6),
    Drum(play.snare, "..x...x.", 0.45, bars=range(4, 16)),
    Drum(play.block, "xoxo", 0.3, -0.45),
    Drum(play.hat, "xoooxoooxoooxoxo", 0.4, 0.35),
    Drum(play.cymbal, "x|.|.|.|.|.|.|.", 0.45),
))

_LAST_CHARGE = """
    G5 - - D5 G5 A5 Bb5 - | G5 - - Eb5 G5 A5 Bb5 - | D6 - - Bb5 F5 - Bb5 - | C6 - A5 - F5 - A5 - |
    G5 - - D5 G5 A5 Bb5 - | Eb6 - - D6 C6 - Bb5 - | C6 - G5 - Eb5 - G5 C6 | A5 - - - F#5 - D5 - |
    Eb5 G5 Bb5 - Bb5 - G5 Bb5 | F5 A5 C6 - C6 - A5 C6 | D6 - - - Bb5 - G5 - | D6 - C6 Bb5 A5 - G5 - |
    Eb5 G5 Bb5 - Eb6 - D6 - | C6 - - - A5 - C6 - | D6 - A5 - F#5 - A5 - | D6 D6 . D6 D6 - . . |
    G5 - - - - - D5 - | Eb5 - - - - - G5 - | F5 - - - A5 - - - | F#5 - A5 - D5 D5 E5 F#5"""

# The last seconds: a galloping charge.
_HERO = Song(156, "Gm Eb Bb F Gm Eb Cm D Eb F Gm Gm Eb F D D Gm Eb F D", (
    Melody(play.brass, _LAST_CHARGE, 0.5, -0.1, octave=-1),
    Melody(play.synth_lead, _LAST_CHARGE, 0.25, 0.2),
    Backing(play.brass, "x . . x . . x .", 0.13, 0.45, octave=4),
    Backing(play.synth_bass, "1 - 1 1 1 - 1 1 1 - 1 1 8 - 5 5", 0.55, octave=2),
    Drum(play.kick, "xxxx", 0.6),
    Drum(play.snare, "..x...x.|..x...xo|..x...x.|....x...x.ooxoxx", 0.45),
    Drum(play.big_drum, "x..x..x.", 0.25, -0.3),
    Drum(play.hat, "oxoxoxox", 0.5, 0.4),
    Drum(play.cymbal, "x|.|.|.", 0.45, -0.3),
))

SONGS = {"QVD_Opening": _OPENING, "HS_Chill": _CHILL, "BG_FarWest": _FAR_WEST, "BG_China": _CHINA,
         "Challenge": _CHALLENGE, "HeroChallenge": _HERO}
