"""Measures the finished files, prints the figures, and names whatever is amiss."""

import re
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
LOWEST_NATURALNESS = 3.6  # The listeners' predicted opinion, from 1 to 5. Below it, a line sounds synthetic.
MUSIC_UNDER_VOICE = 8  # LU: the music stays this far under the voice, so that the words come through.
LASER = "laser (2).mp3"

# One speaker, heard line after line: how far the lines' median pitches may spread (from the 10th to the 90th
# percentile), how long a comma's pause must be at least, how far an exclamation's last half second must rise
# over its line's median on average, and how far the lines' loudness may spread.
WIDEST_REGISTER = 2  # semitones
SHORTEST_COMMA = 0.12  # seconds
LEAST_LIFT = 3  # semitones
WIDEST_LOUDNESS = 2.5  # LU
QUIET = 40  # dB under a line's loudest hundredth of a second: there, the voice is pausing.
# Semitones from a line's median beyond which the pitch tracker has jumped by an octave: a creaky or breathy end
# reads as twice or half its pitch.
OCTAVE_ERROR = 10


def report(sounds, beside=None):
    """True if all is well. `beside` names a commit whose voice is measured too, and shown beside today's."""
    faults = [fault for sound in sounds for fault in check_file(sound)]
    faults += [fault for sound in sounds if sound.loops for fault in check_loop(sound)]
    faults += check_laser(next(sound for sound in sounds if sound.name == LASER))
    faults += check_music_under_voice([sound for sound in sounds if sound.kind is Kind.MUSIC])
    faults += check_voice([sound for sound in sounds if sound.kind is Kind.VOICE], beside)
    print("\n".join(f"FAULT: {fault}" for fault in faults) or "All is well.")
    return not faults


def loudness_of(sound, samples):
    """The voice is set by BS.1770 (LUFS), the effects and the music by levels.loudness. The voice is mono, which
    the mixer decodes into two equal channels: BS.1770 would count it twice."""
    return levels.integrated_loudness(samples.mean(axis=1)) if sound.kind is Kind.VOICE else levels.loudness(samples)


def check_file(sound):
    samples = decode(sound)
    seconds, loudness, peak = seconds_of(samples), loudness_of(sound, samples), levels.peak(samples)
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


def check_music_under_voice(music):
    for sound in music:
        loudness = levels.integrated_loudness(decode(sound))
        print(f"MUSIC  {loudness:6.1f} LUFS, {Kind.VOICE.value - loudness:4.1f} LU under the voice  {sound.name}")
        if loudness > Kind.VOICE.value - MUSIC_UNDER_VOICE:
            yield f"{sound.name} is not {MUSIC_UNDER_VOICE} LU under the voice"


def check_voice(lines, beside):
    # Both voices in one hearing, so that the listeners are loaded once.
    recordings = [decode(line) for line in lines] + [as_committed(beside, line) for line in lines if beside]
    words = [line.words for line in lines] * (2 if beside else 1)
    heard = listen(recordings, words)
    spoken = [delivery(line, *each) for line, each in zip(lines * 2, zip(recordings, heard))]
    now, then = spoken[: len(lines)], spoken[len(lines) :]
    print(f"VOICE  {HEADINGS}" + (f"   at {beside}" if beside else ""))
    for line, new, old in zip(lines, now, then or [None] * len(lines)):
        print(f"VOICE  {figures(new)}" + (f"   {figures(old)}" if old else "") + f"  {line.words}")
        if new["lost"]:
            print(f'WORDS  "{line.words}" heard as "{new["heard"]}"')
    summary = {"now": summarise(now)} | ({beside: summarise(then)} if beside else {})
    print_summary(summary)
    yield from judge(lines, now, summary["now"], summary.get(beside))


HEADINGS = f"{'pitch':>5} {'comma':>5} {'lift':>5} {'LUFS':>6} {'syl/s':>5} {'P.808':>5} {'P.835':>5} {'lost':>4}"


def delivery(line, samples, heard):
    """How a line is spoken: its median pitch in Hz, its pause at a comma in seconds, how many semitones the last
    half second of an exclamation rises over the median, its loudness, its pace, its scores and its lost words."""
    times, pitch = heard["pitch"].T if len(heard["pitch"]) else (np.zeros(0), np.zeros(0))
    voiced = steady(pitch > 0)
    median = np.median(pitch[voiced])
    voiced &= np.abs(12 * np.log2(np.maximum(pitch, 1) / median)) < OCTAVE_ERROR
    ending = voiced & (times > seconds_of(samples) - 0.5)
    return {
        "pitch": median,
        "comma": longest_pause(samples.mean(axis=1)) if "," in line.words else None,
        "lift": 12 * np.log2(pitch[ending].max() / median) if line.words.endswith("!") and ending.any() else None,
        "loudness": levels.integrated_loudness(samples.mean(axis=1)),
        "pace": syllables(line.words) / seconds_of(samples),
        "naturalness": heard["naturalness"],
        "overall": heard["overall"],
        "lost": wrong_words(heard),
        "said": len(heard["said"].split()),
        "heard": heard["heard"],
    }


def runs(flags):
    """Each stretch of true flags, as the index where it starts and the one after it ends."""
    edges = np.flatnonzero(np.diff(np.concatenate([[0], flags.astype(int), [0]])))
    return zip(edges[::2], edges[1::2])


def steady(voiced, shortest=5):
    """The voiced frames, less any run of fewer than `shortest`: a blip of a few hundredths of a second, often an
    octave off, is how the pitch tracker mistakes a consonant's buzz for a tone."""
    kept = np.zeros(len(voiced), bool)
    for start, end in runs(voiced):
        kept[start:end] = end - start >= shortest
    return kept


def longest_pause(samples):
    """The longest stretch within a line in which the voice is quiet."""
    frame = samples_in(0.01)
    power = (samples[: len(samples) // frame * frame].reshape(-1, frame) ** 2).mean(axis=1)
    quiet = 10 * np.log10(np.maximum(power / power.max(), 1e-12)) < -QUIET
    inner = [(end - start) * 0.01 for start, end in runs(quiet) if start > 0 and end < len(power)]
    return max(inner, default=0)


def syllables(words):
    """Roughly: groups of vowels, less a silent final e, and each letter of an abbreviation."""
    count = 0
    for word in re.findall(r"[A-Za-z']+", words):
        if word.isupper() and len(word) > 1:
            count += len(word)
            continue
        word = word.lower()
        groups = len(re.findall(r"[aeiouy]+", word))
        if word.endswith("e") and not word.endswith("le") and groups > 1:
            groups -= 1
        count += max(1, groups)
    return count


def figures(spoken):
    def shown(value, form):
        return format(value, form) if value is not None else " " * len(format(0, form))

    return (
        f"{spoken['pitch']:5.0f} {shown(spoken['comma'], '5.2f')} {shown(spoken['lift'], '5.1f')} "
        f"{spoken['loudness']:6.1f} {spoken['pace']:5.1f} {spoken['naturalness']:5.2f} {spoken['overall']:5.2f} "
        f"{spoken['lost']:4}"
    )


def summarise(spoken):
    medians = 12 * np.log2([each["pitch"] for each in spoken])
    pauses = [each["comma"] for each in spoken if each["comma"] is not None]
    lifts = [each["lift"] for each in spoken if each["lift"] is not None]
    loudness = [each["loudness"] for each in spoken]
    return {
        "register spread (st, 10th to 90th percentile)": np.percentile(medians, 90) - np.percentile(medians, 10),
        "median pitch (Hz)": float(np.median([each["pitch"] for each in spoken])),
        "shortest comma pause (s)": min(pauses),
        f"commas pausing {SHORTEST_COMMA} s or more": sum(pause >= SHORTEST_COMMA for pause in pauses),
        "exclamations' lift (st, on average)": float(np.mean(lifts)),
        "loudness spread (LU)": max(loudness) - min(loudness),
        "syllables a second": float(np.mean([each["pace"] for each in spoken])),
        "P.808 on average": float(np.mean([each["naturalness"] for each in spoken])),
        "P.808 lowest": min(each["naturalness"] for each in spoken),
        "P.835 overall on average": float(np.mean([each["overall"] for each in spoken])),
        "words lost": sum(each["lost"] for each in spoken),
        "word error rate": sum(each["lost"] for each in spoken) / sum(each["said"] for each in spoken),
    }


def print_summary(summary):
    for name in next(iter(summary.values())):
        print(f"VOICE  {name:46}" + "".join(f" {figures[name]:7.2f} ({when})" for when, figures in summary.items()))


def judge(lines, spoken, now, before):
    if now["word error rate"] > WORST_WORD_ERROR_RATE:
        yield "the voice is too hard to follow"
    if before and now["words lost"] > before["words lost"]:
        yield "the recogniser loses more words than before"
    if before and now["P.808 on average"] < round(before["P.808 on average"], 2):
        yield "the voice scores lower than before"
    if now["register spread (st, 10th to 90th percentile)"] > WIDEST_REGISTER:
        yield "the lines are spoken in different registers"
    if now["exclamations' lift (st, on average)"] < LEAST_LIFT:
        yield "the exclamations are not lifted"
    if now["loudness spread (LU)"] > WIDEST_LOUDNESS:
        yield "the lines are unevenly loud"
    for line, each in zip(lines, spoken):
        if each["naturalness"] < LOWEST_NATURALNESS:
            yield f"{line.name} sounds synthetic"
        if each["comma"] is not None and each["comma"] < SHORTEST_COMMA:
            yield f"{line.name} runs over its comma"


def as_committed(commit, sound):
    """The samples of a sound's file as it was at `commit`."""
    with scratch_folder() as folder:
        path = folder / sound.path.name
        blob = f"{commit}:{sound.path.relative_to(ROOT).as_posix()}"
        path.write_bytes(subprocess.run(["git", "-C", ROOT, "show", blob], capture_output=True, check=True).stdout)
        return with_mixer(path) / 32768
