"""Measures the finished files, prints the figures, and names whatever is amiss."""

import numpy as np

from .. import levels
from ..sound import RATE, Kind, samples_in, seconds_of
from . import recognise
from .decode import decode

HIGHEST_PEAK = -1  # dBFS
LOUDNESS_TOLERANCE = 1.5  # dB
WORST_WORD_ERROR_RATE = 0.15
LASER = "laser (2).mp3"


def report(sounds):
    """True if all is well."""
    faults = [fault for sound in sounds for fault in check_file(sound)]
    faults += [fault for sound in sounds if sound.loops for fault in check_loop(sound)]
    faults += check_laser(next(sound for sound in sounds if sound.name == LASER))
    faults += check_words([sound for sound in sounds if sound.kind is Kind.VOICE])
    print("\n".join(f"FAULT: {fault}" for fault in faults) or "All is well.")
    return not faults


def check_file(sound):
    samples = decode(sound)
    seconds, loudness, peak = seconds_of(samples), levels.loudness(samples), levels.peak(samples)
    print(f"{sound.kind.name:6} {seconds:6.2f} s {loudness:6.1f} dB, peak {peak:5.1f} dBFS  {sound.name}")
    if seconds > sound.within:
        yield f"{sound.name} outlasts its {sound.within} s"
    if abs(loudness - sound.loudness) > LOUDNESS_TOLERANCE:
        yield f"{sound.name} is not at {sound.loudness} dB"
    if peak > HIGHEST_PEAK:
        yield f"{sound.name} peaks too high"


def check_loop(sound):
    gap, kink = len(decode(sound)) - len(sound.render()), kink_at_join(decode(sound))
    print(f"LOOP   gap {gap} samples, kink {kink:.2f}  {sound.name}")
    if gap != 0 or kink > 1:
        yield f"{sound.name} does not join"


def kink_at_join(samples):
    """The waveform's bend across the join, over its sharpest bend within 10 ms of there. A click is above 1."""
    reach = samples_in(0.01)
    bends = np.abs(np.diff(np.concatenate([samples[-reach:], samples[:reach]]), 2, axis=0)).max(axis=1)
    at_join = [reach - 2, reach - 1]
    inaudible = levels.amplitude(-66)
    return bends[at_join].max() / max(np.delete(bends, at_join).max(), inaudible)


def check_laser(laser):
    peak = max(levels.peak(pile_up(decode(laser), buffer)) for buffer in (1, 256, 512, 1024, 2048))
    print(f"PILE   peak {peak:5.1f} dBFS  {laser.name}")
    if peak > HIGHEST_PEAK:
        yield f"{laser.name} clips when it piles up"


def pile_up(samples, buffer):
    """A sound started on each frame of 0.2 s, by a mixer that takes up new sounds every `buffer` samples."""
    starts = [frame * RATE // 60 // buffer * buffer for frame in range(13)]
    return sum(np.pad(samples, [(start, starts[-1] - start), (0, 0)]) for start in starts)


def check_words(lines):
    wrong = 0
    for line, heard in zip(lines, recognise.transcribe([decode(line) for line in lines])):
        if mistakes := recognise.wrong_words(line.words, heard):
            print(f'WORDS  {mistakes} wrong: "{line.words}" heard as "{heard}"')
        wrong += mistakes
    spoken = sum(len(recognise.words_of(line.words)) for line in lines)
    print(f"WORDS  {wrong} of {spoken} wrong, {wrong / spoken:.1%}")
    if wrong / spoken > WORST_WORD_ERROR_RATE:
        yield "the voice is too hard to follow"
