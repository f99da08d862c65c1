/*
 * Simulates voices by bookkeeping alone: a voice sounds until an end time worked out from the clip
 * length and the clock last set. Voices are indices into a list, and calls on a destroyed or
 * out-of-range index change nothing. Plays, one-shots and effective stops all pass through one
 * function that keeps the log and the counts.
 */
#include "platform/headless/HeadlessAudio.h"

#include <algorithm>

namespace platform {

int HeadlessAudio::createVoice(std::string_view name) {
    // A destroyed voice's place is taken again: scenes loaded one after another make and drop
    // their sources, and the list must not grow with every load.
    if (!freeVoices_.empty()) {
        int voice = freeVoices_.back();
        freeVoices_.pop_back();
        voices_[voice] = {std::string(name), true};
        return voice;
    }
    voices_.push_back({std::string(name), true});
    return static_cast<int>(voices_.size()) - 1;
}

void HeadlessAudio::destroyVoice(int voice) {
    if (!valid(voice)) return;
    // Once live is false a second destroy returns early, so an index enters the free list only
    // once.
    voices_[voice].live = false;
    freeVoices_.push_back(voice);
}

void HeadlessAudio::play(int voice, const AudioClip& clip, bool loop, float volume) {
    if (!valid(voice)) return;
    Voice& v = voices_[voice];
    v.loop = loop;
    v.endsAt = now_ + clip.length;
    record({Event::Kind::Play, now_, v.name, clip.path, loop, volume});
}

void HeadlessAudio::playOneShot(int voice, const AudioClip& clip, float volume) {
    if (!valid(voice)) return;
    Voice& v = voices_[voice];
    // The later end wins: at time 2 a 1 s shot ends at 3, and a 0.2 s shot leaves that at 3.
    v.oneShotsEndAt = std::max(v.oneShotsEndAt, now_ + clip.length);
    record({Event::Kind::OneShot, now_, v.name, clip.path, false, volume});
}

void HeadlessAudio::stop(int voice) {
    if (!valid(voice)) return;
    Voice& v = voices_[voice];
    // Stopping a silent voice logs no event.
    if (!v.loop && v.endsAt <= now_ && v.oneShotsEndAt <= now_) return;
    v.loop = false;
    v.endsAt = v.oneShotsEndAt = now_;
    record({Event::Kind::Stop, now_, v.name, {}, false, 0});
}

bool HeadlessAudio::isPlaying(int voice) const {
    if (!valid(voice)) return false;
    const Voice& v = voices_[voice];
    return v.loop || v.endsAt > now_ || v.oneShotsEndAt > now_;
}

size_t HeadlessAudio::playCount(std::string_view clipPath) const {
    auto it = plays_.find(clipPath);
    return it == plays_.end() ? 0 : it->second;
}

void HeadlessAudio::record(Event event) {
    if (event.kind != Event::Kind::Stop) {
        auto it = plays_.find(event.clip);
        if (it == plays_.end()) it = plays_.emplace(event.clip, 0).first;
        ++it->second;
    }
    // Play counts still include events dropped here.
    if (events_.size() == kKeptEvents) events_.pop_front();
    events_.push_back(std::move(event));
}

} // namespace platform
