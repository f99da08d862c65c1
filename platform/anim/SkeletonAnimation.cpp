/*
 * Turns the playing tracks of a skeleton into sprites for a MeshRenderer. Creation sorts the
 * events and starts the initial animation, enabling joins the AnimationSystem, and each update
 * advances the tracks and then picks their frames. Sprites are loaded through the current skin
 * into a table indexed by animation and frame, which is rebuilt on the next showing after a skin
 * or animation changes.
 */
#include "platform/anim/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/anim/AnimationSystem.h"
#include "platform/core/Engine.h"
#include "platform/render/MeshRenderer.h"

namespace platform {

namespace {
void sortEvents(AnimationClip& clip) {
    // AnimationState fires events in list order, so they must be in time order; the stable sort
    // keeps events with equal times as written.
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
}
} // namespace

void SkeletonAnimation::describe(ComponentDescribe<SkeletonAnimation>& d) {
    d.field("animations", &SkeletonAnimation::animations_)
        .field("skins", &SkeletonAnimation::skins_)
        .field("skin", &SkeletonAnimation::skin_)
        .field("animationName", &SkeletonAnimation::animationName_)
        .field("loop", &SkeletonAnimation::loop_)
        .field("timeScale", &SkeletonAnimation::timeScale);
}

void SkeletonAnimation::onCreate() {
    for (auto& clip : animations_) sortEvents(clip);
    // An unknown skin is logged and dropped, so the skeleton is drawn with its paths as written
    // instead of failing.
    if (!skin_.empty() && !findSkin(skin_)) {
        Log::error("The skeleton on '" + object().name() + "' has no skin '" + skin_ + "'");
        skin_.clear();
    }
    if (animationName_.empty()) return;
    try {
        state_.setAnimation(0, animationName_, loop_);
    } catch (const std::invalid_argument&) {
        Log::error("The skeleton on '" + object().name() + "' has no animation '" + animationName_ + "' to start with");
    }
}

void SkeletonAnimation::onEnable() {
    Engine::current().system<AnimationSystem>().add(*this);
    showFrames();
}

void SkeletonAnimation::onDisable() {
    Engine::current().system<AnimationSystem>().remove(*this);
    // Clearing shownOn_ as well makes the next enable hand the frames over again, even if they are
    // the same ones.
    if (MeshRenderer* d = drawer()) d->show({});
    shownOn_ = nullptr;
}

void SkeletonAnimation::setSkin(std::string_view name) {
    // Checked before anything changes, so a throw leaves the current skin in place.
    if (!name.empty() && !findSkin(name)) throw std::invalid_argument("no skin '" + std::string(name) + "'");
    skin_ = std::string(name);
    spritesResolved_ = false;
    // While disabled, the new look waits for onEnable to show it.
    if (isActiveAndEnabled()) showFrames();
}

void SkeletonAnimation::addAnimation(AnimationClip animation) {
    sortEvents(animation);
    animations_.push_back(std::move(animation));
    spritesResolved_ = false;
}

void SkeletonAnimation::addSkin(Skin skin) {
    skins_.push_back(std::move(skin));
    spritesResolved_ = false;
}

const Skin* SkeletonAnimation::findSkin(std::string_view name) const {
    auto it = std::find_if(skins_.begin(), skins_.end(), [name](const Skin& s) { return s.name == name; });
    return it != skins_.end() ? &*it : nullptr;
}

void SkeletonAnimation::update(float dt) {
    state_.update(dt * std::max(0.0f, timeScale));
    if (isActiveAndEnabled()) showFrames(); // a handler may have switched it off
}

void SkeletonAnimation::resolveSprites() {
    spritesResolved_ = true;
    const Skin* skin = findSkin(skin_);
    sprites_.assign(animations_.size(), {});
    for (size_t a = 0; a < animations_.size(); ++a) {
        for (const auto& frame : animations_[a].frames) {
            std::string path = skin ? skin->apply(frame) : frame;
            SpriteRef sprite = Assets::load<Sprite>(path);
            if (!sprite)
                Log::error("The skeleton on '" + object().name() + "' finds no sprite '" + path +
                           "' for its animation '" + animations_[a].name + "'");
            // A sprite that failed to load still takes its slot, because frameOf uses the frame
            // number as an index into this list.
            sprites_[a].push_back(std::move(sprite));
        }
    }
}

const SpriteRef* SkeletonAnimation::frameOf(const TrackEntry* entry) const {
    if (!entry) return nullptr;
    const AnimationClip& clip = animations_[entry->animationIndex()];
    double length = clip.length();
    double time = entry->trackTime();
    // With a length of 0.4, a track time of 1.0 becomes 0.2 when looping and 0.4 for a single run,
    // which then holds its last frame.
    double intoRun = length > 0 ? (entry->loop() ? std::fmod(time, length) : std::min(time, length)) : 0.0;
    int frame = clip.frameAt(intoRun);
    return frame >= 0 ? &sprites_[entry->animationIndex()][static_cast<size_t>(frame)] : nullptr;
}

void SkeletonAnimation::showFrames() {
    // Has to come before frameOf, which indexes sprites_ without a check.
    if (!spritesResolved_) resolveSprites();
    const auto& tracks = state_.tracks();
    MeshRenderer* d = drawer();
    // Most updates reach the frames already shown, which the drawer still has.
    bool changed = d != shownOn_ || shown_.size() != tracks.size();
    for (size_t i = 0; i < tracks.size() && !changed; ++i) {
        const SpriteRef* frame = frameOf(tracks[i].get());
        // Compares the sprites themselves, so two frames that share one sprite count as no change.
        changed = (frame ? frame->get() : nullptr) != shown_[i].get();
    }
    if (!changed) return;
    shown_.clear();
    for (const auto& entry : tracks) {
        const SpriteRef* frame = frameOf(entry.get());
        shown_.push_back(frame ? *frame : nullptr);
    }
    if (d) d->show(shown_);
    shownOn_ = d;
}

MeshRenderer* SkeletonAnimation::drawer() {
    if (!drawer_) {
        drawer_ = getComponent<MeshRenderer>();
        shownOn_ = nullptr; // a new drawer may stand where a gone one stood
    }
    return drawer_.get();
}

} // namespace platform
