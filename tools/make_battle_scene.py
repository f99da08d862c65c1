#!/usr/bin/env python3
"""Writes the battle scene document Resources/Scenes/2 Demo.json. The scene is data; this
script only saves typing the repetitive parts (ground tiles, effect lists) and keeps the
references between objects consistent. Standard library only.

    python3 tools/make_battle_scene.py [resources folder]
"""
import json
import os
import sys

# Physics layers, as Resources/Settings/Physics.json names them.
PLAYER, PLAYER_BODY, ENEMY_ATTACK, ENEMY_HIT, PICKUP, MAGNET, QUERY, MAP_EDGE = 1, 2, 3, 4, 5, 6, 7, 11

EFFECTS = ["Hurt", "TrainEngine", "Button", "ShardDelivered", "TreeMonsterDeath", "UpgradePage",
           "TurretShot", "PlayerDeath", "Win", "AutoAttack", "HitLands", "ButtonB"]
FACINGS = ["Up", "Down", "Left", "Right"]
MAP_WIDTH, MAP_HEIGHT, TILE = 128, 160, 16
EDGE_THICKNESS = 4


def comp(kind, **fields):
    return {"type": kind, "fields": fields} if fields else {"type": kind}


def ref(object_id):
    return {"ref": object_id}


def box(anchor_min, anchor_max, pivot, position, size):
    return comp("RectBox", anchorMin=anchor_min, anchorMax=anchor_max, pivot=pivot,
                anchoredPosition=position, sizeDelta=size)


def managers():
    return [
        {"name": "SoundManager", "components": [comp(
            "SoundManager",
            audioClips=["Audio/Effect%02d_%s" % (i, name) for i, name in enumerate(EFFECTS)],
            sceneAudioClips=["Audio/Music00_Menu", "Audio/Music01_Battle"],
            musicVolume=0.2, soundVolume=1)]},
        {"name": "PoolManager", "components": [comp(
            "PoolManager", PrefabResourceName=["Bullet", "Exp", "Shard", "Missile3"])]},
        {"name": "Battle", "components": [comp("Battle")]},
        {"name": "GameManager", "components": [comp(
            "GameManager", Player=ref("player"), GameStick=ref("controls"), timeText=ref("clock"),
            winGameObject=ref("win"), EnemyRangeMin=5, EnemyRangeMax=15, maxGameLevel=10)]},
        {"name": "EnemyManager", "components": [comp(
            "EnemyManager", enemyTarget=ref("player"), enemyData="Assets/EnemyLevelData", MaxEnemySet=300)]},
        {"name": "UIManager", "components": [comp(
            "UIManager", hud=ref("hud"), healthFill=ref("health"), trainExpFill=ref("trainExp"),
            waveCountText=ref("wave"), playerUpgradeUi=ref("playerUpgrade"), trainUpgradeUi=ref("trainUpgrade"))]},
    ]


def map_edges():
    """Solid walls just outside the walkable area, which the nav mesh also covers: the character
    stays on the ground that is drawn, where the enemies can reach it."""
    half_w, half_h, t = MAP_WIDTH / 2, MAP_HEIGHT / 2, EDGE_THICKNESS
    walls = [("Left", [-half_w - t / 2, 0], [t, MAP_HEIGHT + 2 * t]),
             ("Right", [half_w + t / 2, 0], [t, MAP_HEIGHT + 2 * t]),
             ("Bottom", [0, -half_h - t / 2], [MAP_WIDTH, t]),
             ("Top", [0, half_h + t / 2], [MAP_WIDTH, t])]
    return {"name": "MapEdge", "children": [
        {"name": "Edge" + side, "layer": MAP_EDGE, "position": position + [0], "components": [
            comp("Body2D", type="Static"), comp("BoxCollider2D", size=size)]}
        for side, position, size in walls]}


def world():
    ground = []
    for ix in range(MAP_WIDTH // TILE):
        for iy in range(MAP_HEIGHT // TILE):
            x = -MAP_WIDTH / 2 + TILE * (ix + 0.5)
            y = -MAP_HEIGHT / 2 + TILE * (iy + 0.5)
            ground.append({"name": "Tile", "position": [x, y, 0], "scale": TILE / 4, "components": [
                comp("SpriteRenderer", sprite="Img/Ground/Grass_%d" % ((ix * 7 + iy * 3) % 3), sortingOrder=-30000)]})
    return [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [
            comp("Camera", orthographicSize=30, backgroundColor="#2E5A2A"),
            comp("CameraFollowPlayer", follow=ref("player"), smoothing=5, mainCanvasScaler=ref("canvas"))]},
        {"name": "NavMesh", "components": [comp(
            "NavMeshSurface", area={"center": [0, 0], "size": [MAP_WIDTH, MAP_HEIGHT]}, agentRadius=0.45)]},
        {"name": "Ground", "children": ground},
        map_edges(),
    ]


def player():
    slashes = []
    for facing in FACINGS:
        slashes.append({"name": "Slash" + facing, "id": "slash" + facing, "components": [
            {"type": "SpriteRenderer", "enabled": False, "fields": {"sortingOrder": 20000}},
            comp("CAnimation", TrainSprites=["Img/Effect/Slash_%s_%d" % (facing, i) for i in range(4)],
                 Frametime=0.05, bLoop=False)]})
    return {
        "template": "Anim/Player", "name": "Player", "id": "player", "tag": "Player", "layer": PLAYER,
        "components": [
            comp("UnitInfo", _id="Player", _level=1),
            comp("Body2D", type="Dynamic", fixedRotation=True),
            comp("CircleCollider2D", radius=0.6, offset=[0, 0.1]),
            comp("HitBox", targetDamageable=ref("player")),
            comp("PlayerAnimationController", animation=ref("player"),
                 MoveAni=["Walk_" + f for f in FACINGS], AttackAni=["Attack_" + f for f in FACINGS],
                 IdleAni=["Idle_" + f for f in FACINGS], FlyAni="Fly"),
            comp("PlayerController", stateData="Assets/PlayerData", animationController=ref("player"),
                 hitBox=ref("player"), attackBox=ref("attackBox"),
                 contactFilter={"useTriggers": True, "useLayerMask": True, "layerMask": ["EnemyHit"]},
                 meleeAttackRange=ref("meleeRange"), rangeAttackRange=ref("rangeRange"),
                 AttackRangeContactFilter={"useTriggers": True, "useLayerMask": True, "layerMask": ["EnemyHit"]},
                 gunFireTransform=ref("gun"), shadow=ref("shadow"), rigidbody2d=ref("player"),
                 backpackStatus=ref("backpack"), backpackStatusFill=ref("backpackFill"),
                 shardPickUpRadiusBound=ref("magnet"), StickControl=ref("stick"), render=ref("player"),
                 AttackEffectUp=ref("slashUp"), AttackEffectDown=ref("slashDown"),
                 AttackEffectLeft=ref("slashLeft"), AttackEffectRight=ref("slashRight")),
            comp("Depth2D", meshRenderer=ref("player"), offset=1000),
        ],
        "children": [
            {"name": "Shadow", "id": "shadow", "position": [0, -0.95, 0], "scale": 0.7, "components": [
                comp("SpriteRenderer", sprite="Img/Common/Shadow", sortingOrder=-20000)]},
            {"name": "MeleeRange", "id": "meleeRange", "layer": QUERY, "components": [
                comp("CircleCollider2D", isTrigger=True, radius=2.6)]},
            {"name": "RangeRange", "id": "rangeRange", "layer": QUERY, "components": [
                comp("CircleCollider2D", isTrigger=True, radius=10)]},
            {"name": "AttackBox", "id": "attackBox", "layer": QUERY, "components": [
                comp("BoxCollider2D", isTrigger=True, size=[2.8, 2.6], offset=[1.3, 0])]},
            {"name": "Magnet", "id": "magnet", "layer": MAGNET, "components": [
                comp("CircleCollider2D", isTrigger=True, radius=4), comp("ExpCollectForceField")]},
            {"name": "Gun", "id": "gun", "position": [0.8, 0.2, 0]},
            {"name": "Backpack", "id": "backpack", "active": False, "position": [0, 1.6, 0], "children": [
                {"name": "Frame", "scale": [1.6, 0.34, 1], "components": [
                    comp("SpriteRenderer", sprite="Img/Common/Block", color="#202020", sortingOrder=21000)]},
                {"name": "Gauge", "scale": [1.5, 0.24, 1], "children": [
                    {"name": "Fill", "id": "backpackFill", "position": [0, -1, 0], "components": [
                        comp("SpriteRenderer", sprite="Img/Common/Block", color="#5FE0FF", sortingOrder=21001)]}]}]},
        ] + slashes,
    }


def ui():
    stick_group = {"name": "StickGroup", "id": "stickGroup", "components": [
        box([0, 0], [0, 0], [0.5, 0.5], [280, 380], [256, 256])], "children": [
        {"name": "Back", "components": [box([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 0], [256, 256]),
                                        comp("Image", sprite="Img/UI/StickBase", raycastTarget=False)]},
        {"name": "Knob", "id": "knob", "components": [box([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 0], [128, 128]),
                                                      comp("Image", sprite="Img/UI/StickKnob", raycastTarget=False)]}]}

    def button(name, sprite, n, position):
        bind = lambda method: [{"target": ref("stick"), "component": "JoyStick", "method": method, "arg": n}]
        return {"name": name, "components": [
            box([1, 0], [1, 0], [0.5, 0.5], position, [170, 170]), comp("Image", sprite=sprite),
            comp("Button", onPress=bind("OnPointDown"), onRelease=bind("OnPointUp"))]}

    return {"name": "Canvas", "id": "canvas", "components": [comp("Canvas")], "children": [
        {"name": "HUD", "id": "hud", "components": [
            box([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0]), comp("PanelGroup"),
            comp("UIBaseController", UIType="HUD")], "children": [
            # The health bar ends well short of the clock's box, which holds "4 : 59" at this size.
            {"name": "HealthFrame", "components": [box([0, 1], [0, 1], [0, 1], [40, -40], [330, 44]),
                                                   comp("Image", sprite="Img/UI/BarFrame", raycastTarget=False)]},
            {"name": "Health", "id": "health", "components": [
                box([0, 1], [0, 1], [0, 1], [46, -46], [318, 32]),
                comp("Image", sprite="Img/UI/BarFill", color="#E04848", fillMethod="Horizontal", raycastTarget=False)]},
            {"name": "Clock", "id": "clock", "components": [
                box([0.5, 1], [0.5, 1], [0.5, 1], [0, -30], [300, 110]),
                comp("TextLabel", text="0 : 0", fontSize=84, raycastTarget=False)]},
            # The train's experience starts empty; the bars keep this fill until it first changes.
            {"name": "TrainExpFrame", "components": [box([0, 1], [0, 1], [0, 1], [40, -100], [330, 36]),
                                                     comp("Image", sprite="Img/UI/BarFrame", raycastTarget=False)]},
            {"name": "TrainExp", "id": "trainExp", "components": [
                box([0, 1], [0, 1], [0, 1], [46, -105], [318, 26]),
                comp("Image", sprite="Img/UI/BarFill", color="#5FE0FF", fillMethod="Horizontal", fillAmount=0,
                     raycastTarget=False)]},
            {"name": "Wave", "id": "wave", "components": [
                box([1, 1], [1, 1], [1, 1], [-40, -150], [300, 80]),
                comp("TextLabel", text="Wave 1", fontSize=56, align="Right", raycastTarget=False)]}]},
        {"name": "Win", "id": "win", "active": False, "components": [
            box([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 200], [1000, 200]),
            comp("TextLabel", text="You survived!", fontSize=110, color="#FFE070", raycastTarget=False)]},
        {"name": "Controls", "id": "controls", "components": [box([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0])],
         "children": [
            {"name": "StickArea", "id": "stick", "components": [
                # The lower left, clear of the buttons.
                box([0, 0], [0.6, 0.45], [0.5, 0.5], [0, 0], [0, 0]),
                comp("Image", color=[1, 1, 1, 0]),
                comp("JoyStick", Stick=ref("knob"), StickObject=ref("stickGroup"), fMaxDistance=200)],
             "children": [stick_group]},
            button("ButtonA", "Img/UI/ButtonA", 0, [-330, 250]),
            button("ButtonB", "Img/UI/ButtonB", 1, [-140, 420])]},
        # Over everything else, so that a shown page takes every touch.
        upgrade_page("PlayerUpgrade", "playerUpgrade", "LEVEL UP", "Zoom", "Zoom"),
        upgrade_page("TrainUpgrade", "trainUpgrade", "TRAIN UPGRADE", "Slide", "Slide")]}


# The upgrade cards' centres, in canvas units from the page's centre (screen pixels on a
# 1080 x 1920 screen: x 540, y 1150, 790 and 430). The README lists them for input scripts.
# The page fits the 1440 units of height that a 3:4 screen leaves.
CARD_OFFSETS = [190, -170, -530]


def upgrade_card(page_id, i):
    card = "%sCard%d" % (page_id, i)
    return {"name": "Card%d" % (i + 1), "id": card, "components": [
        box([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, CARD_OFFSETS[i]], [960, 320]),
        comp("Image", sprite="Img/UI/Card"),
        comp("Outline", effectDistance=10),
        comp("Button"),
        comp("UIUpgradeSlot", slotTitle=ref(card + "Title"), slotDesc=ref(card + "Desc"),
             image=ref(card + "Icon"), btn=ref(card))], "children": [
        {"name": "Icon", "id": card + "Icon", "components": [
            box([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [-320, 0], [230, 230]), comp("Image", raycastTarget=False)]},
        {"name": "Title", "id": card + "Title", "components": [
            box([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [140, 55], [620, 100]),
            comp("TextLabel", fontSize=64, align="Left", color="#FFF4D8", raycastTarget=False)]},
        {"name": "Description", "id": card + "Desc", "components": [
            box([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [140, -55], [620, 100]),
            comp("TextLabel", fontSize=44, align="Left", color="#C8D2E6", raycastTarget=False)]}]}


def upgrade_page(name, page_id, heading, entry, exit_mode):
    """A full-screen page of three cards over a dimmed battle. Hidden and letting touches
    through until it is shown."""
    return {"name": name, "id": page_id, "components": [
        box([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0]),
        comp("PanelGroup", opacity=0, interactable=False, blocksRaycasts=False),
        comp("Image", color=[0, 0, 0, 0.6]),
        comp("UIUpgradeController", UIType=name, PauseGameOnShow=True, entryMode=entry, exitMode=exit_mode,
             exitClip="Audio/Effect02_Button", slot1=ref(page_id + "Card0"), slot2=ref(page_id + "Card1"),
             slot3=ref(page_id + "Card2"))], "children": [
        {"name": "Heading", "components": [
            box([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 560], [1000, 120]),
            comp("TextLabel", text=heading, fontSize=100, color="#FFE070", raycastTarget=False)]},
        {"name": "Hint", "components": [
            box([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 430], [1000, 70]),
            comp("TextLabel", text="Choose one card", fontSize=52, raycastTarget=False)]},
    ] + [upgrade_card(page_id, i) for i in range(3)]}


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "Resources")
    scene = {"objects": managers() + world() + [player(), ui()]}
    path = os.path.join(root, "Scenes", "2 Demo.json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(scene, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
