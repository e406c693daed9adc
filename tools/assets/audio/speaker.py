"""Speaks one line with a neural voice, and writes its samples to standard output as 32-bit floats.

It runs in the speaking environment (see environment.py), not in the renderer's own interpreter:

    python speaker.py '{"model": …, "config": …, "words": …, "pace": …,
                        "noise": …, "noise_w": …, "seed": …}'

where "pace" is how long each sound is held (1 as the model was taught), and "noise" and "noise_w" how much the
tone and the timing vary.

The voice draws random numbers while it speaks, which would make every rendering differ. So the model's random
sources are given a seed, a new session is started for each line, and it runs on one thread, in the same order of
sums each time: the same line and settings give the same samples.
"""

import json
import sys

import onnx
import onnxruntime
from piper import PiperVoice, SynthesisConfig
from piper.config import PiperConfig


def seeded(model_path, seed):
    model = onnx.load(model_path)
    for node in model.graph.node:
        if node.op_type in ("RandomNormalLike", "RandomNormal", "RandomUniformLike", "RandomUniform"):
            node.attribute.append(onnx.helper.make_attribute("seed", float(seed)))
    return model.SerializeToString()


def voice(request):
    options = onnxruntime.SessionOptions()
    options.intra_op_num_threads = options.inter_op_num_threads = 1
    session = onnxruntime.InferenceSession(
        seeded(request["model"], request["seed"]), sess_options=options, providers=["CPUExecutionProvider"]
    )
    with open(request["config"], encoding="utf-8") as config:
        return PiperVoice(config=PiperConfig.from_dict(json.load(config)), session=session)


def main():
    request = json.loads(sys.argv[1])
    settings = SynthesisConfig(
        length_scale=request["pace"], noise_scale=request["noise"], noise_w_scale=request["noise_w"]
    )
    for chunk in voice(request).synthesize(request["words"], settings):
        sys.stdout.buffer.write(chunk.audio_float_array.astype("<f4").tobytes())


if __name__ == "__main__":
    main()
