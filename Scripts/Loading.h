#pragma once
#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

// The loading screen: pre-fills every pool of the pool manager, one per frame, then loads the
// battle in the background, held at 90 %, and enters it on the first key or tap after that.
class Loading : public platform::Component {
public:
    // The progress last shown on the bar, 0 to 1.
    float Progress() const { return progressValue; }

    void onStart() override;
    static void describe(platform::ComponentDescribe<Loading>& d);

private:
    platform::Routine LoadScene();
    platform::Routine PreFillPools();
    void ShowProgress(float value);
    void SetStatus(const std::string& text);
    void ShowError(const std::string& text);

    platform::Ref<platform::Image> loadingImage;
    platform::Ref<platform::TextLabel> progress;
    // Where what went wrong is shown, so that the screen never waits in silence.
    platform::Ref<platform::TextLabel> errorText;
    std::shared_ptr<platform::AsyncSceneLoad> async;
    float progressValue = 0;
};
