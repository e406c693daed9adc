"""Measures the finished files, prints the figures, and names whatever is amiss."""

import subprocess

import numpy as np

from .. import levels
from ..programs import scratch_folder
from ..sound import RATE, ROOT, Kind, samples_in, seconds_of
from .decode import decode, with_mixer
from .listen import listen, wrong_words

HIGHEST_PEAK = -1  # dBFS
LOUDNESS_TOLERANCE = 1.5  # dB
WORST_WORD_ERROR_RATE = 0.03
LOWEST_NATURALNESS = 3.5  # The listeners' predicted opinion, from 1 to 5. Below it, a line sounds synthetic.
LASER = "laser (2).mp3"


def report(sounds, beside=None):
    """True if all is well. `beside` names a commit whose voice is measured too, and shown beside today's."""
    faults = [fault for sound in sounds for fault in check_file(sound)]
    faults += [fault for sound in sounds if sound.loops for fault in check_loop(sound)]
    faults += check_laser(next(sound for sound in sounds if sound.name == LASER))
    faults += check_voice([sound for sound in sounds if sound.kind is Kind.VOICE], beside)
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


def check_voice(lines, beside):
    # Both voices in one hearing, so that the listeners are loaded once.
    recordings = [decode(line) for line in lines] + [as_committed(beside, line) for line in lines if beside]
    words = [line.words for line in lines] * (2 if beside else 1)
    heard = listen(recordings, words)
    heard, earlier = heard[: len(lines)], heard[len(lines) :] or [None] * len(lines)
    print(f"VOICE  {'naturalness':>11} {'overall':>7} {'wrong':>5}" + (f"   at {beside}" if beside else ""))
    for line, now, then in zip(lines, heard, earlier):
        print(f"VOICE  {figures(now)}" + (f"   {figures(then)}" if then else "") + f"  {line.name}")
        if wrong_words(now):
            print(f'WORDS  "{line.words}" heard as "{now["heard"]}"')
    print(f"VOICE  {totals(heard)}" + (f"   {totals(earlier)}" if beside else "") + "  on average")
    if word_error_rate(heard) > WORST_WORD_ERROR_RATE:
        yield "the voice is too hard to follow"
    for line, now in zip(lines, heard):
        if now["naturalness"] < LOWEST_NATURALNESS:
            yield f"{line.name} sounds synthetic"


def figures(heard):
    return f"{heard['naturalness']:11.2f} {heard['overall']:7.2f} {wrong_words(heard):5}"


def totals(heard):
    naturalness, overall = (np.mean([each[key] for each in heard]) for key in ("naturalness", "overall"))
    return f"{naturalness:11.2f} {overall:7.2f} {word_error_rate(heard):5.1%}"


def word_error_rate(heard):
    return sum(map(wrong_words, heard)) / sum(len(each["said"].split()) for each in heard)


def as_committed(commit, sound):
    """The samples of a sound's file as it was at `commit`."""
    with scratch_folder() as folder:
        path = folder / sound.path.name
        blob = f"{commit}:{sound.path.relative_to(ROOT).as_posix()}"
        path.write_bytes(subprocess.run(["git", "-C", ROOT, "show", blob], capture_output=True, check=True).stdout)
        return with_mixer(path) / 32768
