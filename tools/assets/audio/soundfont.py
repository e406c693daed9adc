"""Plays ABC notation on the instruments of the FluidR3 sound font."""

from enum import IntEnum

import mido
import numpy as np

from . import levels
from .programs import run, scratch_folder
from .sound import RATE

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"


class Instrument(IntEnum):
    """General MIDI program numbers."""

    CELESTA = 8
    VIBRAPHONE = 11
    MARIMBA = 12
    XYLOPHONE = 13
    PIZZICATO = 45
    HARP = 46
    KALIMBA = 108


def to_midi(abc):
    with scratch_folder() as folder:
        (folder / "tune.abc").write_text(abc)
        remarks = run("abc2midi", folder / "tune.abc", "-o", folder / "tune.mid")
        if "Error" in remarks or "Warning" in remarks:
            raise ValueError(remarks)
        return mido.MidiFile(folder / "tune.mid")


def perform(midi):
    """Stereo samples, running on until the last note has died away."""
    with scratch_folder() as folder:
        midi.save(folder / "tune.mid")
        output = ("-F", folder / "tune.raw", "-T", "raw", "-O", "float", "-r", RATE)
        run("fluidsynth", "-ni", "--chorus=0", *output, SOUND_FONT, folder / "tune.mid")
        return np.fromfile(folder / "tune.raw", np.float32).reshape(-1, 2).astype(float)


def phrase(instrument, notes, step):
    """A few notes for an effect, in mono and with a peak of 1. A plain note lasts `step` seconds."""
    abc = f"X:1\nM:none\nL:1/4\nQ:1/4={round(60 / step)}\nK:C\n%%MIDI program {instrument:d}\n{notes}\n"
    samples = levels.trim(perform(to_midi(abc)).mean(axis=1), below=50)
    return samples / np.abs(samples).max()
