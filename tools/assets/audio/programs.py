"""Runs the outside programs that speak, play and encode."""

import subprocess
import tempfile
from contextlib import contextmanager
from pathlib import Path


def run(*command, feed=b""):
    """Runs a command with `feed` as its input. Returns what it printed; its chatter shows only if it fails."""
    result = subprocess.run([str(word) for word in command], input=feed, capture_output=True)
    if result.returncode != 0:
        raise RuntimeError(f"{command[0]} failed:\n{(result.stdout + result.stderr).decode(errors='replace')}")
    return result.stdout.decode()


@contextmanager
def scratch_folder():
    with tempfile.TemporaryDirectory() as folder:
        yield Path(folder)
