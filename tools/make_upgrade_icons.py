#!/usr/bin/env python3
"""Writes one icon per upgrade record (RGBA PNG) to Resources/Img/Upgrade/<ID>.png, the path
the upgrade cards load their icon from. Character upgrades sit on a warm tile, train upgrades
on a steel-blue one. Each icon is a few flat shapes.

    python3 tools/make_upgrade_icons.py
"""

import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_sprites import Canvas, disc, ring, rounded_rect, difference, vertical_gradient  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "Resources")
SIZE = 128

WARM = (0.55, 0.22, 0.16, 1)
STEEL = (0.18, 0.30, 0.45, 1)
STEEL_LIGHT = (0.72, 0.78, 0.86, 1)
SILVER = (0.85, 0.88, 0.92, 1)
GOLD = (0.98, 0.80, 0.25, 1)
BRASS = (0.88, 0.66, 0.28, 1)
RED = (0.90, 0.20, 0.22, 1)
BROWN = (0.45, 0.28, 0.15, 1)
DARK = (0.12, 0.12, 0.14, 1)
WHITE = (1, 1, 1, 1)
GREEN = (0.35, 0.85, 0.45, 1)


# ---------------------------------------------------------------- shapes (inside tests)

def polygon(points):
    """Inside a polygon given by (x, y) corners, by the even-odd rule."""
    def inside(x, y):
        hit = False
        j = len(points) - 1
        for i, (xi, yi) in enumerate(points):
            xj, yj = points[j]
            if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                hit = not hit
            j = i
        return hit
    return inside


def segment(x0, y0, x1, y1, width):
    """A stroke of the given width from one point to another, with round ends."""
    dx, dy = x1 - x0, y1 - y0
    length2 = dx * dx + dy * dy or 1
    r2 = (width / 2) ** 2

    def inside(x, y):
        t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / length2))
        px, py = x0 + t * dx, y0 + t * dy
        return (x - px) ** 2 + (y - py) ** 2 <= r2
    return inside


def rect(left, top, right, bottom):
    return lambda x, y: left <= x <= right and top <= y <= bottom


def union(*shapes):
    return lambda x, y: any(s(x, y) for s in shapes)


def arc(cx, cy, inner, outer, start_deg, end_deg):
    """Part of a ring, between two angles (degrees, counter-clockwise from the right, y up)."""
    ring_shape = ring(cx, cy, inner, outer)

    def inside(x, y):
        if not ring_shape(x, y):
            return False
        a = math.degrees(math.atan2(cy - y, x - cx)) % 360
        return (a - start_deg) % 360 <= (end_deg - start_deg) % 360
    return inside


def star(cx, cy, outer, inner, points=5):
    corners = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.pi / 2 + i * math.pi / points
        corners.append((cx + r * math.cos(a), cy - r * math.sin(a)))
    return polygon(corners)


# ---------------------------------------------------------------- pictures

def heart(cx, cy, s):
    return union(disc(cx - s * 0.5, cy - s * 0.2, s * 0.55), disc(cx + s * 0.5, cy - s * 0.2, s * 0.55),
                 polygon([(cx - s * 1.02, cy), (cx + s * 1.02, cy), (cx, cy + s * 1.15)]))


def sword(c, x0, y0, x1, y1):
    """A blade from the hilt (x0, y0) to the tip (x1, y1), with its guard and grip."""
    dx, dy = x1 - x0, y1 - y0
    n = math.hypot(dx, dy)
    ux, uy = dx / n, dy / n
    gx, gy = x0 + ux * 14, y0 + uy * 14
    c.fill(segment(gx, gy, x1, y1, 14), SILVER)
    c.fill(segment(gx + uy * 18, gy - ux * 18, gx - uy * 18, gy + ux * 18, 9), GOLD)
    c.fill(segment(x0 - ux * 4, y0 - uy * 4, gx, gy, 8), BROWN)


def bullet(c, cx, top, width, height):
    c.fill(union(rect(cx - width / 2, top + width / 2, cx + width / 2, top + height),
                 disc(cx, top + width / 2, width / 2)), BRASS)
    c.fill(rect(cx - width / 2, top + height - 6, cx + width / 2, top + height), (0.6, 0.42, 0.18, 1))


def turret_base(c):
    c.fill(disc(64, 76, 30), STEEL_LIGHT)
    c.fill(disc(64, 76, 18), (0.45, 0.52, 0.62, 1))


def icon_blade(c):
    sword(c, 34, 96, 98, 30)


def icon_boots(c):
    c.fill(polygon([(40, 22), (70, 22), (70, 74), (104, 84), (108, 104), (36, 104)]), BROWN)
    c.fill(rect(36, 96, 108, 106), DARK)
    for y in (36, 52):
        c.fill(segment(44, y, 66, y, 4), GOLD)
    c.fill(polygon([(14, 60), (30, 52), (30, 68)]), WHITE)  # speed lines
    c.fill(segment(10, 80, 28, 80, 4), WHITE)


def icon_heart(c):
    c.fill(heart(64, 58, 36), RED)
    c.fill(disc(48, 46, 8), (1, 0.6, 0.6, 1))


def icon_magnet(c):
    c.fill(arc(64, 60, 16, 38, 180, 360), RED)
    c.fill(rect(26, 30, 48, 60), RED)
    c.fill(rect(80, 30, 102, 60), RED)
    c.fill(rect(26, 22, 48, 34), SILVER)
    c.fill(rect(80, 22, 102, 34), SILVER)
    for x, y in ((38, 110), (64, 114), (90, 108)):
        c.fill(polygon([(x, y - 8), (x + 6, y), (x, y + 8), (x - 6, y)]), (0.55, 0.9, 1, 1))


def icon_backpack(c):
    c.fill(rounded_rect(32, 34, 96, 110, 14), (0.35, 0.55, 0.30, 1))
    c.fill(rounded_rect(36, 30, 92, 62, 12), (0.45, 0.68, 0.38, 1))
    c.fill(rounded_rect(48, 74, 80, 100, 6), (0.30, 0.46, 0.26, 1))
    c.fill(difference(ring(64, 30, 10, 16), rect(0, 30, 128, 128)), BROWN)
    c.fill(disc(64, 60, 5), GOLD)


def icon_quick_hands(c):
    c.fill(polygon([(72, 10), (34, 70), (60, 70), (48, 118), (94, 52), (66, 52), (80, 10)]), GOLD)


def icon_heavy_strike(c):
    c.fill(segment(40, 100, 80, 52, 12), BROWN)
    c.fill(polygon([(62, 20), (108, 58), (90, 80), (44, 42)]), (0.55, 0.58, 0.64, 1))
    c.fill(polygon([(62, 20), (108, 58), (104, 63), (58, 25)]), SILVER)
    c.fill(star(30, 104, 16, 7), GOLD)


def icon_blade_dance(c):
    sword(c, 30, 100, 96, 26)
    sword(c, 98, 100, 32, 26)
    c.fill(arc(64, 64, 50, 56, 30, 150), WHITE)


def icon_second_wind(c):
    c.fill(heart(64, 58, 36), (0.95, 0.35, 0.55, 1))
    c.fill(rect(58, 36, 70, 84), WHITE)
    c.fill(rect(40, 54, 88, 66), WHITE)


def icon_heavy_rounds(c):
    bullet(c, 64, 16, 36, 96)


def icon_rapid_fire(c):
    for i, x in enumerate((36, 64, 92)):
        bullet(c, x, 24 + i * 8, 20, 72)
    for y in (110, 118):
        c.fill(segment(24, y, 104, y, 3), WHITE)


def icon_long_barrel(c):
    turret_base(c)
    c.fill(rect(64, 70, 122, 82), SILVER)
    c.fill(rect(114, 66, 124, 86), DARK)


def icon_swift_turret(c):
    turret_base(c)
    c.fill(rect(60, 34, 68, 76), SILVER)
    c.fill(arc(64, 76, 40, 48, 200, 340), GOLD)
    c.fill(polygon([(98, 104), (112, 96), (104, 116)]), GOLD)


def icon_twin_barrel(c):
    turret_base(c)
    c.fill(rect(50, 20, 60, 74), SILVER)
    c.fill(rect(68, 20, 78, 74), SILVER)


def icon_piercing_shells(c):
    for x in (48, 80):
        c.fill(rounded_rect(x - 8, 26, x + 8, 102, 6), (0.45, 0.30, 0.22, 1))
    c.fill(segment(12, 64, 104, 64, 8), SILVER)
    c.fill(polygon([(102, 50), (124, 64), (102, 78)]), SILVER)


def icon_ricochet(c):
    c.fill(rect(14, 100, 114, 108), STEEL_LIGHT)
    c.fill(segment(18, 26, 64, 96, 6), GOLD)
    c.fill(segment(64, 96, 110, 26, 6), GOLD)
    c.fill(disc(110, 26, 10), BRASS)


ICONS = {
    "Blade": icon_blade, "Boots": icon_boots, "Heart": icon_heart, "Magnet": icon_magnet,
    "Backpack": icon_backpack, "QuickHands": icon_quick_hands, "HeavyStrike": icon_heavy_strike,
    "BladeDance": icon_blade_dance, "SecondWind": icon_second_wind, "HeavyRounds": icon_heavy_rounds,
    "RapidFire": icon_rapid_fire, "LongBarrel": icon_long_barrel, "SwiftTurret": icon_swift_turret,
    "TwinBarrel": icon_twin_barrel, "PiercingShells": icon_piercing_shells, "Ricochet": icon_ricochet,
}


def receiver(record):
    """'Train' when the record's bonuses go to the train, else 'Player'."""
    for group in record.get("Groups", []):
        for bonus in group.get("Bonuses") or []:
            return bonus.get("DataType", "Player")
    return "Player"


def main():
    with open(os.path.join(ROOT, "Data", "Upgrade.json"), encoding="utf-8") as f:
        table = json.load(f)
    missing = [r["ID"] for r in table.values() if r["ID"] not in ICONS]
    if missing:
        sys.exit("no icon drawn for: " + ", ".join(missing))
    out_dir = os.path.join(ROOT, "Img", "Upgrade")
    os.makedirs(out_dir, exist_ok=True)
    for record in table.values():
        c = Canvas(SIZE, SIZE)
        tile = STEEL if receiver(record) == "Train" else WARM
        c.fill(rounded_rect(2, 2, SIZE - 2, SIZE - 2, 22), tile)
        c.shade(vertical_gradient(1.25, 0.8, SIZE))
        ICONS[record["ID"]](c)
        path = os.path.join(out_dir, record["ID"] + ".png")
        c.save(path)
        print(f"Upgrade/{record['ID']}.png  {SIZE}x{SIZE}  {os.path.getsize(path)} bytes")


if __name__ == "__main__":
    main()
