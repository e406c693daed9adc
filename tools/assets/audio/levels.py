"""Loudness and peaks: measuring them, and setting them."""

import json
import subprocess

import numpy as np
from scipy import ndimage, signal
from scipy.io import wavfile

from .programs import scratch_folder
from .sound import RATE, samples_in

CEILING = -4  # dBFS. Leaves room for a voice, an effect and the music to sound together.


def decibels(amplitude):
    return 20 * np.log10(max(amplitude, 1e-6))


def amplitude(decibels):
    return 10 ** (decibels / 20)


def peak(samples):
    return decibels(np.abs(samples).max())


def as_heard(samples):
    """Weighs frequencies roughly as the ear does: rumble counts for less, treble for 4 dB more."""
    body = signal.sosfilt(signal.butter(2, 60, "highpass", fs=RATE, output="sos"), samples, axis=0)
    bass = signal.sosfilt(signal.butter(1, 2000, "lowpass", fs=RATE, output="sos"), body, axis=0)
    return bass + amplitude(4) * (body - bass)


def loudness(samples):
    """The mean power in dB while the sound is sounding. Unlike LUFS, it is also defined for a short click."""
    power = (as_heard(samples) ** 2).reshape(len(samples), -1).mean(axis=1)
    smoothed = ndimage.uniform_filter1d(power, samples_in(0.1), mode="constant")
    return decibels(np.sqrt(smoothed[smoothed > smoothed.max() / 10].mean()))


def integrated_loudness(samples):
    """Loudness in LUFS, as ITU-R BS.1770 defines it and FFmpeg measures it: K-weighted power over blocks of
    0.4 s, gated at -70 LUFS and then at 10 LU under the mean of what passed."""
    with scratch_folder() as folder:
        wavfile.write(folder / "in.wav", RATE, samples.astype(np.float32))
        measuring = ["ffmpeg", "-hide_banner", "-nostats", "-i", folder / "in.wav"]
        measuring += ["-af", "loudnorm=print_format=json", "-f", "null", "-"]
        result = subprocess.run([str(word) for word in measuring], capture_output=True, text=True, check=True)
    report = result.stderr[result.stderr.rindex("{") :]
    return float(json.loads(report)["input_i"])


def limit(samples, ceiling):
    """Ducks smoothly around whatever would pass the ceiling: one amplitude, or one for each sample."""
    height = np.abs(samples).reshape(len(samples), -1).max(axis=1)
    allowed = ceiling / np.maximum(height, ceiling)
    width = samples_in(0.003)
    gain = ndimage.uniform_filter1d(ndimage.minimum_filter1d(allowed, 2 * width), width)
    return (samples.T * gain).T


def bring_to(target, samples):
    return limit(samples * amplitude(target - loudness(samples)), amplitude(CEILING))


def bring_speech_to(target, samples):
    """Sets speech to `target` LUFS. The limiter takes a little off a line whose peaks stand out, so the gain is
    found again once it has had its say."""
    gain = target - integrated_loudness(samples)
    limited = limit(samples * amplitude(gain), amplitude(CEILING))
    gain += target - integrated_loudness(limited)
    return limit(samples * amplitude(gain), amplitude(CEILING))


def trim(samples, below):
    """Cuts off both ends for as long as they stay `below` dB under the peak, and softens the cuts."""
    sounding = np.flatnonzero(np.abs(samples) > amplitude(peak(samples) - below))
    kept = samples[sounding[0] : sounding[-1] + 1]
    position = np.arange(len(kept))
    return kept * np.minimum(1, position / samples_in(0.0005)) * np.minimum(1, position[::-1] / samples_in(0.01))
