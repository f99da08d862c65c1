/*
 * Gives UI pages a shared way to enter and leave the screen, and gives UIManager one type through
 * which to drive them. Enter and Exit are the public way in; derived pages shape a transition
 * through the protected virtual methods, whose default end hooks record the outcome in ShowState.
 * The enums choose the kind of page, transition and direction, and the name tables beside them
 * pair enum values with text. A derived page registers the inherited settings by calling
 * describePage from its own describe.
 */
#pragma once
#include <span>

#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/EnumNames.h"
#include "platform/tween/Tween.h"
#include "platform/ui/PanelGroup.h"
#include "platform/ui/RectBox.h"

// UIManager compares pages by this value and not by object: two different pages with the same type
// count as the same page when it searches its stack.
enum class UITypeID { HUD = 0, Death = 1, PlayerUpgrade = 2, TrainUpgrade = 3 };
enum class UIEntryMode { Slide = 0, Zoom = 1, Fade = 2, Custom = 3, None = 4 };
enum class UIDirection { None = 0, Left = 1, Right = 2, Up = 3, Down = 4 };
enum class UIBaseState { None = 0, WillShow = 1, Show = 2, WillHide = 3, Hide = 4, Other = 5 };

inline constexpr platform::EnumName<UITypeID> kUITypeIDNames[] = {{UITypeID::HUD, "HUD"},
                                                                  {UITypeID::Death, "Death"},
                                                                  {UITypeID::PlayerUpgrade, "PlayerUpgrade"},
                                                                  {UITypeID::TrainUpgrade, "TrainUpgrade"}};
// The argument only selects the overload by its enum type; its value is ignored, so any UITypeID
// yields the whole table.
constexpr std::span<const platform::EnumName<UITypeID>> EnumNamesOf(UITypeID) { return kUITypeIDNames; }
inline constexpr platform::EnumName<UIEntryMode> kUIEntryModeNames[] = {{UIEntryMode::Slide, "Slide"},
                                                                        {UIEntryMode::Zoom, "Zoom"},
                                                                        {UIEntryMode::Fade, "Fade"},
                                                                        {UIEntryMode::Custom, "Custom"},
                                                                        {UIEntryMode::None, "None"}};
constexpr std::span<const platform::EnumName<UIEntryMode>> EnumNamesOf(UIEntryMode) { return kUIEntryModeNames; }
inline constexpr platform::EnumName<UIDirection> kUIDirectionNames[] = {{UIDirection::None, "None"},
                                                                        {UIDirection::Left, "Left"},
                                                                        {UIDirection::Right, "Right"},
                                                                        {UIDirection::Up, "Up"},
                                                                        {UIDirection::Down, "Down"}};
constexpr std::span<const platform::EnumName<UIDirection>> EnumNamesOf(UIDirection) { return kUIDirectionNames; }

// A UI page: how it enters and leaves the screen, its sounds, whether it pauses the game while
// shown, and hooks for derived pages around its transitions. Transitions run on real time.
class UIBaseController : public platform::Component {
public:
    UITypeID UIType = UITypeID::HUD;
    // Stays None until a transition writes it. It is run-time state, so describePage does not
    // register it.
    UIBaseState ShowState = UIBaseState::None;
    float animationSpeed = 1;
    // When set, UIManager::PushUI exits this page before the new one enters. The page keeps its
    // place in the stack, and PopUI enters it again once it is back on top.
    bool exitOnNewPagePush = false;
    bool PauseGameOnShow = false;

    // UIManager::PushUI calls this before it adds the page to its stack, so a hook that runs
    // inside the call still sees the previous page on top.
    void Enter(bool playAudio, bool playEnterAnimation);
    void Exit(bool playAudio);

    void onCreate() override;
    void onEnable() override;
    static void describe(platform::ComponentDescribe<UIBaseController>& d);

protected:
    // An override carries the whole entry itself. UIDeathOption, for example, calls OnEnterStart,
    // plays the clip and hands OnEnterEnd to its tween sequence; without that last step its
    // ShowState would not become Show.
    virtual void CustomEnter(bool playAudio);
    virtual void CustomExit(bool playAudio);
    virtual void OnEnterStart() {}
    // An override replaces this body, so it has to set ShowState itself, as UIUpgradeController
    // does. The same holds for OnExitEnd and Hide.
    virtual void OnEnterEnd() { ShowState = UIBaseState::Show; }
    virtual void OnExitStart() {}
    virtual void OnExitEnd() { ShowState = UIBaseState::Hide; }

    // A template because the description object belongs to the derived type T, while the member
    // pointers stay those of UIBaseController.
    template <class T>
    static void describePage(platform::ComponentDescribe<T>& d) {
        d.field("UIType", &UIBaseController::UIType)
            .field("animationSpeed", &UIBaseController::animationSpeed)
            .field("exitOnNewPagePush", &UIBaseController::exitOnNewPagePush)
            .field("PauseGameOnShow", &UIBaseController::PauseGameOnShow)
            .field("entryClip", &UIBaseController::entryClip)
            .field("exitClip", &UIBaseController::exitClip)
            .field("entryMode", &UIBaseController::entryMode)
            .field("entryDirection", &UIBaseController::entryDirection)
            .field("exitMode", &UIBaseController::exitMode)
            .field("exitDirection", &UIBaseController::exitDirection)
            .field("rectTransform", &UIBaseController::rectTransform)
            .field("canvasGroup", &UIBaseController::canvasGroup);
    }

    void PlayClip(const platform::AudioClipRef& clip, bool playAudio);
    static void ResumeBattle();

    platform::Ref<platform::AudioSource> audioSource;
    platform::Ref<platform::RectBox> rectTransform;
    platform::Ref<platform::PanelGroup> canvasGroup;
    platform::AudioClipRef entryClip;
    platform::AudioClipRef exitClip;
    UIEntryMode entryMode = UIEntryMode::Slide;
    UIDirection entryDirection = UIDirection::Up;
    UIEntryMode exitMode = UIEntryMode::Slide;
    UIDirection exitDirection = UIDirection::Down;
    platform::RoutineHandle audioCoroutine;

private:
    // Takes the clip by value: a coroutine keeps its own copy of the parameter, whereas a
    // reference could dangle once the caller has returned and the routine is still waiting.
    platform::Routine ClipRoutine(platform::AudioClipRef clip);
    void SetInput(bool on);
    void ReplaceRunningTransition();

    platform::Tween transition; // the entry or exit tween that runs or ran last
};
