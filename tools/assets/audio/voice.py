"""Speaks the lines of sound/voice/lines.txt with Festival, and livens them up with Praat."""

from functools import partial

import numpy as np
from scipy import ndimage, signal
from scipy.io import wavfile

from . import levels
from .programs import run, scratch_folder
from .sound import RATE, SOURCES, Kind, Sound, samples_in, seconds_of

LINES = SOURCES / "voice" / "lines.txt"
SPEAKER = SOURCES / "voice" / "speaker.scm"
INTONATION = SOURCES / "voice" / "intonation.praat"

PACES = (0.9, 0.95, 1.0, 1.05, 1.1)  # Unhurried for young ears, and brisker only where time is short.
SPARE_SECONDS = 0.03  # A line starts when the mixer fills its next buffer, a moment after the game asks.


def sounds():
    rows = [row for row in LINES.read_text().splitlines() if row and not row.startswith("#")]
    return [line(*(cell.strip() for cell in row.split("|"))) for row in rows]


def line(name, seconds, words):
    source = seconds + words + SPEAKER.read_text() + INTONATION.read_text()
    render = partial(speak_within, float(seconds), words)
    return Sound(name, Kind.VOICE, source, render, within=float(seconds), words=words)


def speak_within(seconds, words):
    for pace in PACES:
        speech = speak(words, pace)
        if seconds_of(speech) + SPARE_SECONDS <= seconds:
            return speech
    raise ValueError(f'"{words}" does not fit into {seconds} s')


def speak(words, pace):
    with scratch_folder() as folder:
        wav = folder / "line.wav"
        set_pace = f"""(set! hts_engine_params (cons '("-r" {pace}) hts_engine_params))"""
        run("festival", "--batch", SPEAKER, set_pace, f'(utt.save.wave (SynthText "{words}") "{wav}")')
        run("praat", "--run", "--no-pref-files", INTONATION, wav)
        rate, samples = wavfile.read(wav)
    speech = signal.resample_poly(samples / 32768, RATE, rate)
    return levels.trim(remove_pops(remove_rumble(speech)), below=43)


def remove_rumble(speech):
    return signal.sosfilt(signal.butter(4, 90, "highpass", fs=RATE, output="sos"), speech)


def remove_pops(speech):
    """Festival overshoots for a moment where a vowel sets in. Holds such a spike to the height around it."""
    outline = ndimage.maximum_filter1d(np.abs(speech), samples_in(0.007))
    without_spikes = ndimage.grey_opening(outline, samples_in(0.02))
    return levels.limit(speech, 1.2 * without_spikes + 0.05)
