#!/usr/bin/env python3
"""Generates the projectiles' and blasts' sprites under Resources/Img/Projectile/: the bullet
(pointing right, along the x axis it flies on), the missile (pointing up, along the y axis it
turns onto its heading) and the blast. Standard library only; the output is the same on every
run.

    python3 tools/make_projectile_art.py [resources folder]

Sizes at 64 px per world unit, for objects of scale 1: the bullet is 0.8 x 0.34 units with a
glow around a bright core, the missile 0.42 x 1.0 units with fins and a flame at its tail, the
blast a burst 3.4 units across, a little wider than its 3 x 3 damage area.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_character_art import OUTLINE, Output  # noqa: E402
from paint import Capsule, Circle, Ellipse, Painter, Polygon  # noqa: E402
from png import Image  # noqa: E402

PX = 64  # pixels per world unit


def make_bullet(out):
    w, h = 52, 22
    img = Image(w, h)
    p = Painter(img)
    c = h / 2
    p.fill(Capsule(8, c, w - 8, c, 7), (255, 190, 60), alpha=0.45, grow=2)
    p.fill(Capsule(10, c, w - 9, c, 4.5), (255, 226, 110))
    p.fill(Capsule(18, c, w - 10, c, 2.2), (255, 252, 226))
    out.sprite("Img/Projectile/Bullet", img)


def make_missile(out):
    w, h = 32, 72
    img = Image(w, h)
    p = Painter(img)
    c = w / 2
    # The flame at the tail, then the fins, the body and its red nose.
    p.fill(Ellipse(c, h - 9, 5, 9), (255, 150, 40), alpha=0.9)
    p.fill(Ellipse(c, h - 11, 2.5, 5), (255, 240, 170))
    for side in (-1, 1):
        p.outlined(Polygon([(c + side * 4, h - 30), (c + side * 13, h - 16), (c + side * 4, h - 18)]),
                   (200, 44, 40), OUTLINE, 1.5)
    p.outlined(Capsule(c, 14, c, h - 20, 5.5), (226, 228, 236), OUTLINE, 2)
    p.fill(Polygon([(c - 5.5, 16), (c, 4), (c + 5.5, 16)]), (210, 48, 44))
    p.fill(Capsule(c - 2, 22, c - 2, h - 24, 1.2), (255, 255, 255), alpha=0.7)
    out.sprite("Img/Projectile/Missile", img)


def make_blast(out):
    size = int(3.4 * PX)
    img = Image(size, size)
    p = Painter(img)
    c = size / 2
    r = size / 2 - 4
    # Smoke puffs round the edge, then fire toward a white-hot middle.
    for k in range(12):
        a = math.radians(30 * k + 8)
        d = r * (0.68 if k % 2 else 0.74)
        p.fill(Circle(c + d * math.cos(a), c + d * math.sin(a), r * 0.26), (90, 74, 70), alpha=0.75)
    p.fill(Circle(c, c, r * 0.8), (236, 96, 36))
    for k in range(8):
        a = math.radians(45 * k + 20)
        d = r * 0.45
        p.fill(Circle(c + d * math.cos(a), c + d * math.sin(a), r * 0.3), (250, 150, 50))
    p.fill(Circle(c, c, r * 0.42), (255, 214, 90))
    p.fill(Circle(c, c, r * 0.2), (255, 250, 220))
    out.sprite("Img/Projectile/Blast", img)


def main():
    out = Output.from_command_line()
    make_bullet(out)
    make_missile(out)
    make_blast(out)
    out.json("Img/Projectile/sprites", {"pixelsPerUnit": PX})


if __name__ == "__main__":
    main()
