"""Hands recordings to listeners that know nothing of the game (listener.py), and reads what they make of them."""

import json
import subprocess
from pathlib import Path

import numpy as np
from scipy import signal

from .. import environment
from ..encode import write_wav
from ..programs import scratch_folder
from ..sound import RATE

RECOGNISER = ("openai/whisper-small", "973afd24965f72e36ca33b3055d56a652f456b4d")
SCRIPT = Path(__file__).with_name("listener.py")
LISTENER_RATE = 16000
PADDING = 0.25  # seconds of silence around a sentence, as a recogniser expects


def listen(recordings, words, recognising=True):
    """For each recording and the words said in it, what the listeners make of it: see listener.py. Without
    `recognising`, only the pitch."""
    listener = [str(environment.python("listening")), str(SCRIPT)]
    with scratch_folder() as folder:
        paths = [folder / f"{number}.wav" for number in range(len(recordings))]
        for path, samples in zip(paths, recordings):
            write_wav(path, in_a_quiet_room(samples), LISTENER_RATE)
        request = {
            "recogniser": RECOGNISER if recognising else None,
            "recordings": [[str(path), said] for path, said in zip(paths, words)],
        }
        result = subprocess.run([*listener, json.dumps(request)], capture_output=True, text=True)
    if result.returncode != 0:
        raise RuntimeError(f"the listeners failed:\n{result.stderr}")
    heard = json.loads(result.stdout.strip().splitlines()[-1])
    for each in heard:  # Times from the start of the line itself.
        each["pitch"] = np.array([[time - PADDING, hz] for time, hz in each["pitch"]]).reshape(-1, 2)
    return heard


def in_a_quiet_room(samples):
    return np.pad(signal.resample_poly(samples.mean(axis=1), LISTENER_RATE, RATE), round(PADDING * LISTENER_RATE))


def wrong_words(heard):
    """How many words were swapped, missed or added: the edit distance."""
    said, written = heard["said"].split(), heard["written"].split()
    costs = list(range(len(written) + 1))
    for spoken in said:
        previous, costs = costs, [costs[0] + 1]
        for column, word in enumerate(written):
            costs.append(min(previous[column] + (word != spoken), previous[column + 1] + 1, costs[column] + 1))
    return costs[-1]
