#pragma once
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Describe.h"

namespace platform {

// Plays a clip on a voice of its own. Disabling the source stops it.
class AudioSource : public Component {
public:
    AudioClipRef clip;
    bool loop = false;
    float volume = 1;
    bool playAtCreation = false;
    float spatialBlend = 0; // 2D game: kept for the editor value, not used by the mixer

    void play();
    // Plays a clip once over what still sounds on this source.
    void playOneShot(const AudioClipRef& clip, float volumeScale = 1);
    void stop();
    bool isPlaying() const;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    static void describe(ComponentDescribe<AudioSource>& d);

private:
    int voice();
    int voice_ = -1;
};

} // namespace platform
