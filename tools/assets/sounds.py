"""Renders assets/sounds/ from the spoken lines, tunes and effect recipes in sound/."""

import argparse
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from audio import effects, encode, environment, music, stamps, voice
from audio.sound import RESULTS, Kind


def render(sound):
    encode.write(sound, sound.render())
    stamps.record(sound)
    return sound.name


def render_changed(sounds):
    RESULTS.mkdir(parents=True, exist_ok=True)
    changed = [sound for sound in sounds if not stamps.is_current(sound)]
    if any(sound.kind is Kind.VOICE for sound in changed):
        voice.model()  # Installs and downloads what the voice needs before anything is written.
    with ThreadPoolExecutor(4) as workers:
        for name in workers.map(render, changed):
            print(name)
    print(f"{len(changed)} of {len(sounds)} sounds rendered")


def parse_arguments():
    parser = argparse.ArgumentParser(prog="tools/render-assets sounds", description=__doc__)
    parser.add_argument("--measure", action="store_true", help="check lengths, levels, loops and spoken words")
    parser.add_argument("--beside", metavar="COMMIT", help="with --measure or --plot: the voice as it was then, too")
    parser.add_argument("--plot", type=Path, metavar="FOLDER", help="draw waveforms and spectrograms into FOLDER")
    return parser.parse_args()


def main():
    arguments = parse_arguments()
    sounds = voice.sounds() + effects.sounds() + music.sounds()
    try:
        render_changed(sounds)
    except environment.Unavailable as reason:
        sys.exit(f"tools/render-assets: {reason}; no file was changed.")
    if arguments.plot:
        from audio.review import plot  # Imported late: rendering alone needs none of the reviewer's packages.

        plot.draw_sheets(sounds, arguments.plot, arguments.beside)
    if arguments.measure:
        from audio.review import measure

        try:
            sys.exit(0 if measure.report(sounds, arguments.beside) else 1)
        except environment.Unavailable as reason:
            sys.exit(f"tools/render-assets: {reason}; nothing was measured.")


if __name__ == "__main__":
    main()
