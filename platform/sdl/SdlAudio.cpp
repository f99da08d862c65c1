/*
 * Shares the mixer's channels between voices and their one-shots. A voice number indexes voices_,
 * which names the voice's own channel, while channels_ records the owner of each channel, so the
 * two tables change together. Both createVoice and playOneShot take their channels from
 * spareChannel, which resizes channels_ to the count the mixer reports. If the mixer does not
 * open, openAudioDevice returns a silent device.
 */
#include "platform/sdl/SdlAudio.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/sdl/NullAudio.h"
#include "platform/sdl/StderrHold.h"

namespace platform {
namespace {
constexpr int kFirstChannels = 16;
constexpr int kFrequency = 44100;
constexpr int kStereo = 2;
constexpr int kChunkFrames = 1024;

// Rounds to the nearest mixer step and gives 0 for NaN: with a maximum of 128, 0.3 becomes 38.
int mixerVolume(float volume) {
    if (!(volume > 0)) return 0;
    if (volume >= 1) return MIX_MAX_VOLUME;
    return static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f);
}
} // namespace

std::unique_ptr<SdlAudio> SdlAudio::open(std::string& error) {
    std::unique_ptr<SdlAudio> audio(new SdlAudio());
    if (!audio->subsystem_.ready()) {
        error = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kStereo, kChunkFrames) != 0) {
        error = Mix_GetError();
        return nullptr;
    }
    // Set only after the mixer has opened, so that destroying a half-opened object does not close
    // it.
    audio->mixerOpen_ = true;
    audio->channels_.resize(Mix_AllocateChannels(kFirstChannels));
    return audio;
}

SdlAudio::SdlAudio() : subsystem_(SDL_INIT_AUDIO) {}

SdlAudio::~SdlAudio() {
    if (!mixerOpen_) return;
    Mix_HaltChannel(-1);
    // Chunks are freed while the mixer is still open; left to the member destructors, they would
    // go after Mix_CloseAudio.
    chunks_.clear();
    Mix_CloseAudio();
}

int SdlAudio::spareChannel() {
    for (int c = 0; c < int(channels_.size()); ++c)
        if (channels_[c].voice == kNone && !Mix_Playing(c)) return c;
    int first = int(channels_.size());
    // With all 16 channels taken this asks for 32 and returns 16, the first new one; if the mixer
    // adds none, the result is kNone.
    channels_.resize(Mix_AllocateChannels(std::max(first * 2, kFirstChannels)));
    return first < int(channels_.size()) ? first : kNone;
}

int SdlAudio::createVoice(std::string_view) {
    // A destroyed voice's place is taken again, so that the list does not grow with every scene.
    int voice = static_cast<int>(voices_.size());
    if (!freeVoices_.empty()) {
        voice = freeVoices_.back();
        freeVoices_.pop_back();
    } else {
        voices_.push_back(kNone);
    }
    int channel = spareChannel();
    // Overwriting the whole entry also drops the mark of a finished one-shot. Without a channel
    // the voice keeps its number but stays silent.
    if (channel != kNone) channels_[channel] = {voice, kNone};
    voices_[voice] = channel;
    return voice;
}

void SdlAudio::destroyVoice(int voice) {
    if (voice < 0 || voice >= int(voices_.size())) return;
    if (valid(voice)) {
        // Must come before the entries are cleared, as stop does nothing for a voice without a
        // channel.
        stop(voice);
        channels_[voices_[voice]].voice = kNone;
        voices_[voice] = kNone;
    }
    // Also a voice that never had a channel: its place is free either way, once.
    if (std::find(freeVoices_.begin(), freeVoices_.end(), voice) == freeVoices_.end()) freeVoices_.push_back(voice);
}

Mix_Chunk* SdlAudio::chunk(const AudioClip& clip) {
    auto it = chunks_.find(clip.file);
    if (it == chunks_.end()) {
        ChunkPtr loaded{Mix_LoadWAV(clip.file.c_str())};
        if (!loaded) Log::error("The sound '" + clip.path + "' could not be loaded: " + Mix_GetError());
        // A failed load is stored as a null chunk, so later calls find it and do not read the file
        // again.
        it = chunks_.emplace(clip.file, std::move(loaded)).first;
    }
    return it->second.get();
}

void SdlAudio::play(int voice, const AudioClip& clip, bool loop, float volume) {
    if (!valid(voice)) return;
    Mix_Chunk* c = chunk(clip);
    if (!c) return;
    int channel = voices_[voice];
    Mix_Volume(channel, mixerVolume(volume));
    Mix_PlayChannel(channel, c, loop ? -1 : 0); // restarts what the channel was playing
}

void SdlAudio::playOneShot(int voice, const AudioClip& clip, float volume) {
    if (!valid(voice)) return;
    Mix_Chunk* c = chunk(clip);
    int channel = c ? spareChannel() : kNone;
    if (channel == kNone) return;
    // The mark outlasts the sound, until stop clears it or the channel is taken again, which is
    // why isPlaying also asks the mixer.
    channels_[channel].oneShot = voice;
    Mix_Volume(channel, mixerVolume(volume));
    Mix_PlayChannel(channel, c, 0);
}

void SdlAudio::stop(int voice) {
    if (!valid(voice)) return;
    Mix_HaltChannel(voices_[voice]);
    for (int c = 0; c < int(channels_.size()); ++c) {
        if (channels_[c].oneShot != voice) continue;
        Mix_HaltChannel(c);
        channels_[c].oneShot = kNone;
    }
}

bool SdlAudio::isPlaying(int voice) const {
    if (!valid(voice)) return false;
    if (Mix_Playing(voices_[voice])) return true;
    for (int c = 0; c < int(channels_.size()); ++c)
        if (channels_[c].oneShot == voice && Mix_Playing(c)) return true;
    return false;
}

// The game pauses no channel of its own, so all of them go on together.
void SdlAudio::setSuspended(bool suspended) {
    if (suspended) Mix_Pause(-1);
    else Mix_Resume(-1);
}

std::unique_ptr<AudioDevice> openAudioDevice() {
    std::string error;
    {
        // Without a sound card ALSA prints eight lines of its own; the one below says it all.
        StderrHold probing;
        if (auto mixer = SdlAudio::open(error)) {
            probing.release();
            return mixer;
        }
    }
    Log::message("No sound: the audio device could not be opened (" + error + ")");
    return std::make_unique<NullAudio>();
}

} // namespace platform
