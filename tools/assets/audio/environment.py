"""The Python packages and the model that speak and listen, kept apart from the system in folders of their own."""

import json
import subprocess
import sys
import venv
from pathlib import Path

from .sound import ROOT

FOLDER = ROOT / ".cache" / "python"
REQUIREMENTS = Path(__file__).parent / "requirements"


class Unavailable(Exception):
    """What was needed could not be installed or downloaded. Its text is one line, for the user."""


def python(purpose):
    """The interpreter of the environment for `purpose` ("speaking" or "listening"), made and filled if need be.
    An environment is made again whenever its list of packages changes."""
    requirements = REQUIREMENTS / f"{purpose}.txt"
    folder = FOLDER / purpose
    interpreter = folder / "bin" / "python"
    stamp = folder / "requirements.txt"
    if stamp.exists() and stamp.read_text() == requirements.read_text() and interpreter.exists():
        return interpreter
    print(f"Installing the Python packages for {purpose} into {folder.relative_to(ROOT)}", file=sys.stderr)
    venv.EnvBuilder(clear=True, with_pip=True).create(folder)
    pip = [interpreter, "-m", "pip", "install", "--quiet", "--disable-pip-version-check", "-r", requirements]
    result = subprocess.run([str(word) for word in pip], capture_output=True, text=True)
    if result.returncode != 0:
        raise Unavailable(f"the packages for {purpose} could not be installed ({last_line(result)})")
    stamp.write_text(requirements.read_text())
    return interpreter


def fetch(repository, revision, files):
    """Downloads files of a model once into the usual hub cache. Returns their paths, in order."""
    script = (
        "import json, sys\n"
        "from huggingface_hub import hf_hub_download\n"
        "repository, revision, files = json.loads(sys.argv[1])\n"
        "print(json.dumps([hf_hub_download(repository, name, revision=revision) for name in files]))\n"
    )
    request = json.dumps([repository, revision, files])
    result = subprocess.run([str(python("speaking")), "-c", script, request], capture_output=True, text=True)
    if result.returncode != 0:
        raise Unavailable(f"the model {repository} at {revision[:12]} could not be downloaded ({last_line(result)})")
    return [Path(path) for path in json.loads(result.stdout)]


def last_line(result):
    """What a failed command said last, which is what went wrong, cut to fit on the user's line."""
    return (result.stderr.strip().splitlines() or ["no answer"])[-1].strip()[:160]
