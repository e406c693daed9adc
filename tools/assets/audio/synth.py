"""The ingredients of the effects. Times are in seconds and pitches in Hz; every source peaks near 1.

Whatever is random takes a seed, so that a recipe always gives the same samples.
"""

import numpy as np
from scipy import signal

from .sound import RATE, samples_in, seconds_of

# Curves


def clock(seconds):
    """The time of each sample."""
    return np.arange(samples_in(seconds)) / RATE


def glide(seconds, *pitches):
    """A pitch that slides through `pitches` at even intervals, or holds a single one."""
    return np.exp(np.interp(clock(seconds), np.linspace(0, seconds, len(pitches)), np.log(pitches)))


def wobble(curve, rate, depth):
    """Vibrato for a pitch, tremolo for a sound."""
    return curve * (1 + depth * np.sin(2 * np.pi * rate * clock(seconds_of(curve))))


def phase_of(pitch):
    return 2 * np.pi * np.cumsum(pitch) / RATE


# Sources


def tone(pitch, harmonics=(1,)):
    """A note that follows a pitch curve. `harmonics` are the strengths of its overtones, lowest first."""
    phase = phase_of(pitch)
    return normalised(sum(strength * np.sin(n * phase) for n, strength in enumerate(harmonics, start=1)))


def air(pitch, width, seed=0):
    """Noise around a pitch curve: a whistle when it is narrow, a hiss when it is wide."""
    noise = np.random.RandomState(seed).standard_normal((2, len(pitch)))
    flutter = signal.sosfilt(signal.butter(2, width / 2, fs=RATE, output="sos"), noise)
    phase = phase_of(pitch)
    band = flutter[0] * np.cos(phase) + flutter[1] * np.sin(phase)
    return muffle(band / (3 * band.std()), above=9000)


def ring(seconds, *pitches):
    """Something struck. Each further pitch is weaker and dies sooner, as in wood and metal."""
    modes = [(0, strike(tone(glide(seconds / n**0.5, pitch))) / n) for n, pitch in enumerate(pitches, start=1)]
    return normalised(mix(*modes))


def click(pitch, seconds=0.03):
    """Two hard things meeting."""
    knock = ring(seconds, pitch, 1.7 * pitch, 2.6 * pitch)
    return knock + 0.6 * strike(air(glide(seconds, 1.5 * pitch), width=1.5 * pitch))


def bubble(pitch, seconds=0.08):
    """A bubble's note rises as it nears the surface. That is what makes water sound like water."""
    return strike(tone(glide(seconds, pitch, 1.3 * pitch, 2.2 * pitch), (1, 0.08)), attack=0.003)


def scatter(seconds, count, grain, pitches, seed=0):
    """`count` of `grain(pitch)`, spread unevenly over the time and over a (low, high) range of pitches."""
    random = np.random.RandomState(seed)
    times = (np.arange(count) + random.rand(count)) * seconds / count
    return mix(*((time, random.uniform(0.3, 1) * grain(random.uniform(*pitches))) for time in times))


# Envelopes


def strike(sound, attack=0.001):
    """Starts at once and dies away."""
    return fade(sound * np.exp(-5 * np.linspace(0, 1, len(sound))), attack, seconds_of(sound) / 4)


def swell(sound, peak_at=0.5):
    """Grows until the fraction `peak_at` of its length, and shrinks from there."""
    return fade(sound, peak_at * seconds_of(sound), (1 - peak_at) * seconds_of(sound))


def fade(sound, attack, release):
    time = clock(seconds_of(sound))
    ramps = np.minimum(1, time / attack) * np.minimum(1, time[::-1] / release)
    return sound * np.sin(ramps * np.pi / 2) ** 2


def until(seconds, sound):
    """Damps a sound so that it is over after `seconds`."""
    return fade(sound[: samples_in(seconds)], 0.0005, seconds / 2)


# Treatments


def normalised(sound):
    return sound / np.abs(sound).max()


def muffle(sound, above):
    return signal.sosfilt(signal.butter(2, above, fs=RATE, output="sos"), sound)


def echo(sound, delay, strength, repeats=3):
    return every(delay, *(strength**n * sound for n in range(repeats + 1)))


def room(sound, seconds=0.25, wetness=0.15):
    """Adds the reverberation of a small room."""
    reflections = strike(air(glide(seconds, 1500), width=6000, seed=99), attack=0.01)
    reverberation = signal.fftconvolve(sound, reflections / np.linalg.norm(reflections))
    return mix((0, sound), (0, wetness * reverberation))


# Arrangement


def mix(*parts):
    """Adds up (start time, sound) pairs."""
    mixed = np.zeros(max(samples_in(start) + len(sound) for start, sound in parts))
    for start, sound in parts:
        mixed[samples_in(start) :][: len(sound)] += sound
    return mixed


def every(seconds, *sounds):
    """Starts one sound after the other, at a steady beat."""
    return mix(*((n * seconds, sound) for n, sound in enumerate(sounds)))


def loop(seconds, sound):
    """Makes a loop of exactly this length: what rings on past its end is heard over its beginning."""
    looped = np.zeros((samples_in(seconds), *sound.shape[1:]))
    for start in range(0, len(sound), len(looped)):
        lap = sound[start : start + len(looped)]
        looped[: len(lap)] += lap
    return looped
