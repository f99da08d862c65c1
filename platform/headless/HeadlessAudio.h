#pragma once
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace platform {

// Plays nothing; keeps a log of what would have sounded, for tests and replays.
class HeadlessAudio : public AudioDevice {
public:
    struct Event {
        enum class Kind { Play, OneShot, Stop } kind;
        double time; // real seconds since the start
        std::string voice;
        std::string clip;
        bool loop = false;
        float volume = 1;
    };

    int createVoice(std::string_view name) override;
    void destroyVoice(int voice) override;
    void play(int voice, const AudioClip& clip, bool loop, float volume) override;
    void playOneShot(int voice, const AudioClip& clip, float volume) override;
    void stop(int voice) override;
    bool isPlaying(int voice) const override;

    void setTime(double realSeconds) { now_ = realSeconds; }
    const std::vector<Event>& events() const { return events_; }
    // Plays (and one-shots) of a clip so far.
    size_t playCount(std::string_view clipPath) const;
    void clear() { events_.clear(); }

private:
    struct Voice {
        std::string name;
        bool live = false;
        bool loop = false;
        double endsAt = 0; // of the clip set by play
        double oneShotsEndAt = 0;
    };
    bool valid(int voice) const { return voice >= 0 && voice < int(voices_.size()) && voices_[voice].live; }
    std::vector<Voice> voices_;
    std::vector<Event> events_;
    double now_ = 0;
};

} // namespace platform
