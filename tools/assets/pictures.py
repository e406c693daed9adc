"""Renders the sheets in art/ into assets/pictures/.

    tools/render-assets pictures [filter ...]

A filter picks the pictures whose file name or sheet contains it.
"""

import hashlib
import io
import itertools
import os
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import numpy as np
from PIL import Image

from sheets import ArtError, read_pictures

ROOT = Path(__file__).resolve().parents[2]
OUTPUT = ROOT / "assets/pictures"
STAMPS = ROOT / ".cache/pictures"
RECIPE = Path(__file__).read_bytes()


def rasterise(picture):
    result = subprocess.run(["rsvg-convert"], input=picture.document, capture_output=True)
    if result.returncode:
        raise ArtError(f"{picture.sheet}: {picture.name}: {result.stderr.decode().strip()}")
    return Image.open(io.BytesIO(result.stdout)).convert("RGBA")


def bled(image):
    """Gives the clear pixels along an edge their neighbours' colour.

    Linear filtering mixes them into the edge, and left black they would draw a dark fringe.
    """
    pixels = np.array(image)
    height, width, _ = pixels.shape
    alpha = pixels[..., 3:].astype(np.uint32)
    padded = np.pad(np.dstack((pixels[..., :3] * alpha, alpha)), ((1, 1), (1, 1), (0, 0)))
    around = sum(padded[y : y + height, x : x + width] for y, x in itertools.product(range(3), repeat=2))
    clear = pixels[..., 3] == 0
    pixels[clear, :3] = around[clear, :3] // np.maximum(around[clear, 3:], 1)
    return Image.fromarray(pixels)


def save(image, path):
    if path.suffix == ".jpg":
        on_white = Image.alpha_composite(Image.new("RGBA", image.size, "white"), image)
        on_white.convert("RGB").save(path, quality=92, subsampling=0, optimize=True)
    else:
        bled(image).save(path, compress_level=1)
        subprocess.run(["optipng", "-quiet", "-zc9", "-zm8", "-zs0", "-f0,5", path], check=True)


def fingerprint(picture):
    """Covers the output too, so that a file changed or removed by hand is rendered again."""
    path = OUTPUT / picture.name
    rendered = path.read_bytes() if path.exists() else b""
    return hashlib.sha256(RECIPE + picture.document + rendered).hexdigest()


def refresh(picture):
    """Renders the picture unless it is up to date, and tells whether it did."""
    stamp = STAMPS / f"{picture.name}.stamp"
    if stamp.exists() and stamp.read_text() == fingerprint(picture):
        return False
    save(rasterise(picture), OUTPUT / picture.name)
    stamp.write_text(fingerprint(picture))
    return True


def main(filters):
    pictures = read_pictures(ROOT / "art")
    chosen = [p for p in pictures if not filters or any(f in p.name or f in p.sheet for f in filters)]
    if not chosen:
        raise ArtError(f"no picture or sheet matches {' or '.join(filters)}")

    OUTPUT.mkdir(parents=True, exist_ok=True)
    STAMPS.mkdir(parents=True, exist_ok=True)
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        rendered = sum(pool.map(refresh, chosen))

    files = list(OUTPUT.iterdir())
    for stray in sorted({path.name for path in files} - {picture.name for picture in pictures}):
        print(f"No sheet draws assets/pictures/{stray}", file=sys.stderr)
    megabytes = sum(path.stat().st_size for path in files) / 1e6
    print(f"Pictures: {rendered} rendered, {len(chosen) - rendered} up to date; {megabytes:.1f} MB in all")


if __name__ == "__main__":
    try:
        main(sys.argv[1:])
    except ArtError as error:
        sys.exit(f"art: {error}")
