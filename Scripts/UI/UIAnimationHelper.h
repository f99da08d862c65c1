#pragma once
#include <functional>

#include "UI/UIBaseController.h"

// The page transitions: one tween each, on real time, with the tween library's default easing,
// lasting 1 / playSpeed seconds; OnComplete runs at the end.
class UIAnimationHelper {
public:
    using Action = std::function<void()>;
    static void SlideIn(platform::RectBox& rectTransform, UIDirection direction, float playSpeed,
                        Action OnComplete = {});
    static void SlideOut(platform::RectBox& rectTransform, UIDirection direction, float playSpeed,
                         Action OnComplete = {});
    static void FadeIn(platform::PanelGroup& canvasGroup, float playSpeed, Action OnComplete = {});
    static void FadeOut(platform::PanelGroup& canvasGroup, float playSpeed, Action OnComplete = {});
    static void ZoomIn(platform::RectBox& rectTransform, platform::PanelGroup* canvasGroup, float playSpeed,
                       Action OnComplete = {});
    static void ZoomOut(platform::RectBox& rectTransform, platform::PanelGroup* canvasGroup, float playSpeed,
                        Action OnComplete = {});
};
