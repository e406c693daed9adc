"""Lets a speech recogniser, which knows nothing of the game, write down the spoken lines."""

import re

import numpy as np
from scipy import signal

from ..encode import write_wav
from ..programs import run, scratch_folder
from ..sound import RATE

MODEL = "/usr/share/pocketsphinx/model/en-us"
MODEL_RATE = 16000


def transcribe(recordings):
    """The words heard in each recording."""
    with scratch_folder() as folder:
        for number, samples in enumerate(recordings):
            write_wav(folder / f"{number}.wav", in_a_quiet_room(samples), MODEL_RATE)
        (folder / "list").write_text("".join(f"{number}\n" for number in range(len(recordings))))
        model = ("-hmm", f"{MODEL}/en-us", "-lm", f"{MODEL}/en-us.lm.bin", "-dict", f"{MODEL}/cmudict-en-us.dict")
        files = ("-adcin", "yes", "-adchdr", 44, "-cepdir", folder, "-cepext", ".wav", "-ctl", folder / "list")
        run("pocketsphinx_batch", *model, *files, "-hyp", folder / "heard")
        return [row.rpartition("(")[0].strip() for row in (folder / "heard").read_text().splitlines()]


def in_a_quiet_room(samples):
    """The recogniser expects a pause around a sentence, and has never met perfect silence."""
    speech = np.pad(signal.resample_poly(samples.mean(axis=1), MODEL_RATE, RATE), MODEL_RATE // 4)
    return speech + 0.0002 * np.random.RandomState(0).standard_normal(len(speech))


def words_of(text):
    return re.findall(r"[a-z']+", text.lower())


def wrong_words(spoken, heard):
    """How many words were swapped, missed or added: the edit distance."""
    costs = list(range(len(words_of(heard)) + 1))
    for said in words_of(spoken):
        previous, costs = costs, [costs[0] + 1]
        for column, word in enumerate(words_of(heard)):
            costs.append(min(previous[column] + (word != said), previous[column + 1] + 1, costs[column] + 1))
    return costs[-1]
