"""Speaks the lines of sound/voice/lines.txt with the neural voice that sound/voice/speaker.toml names."""

import json
import re
import subprocess
import tomllib
from functools import cache, partial
from pathlib import Path

import numpy as np
from scipy import signal

from . import environment, levels
from .sound import RATE, SOURCES, Kind, Sound, seconds_of

LINES = SOURCES / "voice" / "lines.txt"
SPEAKER = SOURCES / "voice" / "speaker.toml"
SPEAKING = environment.REQUIREMENTS / "speaking.txt"
SCRIPT = Path(__file__).with_name("speaker.py")

SPARE_SECONDS = 0.03  # A line starts when the mixer fills its next buffer, a moment after the game asks.


def sounds():
    rows = [row for row in LINES.read_text().splitlines() if row and not row.startswith("#")]
    return [line(*(cell.strip() for cell in row.split("|"))) for row in rows]


def line(name, seconds, words):
    source = seconds + words + SPEAKER.read_text() + SPEAKING.read_text() + SCRIPT.read_text()
    render = partial(speak_within, float(seconds), words)
    return Sound(name, Kind.VOICE, source, render, within=float(seconds), words=words)


@cache
def settings():
    return tomllib.loads(SPEAKER.read_text())


@cache
def model():
    """The voice's files, downloaded on first use. Raises environment.Unavailable when they can't be had."""
    voice = settings()["voice"]
    files = [voice["model"], voice["model"] + ".json"]
    model, config = environment.fetch(voice["repository"], voice["revision"], files)
    return {"model": str(model), "config": str(config), "rate": json.loads(config.read_text())["audio"]["sample_rate"]}


def speak_within(seconds, words):
    """The line at the slowest pace that fits, with the full pause at a comma if any pace allows it. A line that
    [lines] names starts at its own length and seed."""
    delivery = settings()["delivery"]
    chosen = settings()["lines"].get(words, {})
    seed, slowest = chosen.get("seed", delivery["seed"]), chosen.get("length", delivery["lengths"][0])
    lengths = [slowest] + [length for length in delivery["lengths"] if length < slowest]
    for comma in delivery["commas"] if "," in words else delivery["commas"][:1]:
        for length in lengths:
            speech = speak(words, length, comma, seed)
            if seconds_of(speech) + SPARE_SECONDS <= seconds:
                return speech
    raise ValueError(f'"{words}" does not fit into {seconds} s')


def speak(words, length, comma, seed):
    delivery, voice = settings()["delivery"], model()
    request = {
        "model": voice["model"],
        "config": voice["config"],
        "accent": settings()["voice"]["accent"],
        "words": as_said(words),
        "exclaims": words.endswith("!"),
        "pace": length,
        "comma": comma,
        "seed": seed,
        **{setting: delivery[setting] for setting in ("noise", "noise_w", "register", "lift")},
    }
    speaker = [str(environment.python("speaking")), str(SCRIPT), json.dumps(request, ensure_ascii=False)]
    result = subprocess.run(speaker, capture_output=True)
    if result.returncode != 0:
        raise RuntimeError(f"the voice failed on “{words}”:\n{result.stderr.decode(errors='replace')}")
    speech = signal.resample_poly(np.frombuffer(result.stdout, "<f4").astype(float), RATE, voice["rate"])
    return levels.trim(remove_rumble(speech), below=43)


def as_said(words):
    """The words, with those whose sound the voice would guess wrongly spelt out in its phonemes. The marks after
    such a word go with its phonemes, or else they would be read out. After an exclamation such as "Wow", a comma
    is read as a semicolon, which the voice ends the word on."""
    said, exclaimed = settings()["said"], settings()["delivery"]["exclamations"]

    def spell(match):
        word, marks = match.groups()
        if word in exclaimed:
            marks = marks.replace(",", ";")
        return f"[[{said[word]}{marks}]]" if word in said else word + marks

    return re.sub(r"([A-Za-z']+)([!?.,]*)", spell, words)


def remove_rumble(speech):
    return signal.sosfilt(signal.butter(4, 90, "highpass", fs=RATE, output="sos"), speech)
