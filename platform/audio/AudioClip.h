#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Assets.h"

namespace platform {

// A sound resource (16-bit PCM WAV under Resources/). Its length comes from the header;
// backends that make sound load the samples themselves.
struct AudioClip {
    std::string path;
    std::string file;
    float length = 0; // seconds
    int sampleRate = 0;
    int channels = 0;
};
using AudioClipRef = std::shared_ptr<const AudioClip>;

template <>
struct AssetLoader<AudioClip> {
    static std::shared_ptr<const AudioClip> load(std::string_view path);
};

// What makes the sound: one voice per audio source; a voice plays one clip at a time,
// plus one-shots mixed over it.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual int createVoice(std::string_view name) = 0;
    virtual void destroyVoice(int voice) = 0;
    virtual void play(int voice, const AudioClip& clip, bool loop, float volume) = 0;
    virtual void playOneShot(int voice, const AudioClip& clip, float volume) = 0;
    virtual void stop(int voice) = 0;
    virtual bool isPlaying(int voice) const = 0;
    // Holds every sound where it is while the app is in the background (true), and lets it go
    // on when the app comes back.
    virtual void setSuspended(bool suspended) { (void)suspended; }
};

} // namespace platform
