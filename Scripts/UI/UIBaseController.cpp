#include "UI/UIBaseController.h"

#include "GameManager.h"
#include "UI/UIAnimationHelper.h"

using namespace platform;

void UIBaseController::describe(ComponentDescribe<UIBaseController>& d) { describePage(d); }

void UIBaseController::onCreate() {
    if (!rectTransform) rectTransform = getComponent<RectBox>();
    if (!canvasGroup) canvasGroup = getComponent<PanelGroup>();
    // A page needs a sound source and a panel group; they come with the page.
    audioSource = getComponent<AudioSource>();
    if (!audioSource) audioSource = object().addComponent<AudioSource>();
    if (!canvasGroup) canvasGroup = object().addComponent<PanelGroup>();
    AudioSource& source = *audioSource;
    source.playAtCreation = false;
    source.loop = false;
    source.spatialBlend = 0;
    source.setEnabled(false);
}

void UIBaseController::onEnable() {
    if (!canvasGroup) canvasGroup = getComponent<PanelGroup>();
}

void UIBaseController::ResumeBattle() {
    if (auto* game = GameManager::Singleton()) game->ResumeGame();
}

void UIBaseController::SetInput(bool on) {
    if (auto* group = canvasGroup.get()) {
        group->blocksRaycasts = on;
        group->interactable = on;
    }
}

void UIBaseController::Enter(bool playAudio, bool playEnterAnimation) {
    ShowState = playEnterAnimation ? UIBaseState::WillShow : UIBaseState::Show;
    SetInput(true);
    if (playEnterAnimation) {
        ReplaceRunningTransition();
        Callback<> enterEnd{this, &UIBaseController::OnEnterEnd};
        PanelGroup* group = canvasGroup.get();
        switch (entryMode) {
        case UIEntryMode::Slide:
            OnEnterStart();
            if (group) group->opacity = 1;
            if (auto* box = rectTransform.get())
                transition = UIAnimationHelper::SlideIn(*box, entryDirection, animationSpeed, enterEnd);
            PlayClip(entryClip, playAudio);
            break;
        case UIEntryMode::Zoom:
            OnEnterStart();
            if (group) group->opacity = 1;
            if (auto* box = rectTransform.get())
                transition = UIAnimationHelper::ZoomIn(*box, group, animationSpeed, enterEnd);
            PlayClip(entryClip, playAudio);
            break;
        case UIEntryMode::Fade:
            OnEnterStart();
            if (group) transition = UIAnimationHelper::FadeIn(*group, animationSpeed, enterEnd);
            PlayClip(entryClip, playAudio);
            break;
        case UIEntryMode::Custom: CustomEnter(playAudio); break;
        case UIEntryMode::None: break;
        }
    }
    if (PauseGameOnShow)
        if (auto* game = GameManager::Singleton()) game->PauseGame();
}

void UIBaseController::Exit(bool playAudio) {
    ResumeBattle();
    ShowState = UIBaseState::WillHide;
    SetInput(false);
    ReplaceRunningTransition();
    // Every exit ends hidden: the zoom and the fade leave the opacity at 0 themselves.
    Callback<> hideThenEnd(*this, [this, group = canvasGroup] {
        if (auto* g = group.get()) g->opacity = 0;
        OnExitEnd();
    });
    switch (exitMode) {
    case UIEntryMode::Slide:
        OnExitStart();
        if (auto* box = rectTransform.get())
            transition = UIAnimationHelper::SlideOut(*box, exitDirection, animationSpeed, hideThenEnd);
        PlayClip(exitClip, playAudio);
        break;
    case UIEntryMode::Zoom:
        OnExitStart();
        if (auto* box = rectTransform.get())
            transition = UIAnimationHelper::ZoomOut(*box, canvasGroup.get(), animationSpeed, hideThenEnd);
        PlayClip(exitClip, playAudio);
        break;
    case UIEntryMode::Fade:
        OnExitStart();
        if (auto* g = canvasGroup.get()) transition = UIAnimationHelper::FadeOut(*g, animationSpeed, hideThenEnd);
        PlayClip(exitClip, playAudio);
        break;
    case UIEntryMode::Custom: CustomExit(playAudio); break;
    case UIEntryMode::None: break;
    }
}

// A page shown again while it still slides out (or hidden while it still comes in) must not
// get the old transition's end: that would hide it, or open it to clicks, behind the new one's
// back. The old one stops where it is and the page goes back to rest before the new one starts.
void UIBaseController::ReplaceRunningTransition() {
    if (!transition.isActive()) return;
    transition.kill();
    if (auto* box = rectTransform.get()) {
        box->setAnchoredPosition({0, 0});
        box->object().setLocalScale({1, 1, 1});
    }
    if (auto* group = canvasGroup.get()) group->opacity = 1;
}

void UIBaseController::CustomEnter(bool playAudio) {
    OnEnterStart();
    PlayClip(entryClip, playAudio);
}

void UIBaseController::CustomExit(bool playAudio) {
    ResumeBattle();
    ShowState = UIBaseState::WillHide;
    OnExitStart();
    PlayClip(exitClip, playAudio);
}

void UIBaseController::PlayClip(const AudioClipRef& clip, bool playAudio) {
    if (!playAudio || !clip || !audioSource) return;
    if (audioCoroutine) stopRoutine(audioCoroutine);
    audioCoroutine = startRoutine(ClipRoutine(clip));
}

Routine UIBaseController::ClipRoutine(AudioClipRef clip) {
    AudioSource* source = audioSource.get();
    if (!source) co_return;
    source->setEnabled(true);
    source->playOneShot(clip);
    // Game time: while the game is paused the source stays on.
    co_await waitSeconds(clip->length);
    if (auto* s = audioSource.get()) s->setEnabled(false);
}
