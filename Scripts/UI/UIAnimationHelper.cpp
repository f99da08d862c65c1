/*
 * Builds the tweens that bring pages in and out. Each transition goes through play, which puts it
 * on real time, so that it also runs while the game is paused, and attaches the completion
 * callback. SlideIn and ZoomIn set their starting state before the tween is made, while the fades
 * set no starting opacity of their own.
 */
#include "UI/UIAnimationHelper.h"

#include "platform/tween/Tweens.h"
#include "platform/ui/Screen.h"

using namespace platform;

namespace {
// Offsets by direction in anchored-position units: the screen's size in pixels.
Vec2 offset(UIDirection direction, bool entering) {
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    // The sign swaps sides between the two uses: at a width of 1920, Left starts an entering page
    // at x -1920 and sends a leaving one to x 1920.
    float s = entering ? -1.0f : 1.0f;
    switch (direction) {
    case UIDirection::Left: return {s * w, 0};
    case UIDirection::Right: return {-s * w, 0};
    case UIDirection::Up: return {0, s * h};
    case UIDirection::Down: return {0, -s * h};
    // With no offset a slide starts or ends at the rest place.
    default: return {0, 0};
    }
}

Tween play(Tween tween, UIAnimationHelper::Action done) {
    tween.setUpdateRealTime(true);
    if (done) tween.onComplete(std::move(done));
    return tween;
}

// The speed is a divisor and must be above 0: 2 gives half a second, 0.5 gives two seconds.
float duration(float playSpeed) { return 1.0f / playSpeed; }
} // namespace

Tween UIAnimationHelper::SlideIn(RectBox& rectTransform, UIDirection direction, float playSpeed, Action OnComplete) {
    rectTransform.setAnchoredPosition(offset(direction, true));
    return play(Tweens::anchoredPosition(rectTransform, {0, 0}, duration(playSpeed)), std::move(OnComplete));
}

Tween UIAnimationHelper::SlideOut(RectBox& rectTransform, UIDirection direction, float playSpeed, Action OnComplete) {
    Log::message(std::string(NameOf(direction).value_or("None")));
    return play(Tweens::anchoredPosition(rectTransform, offset(direction, false), duration(playSpeed)),
                std::move(OnComplete));
}

Tween UIAnimationHelper::FadeIn(PanelGroup& canvasGroup, float playSpeed, Action OnComplete) {
    return play(Tweens::fade(canvasGroup, 1, duration(playSpeed)), std::move(OnComplete));
}

Tween UIAnimationHelper::FadeOut(PanelGroup& canvasGroup, float playSpeed, Action OnComplete) {
    return play(Tweens::fade(canvasGroup, 0, duration(playSpeed)), std::move(OnComplete));
}

Tween UIAnimationHelper::ZoomIn(RectBox& rectTransform, PanelGroup* canvasGroup, float playSpeed, Action OnComplete) {
    rectTransform.object().setLocalScale({0.2f, 0.2f, 0.2f});
    // ZoomOut leaves the opacity at 0 and the tween below changes only the scale, so without this
    // the page would grow unseen.
    if (canvasGroup) canvasGroup->opacity = 1;
    return play(Tweens::scale(rectTransform.object(), 1, duration(playSpeed)), std::move(OnComplete));
}

Tween UIAnimationHelper::ZoomOut(RectBox& rectTransform, PanelGroup* canvasGroup, float playSpeed, Action OnComplete) {
    SceneObject& box = rectTransform.object();
    // The box is captured by plain reference, which holds because the callback is tied to it; the
    // group is looked up again at the end, as it may be gone by then.
    Callback<> restThenComplete(box, [&box, group = Ref<PanelGroup>(canvasGroup), OnComplete] {
        if (auto* g = group.get()) g->opacity = 0;
        // The scale goes back to full so that a next transition that does not set it, such as a
        // slide, finds the box at its normal size.
        box.setLocalScale({1, 1, 1});
        OnComplete();
    });
    return play(Tweens::scale(box, 0.2f, duration(playSpeed)), restThenComplete);
}
