#!/usr/bin/env python3
"""Generates the battle's characters, pickups, effects and ground as PNGs under Resources/Img/,
with the folder settings the sprite loader reads and the skeleton templates under
Resources/Anim/ that list every animation's frames. Standard library only; the output is the
same on every run.

    python3 tools/make_character_art.py [resources folder]

Sizes, at the pixels per world unit of each folder (an orthographic size of 30 shows about
34 x 60 units on a portrait phone):
  Img/Player       64 px/unit  the steered character, about 2 units tall, four facings
  Img/PigMan       64 px/unit  a round pink enemy, about 1.4 units
  Img/TreeMonster  64 px/unit  a tall green and brown enemy, about 2.5 units
  Img/Exp          64 px/unit  the experience shard and its shadow
  Img/Effect       64 px/unit  the four directional melee slashes, centred on the character
  Img/Common       64 px/unit  a character's ground shadow
  Img/Ground       32 px/unit  seamless grass tiles of 4 x 4 units and small decorations
"""
import json
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from paint import Capsule, Circle, Cut, Ellipse, Painter, Polygon  # noqa: E402
from png import Image  # noqa: E402

OUTLINE = (42, 30, 44)
SKIN = (246, 206, 168)
HAIR = (122, 72, 40)
TUNIC = (62, 112, 222)
TUNIC_DARK = (40, 76, 160)
BELT = (96, 62, 30)
TROUSERS = (70, 62, 86)
BOOTS = (66, 44, 32)
BLADE = (222, 232, 242)
GUARD = (212, 168, 60)

FACINGS = ("Up", "Down", "Left", "Right")  # the order of PlayerDirection


class Output:
    """Writes sprites and settings under the resources folder and remembers the sprite paths."""

    def __init__(self, root):
        self.root = root

    @classmethod
    def from_command_line(cls):
        """The folder named on the command line, or the game's Resources beside tools/."""
        here = os.path.dirname(os.path.abspath(__file__))
        return cls(sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "Resources"))

    def sprite(self, path, image):
        file = os.path.join(self.root, path + ".png")
        os.makedirs(os.path.dirname(file), exist_ok=True)
        image.save(file)
        return path

    def json(self, path, value):
        file = os.path.join(self.root, path + ".json")
        os.makedirs(os.path.dirname(file), exist_ok=True)
        with open(file, "w", encoding="utf-8") as f:
            json.dump(value, f, indent=2)
            f.write("\n")


def animation(name, frames, frame_time):
    return {"name": name, "frames": frames, "frameTime": frame_time}


def skeleton_template(name, start, animations):
    """A template holding one object with the skeleton and its drawer; unit templates take it
    with {"template": "Anim/<name>", ...} and add their own components."""
    return {"objects": [{"name": name, "components": [
        {"type": "SkeletonAnimation", "fields": {"animationName": start, "loop": True, "animations": animations}},
        {"type": "MeshRenderer"}]}]}


# ---------------------------------------------------------------- the steered character

def draw_sword(p, hand, angle, length=36):
    hx, hy = hand
    with p.moved(turn=angle, about=hand):
        p.outlined(Polygon([(hx + 6, hy - 3), (hx + length, hy - 2), (hx + length + 6, hy),
                            (hx + length, hy + 2), (hx + 6, hy + 3)]), BLADE, OUTLINE, 1.5)
        p.outlined(Capsule(hx + 5, hy - 7, hx + 5, hy + 7, 2), GUARD, OUTLINE, 1.5)
        p.outlined(Capsule(hx - 2, hy, hx + 4, hy, 2.5), BELT, OUTLINE, 1.5)


def draw_hero(p, facing, step=0.0, bob=0.0, sword=None, lean=0.0):
    """The character in a 128 x 128 frame, feet near the bottom. `step` (-1..1) swings the legs,
    `bob` lifts the body, `sword` is the blade's angle for an attack (None: hanging at the side)."""
    cx = 64
    top = bob
    with p.moved(turn=lean, about=(cx, 118)):
        side = facing in ("Left", "Right")
        # Legs: a stride in profile, feet lifting in turn seen from the front or back.
        if side:
            legs = [(cx - 2 + 12 * step, 0), (cx + 2 - 12 * step, 0)]
        else:
            legs = [(cx - 9, max(0.0, step) * 5), (cx + 9, max(0.0, -step) * 5)]
        for fx, lift in legs:
            p.outlined(Capsule(fx, 92 + top, fx, 112 - lift, 6), TROUSERS, OUTLINE)
            p.outlined(Ellipse(fx + (4 if facing == "Right" else -4 if facing == "Left" else 0), 114 - lift,
                               8 if side else 7, 5), BOOTS, OUTLINE)
        # Body.
        half = 14 if side else 19
        body = Polygon([(cx - half, 60 + top), (cx + half, 60 + top), (cx + half + 4, 94 + top),
                        (cx - half - 4, 94 + top)])
        p.outlined(body, TUNIC, OUTLINE)
        p.fill(Polygon([(cx - half - 3, 86 + top), (cx + half + 3, 86 + top), (cx + half + 4, 94 + top),
                        (cx - half - 4, 94 + top)]), TUNIC_DARK)
        p.fill(Polygon([(cx - half - 1, 80 + top), (cx + half + 1, 80 + top), (cx + half + 2, 85 + top),
                        (cx - half - 2, 85 + top)]), BELT)
        # Arms; the sword arm comes last, in front of the head.
        sword_side = {"Down": -1, "Up": 1, "Right": 1, "Left": -1}[facing]
        arms = []
        for i, (sx, sy) in enumerate([(cx - half - 2, 66 + top), (cx + half + 2, 66 + top)]):
            holds = (i == 1) == (sword_side == 1)
            if holds and sword is not None:
                a = math.radians(sword)
                hand = (sx + 16 * math.cos(a), sy + 16 * math.sin(a))
            else:
                swing = (-step if i == 0 else step) * 6 * (-1 if side else 1)
                hand = (sx + (-3 if i == 0 else 3), sy + 22 + swing)
            if side and not holds:
                continue  # the far arm hides behind the body in profile
            arms.append(((sx, sy), hand, holds))
        for shoulder, hand, holds in arms:
            if not holds:
                draw_arm(p, shoulder, hand)
        # Head and hair.
        head = (cx + (3 if facing == "Right" else -3 if facing == "Left" else 0), 38 + top)
        p.outlined(Circle(head[0], head[1], 23), SKIN, OUTLINE)
        if facing == "Up":
            p.fill(Circle(head[0], head[1] - 1, 23), HAIR)
        elif facing == "Down":
            p.fill(Cut(Circle(head[0], head[1] - 6, 24), Ellipse(head[0], head[1] + 10, 22, 18)), HAIR)
            for ex in (-9, 9):
                p.fill(Ellipse(head[0] + ex, head[1] + 4, 3, 5), OUTLINE)
            p.fill(Ellipse(head[0], head[1] + 14, 4, 1.5), (200, 110, 100))
        else:
            toward = 1 if facing == "Right" else -1
            p.fill(Cut(Circle(head[0] - 4 * toward, head[1] - 5, 24),
                       Ellipse(head[0] + 12 * toward, head[1] + 8, 16, 17)), HAIR)
            p.fill(Ellipse(head[0] + 12 * toward, head[1] + 3, 3, 5), OUTLINE)
        for shoulder, hand, holds in arms:
            if holds:
                draw_arm(p, shoulder, hand)
                draw_sword(p, hand, sword if sword is not None else 90 + 10 * sword_side)


def draw_arm(p, shoulder, hand):
    p.outlined(Capsule(shoulder[0], shoulder[1], hand[0], hand[1], 5), TUNIC, OUTLINE)
    p.outlined(Circle(hand[0], hand[1], 5), SKIN, OUTLINE)


def hero_frame(facing, **pose):
    img = Image(128, 128)
    if facing == "Left":
        draw_hero(Painter(img), "Right", **pose)
        return img.mirrored()
    draw_hero(Painter(img), facing, **pose)
    return img


def attack_angles(facing):
    # The blade's angle through the swing (screen degrees, y down): wind-up, two strokes, follow-through.
    return {"Right": [-120, -50, 20, 55], "Left": [-120, -50, 20, 55],
            "Down": [-60, 10, 80, 120], "Up": [60, -10, -80, -110]}[facing]


def make_player(out):
    anims = []
    for facing in FACINGS:
        idle = [out.sprite(f"Img/Player/Idle_{facing}_{i}", hero_frame(facing, bob=b)) for i, b in enumerate((0, 2))]
        walk = [out.sprite(f"Img/Player/Walk_{facing}_{i}", hero_frame(facing, step=s, bob=b))
                for i, (s, b) in enumerate(((1, 0), (0, -2), (-1, 0), (0, -2)))]
        attack = [out.sprite(f"Img/Player/Attack_{facing}_{i}", hero_frame(facing, sword=a))
                  for i, a in enumerate(attack_angles(facing))]
        anims += [animation(f"Idle_{facing}", idle, 0.4), animation(f"Walk_{facing}", walk, 0.12),
                  animation(f"Attack_{facing}", attack, 0.08)]
    fly = Image(128, 128)
    p = Painter(fly)
    for y, length in ((70, 26), (84, 34), (98, 22)):
        p.fill(Capsule(8, y, 8 + length, y, 2.5), (255, 255, 255), alpha=0.7)
    draw_hero(p, "Right", step=-0.6, lean=24)
    anims.append({"name": "Fly", "frames": [out.sprite("Img/Player/Fly_0", fly)], "duration": 0.3})
    out.json("Img/Player/sprites", {"pixelsPerUnit": 64})
    out.json("Anim/Player", skeleton_template("Player", "Idle_Down", anims))


# ---------------------------------------------------------------- enemies

PIG = (242, 152, 172)
PIG_DARK = (214, 110, 136)
PIG_LIGHT = (252, 196, 208)


def draw_pig(p, step=0.0, bob=0.0, charge=0.0, dead=False):
    """The pig man in a 96 x 96 frame, facing left. `charge` leans it into a run."""
    cx, cy = 50 - 6 * charge, 54 - bob
    for i, fx in enumerate((cx - 16, cx - 4, cx + 8, cx + 18)):
        lift = (step if i % 2 == 0 else -step) * 4
        p.outlined(Capsule(fx, cy + 20, fx - 2 * charge, cy + 32 - max(0.0, lift), 5), PIG_DARK, OUTLINE)
    p.outlined(Circle(cx + 30, cy - 4, 5), PIG, OUTLINE, 1.5)  # the tail's curl
    p.fill(Circle(cx + 30, cy - 4, 2.5), PIG_DARK)
    with p.moved(turn=-8 * charge, about=(cx, cy)):
        p.outlined(Circle(cx, cy, 30), PIG, OUTLINE)
        p.fill(Ellipse(cx + 2, cy + 12, 18, 12), PIG_LIGHT)
        for ex, turn in ((cx - 14, -20), (cx + 8, 20)):
            p.outlined(Polygon([(ex - 8, cy - 22), (ex + 8, cy - 24), (ex + turn * 0.2, cy - 40)]), PIG_DARK, OUTLINE)
        p.outlined(Ellipse(cx - 28, cy + 2, 9, 11), PIG_DARK, OUTLINE)
        for ny in (-3, 5):
            p.fill(Ellipse(cx - 30, cy + 2 + ny, 2, 2.5), OUTLINE)
        if dead:
            for d in (-1, 1):
                p.fill(Capsule(cx - 18 - 4, cy - 12 - 4 * d, cx - 18 + 4, cy - 12 + 4 * d, 1.5), OUTLINE)
        else:
            p.fill(Circle(cx - 17, cy - 11, 3.5), OUTLINE)
            p.fill(Circle(cx - 18, cy - 12, 1.2), (255, 255, 255))
            if charge:
                p.fill(Capsule(cx - 24, cy - 20, cx - 12, cy - 16, 1.8), OUTLINE)  # a frown
                p.fill(Ellipse(cx - 18, cy + 16, 6, 4 * charge), (120, 40, 60))


def make_pigman(out):
    def frame(name, index, **pose):
        img = Image(96, 96)
        p = Painter(img)
        if pose.get("charge"):
            for y, length in ((40, 16), (56, 22), (70, 14)):
                p.fill(Capsule(96 - 4 - length, y, 92, y, 2), (255, 255, 255), alpha=0.6)
        turn = pose.pop("turn", 0)
        drop = pose.pop("drop", 0)
        with p.moved(dy=drop, turn=turn, about=(50, 58)):
            draw_pig(p, **pose)
        return out.sprite(f"Img/PigMan/{name}_{index}", img)

    walk = [frame("Walk", i, step=s, bob=b) for i, (s, b) in enumerate(((1, 0), (0, 3), (-1, 0), (0, 3)))]
    attack = [frame("Attack", i, step=s, charge=c) for i, (s, c) in enumerate(((1, 0.6), (-1, 1), (1, 1)))]
    death = [frame("Death", i, dead=True, turn=t, drop=d) for i, (t, d) in enumerate(((15, 0), (50, 4), (90, 8)))]
    out.json("Img/PigMan/sprites", {"pixelsPerUnit": 64})
    out.json("Anim/PigMan", skeleton_template("PigMan", "Walk", [
        animation("Walk", walk, 0.1), animation("Attack", attack, 0.1), animation("Death", death, 0.15)]))


BARK = (132, 88, 50)
BARK_DARK = (96, 62, 34)
LEAF = (70, 160, 70)
LEAF_DARK = (44, 116, 52)
LEAF_LIGHT = (120, 196, 96)


def draw_tree(p, step=0.0, sway=0.0, reach=None, withered=False):
    """The tree monster, 128 x 156 pixels from its crown to its roots, facing left. `reach` (0..1) swings its branch arm."""
    cx = 64
    leaf, leaf_dark, leaf_light = (LEAF, LEAF_DARK, LEAF_LIGHT) if not withered else \
        ((150, 140, 70), (120, 106, 52), (176, 166, 96))
    for i, rx in enumerate((cx - 14, cx + 14)):
        lift = (step if i == 0 else -step) * 5
        p.outlined(Polygon([(rx - 7, 128), (rx + 7, 128), (rx + 10 - 4 * step, 154 - max(0.0, lift)),
                            (rx - 12 - 4 * step, 154 - max(0.0, lift))]), BARK_DARK, OUTLINE)
    with p.moved(turn=sway, about=(cx, 150)):
        # The far arm, then the trunk, then the arm that strikes.
        p.outlined(Capsule(cx + 20, 92, cx + 40, 112, 6), BARK, OUTLINE)
        p.outlined(Polygon([(cx - 24, 60), (cx + 24, 60), (cx + 28, 134), (cx - 28, 134)]), BARK, OUTLINE)
        for x, y0, y1 in ((cx - 10, 70, 100), (cx + 8, 96, 128), (cx + 16, 66, 84)):
            p.fill(Capsule(x, y0, x + 2, y1, 1.5), BARK_DARK)
        a = math.radians(200 - 110 * reach) if reach is not None else math.radians(120)
        hand = (cx - 18 + 34 * math.cos(a), 88 + 34 * math.sin(a))
        p.outlined(Capsule(cx - 18, 88, hand[0], hand[1], 6), BARK, OUTLINE)
        p.outlined(Circle(hand[0], hand[1], 9), leaf, OUTLINE)
        # The crown.
        for x, y, r, c in ((cx + 18, 44, 24, leaf_dark), (cx - 18, 42, 26, leaf_dark), (cx, 28, 30, leaf),
                           (cx - 10, 22, 16, leaf_light)):
            p.outlined(Circle(x, y, r), c, OUTLINE)
        # Face in the trunk.
        glow = (250, 226, 90) if not withered else (90, 80, 60)
        for ex in (cx - 16, cx - 2):
            p.outlined(Ellipse(ex, 78, 5, 7), glow, OUTLINE, 1.5)
        p.fill(Ellipse(cx - 9, 100, 9, 4 if reach is None else 4 + 4 * reach), (60, 34, 20))


def make_treemonster(out):
    def frame(name, index, turn=0, drop=0, **pose):
        # A square frame, so that the fallen tree fits as well as the standing one.
        img = Image(176, 176)
        p = Painter(img)
        with p.moved(dx=24, dy=10 + drop, turn=turn, about=(64, 78)):
            draw_tree(p, **pose)
        return out.sprite(f"Img/TreeMonster/{name}_{index}", img)

    walk = [frame("Walk", i, step=s, sway=w) for i, (s, w) in enumerate(((1, -3), (0, 0), (-1, 3), (0, 0)))]
    attack = [frame("Attack", i, reach=r, sway=w) for i, (r, w) in enumerate(((0.0, 4), (0.6, -2), (1.0, -6)))]
    death = [frame("Death", i, withered=True, turn=t, drop=d) for i, (t, d) in enumerate(((-12, 0), (-45, 14), (-84, 40)))]
    out.json("Img/TreeMonster/sprites", {"pixelsPerUnit": 64})
    out.json("Anim/TreeMonster", skeleton_template("TreeMonster", "Walk", [
        animation("Walk", walk, 0.15), animation("Attack", attack, 0.15), animation("Death", death, 0.2)]))


# ---------------------------------------------------------------- pickups, shadows, effects

def shadow(width, height):
    img = Image(width, height)
    Painter(img).fill(Ellipse(width / 2, height / 2, width / 2 - 1, height / 2 - 1), (0, 0, 0), alpha=0.35)
    return img


def make_shard(out):
    img = Image(32, 40)
    p = Painter(img)
    outer = [(16, 2), (27, 14), (22, 37), (10, 37), (5, 14)]
    p.outlined(Polygon(outer), (80, 222, 236), (20, 84, 110))
    p.fill(Polygon([(16, 2), (27, 14), (16, 18)]), (190, 248, 255))
    p.fill(Polygon([(16, 18), (27, 14), (22, 37)]), (48, 176, 204))
    p.fill(Capsule(11, 12, 13, 26, 1.2), (255, 255, 255), alpha=0.9)
    out.sprite("Img/Exp/Shard", img)
    out.sprite("Img/Exp/Shadow", shadow(32, 12))
    out.json("Img/Exp/sprites", {"pixelsPerUnit": 64})
    out.sprite("Img/Common/Shadow", shadow(80, 28))
    out.json("Img/Common/sprites", {"pixelsPerUnit": 64})


def slash_frame(sweep, alpha):
    """A crescent on the right of a 192 x 192 frame, shown between two angles (degrees, y down)."""
    img = Image(192, 192)
    c = 96
    crescent = Cut(Circle(c + 8, c, 78), Circle(c - 14, c, 74))
    lo, hi = sweep

    def reveal(x, y):
        angle = math.degrees(math.atan2(y - c, x - c))
        return max(0.0, min(1.0, (angle - lo) / 12, (hi - angle) / 12))

    p = Painter(img)
    p.fill(crescent, (140, 200, 255), alpha=alpha * 0.8, grow=3, shade=reveal)
    p.fill(crescent, (255, 255, 255), alpha=alpha, shade=reveal)
    return img


def make_slashes(out):
    sweeps = [((-85, -35), 1.0), ((-85, 25), 1.0), ((-60, 80), 0.85), ((10, 85), 0.45)]
    frames = [slash_frame(s, a) for s, a in sweeps]
    turned = {"Right": lambda f: f, "Left": lambda f: f.mirrored(), "Down": quarter_turn, "Up": lambda f: quarter_turn(f, -1)}
    for facing in FACINGS:
        for i, f in enumerate(frames):
            out.sprite(f"Img/Effect/Slash_{facing}_{i}", turned[facing](f))
    out.json("Img/Effect/sprites", {"pixelsPerUnit": 64})


def quarter_turn(img, direction=1):
    """The image turned a quarter clockwise on screen (direction 1) or counter-clockwise (-1)."""
    out = Image(img.height, img.width)
    for y in range(img.height):
        for x in range(img.width):
            if direction == 1:
                out.put(img.height - 1 - y, x, img.get(x, y))
            else:
                out.put(y, img.width - 1 - x, img.get(x, y))
    return out


# ---------------------------------------------------------------- ground

GRASS = (92, 156, 74)


def grass_tile(seed):
    """A 4 x 4 unit tile of grass. Any tile may lie beside any other: what crosses an edge is
    the same on every tile (drawn from one shared seed at every wrap, so it runs on across the
    edge into the neighbour), and the tile's own patches and tufts stay clear of its edges."""
    size = 128
    img = Image(size, size)
    for y in range(size):
        for x in range(size):
            img.put(x, y, GRASS + (255,))
    p = Painter(img)
    shared, own = random.Random(0), random.Random(seed)

    def patch(x, y, r, wraps):
        for ox, oy in wraps:
            p.fill(Circle(x + ox, y + oy, r), (104, 168, 82), alpha=0.6)

    def tuft(x, y, dark, wraps):
        colour = (64, 124, 56) if dark else (136, 194, 104)
        for ox, oy in wraps:
            for dx in (-3, 0, 3):
                p.fill(Capsule(x + ox, y + oy, x + ox + dx, y + oy - 6, 0.9), colour)

    every_wrap = [(ox, oy) for ox in (-size, 0, size) for oy in (-size, 0, size)]
    on_an_edge = lambda: shared.uniform(-size / 8, size / 8) % size  # a coordinate near 0 or size
    anywhere = lambda: shared.uniform(0, size)
    for _ in range(2):  # shared patches over the vertical edge, then the horizontal one
        patch(on_an_edge(), anywhere(), shared.uniform(10, 16), every_wrap)
        patch(anywhere(), on_an_edge(), shared.uniform(10, 16), every_wrap)
    for _ in range(4):
        tuft(on_an_edge(), anywhere(), shared.random() < 0.6, every_wrap)
        tuft(anywhere(), on_an_edge(), shared.random() < 0.6, every_wrap)
    patch_margin, tuft_margin = 26, 10  # the widest patch and tuft, soft edges included, stop short of the band
    for _ in range(4):
        r = own.uniform(10, 22)
        patch(own.uniform(patch_margin, size - patch_margin), own.uniform(patch_margin, size - patch_margin), r, [(0, 0)])
    for _ in range(14):
        x, y = own.uniform(tuft_margin, size - tuft_margin), own.uniform(tuft_margin, size - tuft_margin)
        tuft(x, y, own.random() < 0.6, [(0, 0)])
    return img


def check_same_edges(tiles, band=2):
    # Tiles laid side by side meet where each has only the shared grass: their outer bands agree.
    size = tiles[0].width
    edge = [(x, y) for x in range(size) for y in range(size) if min(x, y, size - 1 - x, size - 1 - y) < band]
    for i, tile in enumerate(tiles[1:], 1):
        assert all(tile.get(x, y) == tiles[0].get(x, y) for x, y in edge), f"Grass_{i}: its edges differ from Grass_0's"


def make_ground(out):
    tiles = [grass_tile(i + 1) for i in range(3)]
    check_same_edges(tiles)
    for i, tile in enumerate(tiles):
        out.sprite(f"Img/Ground/Grass_{i}", tile)
    flowers = Image(32, 32)
    p = Painter(flowers)
    for x, y, c in ((9, 12, (250, 240, 120)), (21, 9, (255, 255, 255)), (17, 22, (250, 160, 190))):
        p.fill(Capsule(x, y + 2, x, y + 8, 0.9), (60, 120, 50))
        for k in range(5):
            a = math.radians(72 * k)
            p.fill(Circle(x + 3 * math.cos(a), y + 3 * math.sin(a), 2.2), c)
        p.fill(Circle(x, y, 1.6), (240, 170, 40))
    out.sprite("Img/Ground/Flowers", flowers)
    stone = Image(32, 24)
    p = Painter(stone)
    p.outlined(Ellipse(16, 14, 13, 8), (150, 150, 156), (70, 70, 80), 1.5)
    p.fill(Ellipse(12, 11, 6, 3), (190, 190, 198))
    out.sprite("Img/Ground/Stone", stone)
    out.json("Img/Ground/sprites", {"pixelsPerUnit": 32})


def main():
    out = Output.from_command_line()
    for make in (make_player, make_pigman, make_treemonster, make_shard, make_slashes, make_ground):
        make(out)


if __name__ == "__main__":
    main()
