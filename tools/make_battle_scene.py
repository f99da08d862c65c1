#!/usr/bin/env python3
"""Writes the battle scene document Resources/Scenes/2 Demo.json. The scene is data; this
script only saves typing the repetitive parts (ground tiles, effect lists) and keeps the
references between objects consistent. Standard library only.

    python3 tools/make_battle_scene.py [resources folder]
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from scene_doc import (box, call, comp, label, persistent_managers, plate, ref, stretch, text_button,  # noqa: E402
                       ui_sprite, write_scene)

# Physics layers, as Resources/Settings/Physics.json names them.
PLAYER, PLAYER_BODY, ENEMY_ATTACK, ENEMY_HIT, PICKUP, MAGNET, QUERY, CAMERA_VIEW, MAP_EDGE = 1, 2, 3, 4, 5, 6, 7, 8, 11
TRAIN, SHARE_ZONE = 9, 13

FACINGS = ["Up", "Down", "Left", "Right"]
# The camera's view in world units: half its height is the orthographic size, and the screen
# keeps the 1080 x 1920 shape. Enemies farther out than a tenth of the view leave the battle.
CAMERA_SIZE = 30
VIEW = [2 * CAMERA_SIZE * 1080 / 1920, 2 * CAMERA_SIZE]
VIEW_MARGIN = 0.1
# How far past the map's edges the camera sees: it follows the character, which the walls keep
# on the map, and shows half the view to each side.
VIEW_REACH = (VIEW[0] / 2, VIEW[1] / 2)
# The ground beyond the walls: the same grass, darker, so that the field ends where the walls
# stand and a corner shows the field's edge rather than the camera's background.
BEYOND_TINT = "#8FA487"
MAP_WIDTH, MAP_HEIGHT, TILE = 128, 160, 16
EDGE_THICKNESS = 4

# The train's loop, in travel order: a rectangle with cut corners around the middle of the map,
# run counter-clockwise, so that a lap shows every one of the eight headings.
TRACK = [(13, 17), (6, 24), (-6, 24), (-13, 17), (-13, -17), (-6, -24), (6, -24), (13, -17)]
# The cars from the front, each with its weapon template (none for the locomotive), placed one
# behind the other on the last leg before the first anchor.
CARS = [("Locomotive", None), ("Carriage1", "Train/Turret"), ("Carriage2", "Train/Turret"),
        ("Carriage3", "Train/MissileLauncher")]
CAR_START_Y, CAR_SPACING = 2.0, 5.2
RAIL_LENGTH = 2.0  # world units of one rail sprite
CAR_RADIUS = 1.8  # the solid circle that meets enemies
ZONE_RADIUS = 4.0
MOUNT = [0, 0.08, 0]  # on the carriage sprites' turret ring, in every heading
# The order of TrainPathController.Direction.
HEADINGS = ["Up", "Down", "Left", "Right", "UpLeft", "UpRight", "DownLeft", "DownRight", "Unknown"]
# The draw order of the cars at height 0, as Depth2D gives it: below every character and enemy
# (1000 at height 0) anywhere on the map, as the train runs on the ground they walk over.
CAR_ORDER = 800
# Fixed orders of what lies on the ground, under everything that stands or walks on it, set
# once at start: the grass, then the rails on it, the share zone's mark, and shadows.
GROUND_ORDER, RAIL_ORDER, ZONE_MARK_ORDER, SHADOW_ORDER = -30000, -25000, -24000, -20000



def fixed_order(order):
    """A draw order that never changes, for the sprite renderer on the same object."""
    return comp("Depth2DStart", order=order)


def managers():
    # The persistent ones too, for a game started here: a copy from the main menu makes these go.
    return persistent_managers() + [
        {"name": "Battle", "components": [comp("Battle")]},
        {"name": "GameManager", "id": "gameManager", "components": [comp(
            "GameManager", Player=ref("player"), Train=ref("locomotive"), GameStick=ref("controls"),
            timeText=ref("clock"), winGameObject=ref("win"), EnemyRangeMin=5, EnemyRangeMax=15, maxGameLevel=10)]},
        {"name": "EnemyManager", "components": [comp(
            "EnemyManager", enemyTarget=ref("player"), enemyData="Assets/EnemyLevelData", MaxEnemySet=300)]},
        {"name": "BoomImpactPool", "components": [comp("BoomImpactPool", prefab="Boom")]},
        {"name": "ShardManager", "components": [comp(
            "ShardManager", playerTransform=ref("player"), trainTransform=ref("locomotive"),
            shardMoveSpeed=15, timeBetweenShard=0.55)]},
        {"name": "UIManager", "components": [comp(
            "UIManager", hud=ref("hud"), healthFill=ref("health"), trainExpFill=ref("trainExp"),
            waveCountText=ref("wave"), playerUpgradeUi=ref("playerUpgrade"), trainUpgradeUi=ref("trainUpgrade"),
            deathScene=ref("gameOver"))]},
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


def camera():
    """The battle camera. Enemies are drawn while their solid outline touches its box, which
    reaches halfway into the margin beyond the view: past the view, so that nothing in sight is
    hidden, and short of where enemies leave the battle, so that they stop being drawn first."""
    reach = 1 + VIEW_MARGIN
    return {"name": "Main Camera", "tag": "MainCamera", "layer": CAMERA_VIEW, "position": [0, 0, -10],
            "components": [
                comp("Camera", orthographicSize=CAMERA_SIZE, backgroundColor="#2E5A2A"),
                comp("CameraFollowPlayer", follow=ref("player"), smoothing=5, mainCanvasScaler=ref("canvas")),
                comp("Body2D", type="Kinematic", fullKinematicContacts=True),
                comp("BoxCollider2D", size=[VIEW[0] * reach, VIEW[1] * reach])]}


def tile(ix, iy, **tint):
    """Grass tile (ix, iy), counted from the map's lower left corner."""
    x = -MAP_WIDTH / 2 + TILE * (ix + 0.5)
    y = -MAP_HEIGHT / 2 + TILE * (iy + 0.5)
    return {"name": "Tile", "position": [x, y, 0], "scale": TILE / 4, "components": [
        comp("SpriteRenderer", sprite="Img/Ground/Grass_%d" % ((ix * 7 + iy * 3) % 3), **tint),
        fixed_order(GROUND_ORDER)]}


def ground_beyond():
    rings = [math.ceil(reach / TILE) for reach in VIEW_REACH]
    columns, rows = MAP_WIDTH // TILE, MAP_HEIGHT // TILE
    return {"name": "GroundBeyond", "children": [
        tile(ix, iy, color=BEYOND_TINT)
        for ix in range(-rings[0], columns + rings[0]) for iy in range(-rings[1], rows + rings[1])
        if not (0 <= ix < columns and 0 <= iy < rows)]}


def world():
    ground = [tile(ix, iy) for ix in range(MAP_WIDTH // TILE) for iy in range(MAP_HEIGHT // TILE)]
    return [
        camera(),
        {"name": "NavMesh", "components": [comp(
            "NavMeshSurface", area={"center": [0, 0], "size": [MAP_WIDTH, MAP_HEIGHT]}, agentRadius=0.45)]},
        {"name": "Ground", "children": ground},
        ground_beyond(),
        map_edges(),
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
                comp("SpriteRenderer", sprite="Img/Common/Shadow"), fixed_order(SHADOW_ORDER)]},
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


def track():
    """The loop's anchors, each linked to its two neighbours, and rails laid along its legs."""
    n = len(TRACK)
    anchors = [{"name": "Anchor%d" % i, "id": "anchor%d" % i, "position": [x, y, 0], "components": [
        comp("Anchor", linkedAnchors=[ref("anchor%d" % ((i - 1) % n)), ref("anchor%d" % ((i + 1) % n))])]}
        for i, (x, y) in enumerate(TRACK)]
    rails = []
    for i in range(n):
        (x0, y0), (x1, y1) = TRACK[i - 1], TRACK[i]
        length = math.hypot(x1 - x0, y1 - y0)
        pieces = max(1, round(length / RAIL_LENGTH))
        for k in range(pieces):
            t = (k + 0.5) / pieces
            rails.append({"name": "Rail", "position": [x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, 0],
                          "rotation": math.degrees(math.atan2(y1 - y0, x1 - x0)),
                          "scale": [length / pieces / RAIL_LENGTH, 1, 1],
                          "components": [comp("SpriteRenderer", sprite="Img/Train/Rail"), fixed_order(RAIL_ORDER)]})
    return {"name": "Track", "children": anchors + rails}


def car_start(index):
    """Where car `index` (0 the locomotive) stands: on the last leg, heading for anchor 0."""
    return [TRACK[-1][0], CAR_START_Y - index * CAR_SPACING, 0]


def start_order(index):
    return CAR_ORDER - math.floor(car_start(index)[1])


def share_zone():
    """The zone around the locomotive, with its fill bar over the train in a world canvas."""
    bar = {"name": "ShardBar", "id": "shardBar", "active": False, **stretch(
        comp("Image", sprite="Img/UI/BarFill", color="#5FE0FF", fillMethod="Horizontal", fillAmount=0,
             raycastTarget=False), children=[
            {"name": "Frame", **stretch(comp("Image", sprite="Img/UI/BarOutline", raycastTarget=False))}])}
    return {"name": "ShareZone", "layer": SHARE_ZONE, "components": [
        comp("CircleCollider2D", isTrigger=True, radius=ZONE_RADIUS),
        comp("TrainShare", ShardProportion=ref("shardBar"), ShardNeedTime=3)], "children": [
        {"name": "ZoneMark", "components": [
            comp("SpriteRenderer", sprite="Img/Train/ShareZone"), fixed_order(ZONE_MARK_ORDER)]},
        {"name": "ShardBarCanvas", "position": [0, 2.6, 0], "scale": 0.01, "components": [
            comp("Canvas", space="World", referenceResolution=[440, 64])], "children": [bar]}]}


def car_body():
    return [comp("Body2D", type="Kinematic", fullKinematicContacts=True),
            comp("CircleCollider2D", radius=CAR_RADIUS), comp("TrainCollider")]


def locomotive(anchors):
    sprites = ["Img/Train/Locomotive_" + h for h in HEADINGS]
    me = ref("locomotive")
    return {"name": "Locomotive", "id": "locomotive", "layer": TRAIN, "position": car_start(0), "components": [
        comp("TrainController", _id="Train", _level=1, isMotor=True)] + car_body() + [
        comp("SpriteRenderer", sprite=sprites[HEADINGS.index("Up")], drawOrder=start_order(0)),
        comp("Depth2D", spriteRenderer=me, offset=CAR_ORDER),
        comp("TrainPathController", trainController=me, rb=me, pathAnchors=anchors, trainTransform=me,
             isMotor=True, m_directionSprites=sprites, m_SpriteRenderer=me)],
        "children": [share_zone()]}


def carriage(index, name, weapon, anchors):
    """A carriage with its nine direction objects, each with a segment holding its weapon mount.
    Its speed is the train unit's, so that the whole train keeps together."""
    me = name[0].lower() + name[1:]
    directions = [{"name": h, "id": me + h, "active": h == "Up", "components": [
        comp("SpriteRenderer", sprite="Img/Train/Carriage_" + h, drawOrder=start_order(index)),
        comp("TrainSegment", trainController=ref(me), turretsTransform=[ref(me + h + "Mount")])], "children": [
        {"name": "Mount", "id": me + h + "Mount", "position": MOUNT, "components": [
            comp("SpriteRenderer", sprite="Img/Train/Mount", drawOrder=30000)]}]} for h in HEADINGS]
    return {"name": name, "id": me, "layer": TRAIN, "position": car_start(index), "components": [
        comp("TrainController", _id="TrainCarriage", _level=1, isMotor=False, turretPrefab=weapon)] + car_body() + [
        comp("Depth2D", spriteRenderer=ref(me + "Up"), offset=CAR_ORDER),
        comp("TrainPathController", trainController=ref("locomotive"), rb=ref(me), pathAnchors=anchors,
             trainTransform=ref(me), isMotor=False, m_directionObject=[ref(me + h) for h in HEADINGS])],
        "children": directions}


def train():
    anchors = [ref("anchor%d" % i) for i in range(len(TRACK))]
    cars = [locomotive(anchors) if weapon is None else carriage(i, name, weapon, anchors)
            for i, (name, weapon) in enumerate(CARS)]
    return [track()] + cars


# The HUD's labels over the battle, each on a plate of its own box.
CLOCK_BOX = box([0.5, 1], [0.5, 1], [0.5, 1], [0, -30], [300, 110])
WAVE_BOX = box([1, 1], [1, 1], [1, 1], [-40, -150], [240, 80])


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
            # The train's experience under it, as short; its white label reads over the fill's
            # deep blue and over the frame's dark track alike.
            {"name": "TrainExpFrame", "components": [box([0, 1], [0, 1], [0, 1], [40, -100], [330, 44]),
                                                     comp("Image", sprite="Img/UI/BarFrame", raycastTarget=False)]},
            {"name": "TrainExp", "id": "trainExp", "components": [
                box([0, 1], [0, 1], [0, 1], [46, -106], [318, 32]),
                comp("Image", sprite="Img/UI/BarFill", color="#1F74A0", fillMethod="Horizontal", fillAmount=0,
                     raycastTarget=False)]},
            {"name": "TrainExpLabel", "components": [
                box([0, 1], [0, 1], [0, 1], [46, -106], [318, 32]),
                comp("TextLabel", text="TRAIN", fontSize=26, color="#FFFFFF", raycastTarget=False)]},
            plate("ClockPlate", CLOCK_BOX),
            {"name": "Clock", "id": "clock", "components": [
                CLOCK_BOX, comp("TextLabel", text="0 : 0", fontSize=84, raycastTarget=False)]},
            plate("WavePlate", WAVE_BOX),
            {"name": "Wave", "id": "wave", "components": [
                WAVE_BOX, comp("TextLabel", text="Wave 1", fontSize=56, raycastTarget=False)]}]},
        win(),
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
        upgrade_page("TrainUpgrade", "trainUpgrade", "TRAIN UPGRADE", "Slide", "Slide"),
        game_over_page()]}


def win():
    """Shown when the battle is won, with the way back to the main menu: the battle stands
    paused and nothing else goes on. The battle dimmed, as under the game-over page, and a panel
    under the text and the button, which read over any battle behind. Clear of the stick's
    area, also on a 3:4 screen."""
    return {"name": "Win", "id": "win", "active": False, **stretch(
        comp("Image", color=[0, 0, 0, 0.5], raycastTarget=False), children=[
            {"name": "Panel", "components": [box([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 160], [900, 440]),
                                             comp("Image", sprite="Img/UI/Panel", raycastTarget=False)]},
            label("Label", "You survived!", [0, 260], [840, 200], 110, "#FFE070"),
            text_button("MainMenu", "winMainMenu", "MAIN MENU", [0, 40],
                        [call("gameManager", "GameManager", "Restart", 0)])])}


# The game-over page's buttons, from the middle of the screen (screen pixels on a 1080 x 1920
# screen: RETRY (540, 1060), MAIN MENU (540, 840), QUIT (540, 620); the README lists them).
GAME_OVER_BUTTONS = [("Retry", "retry", "RETRY", 100), ("MainMenu", "mainMenu", "MAIN MENU", -120),
                     ("Quit", "quit", "QUIT", -340)]


def game_over_page():
    """Over everything: the battle dimmed, the blood background that drops in from above, and
    the rest of the page, faded in after the drop. Hidden and letting touches through until the
    character falls."""
    buttons = [text_button(name, object_id, text, [0, y]) for name, object_id, text, y in GAME_OVER_BUTTONS]
    return {"name": "GameOver", "id": "gameOver", "components": [
        box([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0]),
        comp("PanelGroup", opacity=0, interactable=False, blocksRaycasts=False),
        comp("Image", color=[0, 0, 0, 0.5]),
        comp("UIDeathOption", UIType="Death", entryMode="Custom", exitMode="Custom", bloodBg=ref("bloodBg"),
             restPanelCanvasGroup=ref("gameOverRest"), restart=ref("retry"), mainMenu=ref("mainMenu"),
             exit=ref("quit"))], "children": [
        {"name": "BloodBackground", "id": "bloodBg", **stretch(*ui_sprite("BloodBackground"))},
        {"name": "Rest", "id": "gameOverRest", **stretch(comp("PanelGroup", opacity=0), children=[
            label("Heading", "YOU FELL", [0, 460], [1000, 200], 150, "#FFE070")] + buttons)}]}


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
    objects = managers() + world() + train() + [player(), ui()]
    write_scene("2 Demo", objects, sys.argv[1] if len(sys.argv) > 1 else None)


if __name__ == "__main__":
    main()
