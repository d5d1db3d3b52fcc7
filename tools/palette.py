"""The one palette of the game's art, read from palette.json next to this file.

    import palette
    palette.get("uniform.shirt")   # "#2748b8"
    palette.group("skin")          # {"pale": "#fff0e2", ...}

A generator elsewhere in tools/ puts this folder on its path first:

    sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))

A name missing from the palette stops the generator with the name, rather than drawing in a
colour nobody chose.
"""

import json
import os
import re

_PATH = os.path.join(os.path.dirname(os.path.abspath(__file__)), "palette.json")
_COLOUR = re.compile(r"^#[0-9a-f]{6}([0-9a-f]{2})?$")
_cache = None


def load():
    global _cache
    if _cache is None:
        with open(_PATH, encoding="utf-8") as f:
            data = json.load(f)
        data.pop("about", None)
        for group, colours in data.items():
            for name, value in colours.items():
                if not _COLOUR.match(value):
                    raise ValueError("%s: %s.%s: %r is not #rrggbb" % (_PATH, group, name, value))
        _cache = data
    return _cache


def group(name):
    data = load()
    if name not in data:
        raise KeyError("palette.json has no group %r" % name)
    return dict(data[name])


def get(name):
    """A colour by "group.name"."""
    grp, _, key = name.partition(".")
    colours = group(grp)
    if key not in colours:
        raise KeyError("palette.json has no colour %r" % name)
    return colours[key]
