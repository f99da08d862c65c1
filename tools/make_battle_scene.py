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
PLAYER, PLAYER_BODY, ENEMY_ATTACK, ENEMY_HIT, PICKUP, MAGNET, QUERY = 1, 2, 3, 4, 5, 6, 7

EFFECTS = ["Hurt", "TrainEngine", "Button", "ShardDelivered", "TreeMonsterDeath", "UpgradePage",
           "TurretShot", "PlayerDeath", "Win", "AutoAttack", "HitLands", "ButtonB"]
FACINGS = ["Up", "Down", "Left", "Right"]
MAP_WIDTH, MAP_HEIGHT, TILE = 128, 160, 16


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
        {"name": "UIManager", "components": [comp("UIManager", hud=ref("hud"), healthFill=ref("health"))]},
    ]


def world():
    ground = []
    for ix in range(MAP_WIDTH // TILE):
        for iy in range(MAP_HEIGHT // TILE):
            x = -MAP_WIDTH / 2 + TILE * (ix + 0.5)
            y = -MAP_HEIGHT / 2 + TILE * (iy + 0.5)
            ground.append({"name": "Tile", "position": [x, y, 0], "scale": TILE / 4, "components": [
                comp("SpriteRenderer", sprite="Img/Ground/Grass_%d" % ((ix * 7 + iy * 3) % 3), drawOrder=-30000)]})
    return [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [
            comp("Camera", orthographicSize=30, backgroundColor="#2E5A2A"),
            comp("CameraFollowPlayer", follow=ref("player"), smoothing=5, mainCanvasScaler=ref("canvas"))]},
        {"name": "NavMesh", "components": [comp(
            "NavMeshSurface", area={"center": [0, 0], "size": [MAP_WIDTH, MAP_HEIGHT]}, agentRadius=0.45)]},
        {"name": "Ground", "children": ground},
    ]


def player():
    slashes = []
    for facing in FACINGS:
        slashes.append({"name": "Slash" + facing, "id": "slash" + facing, "components": [
            {"type": "SpriteRenderer", "enabled": False, "fields": {"drawOrder": 20000}},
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
                comp("SpriteRenderer", sprite="Img/Common/Shadow", drawOrder=-20000)]},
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
                    comp("SpriteRenderer", sprite="Img/Common/Block", color="#202020", drawOrder=21000)]},
                {"name": "Gauge", "scale": [1.5, 0.24, 1], "children": [
                    {"name": "Fill", "id": "backpackFill", "position": [0, -1, 0], "components": [
                        comp("SpriteRenderer", sprite="Img/Common/Block", color="#5FE0FF", drawOrder=21001)]}]}]},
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
            {"name": "HealthFrame", "components": [box([0, 1], [0, 1], [0, 1], [40, -40], [420, 44]),
                                                   comp("Image", sprite="Img/UI/BarFrame", raycastTarget=False)]},
            {"name": "Health", "id": "health", "components": [
                box([0, 1], [0, 1], [0, 1], [46, -46], [408, 32]),
                comp("Image", sprite="Img/UI/BarFill", color="#E04848", fillMethod="Horizontal", raycastTarget=False)]},
            {"name": "Clock", "id": "clock", "components": [
                box([0.5, 1], [0.5, 1], [0.5, 1], [0, -30], [600, 110]),
                comp("TextLabel", text="0 : 0", fontSize=84, raycastTarget=False)]}]},
        {"name": "Win", "id": "win", "active": False, "components": [
            box([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 200], [1000, 200]),
            comp("TextLabel", text="You survived!", fontSize=110, color="#FFE070", raycastTarget=False)]},
        {"name": "Controls", "id": "controls", "components": [box([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0])],
         "children": [
            {"name": "StickArea", "id": "stick", "components": [
                box([0, 0], [0.62, 0.45], [0.5, 0.5], [0, 0], [0, 0]),
                comp("Image", color=[1, 1, 1, 0]),
                comp("JoyStick", Stick=ref("knob"), StickObject=ref("stickGroup"), fMaxDistance=200)],
             "children": [stick_group]},
            button("ButtonA", "Img/UI/ButtonA", 0, [-330, 250]),
            button("ButtonB", "Img/UI/ButtonB", 1, [-140, 420])]}]}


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
