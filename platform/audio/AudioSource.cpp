/*
 * Plays clips through a voice of the backend's audio device. The voice is created at the first
 * sound, kept while the component is disabled, and given back on destruction.
 */
#include "platform/audio/AudioSource.h"

#include "platform/core/Engine.h"

namespace platform {

void AudioSource::describe(ComponentDescribe<AudioSource>& d) {
    d.field("clip", &AudioSource::clip)
        .field("loop", &AudioSource::loop)
        .field("volume", &AudioSource::volume)
        .field("playAtCreation", &AudioSource::playAtCreation)
        .field("spatialBlend", &AudioSource::spatialBlend);
}

// A negative voice_ means none exists yet. Only the play methods come through here; stop and
// isPlaying test voice_ directly, so they never create one.
int AudioSource::voice() {
    if (voice_ < 0) voice_ = Engine::current().backend().audio().createVoice(object().name());
    return voice_;
}

void AudioSource::play() {
    if (!clip || !isActiveAndEnabled()) return;
    Engine::current().backend().audio().play(voice(), *clip, loop, volume);
}

void AudioSource::playOneShot(const AudioClipRef& c, float volumeScale) {
    if (!c || !isActiveAndEnabled()) return;
    // The scale multiplies the source's own volume: 0.5 on a source at 0.8 plays at 0.4.
    Engine::current().backend().audio().playOneShot(voice(), *c, volume * volumeScale);
}

void AudioSource::stop() {
    if (voice_ >= 0) Engine::current().backend().audio().stop(voice_);
}

bool AudioSource::isPlaying() const { return voice_ >= 0 && Engine::current().backend().audio().isPlaying(voice_); }

void AudioSource::onEnable() {
    if (playAtCreation) play();
}

void AudioSource::onDisable() { stop(); }

void AudioSource::onDestroy() {
    if (voice_ >= 0) Engine::current().backend().audio().destroyVoice(voice_);
    voice_ = -1;
}

} // namespace platform
