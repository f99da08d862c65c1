#!/usr/bin/env python3
"""Generates the art of the screens around the battle under Resources/Img/UI/: the backdrop of
the main menu and the loading screen, the blood background of the game-over page and the
labelled buttons' plate. Standard library only; the output is the same on every run.

    python3 tools/make_screen_art.py [resources folder]

The full-screen pictures are painted at a fifth of the 1080 x 1920 canvas and drawn stretched
over it; the button plate at half the size of a 600 x 160 button.
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_character_art import Output  # noqa: E402
from make_train_art import rounded_box  # noqa: E402
from paint import Capsule, Circle, Painter, Polygon  # noqa: E402
from png import Image  # noqa: E402

SCREEN_W, SCREEN_H = 216, 384

SKY_TOP = (14, 20, 44)
SKY_LOW = (52, 60, 104)
HILL_FAR = (34, 62, 52)
HILL_NEAR = (40, 84, 44)
RAIL = (120, 110, 100)
SLEEPER = (70, 52, 40)
SILHOUETTE = (16, 18, 26)
LAMP = (255, 236, 150)
SHARD = (95, 224, 255)
SHARD_LIGHT = (200, 246, 255)

BLOOD_DARK = (66, 6, 10)
BLOOD = (120, 14, 20)
BLOOD_LIGHT = (168, 30, 34)

PLATE = (34, 40, 62)
PLATE_LIGHT = (70, 80, 120)
RIM = (240, 200, 96)


def gradient(img, top, bottom, rows=None):
    """Fills the rows (all of them by default) with a colour running from top to bottom."""
    first, last = rows or (0, img.height)
    for y in range(first, last):
        t = (y - first) / max(1, last - first - 1)
        color = tuple(round(a + (b - a) * t) for a, b in zip(top, bottom)) + (255,)
        for x in range(img.width):
            img.put(x, y, color)


def hill(width, base, height, phase, bumps):
    """A rolling ridge across the whole width, closed below at the bottom of the picture."""
    points = [(x, base - height * (0.5 + 0.5 * math.sin(phase + bumps * math.pi * x / width)))
              for x in range(-4, width + 5, 4)]
    return Polygon(points + [(width + 4, SCREEN_H + 4), (-4, SCREEN_H + 4)])


def shard(p, x, y, size):
    p.fill(Polygon([(x, y - size), (x + size * 0.6, y), (x, y + size), (x - size * 0.6, y)]), SHARD)
    p.fill(Polygon([(x, y - size * 0.7), (x + size * 0.25, y), (x, y + size * 0.2)]), SHARD_LIGHT)


def train_silhouette(p, x, y):
    """The locomotive and two carriages seen from the side, running left, with a lit headlamp."""
    for k, length in enumerate((40, 34, 34)):
        left = x + sum((40, 34, 34)[:k]) + 4 * k
        p.fill(rounded_box(left, y - 16, left + length, y, 3), SILHOUETTE)
        for wheel in (left + 7, left + length - 7):
            p.fill(Circle(wheel, y + 1, 4), SILHOUETTE)
    p.fill(Polygon([(x, y - 4), (x - 7, y), (x, y)]), SILHOUETTE)  # the plough
    p.fill(rounded_box(x + 24, y - 26, x + 32, y - 14, 2), SILHOUETTE)  # the chimney
    p.fill(Circle(x + 2, y - 10, 2.2), LAMP)
    p.fill(Polygon([(x + 1, y - 12), (x - 40, y - 22), (x - 40, y + 2), (x + 1, y - 8)]), LAMP, alpha=0.18)


def backdrop():
    img = Image(SCREEN_W, SCREEN_H)
    gradient(img, SKY_TOP, SKY_LOW)
    p = Painter(img)
    stars = random.Random(16)
    for _ in range(60):
        sx, sy = stars.uniform(0, SCREEN_W), stars.uniform(0, SCREEN_H * 0.55)
        p.fill(Circle(sx, sy, stars.uniform(0.4, 1.0)), (255, 255, 240), alpha=stars.uniform(0.4, 0.9))
    p.fill(hill(SCREEN_W, 262, 30, 0.6, 3), HILL_FAR)
    p.fill(hill(SCREEN_W, 300, 22, 2.1, 2), HILL_NEAR)
    # The track along the near hill's foot, and the train on it.
    track_y = 318
    p.fill(Polygon([(-4, track_y), (SCREEN_W + 4, track_y), (SCREEN_W + 4, SCREEN_H + 4), (-4, SCREEN_H + 4)]),
           HILL_NEAR)
    for x in range(0, SCREEN_W + 8, 8):
        p.fill(Capsule(x, track_y + 4, x + 3, track_y + 4, 1.2), SLEEPER)
    p.fill(Capsule(-4, track_y + 2, SCREEN_W + 4, track_y + 2, 0.8), RAIL)
    p.fill(Capsule(-4, track_y + 6, SCREEN_W + 4, track_y + 6, 0.8), RAIL)
    train_silhouette(p, 96, track_y)
    # Shards floating over the field.
    for x, y, size in ((30, 350, 5), (64, 362, 4), (170, 346, 6), (196, 368, 4), (132, 372, 3)):
        shard(p, x, y, size)
    return img


def blood_background():
    """Opaque blood over the screen that runs out in drips along its lower edge, where the page
    comes to rest, so that the battle shows through between them."""
    img = Image(SCREEN_W, SCREEN_H)
    body = SCREEN_H - 40
    gradient(img, BLOOD_DARK, BLOOD, (0, body))
    p = Painter(img)
    drops = random.Random(7)
    x = 0
    while x < SCREEN_W:
        width = drops.uniform(6, 16)
        length = drops.uniform(8, 38)
        p.fill(Capsule(x + width / 2, body - 2, x + width / 2, body + length - width / 2, width / 2), BLOOD)
        x += width + drops.uniform(0, 8)
    for _ in range(14):
        bx, by = drops.uniform(0, SCREEN_W), drops.uniform(0, body - 20)
        p.fill(Circle(bx, by, drops.uniform(6, 20)), BLOOD_LIGHT, alpha=drops.uniform(0.15, 0.35))
    return img


def button_plate():
    w, h = 300, 80
    img = Image(w, h)
    p = Painter(img)
    p.fill(rounded_box(0.5, 0.5, w - 0.5, h - 0.5, 20), RIM)
    p.fill(rounded_box(5, 5, w - 5, h - 5, 16), PLATE)
    p.fill(rounded_box(8, 8, w - 8, h / 2, 12), PLATE_LIGHT, alpha=0.35)
    return img


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "Resources")
    out = Output(root)
    out.sprite("Img/UI/Backdrop", backdrop())
    out.sprite("Img/UI/BloodBackground", blood_background())
    out.sprite("Img/UI/Button", button_plate())


if __name__ == "__main__":
    main()
