#pragma once
#include <cstddef>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace platform {

// Plays nothing; keeps what would have sounded for tests and replays: the latest events, and
// how often each clip played. Both stay bounded in a run of any length.
class HeadlessAudio : public AudioDevice {
public:
    static constexpr size_t kKeptEvents = 1024;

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
    // The latest kKeptEvents events, oldest first.
    const std::deque<Event>& events() const { return events_; }
    // Plays (and one-shots) of a clip so far.
    size_t playCount(std::string_view clipPath) const;
    void clear() {
        events_.clear();
        plays_.clear();
    }

private:
    struct Voice {
        std::string name;
        bool live = false;
        bool loop = false;
        double endsAt = 0; // of the clip set by play
        double oneShotsEndAt = 0;
    };
    bool valid(int voice) const { return voice >= 0 && voice < int(voices_.size()) && voices_[voice].live; }
    void record(Event event);

    std::vector<Voice> voices_;
    std::vector<int> freeVoices_; // destroyed voices, whose places new ones take
    std::deque<Event> events_;
    std::map<std::string, size_t, std::less<>> plays_; // by clip path
    double now_ = 0;
};

} // namespace platform
