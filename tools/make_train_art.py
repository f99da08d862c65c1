#!/usr/bin/env python3
"""Generates the train's sprites under Resources/Img/Train/: the locomotive and the carriage seen
from above in each of the nine headings of a car's path (the eight directions and Unknown),
the carriages' turret and missile launcher, a mount marker, the track and the share zone on the ground. Standard library
only; the output is the same on every run.

    python3 tools/make_train_art.py [resources folder]

Sizes, at 48 px per world unit (about 32 px per unit show on a 1080-wide portrait phone): the
locomotive is 5.2 x 2.5 units with a pointed plough and a headlight at its front, so a player
sees at once which way the train runs; a carriage is 4.6 x 2.5 units with a turret ring in its
middle, where its weapon is mounted; the share zone is a disc of radius 4 units.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_character_art import OUTLINE, Output  # noqa: E402
from paint import Capsule, Circle, Cut, Painter, Polygon  # noqa: E402
from png import Image  # noqa: E402

PX = 48  # pixels per world unit
FRAME = 300  # square frame of a car sprite, wide enough for its diagonal
# Heading names in the order of the path controller's Direction, with their angles in degrees
# counter-clockwise from the right; Unknown (no step at all) shows the car as it is drawn.
HEADINGS = (("Up", 90), ("Down", 270), ("Left", 180), ("Right", 0), ("UpLeft", 135), ("UpRight", 45),
            ("DownLeft", 225), ("DownRight", 315), ("Unknown", 0))

IRON = (58, 58, 66)
IRON_LIGHT = (110, 112, 124)
BOILER = (200, 52, 44)
BOILER_LIGHT = (236, 110, 90)
BOILER_DARK = (140, 30, 30)
BRASS = (240, 196, 64)
LAMP = (255, 244, 150)
WAGON = (70, 110, 170)
WAGON_LIGHT = (110, 150, 206)
WAGON_DARK = (44, 72, 120)
TAIL_LAMP = (230, 40, 40)
SHADOW = (0, 0, 0)


def rounded_box(x0, y0, x1, y1, r):
    """A box with round corners, as a polygon of its outline (the painter has no box shape)."""
    points = []
    for cx, cy, start in ((x1 - r, y0 + r, -90), (x1 - r, y1 - r, 0), (x0 + r, y1 - r, 90), (x0 + r, y0 + r, 180)):
        for k in range(7):
            a = math.radians(start + 15 * k)
            points.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return Polygon(points)


def wheels(p, c, length, width):
    for x in (-0.36 * length, -0.16 * length, 0.16 * length, 0.36 * length):
        for side in (-1, 1):
            y = c + side * (width / 2 + 2)
            p.outlined(Capsule(c + x - 14, y, c + x + 14, y, 7), IRON_LIGHT, OUTLINE, 2)


def draw_locomotive(p, c):
    """The locomotive pointing right, centred on (c, c), in image pixels (y down)."""
    length, width = 5.2 * PX, 2.5 * PX
    front, back = c + length / 2, c - length / 2
    wheels(p, c, length, width)
    p.outlined(rounded_box(back + 6, c - width * 0.45, front - 22, c + width * 0.45, 14), IRON, OUTLINE, 3)
    # The plough: a bright wedge at the front.
    p.outlined(Polygon([(front - 30, c - width * 0.47), (front + 4, c), (front - 30, c + width * 0.47)]), BRASS, OUTLINE, 3)
    # The boiler, banded, with a highlight along its upper side.
    p.outlined(rounded_box(back + 78, c - width * 0.33, front - 26, c + width * 0.33, 26), BOILER, OUTLINE, 3)
    p.fill(Capsule(back + 92, c - width * 0.17, front - 44, c - width * 0.17, 6), BOILER_LIGHT)
    for x in (back + 112, back + 150, back + 188):
        p.fill(Capsule(x, c - width * 0.31, x, c + width * 0.31, 3.5), BOILER_DARK)
    p.outlined(Circle(front - 62, c, 17), IRON, OUTLINE, 3)  # the chimney
    p.fill(Circle(front - 62, c, 9), (24, 24, 28))
    p.outlined(Circle(front - 26, c, 11), LAMP, OUTLINE, 2.5)  # the headlight
    # The cab at the back, its roof lighter.
    p.outlined(rounded_box(back + 2, c - width * 0.48, back + 82, c + width * 0.48, 12), BOILER_DARK, OUTLINE, 3)
    p.fill(rounded_box(back + 12, c - width * 0.36, back + 72, c + width * 0.36, 9), BOILER)
    p.fill(Capsule(back + 20, c - width * 0.24, back + 64, c - width * 0.24, 4), BOILER_LIGHT)


def draw_carriage(p, c):
    """A carriage pointing right, centred on (c, c), with its turret ring in the middle."""
    length, width = 4.6 * PX, 2.5 * PX
    front, back = c + length / 2, c - length / 2
    wheels(p, c, length, width)
    for x0, x1 in ((back - 10, back + 8), (front - 8, front + 10)):  # the couplers
        p.outlined(Capsule(x0, c, x1, c, 6), IRON, OUTLINE, 2)
    p.outlined(rounded_box(back + 4, c - width * 0.47, front - 4, c + width * 0.47, 14), WAGON_DARK, OUTLINE, 3)
    p.fill(rounded_box(back + 14, c - width * 0.37, front - 14, c + width * 0.37, 10), WAGON)
    for x in range(int(back + 30), int(front - 20), 26):  # planks
        p.fill(Capsule(x, c - width * 0.35, x, c + width * 0.35, 1.5), WAGON_DARK)
    p.fill(Capsule(back + 22, c - width * 0.27, front - 22, c - width * 0.27, 4), WAGON_LIGHT)
    p.outlined(Circle(c, c, 0.8 * PX), IRON, OUTLINE, 3)  # the turret ring
    p.fill(Circle(c, c, 0.62 * PX), IRON_LIGHT)
    p.fill(Circle(back + 12, c - width * 0.36, 6), TAIL_LAMP)
    p.fill(Circle(back + 12, c + width * 0.36, 6), TAIL_LAMP)


def car_sprite(draw, angle):
    """A car drawn pointing at `angle` degrees (counter-clockwise, y up) with its shadow."""
    img = Image(FRAME, FRAME)
    p = Painter(img)
    c = FRAME / 2
    with p.moved(dx=5, dy=9):  # the shadow falls down and to the right whatever the heading
        with p.moved(turn=-angle, about=(c, c)):
            p.fill(rounded_box(c - 2.6 * PX, c - 1.3 * PX, c + 2.6 * PX, c + 1.3 * PX, 26), SHADOW, alpha=0.3)
    with p.moved(turn=-angle, about=(c, c)):
        draw(p, c)
    return img


def make_cars(out):
    for name, draw in (("Locomotive", draw_locomotive), ("Carriage", draw_carriage)):
        for heading, angle in HEADINGS:
            out.sprite(f"Img/Train/{name}_{heading}", car_sprite(draw, angle))


def make_turret(out):
    """The turret on a carriage's ring, its short barrel up: the axis it turns toward a target."""
    size = 96
    img = Image(size, size)
    p = Painter(img)
    c = size / 2
    p.outlined(Capsule(c, c, c, 12, 9), IRON, OUTLINE, 2.5)
    p.outlined(Circle(c, c + 4, 26), IRON_LIGHT, OUTLINE, 3)
    p.fill(Circle(c - 6, c - 2, 9), (170, 172, 184))
    out.sprite("Img/Train/Turret", img)


def make_missile_launcher(out):
    """The missile launcher on a carriage's ring: a pod with two tubes, their mouths up, where
    the missiles leave."""
    size = 96
    img = Image(size, size)
    p = Painter(img)
    c = size / 2
    p.outlined(Circle(c, c + 6, 24), IRON, OUTLINE, 3)
    for side in (-1, 1):
        x = c + side * 14
        p.outlined(Capsule(x, c - 24, x, c + 14, 9), IRON_LIGHT, OUTLINE, 2.5)
        p.fill(Circle(x, c - 24, 6), (30, 30, 34))
        p.fill(Circle(x, c - 24, 3), (210, 48, 44))
    out.sprite("Img/Train/MissileLauncher", img)


def make_mount_marker(out):
    size = 24
    img = Image(size, size)
    p = Painter(img)
    p.fill(Capsule(4, 12, 20, 12, 2), (255, 0, 255))
    p.fill(Capsule(12, 4, 12, 20, 2), (255, 0, 255))
    out.sprite("Img/Train/Mount", img)


def make_rail(out):
    """Two units of track pointing right: the scene lays them along each leg of the loop."""
    length, width = 2 * PX, int(1.7 * PX)
    img = Image(length, width)
    p = Painter(img)
    c = width / 2
    for x in range(12, length, 24):
        p.outlined(Capsule(x, c - 0.72 * PX, x, c + 0.72 * PX, 5), (122, 86, 52), (74, 50, 30), 1.5)
    for side in (-1, 1):
        y = c + side * 0.5 * PX
        p.fill(Capsule(-4, y, length + 4, y, 3.5), (88, 88, 96))
        p.fill(Capsule(-4, y - 1, length + 4, y - 1, 1.5), (186, 188, 198))
    out.sprite("Img/Train/Rail", img)


def make_share_zone(out):
    """The zone on the ground: a faint disc with a bright rim, 4 units in radius at 32 px/unit."""
    ppu, radius = 32, 4
    size = 2 * radius * ppu + 8
    img = Image(size, size)
    p = Painter(img)
    c = size / 2
    r = radius * ppu
    p.fill(Circle(c, c, r), (90, 230, 250), alpha=0.16)
    p.fill(Cut(Circle(c, c, r), Circle(c, c, r - 5)), (90, 230, 250), alpha=0.8)
    out.sprite("Img/Train/ShareZone", img)
    out.json("Img/Train/ShareZone.sprite", {"pixelsPerUnit": ppu})


def main():
    out = Output.from_command_line()
    make_cars(out)
    make_turret(out)
    make_missile_launcher(out)
    make_mount_marker(out)
    make_rail(out)
    make_share_zone(out)
    out.json("Img/Train/sprites", {"pixelsPerUnit": PX})


if __name__ == "__main__":
    main()
