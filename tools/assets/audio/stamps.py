"""Remembers what each file was rendered from, so that only what has changed is rendered again."""

import hashlib
from pathlib import Path

from .sound import ROOT

FOLDER = ROOT / ".cache" / "sounds"
RENDERER = b"".join(module.read_bytes() for module in sorted(Path(__file__).parent.glob("*.py")))


def fingerprint(sound):
    return hashlib.sha256(RENDERER + sound.source.encode() + sound.path.read_bytes()).hexdigest()


def stamp_of(sound):
    return FOLDER / f"{sound.name}.stamp"


def is_current(sound):
    return sound.path.exists() and stamp_of(sound).exists() and stamp_of(sound).read_text() == fingerprint(sound)


def record(sound):
    FOLDER.mkdir(parents=True, exist_ok=True)
    stamp_of(sound).write_text(fingerprint(sound))
