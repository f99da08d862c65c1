#pragma once
#include <vector>

#include "Utilities/Singleton.h"
#include "platform/audio/AudioSource.h"

// Effects and music by index. One source per effect clip, so an effect played again restarts
// while different effects overlap; music loops on a source of its own.
class SoundManager : public Singleton<SoundManager> {
public:
    void OnAwake() override;
    void PlayAudio(int index, bool loop = false);
    void PlayMusic(int index);
    void StopAudio(int index);
    // Plays an effect once on the sound manager, when a scene placed one.
    static void Play(int index);

    static void describe(platform::ComponentDescribe<SoundManager>& d);

private:
    platform::Ref<platform::AudioSource> musicSources;
    std::vector<platform::Ref<platform::AudioSource>> audioSources;
    std::vector<platform::AudioClipRef> audioClips;
    std::vector<platform::AudioClipRef> sceneAudioClips;
    float musicVolume = 0.2f;
    float soundVolume = 1;
};
