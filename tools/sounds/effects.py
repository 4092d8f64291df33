"""The sound effects, by id. Each is a list of layers: (start in seconds, gain, signal)."""

import numpy as np

from . import instruments as play
from .instruments import burst, thump
from .synth import contour, decay, glide, hertz, in_room, midi, mix, shaped, timeline, tone, vibrato, whoosh


def _run(voice, notes, step, last=0.2):
    """Notes `step` seconds apart; the last one is held for `last` seconds."""
    names = notes.split()
    return mix(*((i * step, 1, voice(hertz(midi(name)), last if i == len(names) - 1 else step))
                 for i, name in enumerate(names) if name != "."))


def _chord(voice, notes, held):
    return mix(*((0, 0.5, voice(hertz(midi(name)), held)) for name in notes.split()))


def _blip(seconds, *frequencies):
    return shaped(tone(seconds, glide(seconds, *frequencies), (1, 0.2, 0.08)) * decay(seconds, seconds / 2.5))


def _swish(seconds, *centres):
    return shaped(whoosh(seconds, *centres) * contour(seconds, 0.2, 1, 0.6, 0.2, 0), 0.01)


def _warble(seconds, rate, depth, *frequencies):
    pitch = vibrato(seconds, glide(seconds, *frequencies), depth, rate, onset=0.01)
    return shaped(tone(seconds, pitch, (1, 0.3, 0.15)), 0.02, seconds / 2)


def _rush(seconds):
    """Wind over a fluttering drone. It outlasts a boost, whose end cuts it off."""
    flutter = 0.75 + 0.25 * np.sin(2 * np.pi * 13 * timeline(seconds))
    drone = tone(seconds, 260 - 130 * decay(seconds, 0.2), (1, 0.6, 0.4, 0.2))
    return shaped((whoosh(seconds, 900, 1500, 1300, 1600, 1200) + 0.25 * drone) * flutter, 0.08, 1)


def _menu_effects():
    coin = _run(play.bell, "B5 E6", 0.07, 0.1)
    return {
        "MenuClick": [(0, 1, _blip(0.07, 520, 880)), (0, 0.3, play.block(1250))],
        "Button_Interaction": [(0, 0.8, _blip(0.05, 700, 760)), (0.055, 1, _blip(0.08, 1040, 1180))],
        "OpeningPin": [(0, 0.8, _blip(0.1, 280, 760)), (0.06, 0.6, _run(play.marimba, "G5 D6", 0.06, 0.05))],
        "NE_Opening": [(0, 0.3, _swish(0.18, 700, 2000)), (0.04, 1, _run(play.marimba, "E5 C5 G5", 0.085))],
        "Screen_Transition": [(0, 1, _swish(0.38, 450, 2200, 1400))],
        "Fail": [(0, 1, _run(play.keys, "Eb4 A3", 0.17, 0.3)), (0.17, 0.4, thump(0.2, 200, 100))],
        "Collect_Mission": [(0, 0.6, _run(play.marimba, "E5 G#5", 0.06)), (0.12, 0.7, coin), (0.27, 0.4, coin)],
        "IAP_Sound": [(0, 0.8, burst(0.06, 1200, 5000)), (0.07, 0.7, burst(0.09, 2000, 6000)),
                      (0.14, 1, _chord(play.bell, "C6 E6 G6", 0.6)),
                      (0.3, 0.3, _run(play.bell, "C7 G6 E7 C7 G6 C7", 0.055))],
        "Reward_Item": [(0, 0.7, _blip(0.08, 380, 900)), (0.04, 0.7, _run(play.bell, "G5 D6 G6", 0.04, 0.05))],
        "Reward_Screen": [(0, 0.6, _run(play.zither, "C5 D5 E5 G5 A5 C6 D6 E6", 0.05)),
                          (0.4, 0.8, _chord(play.pad, "C4 G4 E5 C5", 0.8)), (0.4, 0.4, play.cymbal()),
                          (0.4, 0.9, _chord(play.bell, "C6 E6 G6", 0.9))],
        "Whoosh": [(0, 0.7, _swish(0.35, 300, 1600)), (0.02, 0.6, play.low_block()), (0.09, 0.5, play.block(700)),
                   (0.16, 0.6, play.low_block()), (0.23, 0.5, play.block(700)), (0.3, 0.6, play.low_block())],
        "NewItemUnlocked": [(0, 0.8, thump(0.25, 240, 90)), (0, 0.5, burst(0.25, 1500, 6000)), (0, 0.5, play.cymbal()),
                            (0.03, 1, _chord(play.bell, "G5 B5 D6 G6", 0.8)),
                            (0.12, 0.35, _run(play.bell, "D7 B6 G6 D7 G7", 0.05, 0.3))],
        "Item_Upgrade": [(0, 0.3, _warble(0.45, 18, 0.04, 260, 1050)),
                         (0.05, 0.5, _run(play.synth_lead, "D5 F#5 A5 D6", 0.08)),
                         (0.37, 0.9, _chord(play.bell, "D6 F#6 A6", 0.6)), (0.37, 0.5, thump(0.2, 300, 120))],
    }


def _ball_effects():
    return {
        "Kick": [(0, 1, thump(0.13, 420, 150)), (0, 0.45, burst(0.035, 600, 2600))],
        "Hit": [(0, 0.8, thump(0.16, 260, 190)), (0, 0.9, play.block(410)), (0.03, 0.2, burst(0.12, 400, 1500))],
        "Normal_Shot": [(0, 1, thump(0.2, 480, 115)), (0, 0.6, burst(0.05, 700, 3500)),
                        (0.02, 0.22, _swish(0.3, 2000, 700))],
        "PowerShot": [(0, 1, thump(0.45, 520, 70)), (0, 0.7, burst(0.12, 400, 4000)),
                      (0.02, 0.5, _swish(0.7, 3000, 900, 350)), (0.02, 0.25, _blip(0.5, 1300, 240))],
        "Block_Shot": [(0, 1, thump(0.17, 280, 105)), (0, 0.7, burst(0.1, 250, 1300)),
                       (0.04, 0.25, _warble(0.25, 22, 0.08, 220, 330))],
    }


def _player_effects():
    return {
        "PT_Success": [(0, 0.8, _swish(0.32, 500, 2400, 800)), (0.05, 1, thump(0.28, 340, 85)),
                       (0.05, 0.5, burst(0.2, 300, 2000))],
        "NT_Success": [(0, 0.7, _swish(0.16, 1300, 3000)), (0.06, 0.8, thump(0.1, 380, 200)),
                       (0.09, 0.4, _blip(0.09, 600, 950))],
        "SB_Use": [(0, 1, _rush(5)), (0, 0.5, _blip(0.25, 300, 1100))],
        "SB_Empty": [(0, 1, _warble(0.45, 14, 0.07, 620, 170)), (0.05, 0.4, _swish(0.45, 1800, 400))],
        "PU_Available": [(0, 1, _run(play.bell, "A5 C#6 E6 A6", 0.07, 0.3)), (0, 0.4, _chord(play.pad, "A4 E5", 0.35))],
        "PU_Teleport": [(0, 0.8, _warble(0.25, 32, 0.14, 350, 2100)), (0.2, 0.6, _warble(0.25, 32, 0.14, 2100, 700)),
                        (0.36, 0.5, _run(play.bell, "F#6", 0.1, 0.05))],
        "PU_Shield": [(0, 0.7, _warble(0.7, 9, 0.02, 130, 300, 330, 330)), (0, 0.3, _swish(0.4, 400, 2500)),
                      (0.15, 0.6, _chord(play.bell, "E5 B5 E6", 0.5))],
        "PU_Goalkeeper": [(0, 0.7, play.clap()), (0.11, 0.7, play.clap()), (0.22, 0.6, play.big_drum()),
                          (0.22, 1, _run(play.brass, "G4 D5", 0.11, 0.3))],
    }


def _match_effects():
    whistle = play.referee_whistle
    return {
        "Match_Start": [(0, 0.9, whistle(0.13)), (0.19, 1, whistle(0.55))],
        "Score_Goal": [(0, 0.8, thump(0.3, 260, 80)), (0, 0.4, burst(0.35, 1500, 5000)),
                       (0.02, 1, play.crowd(3.2, (0.85, 1.15, 1.2, 1.1, 0.95), (0.4, 1, 1, 0.8, 0.55, 0.25, 0))),
                       (0.12, 0.6, _chord(play.brass, "C4 G4 E5", 0.16)),
                       (0.36, 0.7, _chord(play.brass, "C4 G4 C5 G5", 0.7)), (0.5, 0.6, play.applause(2.6))],
        "Win_Match": [(0, 1, _run(play.brass, "G4 C5 E5 G5 . E5 G5", 0.13, 0.2)),
                      (1.04, 1, _chord(play.brass, "C4 G4 E5 C6", 0.9)), (1.04, 0.7, play.big_drum()),
                      (1.04, 0.7, play.cymbal()), (1.1, 0.25, _run(play.bell, "C6 E6 G6 C7", 0.08, 0.5)),
                      (0.8, 0.5, play.applause(2.2))],
        "Lose_Match": [(0, 1, _run(play.brass, "G4 F#4 F4", 0.33, 0.3)),
                       (1, 0.5, _warble(1.1, 6, 0.025, 330, 326, 294)),
                       (1, 0.7, _chord(play.keys, "A2 A3 C4", 0.9)),
                       (0.1, 0.3, play.crowd(1.9, (1.05, 0.9, 0.7), (0.3, 1, 0.5, 0)))],
    }


def render_all():
    """Every effect's samples, by id."""
    recipes = _menu_effects() | _ball_effects() | _player_effects() | _match_effects()
    dry = {name: mix(*layers) for name, layers in recipes.items()}
    return {name: shaped(in_room(signal, seconds=min(len(signal) / 40000, 0.5)), 0.001) for name, signal in dry.items()}
