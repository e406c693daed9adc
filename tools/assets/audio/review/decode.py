"""Decodes the finished files with the same libraries as the game, so that we judge what a player hears."""

import ctypes
import os
from functools import cache

import numpy as np
from scipy.io import wavfile

from ..programs import run, scratch_folder
from ..sound import RATE

AUDIO_S16LSB = 0x8010


class Chunk(ctypes.Structure):
    """The start of SDL2_mixer's Mix_Chunk."""

    _fields_ = [("allocated", ctypes.c_int), ("data", ctypes.c_void_p), ("size", ctypes.c_uint32)]


@cache
def mixer():
    os.environ["SDL_AUDIODRIVER"] = "dummy"
    library = ctypes.CDLL("libSDL2_mixer-2.0.so.0")
    library.Mix_LoadWAV.restype = ctypes.POINTER(Chunk)
    if library.Mix_OpenAudioDevice(RATE, AUDIO_S16LSB, 2, 1024, None, 0) != 0:
        raise RuntimeError("SDL2_mixer does not open")
    return library


def with_mixer(path):
    chunk = mixer().Mix_LoadWAV(bytes(path))
    if not chunk:
        raise RuntimeError(f"SDL2_mixer cannot decode {path.name}")
    data = ctypes.string_at(chunk.contents.data, chunk.contents.size)
    mixer().Mix_FreeChunk(chunk)
    return np.frombuffer(data, np.int16).reshape(-1, 2)


def with_faad(path):
    with scratch_folder() as folder:
        run("faad", "-o", folder / "out.wav", path)
        return wavfile.read(folder / "out.wav")[1]


@cache
def decode(sound):
    """Stereo samples between -1 and 1."""
    decoder = with_faad if sound.path.suffix == ".m4a" else with_mixer
    return decoder(sound.path) / 32768
