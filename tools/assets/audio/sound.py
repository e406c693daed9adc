"""What the voice, the effects and the music have in common."""

from dataclasses import dataclass
from enum import Enum
from pathlib import Path
from typing import Callable

import numpy as np

ROOT = Path(__file__).resolve().parents[3]
SOURCES = ROOT / "sound"
RESULTS = ROOT / "assets" / "sounds"

RATE = 44100  # The rate that the game mixes at, so that nothing is resampled while playing.


class Kind(Enum):
    """A kind of sound. Its value is the loudness, in dB, that its sounds are brought to."""

    VOICE = -18
    EFFECT = -22
    MUSIC = -28


@dataclass(frozen=True)
class Sound:
    """One file of assets/sounds/, and how to make it."""

    name: str
    kind: Kind
    source: str  # The text that it is made from. When this changes, it is rendered again.
    render: Callable[[], np.ndarray]  # Samples at any level: one row each, in two columns for stereo.
    loops: bool = False
    within: float = np.inf  # The seconds that the game gives it.
    softer: float = 0  # How many dB it stays under the others of its kind.
    words: str = ""

    @property
    def path(self):
        return RESULTS / self.name

    @property
    def loudness(self):
        return self.kind.value - self.softer


def samples_in(seconds):
    return round(seconds * RATE)


def seconds_of(samples):
    return len(samples) / RATE
