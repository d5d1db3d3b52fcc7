#!/usr/bin/python3
"""Contact sheets: every screen of the game at the sizes and in the languages the house style
checks, one sheet per language, for looking at after every change to art or layout.

    tools/contact_sheets/make_sheets.py [--game build/release/kelvaro] [--out build/contact-sheets]
                                        [--sizes 1280x720,...] [--langs en,de,...]

Each size and language is one headless run of the game from an empty store, driven by a script
through the intro, home, settings, the language list, the reset question and the station; the
shots are laid out with one row per size and one column per screen. Needs Debian's python3-pil
(run with the system's Python, /usr/bin/python3).
"""
import argparse
import os
import subprocess
import sys
import tempfile

try:
    from PIL import Image, ImageDraw
except ImportError:
    sys.exit("make_sheets.py needs Pillow: apt-get install python3-pil, and run it with /usr/bin/python3")

SIZES = ["1280x720", "1024x768", "2340x1080", "2560x1080", "640x360", "2732x2048"]
LANGS = ["en", "de", "ja", "ru"]
SCREENS = ["intro", "home", "settings", "languages", "reset", "station", "reception", "operations", "garage"]

SCRIPT = """\
wait 0.6
screenshot {shots}/intro.png
wait-scene 04_Home 20
wait 2.5
screenshot {shots}/home.png
tap 04_Home/HomeCanvas/Content/SettingsButton
wait-log [UIScreenMediator::OnUIScreensShow] Showing screen with id=Settings 5
wait 1.2
screenshot {shots}/settings.png
tap 02_PersistentUI/SettingsCanvas/Content/Panel/Language/Dropdown
wait 0.5
screenshot {shots}/languages.png
key back
wait 1
tap 02_PersistentUI/SettingsCanvas/Content/Panel/Reset
wait 0.6
screenshot {shots}/reset.png
tap 02_PersistentUI/SettingsCanvas/Content/ResetConfirmation/Box/Cancel
wait 1
tap 02_PersistentUI/SettingsCanvas/Content/Panel/Close
wait-log [UIScreenMediator::OnUIScreensShow] Showing screen with id=Home 5
wait 1
tap 04_Home/HomeCanvas/Content/StartButton
wait-scene TutorialStation 15
wait 1.5
screenshot {shots}/station.png
{rooms}quit
"""

# Rooms zoomed into from the overview: a point of each room's back wall that no prop covers, in
# the station's world units (tools/station/make_station.py lays the station out).
ROOMS = [("reception", 20.5, 7.6), ("operations", 30.8, 16.7), ("garage", 7.0, 7.8)]
STATION_BOTTOM, STATION_TOP = -3.0, 44.0
OVERVIEW_X, OVERVIEW_Y, OVERVIEW_SIZE = 24.0, 14.0, 18.0


def overview_pixel(size, x, y):
    """Where a world point lies on the screen at the start of a station visit: the overview keeps
    the width of a 16:9 screen, and the camera holds the view inside the station."""
    w, h = (int(v) for v in size.split("x"))
    half = min(OVERVIEW_SIZE * (16.0 / 9.0) / (w / h), (STATION_TOP - STATION_BOTTOM) / 2)
    low, high = STATION_BOTTOM + half, STATION_TOP - half
    cy = (low + high) / 2 if low > high else min(max(OVERVIEW_Y, low), high)
    ppu = h / (2 * half)
    return round(w / 2 + (x - OVERVIEW_X) * ppu), round(h / 2 - (y - cy) * ppu)


def rooms_script(size, shots):
    lines = []
    for name, x, y in ROOMS:
        px, py = overview_pixel(size, x, y)
        lines += ["tap-at %d %d" % (px, py), "wait-log [CameraControllerHouseMediator::OnZoomIn] Zooming in 3", "wait 1.5",
                  "screenshot %s/%s.png" % (shots, name), "tap TutorialStation/HouseButtons/Safe/ZoomOutButton",
                  "wait-log [CameraControllerHouseMediator::OnZoomOut] Zooming out 3", "wait 1.5"]
    return "".join(line + "\n" for line in lines)

CELL_HEIGHT = 300
LABEL = 28


def run(game, size, lang, shots):
    os.makedirs(shots, exist_ok=True)
    with tempfile.TemporaryDirectory() as work:
        script = os.path.join(work, "sheet.txt")
        with open(script, "w", encoding="utf-8") as f:
            f.write(SCRIPT.format(shots=shots, rooms=rooms_script(size, shots)))
        env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
        result = subprocess.run([game, "--headless", "--size", size, "--seed", "1", "--lang", lang,
                                 "--data-dir", os.path.join(work, "store"), "--script", script],
                                env=env, capture_output=True, text=True, timeout=180)
        if result.returncode != 0 or "ScriptDriver" in result.stdout + result.stderr:
            tail = "\n".join((result.stdout + result.stderr).splitlines()[-5:])
            print("  %s %s: the run ended with %d\n%s" % (lang, size, result.returncode, tail))


def compose(out, lang, sizes):
    rows = []
    for size in sizes:
        w, h = (int(v) for v in size.split("x"))
        cell_w = max(1, round(CELL_HEIGHT * w / h))
        rows.append((size, cell_w))
    width = max(cell_w for _, cell_w in rows) * len(SCREENS) + 10 * (len(SCREENS) + 1)
    height = sum(CELL_HEIGHT + LABEL + 10 for _ in rows) + 10
    sheet = Image.new("RGB", (width, height), "#3b3552")
    draw = ImageDraw.Draw(sheet)
    y = 10
    for size, cell_w in rows:
        x = 10
        for screen in SCREENS:
            path = os.path.join(out, "shots", lang, size, screen + ".png")
            draw.text((x, y + 4), "%s  %s  %s" % (lang, size, screen), fill="#ffffff")
            if os.path.exists(path):
                shot = Image.open(path).convert("RGB").resize((cell_w, CELL_HEIGHT), Image.LANCZOS)
                sheet.paste(shot, (x, y + LABEL))
            else:
                draw.rectangle([x, y + LABEL, x + cell_w, y + LABEL + CELL_HEIGHT], outline="#ff5050", width=3)
                draw.text((x + 10, y + LABEL + 10), "missing", fill="#ff5050")
            x += cell_w + 10
        y += CELL_HEIGHT + LABEL + 10
    path = os.path.join(out, "sheet-%s.png" % lang)
    sheet.save(path)
    return path


def main():
    root = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--game", default=os.path.join(root, "build", "release", "kelvaro"))
    parser.add_argument("--out", default=os.path.join(root, "build", "contact-sheets"))
    parser.add_argument("--sizes", default=",".join(SIZES))
    parser.add_argument("--langs", default=",".join(LANGS))
    args = parser.parse_args()
    if not os.access(args.game, os.X_OK):
        sys.exit("no game at %s: build it first (cmake --build --preset release)" % args.game)
    sizes = args.sizes.split(",")
    for lang in args.langs.split(","):
        for size in sizes:
            print("%s %s" % (lang, size), flush=True)
            run(os.path.abspath(args.game), size, lang, os.path.abspath(os.path.join(args.out, "shots", lang, size)))
        print("wrote", compose(args.out, lang, sizes))


if __name__ == "__main__":
    main()
