/*
 * Builds a small battle scene from JSON text, starts it, and offers tests short ways to act on it
 * and read it. SetUp loads the unit table, fills the active scene and keeps pointers to the
 * player, its unit and the stick; the other helpers start from those pointers, so they work only
 * after it. In the scene text an "id" names an object and a "ref" elsewhere points to it, which is
 * how the controller gets its ranges, boxes and effects. Helpers that send pointer input also run
 * a frame, while those that place enemies or change values do not.
 */
#pragma once
#include <cmath>
#include <string>
#include <string_view>

#include "DataEditors/UnitData.h"
#include "HitBox.h"
#include "Player/PlayerController.h"
#include "UI/JoyStick.h"
#include "platform/core/Document.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/ui/RectBox.h"
#include "support/EngineFixture.h"

// The character wired as in the battle, from the real UnitData table and the real art, in a
// scene of its own: sounds, the bullet pool, a still camera at the origin (orthographic size
// 30) and the stick on a 1080 x 1920 canvas. No manager spawns anything, so every enemy is
// one the test places. Frames last 1/16 s, so that times add up exactly.
class PlayerTest : public EngineTest {
protected:
    // 1/16 is exact in binary, so 16 frames sum to 1.0 without rounding and a timer can be
    // compared with a cooldown on the exact frame.
    static constexpr float kFrame = 0.0625f;

    // These three point to components that belong to the engine's scene. The fixture does not own
    // them, and they are null until SetUp has found them.
    PlayerController* player = nullptr;
    UnitInfo* unit = nullptr;
    JoyStick* stick = nullptr;

    void SetUp() override {
        // The table comes before the scene, so that the player's unit can find its record when the
        // components start.
        JsonAsset<UnitData>::Load(true);
        backend.setFrameSeconds(kFrame);
        engine->populateScene(*engine->activeScene(), *platform::Document::parse("character scene", scene()));
        player = engine->findFirst<PlayerController>();
        stick = engine->findFirst<JoyStick>();
        // A failed ASSERT leaves SetUp at once and GoogleTest then skips the test body, so nothing
        // goes on to read through a null player or stick.
        ASSERT_NE(player, nullptr);
        ASSERT_NE(stick, nullptr);
        unit = player->getComponent<UnitInfo>();
        frames(1); // starts everything; the first frame has no time
    }
    // The table is held statically by its type, so without this it would stay loaded for whichever
    // test runs next.
    void TearDown() override { JsonAsset<UnitData>::Unload(); }

    platform::SceneObject& character() { return player->object(); }
    platform::Body2D& body() { return *player->getComponent<platform::Body2D>(); }
    // The name must be one of the character's children in the scene text, such as "Gun" or
    // "Magnet", because the result is dereferenced unchecked.
    platform::SceneObject& part(std::string_view name) { return *character().findChild(name); }
    // Returns the unit's live property, so a value set through it reaches whatever listens to that
    // property.
    Property& property(PropertyType type) { return (*unit)[type]; }
    float health() const { return unit->GetResource(ResourceType::Health); }
    // Values of the real table, so that the tests follow its balance.
    static float recordValue(const std::string& id, PropertyType type, int level = 1) {
        // Drops the fraction, so a record value of 12.7 would be expected as 12.
        return std::trunc(JsonAsset<UnitData>::Get(id)->GetValue(type, level));
    }
    // These shortcuts read level 1, the level the scene gives the player, so they match only while
    // that stays so.
    static float fullHealth() { return recordValue("Player", PropertyType::MaxHealth); }
    static float pigHealth() { return recordValue("PigMan", PropertyType::MaxHealth); }
    static float meleeDamage() { return recordValue("Player", PropertyType::MeleeDamage); }

    // A real enemy from its template, standing still where it is put (no registry moves it).
    UnitInfo& enemy(platform::Vec2 at) {
        // No frame runs here, so several enemies can be placed before the controller looks for a
        // target in the next one.
        platform::SceneObject* e = engine->instantiate("Unit/PigMan");
        e->setPosition({at.x, at.y, 0});
        return *e->getComponent<UnitInfo>();
    }
    // A trigger circle on the enemies' hit layer carrying a HitBox for target (none: unset).
    platform::SceneObject& hitBoxAt(platform::Vec2 at, platform::SceneObject* parent, platform::SceneObject* target) {
        // With a null parent the box becomes a root object, which some tests need.
        auto& o = make("hit box", parent);
        // The layer has to be one the controller's contact filters accept, or the box would never
        // be found and a test that expects it to be rejected would pass for the wrong reason.
        o.setLayer(4);
        o.setPosition({at.x, at.y, 0});
        // A trigger is reported by the overlap searches, whose filters have useTriggers on, but
        // does not push the character's body.
        o.addComponent<platform::CircleCollider2D>()->setTrigger(true);
        o.addComponent<HitBox>()->SetTarget(target);
        return o;
    }

    // The stick through the pointer, as a finger would use it.
    void touch(platform::Vec2 at) { pointer(platform::InputEvent::Type::PointerDown, at); }
    void drag(platform::Vec2 to) { pointer(platform::InputEvent::Type::PointerMove, to); }
    void lift(platform::Vec2 at) { pointer(platform::InputEvent::Type::PointerUp, at); }
    // The pointer id stays 1, so a down, its moves and its up belong to the same finger. The frame
    // lets the stick and the controller react before the helper returns, and tests that count time
    // must count it too.
    void pointer(platform::InputEvent::Type type, platform::Vec2 at) {
        backend.pointer(type, 1, at);
        frames(1);
    }

    // Counts by clip name, with effect as an index from 0 to 11 into the list below: plays(9)
    // counts "Audio/Effect09_AutoAttack".
    size_t plays(int effect) { return backend.audioLog().playCount(kEffects[effect]); }

    // The battle's effect clips by index.
    static constexpr const char* kEffects[] = {
        "Audio/Effect00_Hurt",           "Audio/Effect01_TrainEngine",      "Audio/Effect02_Button",
        "Audio/Effect03_ShardDelivered", "Audio/Effect04_TreeMonsterDeath", "Audio/Effect05_UpgradePage",
        "Audio/Effect06_TurretShot",     "Audio/Effect07_PlayerDeath",      "Audio/Effect08_Win",
        "Audio/Effect09_AutoAttack",     "Audio/Effect10_HitLands",         "Audio/Effect11_ButtonB"};

private:
    // Puts the scene together from fixed text and two generated lists, the sound clips and the
    // four slash effects.
    static std::string scene() {
        std::string clips;
        // The clips keep the order of kEffects, so an index the game plays and an index given to
        // plays() mean the same clip. The comma goes before every entry but the first, as JSON
        // allows none at the end.
        for (const char* clip : kEffects) clips += std::string(clips.empty() ? "" : ", ") + "\"" + clip + "\"";
        std::string slashes;
        // Each facing gives a switched-off sprite with a four-picture animation. Its id, such as
        // "slashUp", is what AttackEffectUp and its siblings refer to, so the spelling here must
        // match theirs.
        for (std::string facing : {"Up", "Down", "Left", "Right"}) {
            std::string frames;
            // The digits are characters because they go straight into the picture names, as in
            // "Img/Effect/Slash_Up_0".
            for (char i : {'0', '1', '2', '3'})
                frames += std::string(i == '0' ? "" : ", ") + "\"Img/Effect/Slash_" + facing + "_" + i + "\"";
            // The text starts with a comma because it is appended after the Backpack entry in the
            // character's list of children.
            slashes += R"(, {"name": "Slash)" + facing + R"(", "id": "slash)" + facing + R"(", "components": [
              {"type": "SpriteRenderer", "enabled": false},
              {"type": "CAnimation", "fields": {"TrainSprites": [)" +
                       frames + R"(],
                                                "Frametime": 0.05, "bLoop": false}}]})";
        }
        // The stick area covers 0.62 x 1080 = 669.6 by 0.45 x 1920 = 864 from the lower left
        // corner. A touch at (500, 300) therefore starts inside it, while a drag to (800, 700)
        // ends outside and must still steer. The magnet's radius of 1 differs on purpose from the
        // property's 4, so a test can see that the controller sets it at start. The ranges and the
        // attack box are triggers, so they do not block movement.
        return R"({"objects": [
  {"name": "SoundManager", "components": [{"type": "SoundManager", "fields": {"audioClips": [)" +
               clips + R"(]}}]},
  {"name": "PoolManager", "components": [{"type": "PoolManager", "fields": {"PrefabResourceName": ["Bullet"]}}]},
  {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
   "components": [{"type": "Camera", "fields": {"orthographicSize": 30}}]},
  {"template": "Anim/Player", "name": "Player", "id": "player", "tag": "Player", "layer": 1, "components": [
    {"type": "UnitInfo", "fields": {"_id": "Player", "_level": 1}},
    {"type": "Body2D", "fields": {"type": "Dynamic", "fixedRotation": true}},
    {"type": "CircleCollider2D", "fields": {"radius": 0.6}},
    {"type": "HitBox", "fields": {"targetDamageable": {"ref": "player"}}},
    {"type": "PlayerAnimationController", "fields": {"animation": {"ref": "player"},
      "MoveAni": ["Walk_Up", "Walk_Down", "Walk_Left", "Walk_Right"],
      "AttackAni": ["Attack_Up", "Attack_Down", "Attack_Left", "Attack_Right"],
      "IdleAni": ["Idle_Up", "Idle_Down", "Idle_Left", "Idle_Right"], "FlyAni": "Fly"}},
    {"type": "PlayerController", "fields": {"stateData": "Assets/PlayerData",
      "animationController": {"ref": "player"}, "hitBox": {"ref": "player"}, "attackBox": {"ref": "attackBox"},
      "contactFilter": {"useTriggers": true, "useLayerMask": true, "layerMask": ["EnemyHit"]},
      "meleeAttackRange": {"ref": "meleeRange"}, "rangeAttackRange": {"ref": "rangeRange"},
      "AttackRangeContactFilter": {"useTriggers": true, "useLayerMask": true, "layerMask": ["EnemyHit"]},
      "gunFireTransform": {"ref": "gun"}, "shadow": {"ref": "shadow"}, "rigidbody2d": {"ref": "player"},
      "backpackStatus": {"ref": "backpack"}, "backpackStatusFill": {"ref": "backpackFill"},
      "shardPickUpRadiusBound": {"ref": "magnet"}, "StickControl": {"ref": "stick"}, "render": {"ref": "player"},
      "AttackEffectUp": {"ref": "slashUp"}, "AttackEffectDown": {"ref": "slashDown"},
      "AttackEffectLeft": {"ref": "slashLeft"}, "AttackEffectRight": {"ref": "slashRight"}}}],
   "children": [
    {"name": "Shadow", "id": "shadow", "scale": 0.7},
    {"name": "MeleeRange", "id": "meleeRange", "layer": 7,
     "components": [{"type": "CircleCollider2D", "fields": {"isTrigger": true, "radius": 2.6}}]},
    {"name": "RangeRange", "id": "rangeRange", "layer": 7,
     "components": [{"type": "CircleCollider2D", "fields": {"isTrigger": true, "radius": 10}}]},
    {"name": "AttackBox", "id": "attackBox", "layer": 7, "components": [
      {"type": "BoxCollider2D", "fields": {"isTrigger": true, "size": [2.8, 2.6], "offset": [1.3, 0]}}]},
    {"name": "Magnet", "id": "magnet", "layer": 6,
     "components": [{"type": "CircleCollider2D", "fields": {"isTrigger": true, "radius": 1}}]},
    {"name": "Gun", "id": "gun", "position": [0.8, 0.2, 0]},
    {"name": "Backpack", "id": "backpack", "active": false, "children": [{"name": "Fill", "id": "backpackFill"}]})" +
               slashes + R"(]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "StickArea", "id": "stick", "components": [
      {"type": "RectBox", "fields": {"anchorMin": [0, 0], "anchorMax": [0.62, 0.45], "anchoredPosition": [0, 0],
                                     "sizeDelta": [0, 0]}},
      {"type": "Image", "fields": {"color": [1, 1, 1, 0]}},
      {"type": "JoyStick", "fields": {"Stick": {"ref": "knob"}, "StickObject": {"ref": "stickGroup"},
                                      "fMaxDistance": 200}}],
     "children": [{"name": "StickGroup", "id": "stickGroup", "components": [{"type": "RectBox", "fields": {
         "anchorMin": [0, 0], "anchorMax": [0, 0], "anchoredPosition": [280, 380], "sizeDelta": [256, 256]}}],
       "children": [{"name": "Knob", "id": "knob", "components": [
         {"type": "RectBox", "fields": {"anchoredPosition": [0, 0], "sizeDelta": [128, 128]}}]}]}]}]}
]})";
    }
};
