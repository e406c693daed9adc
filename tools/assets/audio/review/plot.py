"""Draws sheets with each sound's waveform over its spectrogram, and the voice's pitch over its spectrogram, as it
is beside as it was."""

import numpy as np
from matplotlib.figure import Figure
from scipy import signal

from ..sound import RATE, Kind, seconds_of
from .decode import decode
from .listen import listen

COLUMNS = {Kind.VOICE: 8, Kind.EFFECT: 7, Kind.MUSIC: 1}
LINES_A_SHEET = 9


def draw_sheets(sounds, folder, beside=None):
    folder.mkdir(parents=True, exist_ok=True)
    for kind in Kind:
        figure = sheet([sound for sound in sounds if sound.kind is kind], COLUMNS[kind])
        figure.savefig(folder / f"{kind.name.lower()}.png")
    if beside:
        from .measure import as_committed

        lines = [sound for sound in sounds if sound.kind is Kind.VOICE]
        now = [decode(line).mean(axis=1) for line in lines]
        then = [as_committed(beside, line).mean(axis=1) for line in lines]
        heard = listen([np.stack([mono, mono], 1) for mono in now + then], [""] * 2 * len(lines), recognising=False)
        contours = [each["pitch"] for each in heard]
        for first in range(0, len(lines), LINES_A_SHEET):
            chosen = range(first, min(first + LINES_A_SHEET, len(lines)))
            pairs = [(lines[i], (then[i], contours[len(lines) + i]), (now[i], contours[i])) for i in chosen]
            melody_sheet(pairs, beside).savefig(folder / f"pitch {first // LINES_A_SHEET + 1}.png")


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


def melody_sheet(pairs, beside):
    """One row for each line: as it was at `beside` on the left, as it is on the right, on one time scale."""
    figure = Figure(figsize=(16, 2 * len(pairs)))
    cells = figure.subplots(len(pairs), 2, squeeze=False, gridspec_kw={"hspace": 0.45, "wspace": 0.05})
    longest = max(seconds_of(samples) for _, old, new in pairs for samples, _ in (old, new))
    for (line, old, new), row in zip(pairs, cells):
        for (samples, contour), axes, when in zip((old, new), row, (beside, "now")):
            draw_spectrogram(axes, samples, top=8000)
            voiced = contour[contour[:, 1] > 0] if len(contour) else contour
            if len(voiced):
                axes.plot(voiced[:, 0], voiced[:, 1], ".", color="cyan", markersize=2)
                axes.axhline(np.median(voiced[:, 1]), color="white", linewidth=0.5)
            axes.set_xlim(0, longest)
            axes.set_title(f"{line.words}  ({when})", fontsize=8, pad=2)
    return figure


def draw_waveform(axes, samples):
    axes.plot(np.arange(len(samples)) / RATE, samples, linewidth=0.4)
    axes.set(xlim=(0, seconds_of(samples)), ylim=(-0.7, 0.7), yticks=[])


def draw_spectrogram(axes, samples, top=16000):
    window = 512 if seconds_of(samples) < 10 else 4096
    pitches, times, spectrum = signal.stft(samples, RATE, nperseg=window, noverlap=window * 3 // 4)
    axes.pcolormesh(times, pitches, 20 * np.log10(np.abs(spectrum) + 1e-9), vmin=-85, vmax=-20, cmap="magma")
    axes.set(yscale="log", ylim=(60, top))
    axes.tick_params(labelsize=6)
