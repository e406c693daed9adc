"""Draws sheets with each sound's waveform over its spectrogram."""

import numpy as np
from matplotlib.figure import Figure
from scipy import signal

from ..sound import RATE, Kind, seconds_of
from .decode import decode

COLUMNS = {Kind.VOICE: 8, Kind.EFFECT: 7, Kind.MUSIC: 1}


def draw_sheets(sounds, folder):
    folder.mkdir(parents=True, exist_ok=True)
    for kind in Kind:
        figure = sheet([sound for sound in sounds if sound.kind is kind], COLUMNS[kind])
        figure.savefig(folder / f"{kind.name.lower()}.png")


def sheet(sounds, columns):
    figure = Figure(figsize=(20, 16))
    cells = figure.add_gridspec(-(-len(sounds) // columns), columns, left=0.03, right=0.99, top=0.98, bottom=0.02)
    for sound, cell in zip(sounds, cells):
        above, below = cell.subgridspec(2, 1, height_ratios=(1, 2), hspace=0).subplots(sharex=True)
        above.set_title(sound.path.stem[:32], fontsize=9, pad=2)
        samples = decode(sound).mean(axis=1)
        draw_waveform(above, samples)
        draw_spectrogram(below, samples)
    return figure


def draw_waveform(axes, samples):
    axes.plot(np.arange(len(samples)) / RATE, samples, linewidth=0.4)
    axes.set(xlim=(0, seconds_of(samples)), ylim=(-0.7, 0.7), yticks=[])


def draw_spectrogram(axes, samples):
    window = 512 if seconds_of(samples) < 10 else 4096
    pitches, times, spectrum = signal.stft(samples, RATE, nperseg=window, noverlap=window * 3 // 4)
    axes.pcolormesh(times, pitches, 20 * np.log10(np.abs(spectrum) + 1e-9), vmin=-85, vmax=-20, cmap="magma")
    axes.set(yscale="log", ylim=(60, 16000))
    axes.tick_params(labelsize=6)
