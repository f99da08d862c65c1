#!/usr/bin/env python3
"""Writes the game's generated sprites (RGBA PNG) under Resources/Img/.

Each sprite is a function that paints a Canvas; SPRITES maps its resource path (under
Resources/Img/, no extension) to that function. Add characters, enemies, shards or the
train as further functions and table entries.

    python3 tools/make_sprites.py
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from png import write_png  # noqa: E402

IMG_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "Resources", "Img")
SUBSAMPLES = 4  # per axis, for anti-aliased edges


# ---------------------------------------------------------------- canvas

class Canvas:
    """Straight-alpha RGBA pixels, 0..1, row 0 at the top (as PNG stores them)."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.px = [[0.0, 0.0, 0.0, 0.0] for _ in range(width * height)]

    def blend(self, x, y, color, coverage=1.0):
        """Paints color over pixel (x, y) with 'over' compositing."""
        r, g, b, a = color
        a *= coverage
        if a <= 0:
            return
        dst = self.px[y * self.width + x]
        out_a = a + dst[3] * (1 - a)
        if out_a <= 0:
            return
        for i, c in enumerate((r, g, b)):
            dst[i] = (c * a + dst[i] * dst[3] * (1 - a)) / out_a
        dst[3] = out_a

    def fill(self, inside, color):
        """Paints color wherever inside(x, y) holds, x and y in pixels from the top left;
        edge pixels get the fraction of their subsamples that lie inside."""
        step = 1.0 / SUBSAMPLES
        offsets = [(i + 0.5) * step for i in range(SUBSAMPLES)]
        for y in range(self.height):
            for x in range(self.width):
                hits = sum(1 for oy in offsets for ox in offsets if inside(x + ox, y + oy))
                if hits:
                    self.blend(x, y, color, hits / (SUBSAMPLES * SUBSAMPLES))

    def shade(self, fn):
        """Replaces each pixel's colour by fn(x, y, rgba) -> rgba."""
        for y in range(self.height):
            for x in range(self.width):
                i = y * self.width + x
                self.px[i] = list(fn(x, y, self.px[i]))

    def save(self, path):
        def byte(v):
            return max(0, min(255, int(round(v * 255))))

        pixels = bytes(byte(c) for p in self.px for c in p)
        write_png(path, self.width, self.height, pixels)


# ---------------------------------------------------------------- shapes (inside tests)

def disc(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ring(cx, cy, inner, outer):
    return lambda x, y: inner * inner <= (x - cx) ** 2 + (y - cy) ** 2 <= outer * outer


def rounded_rect(left, top, right, bottom, radius):
    def inside(x, y):
        if not (left <= x <= right and top <= y <= bottom):
            return False
        nx = min(max(x, left + radius), right - radius)
        ny = min(max(y, top + radius), bottom - radius)
        return (x - nx) ** 2 + (y - ny) ** 2 <= radius * radius
    return inside


def difference(a, b):
    return lambda x, y: a(x, y) and not b(x, y)


# 5 x 7 pixel letters, '#' filled.
GLYPHS = {
    "A": [".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "B": ["####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."],
}


def glyph(letter, cx, cy, height):
    """The letter's cells as squares, centred on (cx, cy), `height` pixels tall."""
    rows = GLYPHS[letter]
    cell = height / len(rows)
    left = cx - cell * len(rows[0]) / 2
    top = cy - height / 2

    def inside(x, y):
        col, row = int((x - left) // cell), int((y - top) // cell)
        return 0 <= row < len(rows) and 0 <= col < len(rows[row]) and rows[row][col] == "#"
    return inside


def vertical_gradient(top_scale, bottom_scale, height):
    """Darkens or lightens colour from the top row to the bottom one."""
    def fn(x, y, p):
        k = top_scale + (bottom_scale - top_scale) * y / max(1, height - 1)
        return [min(1.0, p[0] * k), min(1.0, p[1] * k), min(1.0, p[2] * k), p[3]]
    return fn


# ---------------------------------------------------------------- UI sprites

def white_square():
    c = Canvas(4, 4)
    c.fill(lambda x, y: True, (1, 1, 1, 1))
    return c


def stick_base():
    size = 256
    c = Canvas(size, size)
    mid = size / 2
    c.fill(disc(mid, mid, 100), (1, 1, 1, 0.12))
    c.fill(ring(mid, mid, 100, 124), (1, 1, 1, 0.5))
    return c


def stick_knob():
    size = 128
    c = Canvas(size, size)
    mid = size / 2
    c.fill(disc(mid, mid, 60), (0.85, 0.88, 0.92, 0.9))
    c.fill(disc(mid, mid, 50), (1, 1, 1, 0.9))
    return c


def round_button(letter, color):
    size = 160
    c = Canvas(size, size)
    mid = size / 2
    c.fill(disc(mid, mid, 76), (0, 0, 0, 0.35))
    c.fill(disc(mid, mid, 70), color)
    c.shade(vertical_gradient(1.15, 0.8, size))
    c.fill(glyph(letter, mid, mid, 70), (1, 1, 1, 1))
    return c


def button_a():
    return round_button("A", (0.9, 0.35, 0.25, 1))


def button_b():
    return round_button("B", (0.25, 0.5, 0.9, 1))


def bar_frame():
    w, h = 256, 32
    c = Canvas(w, h)
    outer = rounded_rect(0, 0, w, h, 12)
    inner = rounded_rect(4, 4, w - 4, h - 4, 8)
    # Dark enough that a white label over the bar reads whatever the world shows behind it.
    c.fill(inner, (0, 0, 0, 0.8))
    c.fill(difference(outer, inner), (0.1, 0.1, 0.12, 1))
    return c


def bar_outline():
    # The frame's rim alone, drawn over a fill that has no track under it (the world's bars).
    w, h = 256, 32
    c = Canvas(w, h)
    c.fill(difference(rounded_rect(0, 0, w, h, 12), rounded_rect(4, 4, w - 4, h - 4, 8)), (0.1, 0.1, 0.12, 1))
    return c


def bar_fill():
    # White, so the UI colour tints it; slightly lighter at the top.
    w, h = 248, 24
    c = Canvas(w, h)
    c.fill(rounded_rect(0, 0, w, h, 8), (1, 1, 1, 1))
    c.shade(vertical_gradient(1.0, 0.75, h))
    return c


def panel():
    # The won battle's panel (900 x 440 on the canvas, drawn at half size), under its text and
    # button: nearly opaque, so they read over any battle behind it.
    w, h = 450, 220
    c = Canvas(w, h)
    c.fill(rounded_rect(0, 0, w, h, 24), (0.55, 0.62, 0.75, 1))
    c.fill(rounded_rect(3, 3, w - 3, h - 3, 21), (0.12, 0.15, 0.22, 0.94))
    return c


def card():
    # The shape of an upgrade card (960 x 380 on the canvas, drawn at half size): dark, so that
    # the rarity outline around it stands out.
    w, h = 480, 190
    c = Canvas(w, h)
    c.fill(rounded_rect(0, 0, w, h, 24), (0.30, 0.34, 0.44, 1))
    c.fill(rounded_rect(3, 3, w - 3, h - 3, 21), (0.11, 0.13, 0.20, 1))
    c.shade(vertical_gradient(1.3, 0.85, h))
    return c


SPRITES = {
    "UI/White": white_square,
    "UI/StickBase": stick_base,
    "UI/StickKnob": stick_knob,
    "UI/ButtonA": button_a,
    "UI/ButtonB": button_b,
    "UI/BarFrame": bar_frame,
    "UI/BarOutline": bar_outline,
    "UI/BarFill": bar_fill,
    "UI/Panel": panel,
    "UI/Card": card,
}


def main():
    for name, make in SPRITES.items():
        canvas = make()
        path = os.path.join(IMG_DIR, name + ".png")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        canvas.save(path)
        print(f"{name}.png  {canvas.width}x{canvas.height}  {os.path.getsize(path)} bytes")


if __name__ == "__main__":
    main()
