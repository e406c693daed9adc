"""Renders each tune in sound/music/ as a loop named after its file."""

from functools import partial

from . import soundfont, synth
from .sound import SOURCES, Kind, Sound


def sounds():
    return [tune(path) for path in sorted((SOURCES / "music").glob("*.abc"))]


def tune(path):
    abc = path.read_text()
    return Sound(f"{path.stem}.mp3", Kind.MUSIC, abc, partial(play_as_loop, abc), loops=True)


def play_as_loop(abc):
    midi = soundfont.to_midi(abc)
    bar = seconds_per_bar(midi)
    return synth.loop(round(midi.length / bar) * bar, soundfont.perform(midi))


def seconds_per_bar(midi):
    tempo = next(message for message in midi if message.type == "set_tempo")
    metre = next(message for message in midi if message.type == "time_signature")
    return tempo.tempo / 1e6 * 4 * metre.numerator / metre.denominator
