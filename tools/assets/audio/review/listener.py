"""Listens to recordings as two strangers would: a speech recogniser writes down what it hears, and a predictor
of listeners' opinions rates how good the speech sounds, from 1 (bad) to 5 (excellent).

It runs in the listening environment (see environment.py), not in the renderer's own interpreter:

    python listener.py '{"recogniser": [repository, revision], "recordings": [[16 kHz WAV file, words], …]}'

and prints a JSON list with one {"heard", "naturalness", "overall", "said", "written"} for each recording: what the
recogniser wrote, the two scores, and the words that were said and those it wrote, both as the recogniser's own
English normaliser puts them before they are compared (lower case, no punctuation, one spelling of each word, no
"hmm" or "um").
"""

import json
import sys
import warnings

import numpy as np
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


def main():
    warnings.filterwarnings("ignore")
    request = json.loads(sys.argv[1])
    transcribe, normalise = recogniser(*request["recogniser"])
    results = []
    for path, words in request["recordings"]:
        speech = wavfile.read(path)[1] / 32768
        heard = transcribe(speech)
        results.append({"heard": heard, **opinion(speech), "said": normalise(words), "written": normalise(heard)})
    print(json.dumps(results))


if __name__ == "__main__":
    main()
