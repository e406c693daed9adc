"""Writes samples as the kind of file that a sound's name asks for."""

import numpy as np
from scipy.io import wavfile

from . import levels
from .programs import run, scratch_folder
from .sound import RATE, Kind

MP3_QUALITY = {Kind.VOICE: 4, Kind.EFFECT: 2, Kind.MUSIC: 5}  # LAME's scale, where 0 is the best.
MP3_FRAME = 1152  # samples


def write(sound, samples):
    """Replaces the file whole, so that an interrupted rendering leaves the old one."""
    if sound.kind is Kind.VOICE:
        samples = levels.bring_speech_to(sound.loudness, samples)
    else:
        samples = levels.bring_to(sound.loudness, samples)
    if sound.path.suffix == ".m4a":
        encoded = aac(samples)
    elif sound.loops:
        encoded = seamless_mp3(samples, MP3_QUALITY[sound.kind])
    else:
        encoded = mp3(samples, MP3_QUALITY[sound.kind])
    unfinished = sound.path.with_name(f".{sound.path.name}.part")
    unfinished.write_bytes(encoded)
    unfinished.replace(sound.path)


def write_wav(path, samples, rate=RATE):
    wavfile.write(path, rate, np.round(np.clip(samples, -1, 1) * 32767).astype(np.int16))
    return path


def aac(samples):
    """Plain AAC-LC in MP4. Without noise substitution, every decoder gives the same samples."""
    with scratch_folder() as folder:
        wav = write_wav(folder / "in.wav", samples)
        run("ffmpeg", "-i", wav, "-c:a", "aac", "-aac_pns", 0, "-b:a", "96k", "-bitexact", folder / "out.m4a")
        return (folder / "out.m4a").read_bytes()


def mp3(samples, quality):
    with scratch_folder() as folder:
        wav = write_wav(folder / "in.wav", samples)
        run("lame", "-V", quality, "--resample", RATE / 1000, "--noreplaygain", wav, folder / "out.mp3")
        return (folder / "out.mp3").read_bytes()


def seamless_mp3(samples, quality):
    """An encoder smears a file's ends into the silence around it, which clicks in a loop. So it is given
    a frame of the loop's other end on either side, and the header tells the decoder to skip those."""
    wrapped = np.concatenate([samples[-MP3_FRAME:], samples, samples[:MP3_FRAME]])
    return skip_at_both_ends(mp3(wrapped, quality), MP3_FRAME)


def skip_at_both_ends(encoded, count):
    """Adds `count` samples to the delay and the padding in the LAME header: twelve bits each."""
    data = bytearray(encoded)
    header = data.index(b"LAME")
    gaps, checksum = slice(header + 21, header + 24), slice(header + 34, header + 36)
    data[gaps] = (int.from_bytes(data[gaps], "big") + (count << 12) + count).to_bytes(3, "big")
    data[checksum] = crc16(data[: checksum.start]).to_bytes(2, "big")
    return bytes(data)


def crc16(data):
    crc = 0
    for byte in data:
        crc ^= byte
        for _ in range(8):
            crc = (crc >> 1) ^ (0xA001 if crc & 1 else 0)
    return crc
