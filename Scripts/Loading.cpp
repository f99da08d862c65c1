#include "Loading.h"

#include "Utilities/PoolManager.h"
#include "platform/input/Input.h"

using namespace platform;

namespace {
constexpr int kBattleScene = 2;
// The engine holds a background load here until its activation is allowed.
constexpr float kHeldProgress = 0.9f;
} // namespace

void Loading::describe(ComponentDescribe<Loading>& d) {
    d.field("loadingImage", &Loading::loadingImage)
        .field("progress", &Loading::progress)
        .field("errorText", &Loading::errorText);
}

void Loading::onStart() { startRoutine(LoadScene()); }

Routine Loading::LoadScene() {
    SetStatus("Initializing...");
    co_await PreFillPools();
    SetStatus("Loading scene...");
    async = Scenes::loadAsync(kBattleScene);
    for (;;) {
        // Done while this screen still stands: the switch to the battle failed.
        if (async->isDone()) {
            ShowError("The battle cannot be loaded; see the log");
            co_return;
        }
        ShowProgress(async->progress() < kHeldProgress ? async->progress() : 1);
        if (progressValue >= kHeldProgress) {
            SetStatus("Press any key to continue");
            // This frame's own press: one from before the 90 % point does not count.
            if (Input::anyKeyWentDownThisFrame()) async->allowActivation = true;
        }
        co_await nextFrame();
    }
}

Routine Loading::PreFillPools() {
    Ref<PoolManager> pools(PoolManager::GetInstance());
    if (!pools) {
        Log::error("Loading: there is no PoolManager; the pools are not pre-filled");
        ShowError("There is no pool manager: nothing was pre-filled");
        co_return;
    }
    pools->PreProcess = 0;
    pools->startRoutine(pools->LoadPrefab());
    while (pools && pools->PreProcess < 1) {
        ShowProgress(pools->PreProcess);
        co_await nextFrame();
    }
    // A pool that could not be filled counted as done; the screen says which.
    if (!pools || pools->PreFillErrors().empty()) co_return;
    const auto& errors = pools->PreFillErrors();
    std::string more = errors.size() > 1 ? " (and " + std::to_string(errors.size() - 1) + " more)" : "";
    ShowError("Not loaded: " + errors.front() + more);
}

void Loading::ShowProgress(float value) {
    progressValue = value;
    if (auto* bar = loadingImage.get()) bar->setFillAmount(value);
}

void Loading::SetStatus(const std::string& text) {
    if (auto* label = progress.get()) label->setText(text);
}

void Loading::ShowError(const std::string& text) {
    if (auto* label = errorText.get()) label->setText(text);
}
