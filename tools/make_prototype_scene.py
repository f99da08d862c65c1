#!/usr/bin/env python3
"""Writes the side-view prototype level, Resources/Scenes/3 Prototype.json, and the unit template
of its walker, Resources/Unit/PrototypeWalker.json, which share the walker's components. The
art comes from make_prototype_art.py. Standard library only.

    python3 tools/make_prototype_scene.py [resources folder]

The level, in world units (y up, the floor's top at 0): the hero starts on the left; the walker
comes at it from the right; a shooting target stands at the hero's height on the right; the goal
flag stands on a platform above the middle, the ledge juts out of the upper left, and the restart
portal waits at the far left of the floor.
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from scene_doc import box, comp, plate, ref  # noqa: E402

DEFAULT, PLAYER = 0, 1  # physics layers, as Resources/Settings/Physics.json names them
WALKER_ID = "PrototypeWalker"
HALF_WIDTH, CEILING = 18, 44  # the walls' inner faces
HERO_START = [-12, 2, 0]
WALKER_START = [12, 2, 0]
MUZZLE = [1.93, 0.71, 0]  # where the pistol's barrel ends in the hero's frames
PLATFORM = (2, 14)  # left end and top of the goal's platform
LEDGE = (-18, 21)  # left end (in the wall) and top of the ledge
BACKGROUND, PROPS = -30000, -1000  # draw orders
CAMERA_RISE = 10  # the camera looks this far above the hero, so that the floor sits low in the view


def sprite(name, position, order, scale=None, color=None, object_name=None):
    fields = {"sprite": name, "drawOrder": order}
    if color:
        fields["color"] = color
    o = {"name": object_name or name.rsplit("/", 1)[-1], "position": position,
         "components": [comp("SpriteRenderer", **fields)]}
    if scale is not None:
        o["scale"] = scale
    return o


def solid(name, centre, size):
    return {"name": name, "layer": DEFAULT, "position": centre + [0], "components": [
        comp("Body2D", type="Static"), comp("BoxCollider2D", size=size)]}


def trigger(size, offset=(0, 0)):
    return comp("BoxCollider2D", isTrigger=True, size=size, offset=list(offset))


def managers():
    return [
        {"name": "PoolManager", "components": [comp("PoolManager", PrefabResourceName=["Bullet"])]},
        {"name": "GameManager", "components": [comp(
            "GameManager", Player=ref("hero"), timeText=ref("clock"), winGameObject=ref("win"))]},
        # Its chapter spawns nobody: the level's own walker is the only enemy.
        {"name": "EnemyManager", "components": [comp(
            "EnemyManager", enemyTarget=ref("hero"), chapterID="Chapter_Prototype", MaxEnemySet=0)]},
    ]


def ground():
    """Grass tiles along the floor over earth, and earth beyond the walls, with the walls, floor
    and ceiling that keep the hero in the level."""
    earth = "#96683F"
    tiles = [sprite("Img/Proto/Level/Floor", [x, -2, 0], BACKGROUND + 2, object_name="Tile")
             for x in range(-HALF_WIDTH + 2, HALF_WIDTH, 4)]
    fills = [sprite("Img/Common/Block", c, BACKGROUND + 1, scale=s, color=earth, object_name="Earth")
             for c, s in (([0, -24, 0], [2 * HALF_WIDTH, 40, 1]), ([-HALF_WIDTH - 20, 10, 0], [40, 108, 1]),
                          ([HALF_WIDTH + 20, 10, 0], [40, 108, 1]))]
    walls = [solid("Floor", [0, -3], [2 * HALF_WIDTH + 2, 6]),
             solid("WallLeft", [-HALF_WIDTH - 0.5, CEILING / 2], [1, CEILING + 8]),
             solid("WallRight", [HALF_WIDTH + 0.5, CEILING / 2], [1, CEILING + 8]),
             solid("Ceiling", [0, CEILING + 0.5], [2 * HALF_WIDTH + 2, 1])]
    clouds = [sprite("Img/Proto/Level/Cloud", c, BACKGROUND, object_name="Cloud")
              for c in ([-8, 12, 0], [10, 27, 0], [-4, 34, 0], [12, 6, 0])]
    return {"name": "Ground", "children": tiles + fills + walls + clouds}


def stones(left, top, count, edge):
    """A row of 4 x 2 stone blocks from `left` with its top at `top`; the last one ends in the
    ledge's lip when `edge`."""
    return [sprite("Img/Proto/Level/" + ("Ledge" if edge and i == count - 1 else "Stone"),
                   [left + 2 + 4 * i, top - 1, 0], PROPS, object_name="Stone") for i in range(count)]


def goal():
    x, top = PLATFORM[0] + 4, PLATFORM[1]
    return {"name": "GoalPlatform", "children": stones(PLATFORM[0], top, 2, False) + [
        sprite("Img/Proto/Level/FlagPole", [x, top + 3.5, 0], PROPS + 1),
        {"name": "Goal", "layer": DEFAULT, "position": [x + 1.7, top + 5.9, 0], "components": [
            comp("SpriteRenderer", sprite="Img/Proto/Level/Flag", drawOrder=PROPS + 2),
            # From the flag down the pole, so that the hero reaching the platform touches it.
            trigger([4, 7], (-1.7, -2.4)),
            comp("Goal", color="#FFD23C")]}]}


def ledge():
    left, top = LEDGE
    lip = left + 4 * 3 - 1
    return {"name": "LedgeRow", "children": stones(left, top, 3, True) + [
        {"name": "Ledge", "layer": DEFAULT, "position": [lip, top - 0.5, 0], "components": [
            trigger([2, 2]), comp("LedgeHang", playerPosition=ref("hangSpot"), mainCamera=ref("camera"))],
         "children": [{"name": "HangSpot", "id": "hangSpot", "position": [0.4, -2.6, 0]}]}]}


def restart_zone():
    return {"name": "RestartZone", "layer": DEFAULT, "position": [-HALF_WIDTH + 2, 2, 0], "components": [
        comp("SpriteRenderer", sprite="Img/Proto/Level/Portal", drawOrder=PROPS), trigger([2, 3.4]),
        comp("LevelRestart")]}


def shooting_target():
    return {"name": "Target", "layer": DEFAULT, "position": [16, HERO_START[1] + MUZZLE[1], 0], "components": [
        comp("SpriteRenderer", sprite="Img/Proto/Level/Target", drawOrder=PROPS + 3), trigger([3, 3]),
        comp("TargetScript")]}


def hero():
    return {
        "template": "Anim/PrototypeHero", "name": "Hero", "id": "hero", "tag": "Player", "layer": PLAYER,
        "position": HERO_START, "components": [
            comp("Body2D", type="Dynamic", fixedRotation=True),
            comp("BoxCollider2D", size=[1.6, 3.4], offset=[0, 0]),
            comp("CircleCollider2D", radius=0.8, offset=[0, -1.2]),
            comp("PlayerAttr", HP=100, imageHP=ref("health"), textHP=ref("healthText"), lvText=ref("level"),
                 expImage=ref("exp"), textExp=ref("expText"), ExpPerLevels=[10, 20, 30, 40, 50], curExp=0,
                 curLv=0, lvUpGameObject=ref("levelUp"), dieGameObject=ref("fell"), runSpeed=7,
                 pistolFireRate=0.3),
            comp("Player", AutoShoot=True, BulletPos=ref("muzzle"))],
        "children": [{"name": "Muzzle", "id": "muzzle", "position": MUZZLE}]}


def walker_components(target=None):
    """The walker as its unit pool makes it, and as the level places it with its target."""
    enemy = {"health": 10, "damage": 1, "moveSpeed": 2, "moveAnim": "walk2"}
    if target:
        enemy["target"] = target
    return [comp("UnitInfo", _id=WALKER_ID, _level=1), comp("Body2D", type="Kinematic"),
            comp("BoxCollider2D", isTrigger=True, size=[1.8, 3.2], offset=[0, -0.2]),
            comp("CircleCollider2D", isTrigger=True, radius=0.9, offset=[0, -1.1]),
            comp("Enemy", **enemy)]


def walker(position=None, target=None):
    o = {"template": "Anim/PrototypeWalker", "name": "Walker", "tag": "Enemy", "layer": DEFAULT,
         "components": walker_components(target)}
    if position:
        o["position"] = position
    return o


def camera():
    return {"name": "Main Camera", "id": "camera", "tag": "MainCamera", "position": [HERO_START[0], HERO_START[1] + CAMERA_RISE, -10],
            "components": [comp("Camera", orthographicSize=30, backgroundColor="#8CCBF0"),
                           comp("CameraFollowPlayer", follow=ref("hero"), smoothing=5, offsetY=CAMERA_RISE,
                                mainCanvasScaler=ref("canvas"))]}


def label(name, object_id, anchor, position, size, text, font_size, align="Center", color=None):
    fields = {"text": text, "fontSize": font_size, "align": align, "raycastTarget": False}
    if color:
        fields["color"] = color
    o = {"name": name, "components": [box(anchor, anchor, anchor, position, size), comp("TextLabel", **fields)]}
    if object_id:
        o["id"] = object_id
    return o


def plated(name, object_id, anchor, position, size, text, font_size, align="Center", color=None):
    """A label over the level, on a plate of its own box: the plate, then the label."""
    return [plate(name + "Plate", box(anchor, anchor, anchor, position, size)),
            label(name, object_id, anchor, position, size, text, font_size, align, color)]


def shown_later(name, object_id, position, text, color):
    """A message switched on by the game (its object carries the id), on a plate of its box."""
    middle, size = [0.5, 0.5], [1000, 200]
    shown = plate(name, box(middle, middle, middle, position, size))
    shown.update(id=object_id, active=False, children=[
        label("Label", None, [0.5, 0.5], [0, 0], size, text, 110, color=color)])
    return shown


def bar(name, object_id, position, size, color, fill, text_id, text):
    """A framed horizontal bar at the top left, with its white label laid over it: the fill's
    deep colour and the frame's dark track both keep it readable."""
    corner = [0, 1]
    inner = [position[0] + 6, position[1] - 6]
    return [
        {"name": name + "Frame", "components": [box(corner, corner, corner, position, size),
                                                comp("Image", sprite="Img/UI/BarFrame", raycastTarget=False)]},
        {"name": name, "id": object_id, "components": [
            box(corner, corner, corner, inner, [size[0] - 12, size[1] - 12]),
            comp("Image", sprite="Img/UI/BarFill", color=color, fillMethod="Horizontal", fillAmount=fill,
                 raycastTarget=False)]},
        # Clear of the frame's rounded ends, where the level would show through.
        label(name + "Text", text_id, corner, [position[0] + 24, position[1] - 6], [size[0] - 48, size[1] - 12],
              text, 36),
    ]


def ui():
    middle, top_right, bottom = [0.5, 0.5], [1, 1], [0.5, 0]
    hidden = [
        ("Win", "win", [0, 260], "You survived!", "#FFE070"),
        ("LevelUp", "levelUp", [0, 420], "LEVEL UP!", "#7CF0FF"),
        ("Fell", "fell", [0, 260], "You fell...", "#FF8070"),
    ]
    return {"name": "Canvas", "id": "canvas", "components": [comp("Canvas")], "children": [
        {"name": "HUD", "components": [box([0, 0], [1, 1], middle, [0, 0], [0, 0])], "children":
            bar("Health", "health", [40, -40], [480, 64], "#C03030", 1, "healthText", "100 / 100") +
            plated("Level", "level", [0, 1], [40, -120], [160, 70], "LV 1", 56) +
            bar("Exp", "exp", [220, -124], [300, 56], "#1F74A0", 0, "expText", "0 / 10") +
            plated("Clock", "clock", top_right, [-40, -30], [300, 110], "0 : 0", 84) +
            plated("Hint", None, bottom, [0, 60], [560, 70], "W A S D to move", 44)},
    ] + [shown_later(name, object_id, position, text, color) for name, object_id, position, text, color in hidden]}


def write(root, path, document):
    file = os.path.join(root, path)
    os.makedirs(os.path.dirname(file), exist_ok=True)
    with open(file, "w", encoding="utf-8") as f:
        json.dump(document, f, indent=1)
        f.write("\n")


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "Resources")
    scene = {"objects": managers() + [camera(), ground(), goal(), ledge(), restart_zone(), shooting_target(),
                                      walker(WALKER_START, ref("hero")), hero(), ui()]}
    write(root, os.path.join("Scenes", "3 Prototype.json"), scene)
    write(root, os.path.join("Unit", WALKER_ID + ".json"), {"objects": [walker()]})


if __name__ == "__main__":
    main()
