#include "platform/headless/HeadlessAudio.h"

#include <algorithm>

namespace platform {

int HeadlessAudio::createVoice(std::string_view name) {
    voices_.push_back({std::string(name), true});
    return static_cast<int>(voices_.size()) - 1;
}

void HeadlessAudio::destroyVoice(int voice) {
    if (valid(voice)) voices_[voice].live = false;
}

void HeadlessAudio::play(int voice, const AudioClip& clip, bool loop, float volume) {
    if (!valid(voice)) return;
    Voice& v = voices_[voice];
    v.loop = loop;
    v.endsAt = now_ + clip.length;
    events_.push_back({Event::Kind::Play, now_, v.name, clip.path, loop, volume});
}

void HeadlessAudio::playOneShot(int voice, const AudioClip& clip, float volume) {
    if (!valid(voice)) return;
    Voice& v = voices_[voice];
    v.oneShotsEndAt = std::max(v.oneShotsEndAt, now_ + clip.length);
    events_.push_back({Event::Kind::OneShot, now_, v.name, clip.path, false, volume});
}

void HeadlessAudio::stop(int voice) {
    if (!valid(voice)) return;
    Voice& v = voices_[voice];
    if (!v.loop && v.endsAt <= now_ && v.oneShotsEndAt <= now_) return;
    v.loop = false;
    v.endsAt = v.oneShotsEndAt = now_;
    events_.push_back({Event::Kind::Stop, now_, v.name, {}, false, 0});
}

bool HeadlessAudio::isPlaying(int voice) const {
    if (!valid(voice)) return false;
    const Voice& v = voices_[voice];
    return v.loop || v.endsAt > now_ || v.oneShotsEndAt > now_;
}

size_t HeadlessAudio::playCount(std::string_view clipPath) const {
    return std::count_if(events_.begin(), events_.end(), [&](const Event& e) {
        return e.kind != Event::Kind::Stop && e.clip == clipPath;
    });
}

} // namespace platform
