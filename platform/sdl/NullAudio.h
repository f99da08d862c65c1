#pragma once
#include "platform/audio/AudioClip.h"

namespace platform {

// The device of a machine without sound: takes every call, plays nothing.
class NullAudio : public AudioDevice {
public:
    int createVoice(std::string_view) override { return next_++; }
    void destroyVoice(int) override {}
    void play(int, const AudioClip&, bool, float) override {}
    void playOneShot(int, const AudioClip&, float) override {}
    void stop(int) override {}
    bool isPlaying(int) const override { return false; }

private:
    int next_ = 0;
};

} // namespace platform
