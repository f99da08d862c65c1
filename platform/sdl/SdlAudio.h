#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/sdl/SdlHandles.h"

namespace platform {

// Sound through SDL_mixer. Each voice owns a mixer channel for the clip set by play; its
// one-shots take spare channels, so they sound over it and over each other. Channels are
// added as voices and one-shots need them. Clips are loaded once per file; a file that does
// not load is logged once and stays silent. One device at a time (the mixer is global).
class SdlAudio : public AudioDevice {
public:
    // The mixer on the default output device, or nothing with the reason in error.
    static std::unique_ptr<SdlAudio> open(std::string& error);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    int createVoice(std::string_view name) override;
    void destroyVoice(int voice) override;
    void play(int voice, const AudioClip& clip, bool loop, float volume) override;
    void playOneShot(int voice, const AudioClip& clip, float volume) override;
    void stop(int voice) override;
    bool isPlaying(int voice) const override;
    void setSuspended(bool suspended) override;

    int channelCount() const { return int(channels_.size()); }

private:
    static constexpr int kNone = -1;
    struct Channel {
        int voice = kNone;   // the voice whose own channel this is
        int oneShot = kNone; // the voice of the last one-shot started here
    };
    SdlAudio();
    bool valid(int voice) const { return voice >= 0 && voice < int(voices_.size()) && voices_[voice] != kNone; }
    Mix_Chunk* chunk(const AudioClip& clip);
    // A channel that is neither a voice's own nor sounding, made when there is none.
    int spareChannel();

    SdlSubsystem subsystem_;
    bool mixerOpen_ = false;
    std::vector<int> voices_; // each voice's own channel; kNone once destroyed
    std::vector<int> freeVoices_; // destroyed voices, whose places new ones take
    std::vector<Channel> channels_;
    std::unordered_map<std::string, ChunkPtr> chunks_;
};

// The SDL mixer, or a silent device (with one log line) when no audio device opens.
std::unique_ptr<AudioDevice> openAudioDevice();

} // namespace platform
