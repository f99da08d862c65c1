#!/usr/bin/env python3
"""Writes the loading screen's scene document Resources/Scenes/1 Loading.json: the bar that
shows the pools' pre-filling and then the battle's background load, the status line under it
and a line for what could not be loaded. Standard library only.

    python3 tools/make_loading_scene.py [resources folder]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from scene_doc import centred, comp, label, ref, screen_camera, stretch, ui_sprite, write_scene  # noqa: E402

BAR_Y = -80
BAR_SIZE = [840, 64]
FILL_SIZE = [824, 48]


def canvas():
    return {"name": "Canvas", "components": [comp("Canvas")], "children": [
        {"name": "Backdrop", **stretch(*ui_sprite("Backdrop"))},
        label("Title", "SHARDLINE", [0, 520], [1000, 220], 170, "#FFE070"),
        {"name": "BarFrame", "components": [
            centred([0, BAR_Y], BAR_SIZE), comp("Image", sprite="Img/UI/BarFrame", raycastTarget=False)]},
        {"name": "Bar", "id": "bar", "components": [
            centred([0, BAR_Y], FILL_SIZE),
            comp("Image", sprite="Img/UI/BarFill", color="#5FE0FF", fillMethod="Horizontal", fillAmount=0,
                 raycastTarget=False)]},
        label("Status", "", [0, 40], [1000, 90], 60, object_id="status"),
        label("Problem", "", [0, -200], [1040, 60], 30, "#FF8080", object_id="problem"),
    ]}


def main():
    objects = [
        {"name": "Loading", "components": [
            comp("Loading", loadingImage=ref("bar"), progress=ref("status"), errorText=ref("problem"))]},
        screen_camera("#0E142C"),
        canvas(),
    ]
    write_scene("1 Loading", objects, sys.argv[1] if len(sys.argv) > 1 else None)


if __name__ == "__main__":
    main()
