/*
 * Creates one child object with an audio source for music and one for each effect clip on awake,
 * then answers play and stop requests by index. The effect lists run in parallel: audioSources[i]
 * plays audioClips[i], so audioClips must keep its length and order after OnAwake. Until OnAwake
 * has run, audioSources is empty and every effect index is refused.
 */
#include "SoundManager.h"

namespace {
platform::AudioSource& addSource(platform::SceneObject& parent, std::string name) {
    auto& child = platform::Engine::current().createObject(std::move(name), &parent);
    return *child.addComponent<platform::AudioSource>();
}
} // namespace

void SoundManager::describe(platform::ComponentDescribe<SoundManager>& d) {
    d.field("audioClips", &SoundManager::audioClips)
        .field("sceneAudioClips", &SoundManager::sceneAudioClips)
        .field("musicVolume", &SoundManager::musicVolume)
        .field("soundVolume", &SoundManager::soundVolume);
}

void SoundManager::OnAwake() {
    musicSources = &addSource(object(), "Music Source");
    audioSources.clear();
    for (size_t i = 0; i < audioClips.size(); ++i)
        audioSources.emplace_back(&addSource(object(), "Sound Source" + std::to_string(i)));
}

void SoundManager::PlayAudio(int index, bool loop) {
    // An index outside the clip list plays nothing rather than reading past the list.
    if (index < 0 || index >= static_cast<int>(audioSources.size())) {
        platform::Log::error("SoundManager: no sound effect " + std::to_string(index));
        return;
    }
    auto source = audioSources[index].get();
    if (!source) return;
    // The range check above used audioSources; this read is in range as well because OnAwake made
    // one source per clip.
    source->clip = audioClips[index];
    source->loop = loop;
    // Volume is copied at each start, so a changed soundVolume reaches an effect the next time it
    // is played through here.
    source->volume = soundVolume;
    source->play();
}

void SoundManager::PlayMusic(int index) {
    if (index < 0 || index >= static_cast<int>(sceneAudioClips.size())) {
        platform::Log::error("SoundManager: no music " + std::to_string(index));
        return;
    }
    auto music = musicSources.get();
    if (!music) return;
    if (music->isPlaying()) music->stop();
    music->clip = sceneAudioClips[index];
    music->loop = true;
    music->volume = musicVolume;
    music->play();
}

void SoundManager::Play(int index) {
    if (SoundManager* sound = GetInstance()) sound->PlayAudio(index, false);
}

void SoundManager::StopAudio(int index) {
    // An index outside the list is ignored without the error that PlayAudio logs.
    if (index < 0 || index >= static_cast<int>(audioSources.size())) return;
    if (auto source = audioSources[index].get(); source && source->isPlaying()) source->stop();
}
