#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/Skin.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/render/Sprite.h"

namespace platform {

class MeshRenderer;

// A skeleton drawn as sprites: its animations and skins are data of the template, its tracks
// are played by the AnimationSystem on game time, and the MeshRenderer of its object draws
// the frames reached. Disabled, it neither advances nor is drawn.
// In documents: {"animations": [...], "skins": [...], "skin": "Gold",
//                "animationName": "Walk", "loop": true, "timeScale": 1}
class SkeletonAnimation : public Component {
public:
    float timeScale = 1;

    AnimationState& state() { return state_; }
    const AnimationState& state() const { return state_; }

    // Draws the animations through the named skin from now on; "" draws them as written.
    // Throws std::invalid_argument for a name the skeleton does not have.
    void setSkin(std::string_view name);
    const std::string& skinName() const { return skin_; }

    // Building a skeleton in code; documents fill the same lists.
    void addAnimation(AnimationClip animation);
    void addSkin(Skin skin);
    const std::vector<AnimationClip>& animations() const { return animations_; }

    // Advances the tracks by dt game seconds and shows the frames reached.
    void update(float dt);
    // The sprite each track shows now, lowest track first (none for an empty track).
    const std::vector<SpriteRef>& shownSprites() const { return shown_; }

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    static void describe(ComponentDescribe<SkeletonAnimation>& d);

private:
    const Skin* findSkin(std::string_view name) const;
    // Loads the sprites of every frame through the skin, once after each change.
    void resolveSprites();
    void showFrames();
    // The sprite a track reaches now, or none.
    const SpriteRef* frameOf(const TrackEntry* entry) const;
    MeshRenderer* drawer();

    std::vector<AnimationClip> animations_;
    std::vector<Skin> skins_;
    std::string skin_;
    std::string animationName_; // played looping or once on track 0 from creation
    bool loop_ = true;
    AnimationState state_{animations_};
    std::vector<std::vector<SpriteRef>> sprites_; // per animation, per frame, through the skin
    bool spritesResolved_ = false;
    std::vector<SpriteRef> shown_;
    Ref<MeshRenderer> drawer_;
    const MeshRenderer* shownOn_ = nullptr; // the drawer shown_ was last handed to
};

} // namespace platform
