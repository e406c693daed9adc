"""Collects the recipes in sound/effects/."""

import runpy
from dataclasses import replace
from functools import partial

from . import levels
from .sound import SOURCES, Kind, Sound


def effect(name, **traits):
    """Makes the function below it the recipe of the file `name`. `traits` are fields of `Sound`."""

    def describe(recipe):
        render = recipe if traits.get("loops") else partial(without_silence, recipe)
        return Sound(name, Kind.EFFECT, "", render, **traits)

    return describe


def without_silence(recipe):
    return levels.trim(recipe(), below=54)


def sounds():
    return [sound for path in sorted((SOURCES / "effects").glob("*.py")) for sound in sounds_in(path)]


def sounds_in(path):
    recipes = [value for value in runpy.run_path(path).values() if isinstance(value, Sound)]
    return [replace(recipe, source=path.read_text()) for recipe in recipes]
