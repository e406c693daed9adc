"""Reads the SVG sheets in art/ and cuts each picture out as an SVG document of its own.

art/README.md describes the sheets' format.
"""

import copy
import itertools
import re
import xml.etree.ElementTree as ET
from dataclasses import dataclass
from pathlib import Path

SVG = "http://www.w3.org/2000/svg"
ET.register_namespace("", SVG)


class ArtError(Exception):
    """A mistake in the sources, worded for whoever draws them."""


@dataclass(frozen=True)
class Picture:
    name: str
    sheet: str
    document: bytes  # Holds only what the picture uses, so it changes only when the picture does.


def palette_classes(table):
    """Each row of the palette gives a family of classes."""
    classes = {}
    for row in table.splitlines():
        if not row.strip() or row.startswith("#"):
            continue
        name, light, fill, shade, outline = row.split()
        classes[name] = {"fill": fill, "stroke": outline}
        for suffix, tone in (("flat", fill), ("light", light), ("shade", shade), ("dark", outline)):
            classes[f"{name}-{suffix}"] = {"fill": tone, "stroke": "none"}
        for suffix, tone in (("line", outline), ("tube", fill), ("gleam", light)):
            classes[f"{name}-{suffix}"] = {"fill": "none", "stroke": tone}
    return classes


def css_classes(css):
    classes = {}
    for selectors, block in re.findall(r"([^{}]+)\{([^{}]*)\}", re.sub(r"/\*.*?\*/", "", css, flags=re.S)):
        properties = dict(re.findall(r"([\w-]+)\s*:\s*([^;]*[^;\s])", block))
        for selector in map(str.strip, selectors.split(",")):
            if not re.fullmatch(r"\.[\w-]+", selector):
                raise ArtError(f'"{selector}" is not a plain class selector')
            classes.setdefault(selector[1:], {}).update(properties)
    return classes


def apply_classes(root, shared):
    """Turns classes into attributes, so that a symbol keeps its colours in whichever sheet uses it."""
    classes = shared | css_classes("".join(style.text or "" for style in root.iter(f"{{{SVG}}}style")))
    for element in root.iter():
        for name in reversed(element.attrib.pop("class", "").split()):
            if name not in classes:
                raise ArtError(f'there is no class "{name}"')
            element.attrib = classes[name] | element.attrib


def series(tables):
    """Every combination of the rows of "side flip: L 1, R -1; n: 1, 2", as dictionaries."""
    choices = []
    for table in filter(str.strip, tables.split(";")):
        columns, _, rows = table.partition(":")
        choices.append([list(zip(columns.split(), row.split(), strict=True)) for row in rows.split(",")])
    return [dict(itertools.chain(*rows)) for rows in itertools.product(*choices)]


def filled_in(element, values):
    """A copy of the element with each {column} replaced by its value."""

    def fill(text):
        return text and re.sub(r"\{(\w+)\}", lambda match: values.get(match[1], match[0]), text)

    element = copy.deepcopy(element)
    for part in element.iter():
        part.attrib = {key: fill(value) for key, value in part.attrib.items()}
        part.text = fill(part.text)
    return element


def references(element):
    for part in element.iter():
        for key, value in part.attrib.items():
            if key.endswith("href") and value.startswith("#"):
                yield value[1:]
            yield from re.findall(r"url\(#([^)]+)\)", value)


def symbols_used(drawing, symbols):
    used = {}
    pending = list(references(drawing))
    while pending:
        name = pending.pop()
        if name not in symbols:
            raise ArtError(f'nothing has the id "{name}"')
        if name not in used:
            used[name] = symbols[name]
            pending += references(used[name])
    return [used[name] for name in sorted(used)]


def pair(text):
    x, y = map(float, re.split(r"[\sx,]+", text.strip()))
    return x, y


def document(drawing, symbols):
    width, height = pair(drawing.get("data-size", ""))
    scale_x, scale_y = pair(drawing.get("data-shown-at", "1 1"))
    view_width, view_height = width * scale_x, height * scale_y
    centre_x, centre_y = pair(drawing.get("data-centre", f"{view_width / 2} {view_height / 2}"))
    view = (centre_x - view_width / 2, centre_y - view_height / 2, view_width, view_height)

    root = ET.Element(
        f"{{{SVG}}}svg",
        {
            "width": f"{width:g}",
            "height": f"{height:g}",
            "viewBox": " ".join(f"{number:g}" for number in view),
            "preserveAspectRatio": "none",
            "stroke-width": "4",
            "stroke-linecap": "round",
            "stroke-linejoin": "round",
        },
    )
    ET.SubElement(root, f"{{{SVG}}}defs").extend(symbols_used(drawing, symbols))
    root.append(drawing)
    return ET.tostring(root)


def claim(owners, name, sheet):
    if name in owners:
        raise ArtError(f'"{name}" is already in {owners[name]}')
    owners[name] = sheet


def read_pictures(art: Path):
    """Every picture of every sheet under the folder."""
    shared = palette_classes((art / "palette.txt").read_text()) | css_classes((art / "styles.css").read_text())
    symbols, drawings, owners = {}, [], {}
    for path in sorted(art.rglob("*.svg")):
        sheet = str(path.relative_to(art))
        try:
            root = ET.parse(path).getroot()
            apply_classes(root, shared)
            for element in root.iter():
                element.tail = element.tail if (element.tail or "").strip() else None
                if name := element.get("id"):
                    claim(owners, f"#{name}", sheet)
                    symbols[name] = element
            for element in root.iterfind(".//*[@data-picture]"):
                for values in series(element.get("data-each", "")):
                    drawing = filled_in(element, values)
                    claim(owners, drawing.get("data-picture"), sheet)
                    drawings.append((sheet, drawing))
        except (ArtError, ET.ParseError, ValueError) as error:
            raise ArtError(f"{sheet}: {error}") from error

    pictures = []
    for sheet, drawing in drawings:
        name = drawing.get("data-picture")
        try:
            pictures.append(Picture(name, sheet, document(drawing, symbols)))
        except (ArtError, ValueError) as error:
            raise ArtError(f"{sheet}: {name}: {error}") from error
    return pictures
