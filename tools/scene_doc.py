"""Writing scene and template documents from the generators: references, scene calls, components and
objects as the scene format reads them (docs/scene-format.md), and writing a generator's outputs or,
with --check, naming the ones that differ from what it would write."""

import os


def ref(path, type_=None):
    return {"path": path, "type": type_} if type_ else path


def call(path, type_, method, argument=None):
    c = {"target": {"path": path, "type": type_}, "method": method}
    if argument is not None:
        c["argument"] = argument
    return c


def comp(type_, **fields):
    c = {"type": type_}
    if fields:
        c["fields"] = fields
    return c


def obj(name, pos=None, components=None, children=None, active=None, scale=None, prefab=None, overrides=None,
        tag=None):
    o = {"name": name}
    if tag:
        o["tag"] = tag
    if prefab:
        o["prefab"] = prefab
    if active is not None:
        o["active"] = active
    if pos is not None or scale is not None:
        t = {}
        if pos is not None:
            t["position"] = [round(v, 3) for v in pos]
        if scale is not None:
            t["scale"] = scale
        o["transform"] = t
    if components:
        o["components"] = components
    if overrides:
        o["overrides"] = overrides
    if children:
        o["children"] = children
    return o


def write_outputs(outputs, root, argv, script):
    """Writes {path relative to root: text} where it differs; with "--check" in argv writes nothing
    and fails naming what is out of date. Returns the exit code."""
    check = "--check" in argv
    stale = []
    for rel, text in sorted(outputs.items()):
        path = os.path.join(root, rel)
        old = open(path, encoding="utf-8").read() if os.path.exists(path) else None
        if old == text:
            continue
        if check:
            stale.append(rel)
            continue
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
    if check and stale:
        print("%s: out of date (run %s): %s" % (os.path.basename(script), script, ", ".join(stale)))
        return 1
    return 0
