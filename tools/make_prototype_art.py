#!/usr/bin/env python3
"""Generates the side-view prototype level's art as PNGs under Resources/Img/Proto/, with the
folder settings the sprite loader reads and the two skeleton templates under Resources/Anim/.
Standard library only; the output is the same on every run.

    python3 tools/make_prototype_art.py [resources folder]

Everything is drawn at 32 px per world unit, which an orthographic size of 30 shows at one
screen pixel per image pixel on a 1080 x 1920 phone:
  Img/Proto/Base      the hero's frames as its skeleton is written: a plain wooden mannequin
  Img/Proto/VezarAro  the same frames in the hero's own look, which its skin "VezarAro" swaps in
  Img/Proto/Walker    the walking enemy
  Img/Proto/Level     floor, ledge, ladder, goal flag, shooting target, restart portal, cloud
A character frame is 160 x 160 pixels (5 x 5 units) around its centre; the figure stands about
4 units tall, feet 2 units below the centre, and faces right. The hero's body frames (track 0)
draw it without its pistol arm, which its arm track (track 1) lays over them.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_character_art import Output, animation  # noqa: E402
from paint import Capsule, Circle, Ellipse, Painter, Polygon  # noqa: E402
from png import Image  # noqa: E402

FRAME = 160
HIP = (80, 92)
TORSO, NECK_TO_HEAD, HEAD = 36, 18, 17
THIGH, SHIN, UPPER_ARM, FOREARM = 26, 25, 22, 20
GROUND = 144  # the feet's line, 2 units below the frame's centre

MANNEQUIN = {
    "outline": (70, 50, 36), "skin": (222, 196, 150), "hair": None, "coat": (206, 178, 132),
    "coat_dark": (176, 146, 104), "trousers": (196, 168, 124), "boots": (150, 120, 84), "scarf": None,
    "eye": (120, 96, 70), "joint": (150, 120, 84),
}
VEZAR_ARO = {
    "outline": (30, 24, 34), "skin": (242, 202, 166), "hair": (38, 30, 40), "coat": (38, 112, 150),
    "coat_dark": (24, 78, 110), "trousers": (62, 60, 78), "boots": (96, 62, 38), "scarf": (214, 52, 48),
    "eye": (30, 24, 34), "joint": None,
}
WALKER = {
    "outline": (34, 38, 30), "skin": (126, 176, 92), "hair": (70, 90, 52), "coat": (112, 72, 134),
    "coat_dark": (82, 50, 100), "trousers": (104, 82, 60), "boots": (70, 56, 44), "scarf": None,
    "eye": (250, 230, 90), "joint": None,
}


def polar(origin, length, degrees):
    """The point `length` away from origin, at an angle from straight down toward the front (+x)."""
    a = math.radians(degrees)
    return origin[0] + length * math.sin(a), origin[1] + length * math.cos(a)


class Pose:
    """Joint angles in degrees from straight down, positive toward the figure's front. A leg
    or arm is (upper angle, bend), the lower part swinging back (legs) or forward (arms) by the bend."""

    def __init__(self, lean=0, front=(4, 0), back=(-4, 0), arm=(6, 12), front_arm=None, head=0, drop=0,
                 turn=0, lift=0, hunch=0):
        self.lean, self.front, self.back, self.arm, self.front_arm = lean, front, back, arm, front_arm
        self.head, self.drop, self.turn, self.lift, self.hunch = head, drop, turn, lift, hunch


def draw_leg(p, c, hip, thigh, bend):
    knee = polar(hip, THIGH, thigh)
    foot = polar(knee, SHIN, thigh - bend)
    p.outlined(Capsule(*hip, *knee, 7), c["trousers"], c["outline"])
    p.outlined(Capsule(*knee, *foot, 6), c["trousers"], c["outline"])
    if c["joint"]:
        p.fill(Circle(*knee, 3), c["joint"])
    p.outlined(Ellipse(foot[0] + 4, foot[1] + 1, 9, 5), c["boots"], c["outline"])


def draw_arm(p, c, shoulder, upper, bend):
    elbow = polar(shoulder, UPPER_ARM, upper)
    hand = polar(elbow, FOREARM, upper + bend)
    p.outlined(Capsule(*shoulder, *elbow, 5.5), c["coat"], c["outline"])
    p.outlined(Capsule(*elbow, *hand, 5), c["coat"], c["outline"])
    if c["joint"]:
        p.fill(Circle(*elbow, 2.5), c["joint"])
    p.outlined(Circle(*hand, 5), c["skin"], c["outline"])
    return hand


def figure_joints(pose):
    hip = (HIP[0], HIP[1] + pose.drop - pose.lift)
    neck = polar(hip, TORSO, 180 - pose.lean)  # up the spine, leaning forward
    shoulder = polar(neck, 4, -pose.lean)
    return hip, neck, shoulder


def draw_figure(p, c, pose, walker=False):
    """The whole figure but its pistol arm, turned by pose.turn about the middle of its back."""
    hip, neck, shoulder = figure_joints(pose)
    with p.moved(turn=-pose.turn, about=((hip[0] + neck[0]) / 2, (hip[1] + neck[1]) / 2)):
        draw_arm(p, c, shoulder, *pose.arm)
        draw_leg(p, c, hip, *pose.back)
        # Torso: a slightly wider coat at the hips, its hem a darker band.
        lx, ly = math.cos(math.radians(pose.lean)), math.sin(math.radians(pose.lean))
        hw, sw = 12, 11
        torso = [(hip[0] - hw * lx, hip[1] - hw * ly + 4), (hip[0] + hw * lx, hip[1] + hw * ly + 4),
                 (neck[0] + sw * lx, neck[1] + sw * ly), (neck[0] - sw * lx, neck[1] - sw * ly)]
        p.outlined(Polygon(torso), c["coat"], c["outline"])
        p.fill(Capsule(hip[0] - (hw - 2) * lx, hip[1] - (hw - 2) * ly, hip[0] + (hw - 2) * lx,
                       hip[1] + (hw - 2) * ly, 3), c["coat_dark"])
        draw_leg(p, c, hip, *pose.front)
        head = polar(neck, NECK_TO_HEAD, 180 - pose.lean - pose.head)
        head = (head[0] + pose.hunch, head[1] + pose.hunch * 0.6)
        if c["scarf"]:
            p.outlined(Capsule(neck[0] - 9, neck[1] + 1, neck[0] + 9, neck[1] - 1, 5), c["scarf"], c["outline"])
            p.outlined(Polygon([(neck[0] - 6, neck[1]), (neck[0] - 24, neck[1] + 10), (neck[0] - 20, neck[1] + 16),
                                (neck[0] - 2, neck[1] + 5)]), c["scarf"], c["outline"], 1.5)
        draw_head(p, c, head, pose.lean + pose.head, walker)
        if pose.front_arm is not None:
            draw_arm(p, c, shoulder, *pose.front_arm)


def draw_head(p, c, centre, tilt, walker):
    x, y = centre
    p.outlined(Circle(x, y, HEAD), c["skin"], c["outline"])
    with p.moved(turn=tilt, about=centre):
        if c["hair"] and not walker:
            # Hair over the back and top of the head, with a knot at the back.
            p.fill(Polygon([(x - 17, y + 2), (x - 15, y - 10), (x - 4, y - 17), (x + 10, y - 15), (x + 16, y - 6),
                            (x + 4, y - 8), (x - 6, y - 2)]), c["hair"])
            p.outlined(Circle(x - 15, y - 12, 6), c["hair"], c["outline"], 1.5)
        elif c["hair"]:
            for k in range(4):
                p.fill(Capsule(x - 12 + 7 * k, y - 14, x - 14 + 7 * k, y - 22, 2), c["hair"])
        if walker:
            p.fill(Circle(x + 9, y - 3, 3.5), c["eye"])
            p.fill(Capsule(x + 4, y + 8, x + 14, y + 7, 1.6), c["outline"])
        elif c["joint"]:
            p.fill(Capsule(x + 8, y - 3, x + 12, y - 3, 1.6), c["eye"])  # a mannequin's plain mark
        else:
            p.fill(Ellipse(x + 9, y - 3, 2.2, 3.2), c["eye"])
            p.fill(Capsule(x + 6, y - 9, x + 13, y - 10, 1.2), c["hair"])
            p.fill(Capsule(x + 8, y + 8, x + 13, y + 7, 1.2), (180, 100, 90))


def frame_of(c, pose, walker=False):
    img = Image(FRAME, FRAME)
    draw_figure(Painter(img), c, pose, walker)
    return img


# ------------------------------------------------------------------ the hero's animations
# Name, frame time, poses. Only idle, run, celebration, edgeIdle and hitBig are reached in the
# level; the others follow the state table so that every state shows something sensible.

def cycle(stride, lift, lean, arm_swing, bob=0):
    """Four frames of a stride: contact, passing, contact with the other leg, passing."""
    s = stride
    return [Pose(lean=lean, front=(s, 8), back=(-s, 28), arm=(-arm_swing, 20), drop=bob),
            Pose(lean=lean, front=(8, lift), back=(-4, 10), arm=(0, 15)),
            Pose(lean=lean, front=(-s, 28), back=(s, 8), arm=(arm_swing, 25), drop=bob),
            Pose(lean=lean, front=(-4, 10), back=(8, lift), arm=(0, 15))]


def crouch(lean=20, front=(60, 110), back=(40, 100)):
    return Pose(lean=lean, front=front, back=back, arm=(20, 40), drop=22)


HERO_ANIMATIONS = [
    ("idle", 0.5, [Pose(), Pose(arm=(4, 14), drop=1)]),
    ("run", 0.1, cycle(34, 70, 10, 35, bob=2)),
    ("run2", 0.08, cycle(44, 90, 18, 50, bob=3)),
    ("walk", 0.15, cycle(20, 40, 3, 20)),
    ("crouchIdle", 0.5, [crouch()]),
    ("crouchWalk", 0.2, [crouch(front=(70, 110), back=(30, 90)), crouch(front=(40, 90), back=(60, 110))]),
    ("jump", 0.15, [Pose(lean=5, front=(60, 100), back=(10, 60), arm=(150, 10), lift=6),
                    Pose(lean=5, front=(40, 60), back=(-10, 20), arm=(165, 5), lift=12)]),
    ("jump3", 0.12, [Pose(lean=30, front=(90, 140), back=(70, 130), arm=(90, 60), lift=10, turn=t)
                     for t in (0, 90, 180, 270)]),
    ("falling", 0.2, [Pose(front=(15, 20), back=(-10, 30), arm=(140, 20), lift=8),
                      Pose(front=(10, 30), back=(-15, 20), arm=(150, 15), lift=8)]),
    ("roll", 0.08, [Pose(lean=40, front=(100, 150), back=(90, 140), arm=(80, 90), drop=34, turn=t)
                    for t in (0, 90, 180, 270)]),
    ("land", 0.1, [crouch(lean=15, front=(50, 90), back=(30, 80)), Pose(front=(10, 10), back=(-6, 6))]),
    ("wallIdle", 0.5, [Pose(lean=-6, front=(10, 30), back=(-8, 20), arm=(-60, 10))]),
    ("wallJump", 0.12, [Pose(lean=10, front=(50, 80), back=(-30, 30), arm=(150, 10), lift=6),
                        Pose(lean=15, front=(30, 40), back=(-40, 20), arm=(160, 5), lift=10)]),
    ("climbIdle", 0.5, [Pose(lean=-4, front=(40, 70), back=(0, 10), arm=(170, 10))]),
    ("climbUp", 0.2, [Pose(lean=-4, front=(50, 80), back=(0, 10), arm=(175, 5), lift=4),
                      Pose(lean=-4, front=(10, 20), back=(40, 70), arm=(150, 30))]),
    ("climbDown", 0.25, [Pose(lean=-4, front=(10, 20), back=(40, 70), arm=(150, 30)),
                         Pose(lean=-4, front=(50, 80), back=(0, 10), arm=(175, 5), lift=4)]),
    ("pushIdle", 0.5, [Pose(lean=28, front=(20, 30), back=(-30, 10), arm=(85, 10))]),
    ("push", 0.2, [Pose(lean=28, front=(30, 40), back=(-35, 10), arm=(85, 10)),
                   Pose(lean=28, front=(5, 20), back=(-20, 30), arm=(80, 20))]),
    ("pullIdle", 0.5, [Pose(lean=-20, front=(25, 5), back=(-15, 10), arm=(70, -10))]),
    ("pull", 0.2, [Pose(lean=-22, front=(30, 5), back=(-10, 20), arm=(65, -15)),
                   Pose(lean=-18, front=(15, 20), back=(-20, 5), arm=(75, -5))]),
    ("swim", 0.2, [Pose(lean=75, front=(20, 10), back=(-10, 20), arm=(160, 10), turn=-10),
                   Pose(lean=75, front=(-5, 20), back=(15, 10), arm=(60, 30), turn=-10)]),
    ("swimIdle", 0.3, [Pose(front=(20, 40), back=(-10, 20), arm=(60, 30)),
                       Pose(front=(-5, 20), back=(15, 40), arm=(90, 20))]),
    ("edgeClimb", 0.15, [Pose(lean=10, front=(40, 70), back=(10, 30), arm=(175, 0), lift=10),
                         Pose(lean=30, front=(80, 120), back=(30, 60), arm=(120, 40), lift=20),
                         Pose(lean=15, front=(60, 100), back=(20, 40), arm=(40, 30), lift=26)]),
    ("edgeIdle", 0.4, [Pose(lean=-4, front=(8, 10), back=(-6, 16), arm=(178, 0), lift=6),
                       Pose(lean=-4, front=(4, 16), back=(-2, 10), arm=(176, 2), lift=6)]),
    ("skid", 0.3, [Pose(lean=-18, front=(40, 0), back=(-10, 30), arm=(-50, 20))]),
    ("celebration", 0.2, [Pose(arm=(170, 10), lift=0), Pose(arm=(175, 0), front=(20, 50), back=(-10, 40), lift=14),
                          Pose(arm=(178, -10), front=(25, 60), back=(-5, 50), lift=20), Pose(arm=(170, 10))]),
    ("hitBig", 0.12, [Pose(lean=-20, front=(40, 20), back=(10, 10), arm=(-60, 30), front_arm=(120, 30), head=-20),
                      Pose(lean=-40, front=(70, 30), back=(40, 20), arm=(-80, 20), front_arm=(140, 20), head=-20,
                           turn=-30, drop=14),
                      Pose(lean=-10, front=(20, 10), back=(5, 5), arm=(-10, 10), front_arm=(20, 10), turn=-90,
                           drop=52)]),
]


def pistol_arm(c, recoil=0.0, flash=False):
    """The arm held out forward with the pistol, as the arm track lays it over the body."""
    img = Image(FRAME, FRAME)
    p = Painter(img)
    _, _, shoulder = figure_joints(Pose())
    hand = draw_arm(p, c, shoulder, 84 - 6 * recoil, 6 + 10 * recoil)
    hx, hy = hand
    with p.moved(turn=-8 * recoil, about=hand):
        p.outlined(Polygon([(hx - 3, hy - 8), (hx + 18, hy - 8), (hx + 18, hy - 2), (hx + 4, hy - 2),
                            (hx + 3, hy + 6), (hx - 3, hy + 6)]), (70, 74, 86), c["outline"], 1.5)
        p.fill(Capsule(hx + 1, hy - 6, hx + 15, hy - 6, 1), (150, 156, 170))
        if flash:
            for r, col in ((9, (255, 190, 60)), (5, (255, 246, 200))):
                p.fill(Polygon([(hx + 20, hy - 5 - r), (hx + 22 + 2 * r, hy - 5), (hx + 20, hy - 5 + r),
                                (hx + 24, hy - 5)]), col)
    p.outlined(Circle(*hand, 5), c["skin"], c["outline"])
    return img


def muzzle():
    """Where the pistol's barrel ends, in world units from the frame's centre (y up)."""
    _, _, shoulder = figure_joints(Pose())
    elbow = polar(shoulder, UPPER_ARM, 84)
    hx, hy = polar(elbow, FOREARM, 90)
    return (hx + 20 - FRAME / 2) / 32, (FRAME / 2 - (hy - 5)) / 32


def make_hero(out):
    anims = []
    for name, frame_time, poses in HERO_ANIMATIONS:
        for i, pose in enumerate(poses):
            for folder, look in (("Base", MANNEQUIN), ("VezarAro", VEZAR_ARO)):
                out.sprite(f"Img/Proto/{folder}/{name}_{i}", frame_of(look, pose))
        anims.append(animation(name, [f"Img/Proto/Base/{name}_{i}" for i in range(len(poses))], frame_time))
    arms = {"pistolFarIdle": [{}], "pistolFarShoot": [{"recoil": 1, "flash": True}, {}]}
    for name, frames in arms.items():
        for i, kw in enumerate(frames):
            for folder, look in (("Base", MANNEQUIN), ("VezarAro", VEZAR_ARO)):
                out.sprite(f"Img/Proto/{folder}/{name}_{i}", pistol_arm(look, **kw))
        paths = [f"Img/Proto/Base/{name}_{i}" for i in range(len(frames))]
        anims.append(animation(name, paths, 0.06 if name == "pistolFarShoot" else 0.5))
    anims.append(empty_animation("reset"))
    for folder in ("Base", "VezarAro"):
        out.json(f"Img/Proto/{folder}/sprites", {"pixelsPerUnit": 32})
    out.json("Anim/PrototypeHero", {"objects": [{"name": "PrototypeHero", "components": [
        {"type": "SkeletonAnimation", "fields": {
            "animationName": "idle", "loop": True, "animations": anims,
            "skins": [{"name": "VezarAro", "replace": {"Img/Proto/Base/": "Img/Proto/VezarAro/"}}]}},
        {"type": "MeshRenderer"}]}]})


def empty_animation(name):
    # The arm layer back to the plain pose: nothing is laid over the body.
    return {"name": name, "frames": [], "duration": 0.1}


def make_walker(out):
    hunched = dict(lean=22, hunch=4)
    reach = (100, -10)
    walk = [Pose(front=(26, 10), back=(-22, 30), arm=(95, -5), front_arm=(105, -15), **hunched),
            Pose(front=(8, 40), back=(-4, 8), arm=(100, -10), front_arm=(100, -10), **hunched),
            Pose(front=(-22, 30), back=(26, 10), arm=(105, -15), front_arm=(95, -5), **hunched),
            Pose(front=(-4, 8), back=(8, 40), arm=reach, front_arm=reach, **hunched)]
    hit = [Pose(lean=-10, front=(20, 10), back=(-10, 20), arm=(60, 30), front_arm=(40, 40), head=-25, hunch=2),
           Pose(lean=0, front=(15, 15), back=(-15, 20), arm=(80, 10), front_arm=(70, 20), head=-10, hunch=3)]
    fall = [Pose(lean=-25, front=(40, 20), back=(10, 10), arm=(-40, 30), front_arm=(130, 30), head=-25),
            Pose(lean=-40, front=(70, 30), back=(40, 20), arm=(-70, 20), front_arm=(150, 20), head=-20, turn=-35,
                 drop=16),
            Pose(lean=-10, front=(20, 10), back=(5, 5), arm=(-10, 10), front_arm=(20, 10), turn=-90, drop=52)]
    anims = []
    for name, frame_time, poses in (("walk2", 0.15, walk), ("hit1", 0.15, hit), ("hitBig", 0.12, fall)):
        paths = [out.sprite(f"Img/Proto/Walker/{name}_{i}", frame_of(WALKER, pose, walker=True))
                 for i, pose in enumerate(poses)]
        anims.append(animation(name, paths, frame_time))
    anims.append(empty_animation("reset"))
    out.json("Img/Proto/Walker/sprites", {"pixelsPerUnit": 32})
    out.json("Anim/PrototypeWalker", {"objects": [{"name": "PrototypeWalker", "components": [
        {"type": "SkeletonAnimation", "fields": {"animationName": "walk2", "loop": True, "animations": anims}},
        {"type": "MeshRenderer"}]}]})


# ------------------------------------------------------------------ the level

GRASS, GRASS_DARK, DIRT, DIRT_DARK = (98, 170, 72), (66, 130, 52), (150, 104, 66), (118, 80, 50)
STONE, STONE_DARK, STONE_LIGHT = (150, 150, 160), (100, 100, 114), (188, 188, 198)


def floor_tile():
    """4 x 4 units of ground: a grass top over earth with stones; tiles lie side by side."""
    img = Image(128, 128)
    for y in range(128):
        for x in range(128):
            img.put(x, y, DIRT + (255,))
    p = Painter(img)
    for k in range(6):
        x, y = 12 + 21 * k, 44 + (k * 37) % 70
        p.outlined(Ellipse(x, y, 8, 5), DIRT_DARK, (96, 64, 40), 1)
    p.fill(Polygon([(0, 0), (128, 0), (128, 18), (0, 18)]), GRASS)
    for x in range(0, 128, 8):
        p.fill(Polygon([(x, 16), (x + 4, 26), (x + 8, 16)]), GRASS)
    p.fill(Polygon([(0, 0), (128, 0), (128, 4), (0, 4)]), (150, 210, 110))
    return img


def stone_block(edge=False):
    """4 x 2 units of the stone ledge; the edge piece ends in a rounded lip to hold on to."""
    img = Image(128, 64)
    p = Painter(img)
    right = 96 if edge else 128
    p.fill(Polygon([(0, 0), (right, 0), (right, 60), (0, 60)]), STONE)
    if edge:
        p.outlined(Polygon([(right - 4, 0), (right + 14, 2), (right + 24, 14), (right + 24, 40), (right + 10, 58),
                            (right - 4, 60)]), STONE, STONE_DARK, 3)
        p.fill(Polygon([(right - 6, 2), (right + 12, 4), (right + 20, 14), (right - 6, 14)]), STONE_LIGHT)
    for x0, y0, x1, y1 in ((0, 30, 60, 30), (60, 0, 60, 30), (30, 30, 30, 60), (90, 30, 90, 60)):
        if x0 < right:
            p.fill(Capsule(x0, y0, min(x1, right - 4), y1, 1.5), STONE_DARK)
    p.fill(Polygon([(0, 0), (right, 0), (right, 5), (0, 5)]), STONE_LIGHT)
    p.fill(Polygon([(0, 56), (right, 56), (right, 62), (0, 62)]), STONE_DARK)
    return img


def ladder():
    img = Image(64, 128)
    p = Painter(img)
    wood, dark = (170, 120, 70), (110, 74, 40)
    for x in (10, 54):
        p.outlined(Capsule(x, -4, x, 132, 4), wood, dark, 2)
    for y in range(12, 128, 26):
        p.outlined(Capsule(10, y, 54, y, 3), wood, dark, 2)
    return img


def flag_cloth():
    """3 x 2 units, drawn in white and grey so that the goal's colour tints it."""
    img = Image(96, 64)
    p = Painter(img)
    wave = [(4 + 88 * t / 10, 6 + 6 * math.sin(t * 0.9)) for t in range(11)]
    lower = [(x, y + 48) for x, y in reversed(wave)]
    p.outlined(Polygon(wave + lower), (250, 250, 250), (90, 90, 100), 2)
    p.outlined(Polygon([(40, 20), (48, 36), (58, 24), (54, 42), (36, 40)]), (200, 200, 210), (120, 120, 130), 1.5)
    return img


def flag_pole():
    img = Image(16, 224)
    p = Painter(img)
    p.outlined(Capsule(8, 10, 8, 222, 3.5), (200, 200, 210), (70, 70, 80), 1.5)
    p.outlined(Circle(8, 8, 6), (240, 200, 80), (120, 90, 30), 1.5)
    return img


def target():
    """3 x 3 units; the notches on its rim show its spin."""
    img = Image(96, 96)
    p = Painter(img)
    c = 48
    for r, col in ((44, (240, 240, 236)), (36, (214, 52, 48)), (27, (240, 240, 236)), (18, (214, 52, 48)),
                   (9, (250, 210, 70))):
        p.outlined(Circle(c, c, r), col, (60, 40, 40), 1.5)
    for k in range(4):
        a = math.radians(90 * k)
        p.fill(Capsule(c + 36 * math.cos(a), c + 36 * math.sin(a), c + 46 * math.cos(a), c + 46 * math.sin(a), 3),
               (60, 40, 40))
    return img


def portal():
    """3 x 4 units: a ring of light that takes the character back to the start."""
    img = Image(96, 128)
    p = Painter(img)
    for k, (rx, ry, col, a) in enumerate(((44, 60, (120, 60, 200), 1.0), (36, 52, (170, 110, 240), 1.0),
                                          (28, 44, (90, 40, 160), 0.9), (18, 32, (230, 200, 255), 0.8))):
        p.fill(Ellipse(48, 64, rx, ry), col, alpha=a)
    for k in range(6):
        a = math.radians(60 * k + 15)
        p.fill(Circle(48 + 22 * math.cos(a), 64 + 36 * math.sin(a), 2.5), (255, 255, 255), alpha=0.9)
    return img


def cloud():
    img = Image(192, 96)
    p = Painter(img)
    for x, y, r in ((50, 60, 30), (90, 44, 38), (136, 58, 30), (100, 66, 30), (160, 68, 20), (30, 70, 18)):
        p.fill(Circle(x, y, r), (255, 255, 255), alpha=0.9)
    return img


def make_level(out):
    for name, image in (("Floor", floor_tile()), ("Stone", stone_block()), ("Ledge", stone_block(edge=True)),
                        ("Ladder", ladder()), ("Flag", flag_cloth()), ("FlagPole", flag_pole()),
                        ("Target", target()), ("Portal", portal()), ("Cloud", cloud())):
        out.sprite(f"Img/Proto/Level/{name}", image)
    out.json("Img/Proto/Level/sprites", {"pixelsPerUnit": 32})


def main():
    out = Output.from_command_line()
    for make in (make_hero, make_walker, make_level):
        make(out)
    print("muzzle at (%.2f, %.2f) units from the hero's centre" % muzzle())


if __name__ == "__main__":
    main()
