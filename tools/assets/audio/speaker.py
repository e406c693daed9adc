"""Speaks one line with a neural voice, shapes how it is said, and writes its samples to standard output as
32-bit floats.

It runs in the speaking environment (see environment.py), not in the renderer's own interpreter:

    python speaker.py '{"model": …, "config": …, "accent": …, "words": …, "exclaims": …, "pace": …,
                        "noise": …, "noise_w": …, "seed": …, "register": …, "comma": …, "lift": …}'

where "pace" is how long each sound is held (1 as the model was taught), "noise" and "noise_w" how much the tone
and the timing vary, and "accent" the eSpeak NG voice that turns the words into phonemes. Then the line is shaped,
so that every line sounds like the same person reading to a small child:

- "register": the pitch in Hz that the line's median is moved to, keeping its melody;
- "comma": the seconds of silence that a comma gets at least;
- "lift": how many semitones over its median a line that "exclaims" (ends in "!") peaks at its last stressed
  syllable, falling again towards its end, so that it sounds pleased rather than asking.

A word of surprise that ends on a semicolon, as voice.py writes "Wow," for the voice, keeps its fall, narrowed so
that it stays over the line's median, as a pleased "Wow" to a child does.

The voice draws random numbers while it speaks, which would make every rendering differ. So the model's random
sources are given a seed, a new session is started for each line, and it runs on one thread, in the same order of
sums each time: the same line and settings give the same samples.
"""

import json
import sys

import numpy as np
import onnx
import onnxruntime
import parselmouth
from parselmouth.praat import call
from piper import PiperVoice, SynthesisConfig
from piper.config import PiperConfig
from piper.patch_voice_with_alignment import add_alignment_output

LOWEST_PITCH, HIGHEST_PITCH = 75, 600  # Hz, wide enough for any voice of ours.
STRESSES = "ˈˌ"
VOWELS = "aeiouæɐɑɒɔəɚɛɜɝɪʊʌʏøœɵɨʉyɤɯ"
QUIET = 40  # dB under the line's loudest hundredth of a second: there, the voice is not sounding.
FRAME = 0.01  # seconds
RISE = 0.1  # seconds before an exclamation's stressed vowel over which the lift grows
MOST_LIFT = 12  # semitones
CREAK = 0.75  # A fall to this much of the pitch within a hundredth of a second: a fourth, 5 semitones.


def model_with_seed_and_timing(model_path, seed):
    """The model, with its random sources seeded, and telling how many frames it gives each phoneme."""
    model = onnx.load(model_path)
    for node in model.graph.node:
        if node.op_type in ("RandomNormalLike", "RandomNormal", "RandomUniformLike", "RandomUniform"):
            node.attribute.append(onnx.helper.make_attribute("seed", float(seed)))
    add_alignment_output(model)
    return model.SerializeToString()


def voice(request):
    options = onnxruntime.SessionOptions()
    options.intra_op_num_threads = options.inter_op_num_threads = 1
    session = onnxruntime.InferenceSession(
        model_with_seed_and_timing(request["model"], request["seed"]),
        sess_options=options,
        providers=["CPUExecutionProvider"],
    )
    with open(request["config"], encoding="utf-8") as config:
        config = json.load(config)
    config["espeak"]["voice"] = request["accent"]
    return PiperVoice(config=PiperConfig.from_dict(config), session=session)


def speak(request):
    """The samples, and each phoneme with the time at which it starts and ends."""
    settings = SynthesisConfig(
        length_scale=request["pace"], noise_scale=request["noise"], noise_w_scale=request["noise_w"]
    )
    samples, phonemes = [], []
    speaker = voice(request)
    offset = 0
    for chunk in speaker.synthesize(request["words"], settings, include_alignments=True):
        samples.append(chunk.audio_float_array.astype(float))
        for aligned in chunk.phoneme_alignments:
            end = offset + int(aligned.num_samples)
            phonemes.append((aligned.phoneme, offset / speaker.config.sample_rate, end / speaker.config.sample_rate))
            offset = end
    return np.concatenate(samples), speaker.config.sample_rate, phonemes


def last_stressed_vowel(phonemes):
    """When the last stressed vowel starts and ends. The model gives the stress mark a time of its own, in which the
    vowel has already begun."""
    stresses = [index for index, (phoneme, _, _) in enumerate(phonemes) if phoneme in STRESSES]
    if not stresses:
        return None
    end = stresses[-1] + 1
    while end < len(phonemes) and (phonemes[end][0] in VOWELS or phonemes[end][0] == "ː"):
        end += 1
    return phonemes[stresses[-1]][1], phonemes[end - 1][2]


def lift_at(times, vowel, semitones, end):
    """How many semitones each moment is raised by: rising over the syllable before the stressed vowel, held
    through the vowel, so that its own fall stays and it does not rise at the end like a question, and falling to a
    third by the end of the line."""
    start, finish = vowel
    turns = [max(0, start - RISE), start, finish, max(end, finish + 0.01)]
    return np.interp(times, turns, [0, 1, 1, 1 / 3]) * semitones


def lift_needed(frames, pitches, vowel, semitones, end):
    """How far the stressed vowel must be raised for it to peak `semitones` over the line's median. Raising it
    raises the median too, most in a short line such as a name, so it is found by halving: the peak over the
    median grows with the lift."""
    within = (frames >= vowel[0]) & (frames <= vowel[1])
    if not within.any():
        return 0

    def peak_over_median(lift):
        raised = pitches * 2 ** (lift_at(frames, vowel, lift, end) / 12)
        return 12 * np.log2(raised[within].max() / np.median(raised))

    low, high = 0, MOST_LIFT
    if peak_over_median(low) >= semitones:
        return 0
    for _ in range(30):
        middle = (low + high) / 2
        low, high = (middle, high) if peak_over_median(middle) < semitones else (low, middle)
    return high


def surprise(phonemes):
    """When the word before a semicolon ends: an exclamation of surprise such as "Wow", which the voice ends like a
    sentence, falling all the way."""
    ends = [start for phoneme, start, _ in phonemes if phoneme == ";"]
    return ends[0] if ends else None


def narrowing(frames, voiced, until):
    """Narrows the fall of the words before `until` in proportion, so that their lowest pitch is the line's median:
    a pleased "Wow" stays up. Returns the change, for any times and pitches."""
    inside = frames < until if until else np.zeros(len(frames), bool)
    median, steady = np.median(voiced), inside & ~creaking(frames, voiced)
    if not steady.any() or voiced[steady].min() >= median or voiced[steady].max() <= median:
        return lambda times, pitches: pitches
    top = voiced[steady].max()
    kept = np.log(median / top) / np.log(voiced[steady].min() / top)

    def narrowed(times, pitches):
        return np.where(times < until, top * (pitches / top) ** kept, pitches)

    return narrowed


def creaking(frames, voiced):
    """The frames where the voice creaks as a word dies away: from a drop of more than a fourth within a
    hundredth of a second, which no voice glides, for as long as it stays down. The tracker reads them as half the
    pitch, and narrowing the fall to them would leave the word flat."""
    creaks, level = np.zeros(len(frames), bool), None
    for index in range(1, len(frames)):
        adjacent = frames[index] - frames[index - 1] < 1.5 * FRAME
        if level is None and adjacent and voiced[index] < CREAK * voiced[index - 1]:
            level = voiced[index - 1]
        elif level is not None and (not adjacent or voiced[index] >= CREAK * level):
            level = None
        creaks[index] = level is not None
    return creaks


def reshaped(samples, rate, phonemes, request):
    """Moves the line's pitch to the register, keeps an exclamation of surprise up, and lifts an exclamation, by
    overlap-add (PSOLA). An exclamation's stressed vowel is raised until it peaks `lift` semitones over the line's
    median, or left if it does already."""
    sound = parselmouth.Sound(samples, sampling_frequency=rate)
    pitch = sound.to_pitch(time_step=FRAME, pitch_floor=LOWEST_PITCH, pitch_ceiling=HIGHEST_PITCH)
    frames, voiced = pitch.xs(), pitch.selected_array["frequency"]
    frames, voiced = frames[voiced > 0], voiced[voiced > 0]
    narrowed = narrowing(frames, voiced, surprise(phonemes))
    vowel = last_stressed_vowel(phonemes) if request["exclaims"] else None
    lift = lift_needed(frames, narrowed(frames, voiced), vowel, request["lift"], sound.duration) if vowel else 0

    def shaped(times, pitches):
        pitches = narrowed(times, pitches)
        return pitches * 2 ** (lift_at(times, vowel, lift, sound.duration) / 12) if vowel else pitches

    factor = request["register"] / np.median(shaped(frames, voiced))
    manipulation = call(sound, "To Manipulation", FRAME, LOWEST_PITCH, HIGHEST_PITCH)
    tier = call(manipulation, "Extract pitch tier")
    points = range(1, call(tier, "Get number of points") + 1)
    times = np.array([call(tier, "Get time from index", index) for index in points])
    pitches = shaped(times, np.array([call(tier, "Get value at index", index) for index in points])) * factor
    shaped_tier = call("Create PitchTier", "shaped", sound.xmin, sound.xmax)
    for time, value in zip(times, pitches):
        call(shaped_tier, "Add point", float(time), float(value))
    call([manipulation, shaped_tier], "Replace pitch tier")
    return call(manipulation, "Get resynthesis (overlap-add)").values[0][: len(samples)]


def levels(samples, rate):
    """The level of each hundredth of a second, in dB under the loudest."""
    width = round(FRAME * rate)
    frames = samples[: len(samples) // width * width].reshape(-1, width)
    power = np.maximum((frames**2).mean(axis=1), 1e-12)
    return 10 * np.log10(power / power.max())


def with_pauses(samples, rate, phonemes, seconds):
    """Makes the pause at each comma (or semicolon) last `seconds`: silence goes in where the voice is quietest
    around the comma, for as long as the pause that it made itself falls short. Later commas first, so that earlier
    times hold."""
    quiet = levels(samples, rate) < -QUIET
    width = round(FRAME * rate)
    for index in reversed([index for index, entry in enumerate(phonemes) if entry[0] in ",;"]):
        # The comma, the space after it, and a little on either side, where the word before may trail off.
        start = max(0, round((phonemes[index][1] - 0.05) / FRAME))
        end = min(len(quiet), round((phonemes[min(index + 1, len(phonemes) - 1)][2] + 0.05) / FRAME))
        runs = quiet_runs(quiet[start:end])
        longest = max(runs, key=lambda run: run[1] - run[0], default=None)
        made = (longest[1] - longest[0]) * FRAME if longest else 0
        missing = round(max(0, seconds - made) * rate)
        if missing == 0:
            continue
        if longest:
            middle = (start + (longest[0] + longest[1]) // 2) * width
        else:
            middle = (start + int(np.argmin(levels(samples[start * width : end * width], rate)))) * width + width // 2
        before, after = faded(samples[:middle], "out", rate), faded(samples[middle:], "in", rate)
        samples = np.concatenate([before, np.zeros(missing), after])
    return samples


def quiet_runs(quiet):
    edges = np.flatnonzero(np.diff(np.concatenate([[0], quiet.astype(int), [0]])))
    return list(zip(edges[::2], edges[1::2]))


def faded(samples, way, rate):
    """Softens a cut over 5 ms, so that the silence joins without a click."""
    ramp = np.linspace(0, 1, min(len(samples), round(0.005 * rate)))
    samples = samples.copy()
    if way == "out":
        samples[len(samples) - len(ramp) :] *= ramp[::-1]
    else:
        samples[: len(ramp)] *= ramp
    return samples


def main():
    request = json.loads(sys.argv[1])
    samples, rate, phonemes = speak(request)
    samples = reshaped(samples, rate, phonemes, request)
    samples = with_pauses(samples, rate, phonemes, request["comma"])
    sys.stdout.buffer.write(samples.astype("<f4").tobytes())


if __name__ == "__main__":
    main()
