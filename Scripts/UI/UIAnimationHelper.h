#pragma once
#include "UI/UIBaseController.h"
#include "platform/core/Callback.h"
#include "platform/tween/Tween.h"

// The page transitions: one tween each, on real time, with the tween library's default easing,
// lasting 1 / playSpeed seconds; OnComplete runs at the end (and does nothing once what it is
// tied to is gone). Each returns its tween, so that a page can stop a transition that a newer
// one replaces.
class UIAnimationHelper {
public:
    using Action = platform::Callback<>;
    static platform::Tween SlideIn(platform::RectBox& rectTransform, UIDirection direction, float playSpeed,
                                   Action OnComplete = {});
    static platform::Tween SlideOut(platform::RectBox& rectTransform, UIDirection direction, float playSpeed,
                                    Action OnComplete = {});
    static platform::Tween FadeIn(platform::PanelGroup& canvasGroup, float playSpeed, Action OnComplete = {});
    static platform::Tween FadeOut(platform::PanelGroup& canvasGroup, float playSpeed, Action OnComplete = {});
    static platform::Tween ZoomIn(platform::RectBox& rectTransform, platform::PanelGroup* canvasGroup, float playSpeed,
                                  Action OnComplete = {});
    static platform::Tween ZoomOut(platform::RectBox& rectTransform, platform::PanelGroup* canvasGroup, float playSpeed,
                                   Action OnComplete = {});
};
