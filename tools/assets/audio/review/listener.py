"""Listens to recordings as two strangers would: a speech recogniser writes down what it hears, and a predictor
of listeners' opinions rates how good the speech sounds, from 1 (bad) to 5 (excellent). Praat follows the pitch.

It runs in the listening environment (see environment.py), not in the renderer's own interpreter:

    python listener.py '{"recogniser": [repository, revision], "recordings": [[16 kHz WAV file, words], …]}'

Without a recogniser, it only follows the pitch.

and prints a JSON list with one {"heard", "naturalness", "overall", "pitch", "said", "written"} for each recording:
what the recogniser wrote, the two scores, the pitch in Hz of each hundredth of a second (0 where it is not voiced),
and the words that were said and those it wrote, both as the recogniser's own
English normaliser puts them before they are compared (lower case, no punctuation, one spelling of each word, no
"hmm" or "um").
"""

import json
import os
import sys
import warnings

# A few threads, set before the libraries start theirs: on a machine that other work shares, a thread for every
# core spends its time waiting for the others, and hearing every line takes minutes instead of seconds.
os.environ.setdefault("OMP_NUM_THREADS", "3")

import numpy as np
import parselmouth
import torch
from scipy.io import wavfile
from speechmos import dnsmos
from transformers import WhisperForConditionalGeneration, WhisperProcessor

RATE = 16000


def recogniser(repository, revision):
    processor = WhisperProcessor.from_pretrained(repository, revision=revision)
    model = WhisperForConditionalGeneration.from_pretrained(repository, revision=revision).eval()

    def transcribe(speech):
        features = processor(speech, sampling_rate=RATE, return_tensors="pt").input_features
        with torch.inference_mode():
            tokens = model.generate(features, language="en", task="transcribe", max_new_tokens=60)
        return processor.batch_decode(tokens, skip_special_tokens=True)[0].strip()

    return transcribe, processor.tokenizer.normalize


def opinion(speech):
    """DNSMOS: its P.808 score, which rates speech as a panel of listeners would, and its P.835 overall score."""
    scores = dnsmos.run(speech.astype(np.float32), RATE)
    return {"naturalness": float(scores["p808_mos"]), "overall": float(scores["ovrl_mos"])}


def pitch(speech):
    """The pitch every 10 ms, as Praat's autocorrelation finds it in any voice between 75 and 600 Hz."""
    sound = parselmouth.Sound(speech, sampling_frequency=RATE)
    track = sound.to_pitch(time_step=0.01, pitch_floor=75, pitch_ceiling=600)
    return [[round(time, 3), round(float(hz), 1)] for time, hz in zip(track.xs(), track.selected_array["frequency"])]


def main():
    warnings.filterwarnings("ignore")
    request = json.loads(sys.argv[1])
    if not request.get("recogniser"):  # Only the pitch.
        print(json.dumps([{"pitch": pitch(wavfile.read(path)[1] / 32768)} for path, _ in request["recordings"]]))
        return
    transcribe, normalise = recogniser(*request["recogniser"])
    results = []
    for path, words in request["recordings"]:
        speech = wavfile.read(path)[1] / 32768
        heard = transcribe(speech)
        results.append(
            {
                "heard": heard,
                **opinion(speech),
                "pitch": pitch(speech),
                "said": normalise(words),
                "written": normalise(heard),
            }
        )
    print(json.dumps(results))


if __name__ == "__main__":
    main()
