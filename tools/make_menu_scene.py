#!/usr/bin/env python3
"""Writes the main menu scene document Resources/Scenes/0 Menu.json: the persistent managers
(this is the first scene a game loads), the analytics start-up, the page stack and the menu
page with the title and its two buttons over the backdrop. Standard library only.

    python3 tools/make_menu_scene.py [resources folder]

The buttons' centres in screen pixels on a 1080 x 1920 screen (the README lists them for input
scripts): START (540, 760), QUIT (540, 540).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from scene_doc import (comp, label, persistent_managers, ref, screen_camera, stretch,  # noqa: E402
                       text_button, call, ui_sprite, write_scene)

START_Y, QUIT_Y = -200, -420


def menu_page():
    return {"name": "MenuPage", "id": "menuPage", **stretch(
        comp("PanelGroup"), comp("UIBaseController", UIType="HUD"), comp("UIStartMenu"), children=[
            label("Title", "SHARDLINE", [0, 520], [1000, 220], 170, "#FFE070"),
            label("Tagline", "Hold out for 5 minutes. Feed the train.", [0, 380], [1000, 80], 48, "#C8D2E6"),
            text_button("Start", "start", "START", [0, START_Y], [call("login", "Login", "LoginClick")]),
            text_button("Quit", "quit", "QUIT", [0, QUIT_Y], [call("login", "Login", "ExitApplication")]),
        ])}


def canvas():
    return {"name": "Canvas", "components": [comp("Canvas")], "children": [
        {"name": "Backdrop", **stretch(*ui_sprite("Backdrop"))},
        menu_page(),
        {"name": "FPS", "components": [
            comp("RectBox", anchorMin=[0, 1], anchorMax=[0, 1], pivot=[0, 1], anchoredPosition=[20, -20],
                 sizeDelta=[200, 50]),
            comp("TextLabel", text="FPS", fontSize=36, raycastTarget=False), comp("FPS", bShowFPS=False)]},
    ]}


def main():
    objects = persistent_managers() + [
        {"name": "AnalyticsStartup", "components": [comp("AnalyticsStartup")]},
        {"name": "UIManager", "components": [comp("UIManager")]},
        {"name": "Login", "id": "login", "components": [comp("Login", mainMenu=ref("menuPage"))]},
        screen_camera("#0E142C"),
        canvas(),
    ]
    write_scene("0 Menu", objects, sys.argv[1] if len(sys.argv) > 1 else None)


if __name__ == "__main__":
    main()
