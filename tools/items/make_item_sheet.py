#!/usr/bin/python3
"""Contact sheets of the item pictures, for checking by eye that each reads at a glance:
build/item-sheet/items-96.png and items-40.png (every item fitted into a square of 96 and of 40
pixels, on the station's cream wall) and items-room.png (every item at its own size as a room
of the station shows it on a 1280x720 screen).

    /usr/bin/python3 tools/items/make_item_sheet.py [--out build/item-sheet]

The pictures are drawn by SDL2_image, the loader the game draws its art with, so the sheet shows
what the game shows; the sheets are laid out with Pillow.
"""

import argparse
import ctypes
import ctypes.util
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True  # the check runs from the source tree: leave no caches in it
sys.path.insert(0, HERE)
import make_items  # noqa: E402
import pen  # noqa: E402

try:
    from PIL import Image, ImageDraw
except ImportError:
    sys.exit("make_item_sheet.py needs Pillow (Debian's python3-pil)")

ROOM_PIXELS_PER_UNIT = 720 / (2 * 4.9)  # a room's camera node at 1280x720 (tools/station/make_station.py)


class Rasteriser:
    """SVG text to a Pillow image through SDL2_image."""

    def __init__(self):
        sdl = ctypes.CDLL(ctypes.util.find_library("SDL2-2.0") or "libSDL2-2.0.so.0")
        img = ctypes.CDLL(ctypes.util.find_library("SDL2_image-2.0") or "libSDL2_image-2.0.so.0")
        sdl.SDL_RWFromConstMem.restype = ctypes.c_void_p
        sdl.SDL_RWFromConstMem.argtypes = [ctypes.c_void_p, ctypes.c_int]
        sdl.SDL_ConvertSurfaceFormat.restype = ctypes.c_void_p
        sdl.SDL_ConvertSurfaceFormat.argtypes = [ctypes.c_void_p, ctypes.c_uint32, ctypes.c_uint32]
        sdl.SDL_FreeSurface.argtypes = [ctypes.c_void_p]
        img.IMG_LoadSizedSVG_RW.restype = ctypes.c_void_p
        img.IMG_LoadSizedSVG_RW.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
        self.sdl, self.img = sdl, img

    def draw(self, svg, width, height):
        data = svg.encode("utf-8")
        buf = ctypes.create_string_buffer(data, len(data))
        rw = self.sdl.SDL_RWFromConstMem(buf, len(data))
        surface = self.img.IMG_LoadSizedSVG_RW(rw, int(width), int(height))
        if not surface:
            raise SystemExit("make_item_sheet.py: SDL2_image could not draw a picture")
        abgr8888 = 376840196  # SDL_PIXELFORMAT_ABGR8888: bytes R, G, B, A in memory
        rgba = self.sdl.SDL_ConvertSurfaceFormat(surface, abgr8888, 0)
        self.sdl.SDL_FreeSurface(surface)

        class Surface(ctypes.Structure):
            _fields_ = [("flags", ctypes.c_uint32), ("format", ctypes.c_void_p), ("w", ctypes.c_int),
                        ("h", ctypes.c_int), ("pitch", ctypes.c_int), ("pixels", ctypes.c_void_p)]
        s = Surface.from_address(rgba)
        raw = ctypes.string_at(s.pixels, s.pitch * s.h)
        image = Image.frombuffer("RGBA", (s.w, s.h), raw, "raw", "RGBA", s.pitch, 1).copy()
        self.sdl.SDL_FreeSurface(rgba)
        return image


def sheet(cells, cell_w, cell_h, columns, background, labels):
    rows = (len(cells) + columns - 1) // columns
    label_h = 14 if labels else 0
    pad = 6
    out = Image.new("RGBA", (columns * (cell_w + pad) + pad, rows * (cell_h + label_h + pad) + pad), background)
    draw = ImageDraw.Draw(out)
    for i, (name, image) in enumerate(cells):
        r, c = divmod(i, columns)
        x0, y0 = pad + c * (cell_w + pad), pad + r * (cell_h + label_h + pad)
        # the picture stands on the cell's floor, as it stands on its hiding place
        out.alpha_composite(image, (x0 + (cell_w - image.width) // 2, y0 + cell_h - image.height))
        if labels:
            draw.text((x0, y0 + cell_h + 1), name[:16], fill=pen.INK)
    return out


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--out", default=os.path.join(make_items.ROOT, "build", "item-sheet"))
    args = parser.parse_args(argv)
    os.makedirs(args.out, exist_ok=True)
    raster = Rasteriser()
    cream = pen.C("wall.cream")
    items = make_items.load_items()
    pictures = {}
    for item_id, size in items:
        svg, extent = make_items.picture(item_id, size)
        pictures[item_id] = (svg, extent)
    for px, columns, labels in ((96, 10, True), (40, 13, False)):
        cells = []
        for item_id, _ in items:
            svg, (w, h) = pictures[item_id]
            k = px / max(w, h)
            cells.append((item_id, raster.draw(svg, round(w * k), round(h * k))))
        path = os.path.join(args.out, "items-%d.png" % px)
        sheet(cells, px, px, columns, cream, labels).save(path)
        print(path)
    cells = []
    for item_id, _ in items:
        svg, (w, h) = pictures[item_id]
        cells.append((item_id, raster.draw(svg, round(w * ROOM_PIXELS_PER_UNIT), round(h * ROOM_PIXELS_PER_UNIT))))
    tallest = max(im.height for _, im in cells)
    widest = max(im.width for _, im in cells)
    path = os.path.join(args.out, "items-room.png")
    sheet(cells, widest, tallest, 10, cream, True).save(path)
    print(path)
    with open(os.path.join(args.out, "sizes.json"), "w", encoding="utf-8") as f:
        json.dump({i: [round(v, 3) for v in pictures[i][1]] for i, _ in items}, f, indent=1)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
