"""What the scene generators share: the notation of scene documents (components, references
between objects, bound calls), UI layout boxes, labelled buttons, the persistent managers that
every scene a game may start in places, and writing a scene file. Standard library only.
"""
import json
import os

EFFECTS = ["Hurt", "TrainEngine", "Button", "ShardDelivered", "TreeMonsterDeath", "UpgradePage",
           "TurretShot", "PlayerDeath", "Win", "AutoAttack", "HitLands", "ButtonB"]

# Labelled buttons of the screens, in canvas units: wide enough for "MAIN MENU" at this size.
BUTTON_SIZE = [600, 160]
BUTTON_FONT = 72
# The label's box, inside the plate's light rim and its rounded ends.
BUTTON_LABEL_SIZE = [BUTTON_SIZE[0] - 80, BUTTON_SIZE[1] - 24]


def comp(kind, **fields):
    return {"type": kind, "fields": fields} if fields else {"type": kind}


def ref(object_id):
    return {"ref": object_id}


def call(target_id, component, method, arg=None):
    """A bound call of a component's method, as a button's listener."""
    binding = {"target": ref(target_id), "component": component, "method": method}
    if arg is not None:
        binding["arg"] = arg
    return binding


def box(anchor_min, anchor_max, pivot, position, size):
    return comp("RectBox", anchorMin=anchor_min, anchorMax=anchor_max, pivot=pivot,
                anchoredPosition=position, sizeDelta=size)


def centred(position, size):
    """A box placed from the middle of its parent's."""
    return box([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], position, size)


def stretch(*components, **fields):
    return {"components": [box([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0])] + list(components), **fields}


# Under a label laid over play: dark and nearly opaque, so that a light label on it reads at 4.5 : 1
# or better whatever the world behind shows (white sky or a blast's flash).
LABEL_PLATE = [0.05, 0.07, 0.1, 0.8]


def plate(name, layout_box):
    """A plate for a label, in the label's own box; it comes before the label, which it lies under."""
    return {"name": name, "components": [layout_box, comp("Image", color=LABEL_PLATE, raycastTarget=False)]}


def label(name, text, position, size, font_size, color="#FFFFFF", object_id=None):
    """A line of text centred in a box placed from the middle of its parent's."""
    made = {"name": name, "components": [
        centred(position, size), comp("TextLabel", text=text, fontSize=font_size, color=color, raycastTarget=False)]}
    if object_id:
        made["id"] = object_id
    return made


def ui_sprite(name):
    """An image whose sprite the replacer takes by name from the UI sprites."""
    return [comp("Image"), comp("UIImgReplacer", ImgID=name)]


def text_button(name, object_id, text, position, on_click=None):
    """A plate with a label; on_click lists the calls a click makes (code may add its own)."""
    button = comp("Button", onClick=on_click) if on_click else comp("Button")
    return {"name": name, "id": object_id, "components": [centred(position, BUTTON_SIZE)] + ui_sprite("Button") + [
        button], "children": [label("Label", text, [0, 0], BUTTON_LABEL_SIZE, BUTTON_FONT, "#FFF4D8")]}


def persistent_managers():
    """The services that outlive every scene: the first copy loaded stays, a later one goes."""
    return [
        {"name": "SoundManager", "components": [comp(
            "SoundManager",
            audioClips=["Audio/Effect%02d_%s" % (i, name) for i, name in enumerate(EFFECTS)],
            sceneAudioClips=["Audio/Music00_Menu", "Audio/Music01_Battle"],
            musicVolume=0.2, soundVolume=1)]},
        {"name": "PoolManager", "components": [comp(
            "PoolManager", PrefabResourceName=["Bullet", "Exp", "Shard", "Missile3"])]},
        {"name": "ResourceManager", "components": [comp("ResourceManager")]},
    ]


def screen_camera(background):
    """A camera that only clears the screen: the screens around the battle have no world."""
    return {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [
        comp("Camera", orthographicSize=30, backgroundColor=background)]}


def write_scene(name, objects, root=None):
    """Writes Resources/Scenes/<name>.json (or under the resources folder given)."""
    root = root or os.path.join(os.path.dirname(__file__), "..", "Resources")
    path = os.path.join(root, "Scenes", name + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump({"objects": objects}, f, indent=1)
        f.write("\n")
