/*
 * Finds a sound resource and fills in its channels, sample rate and length by walking the chunks
 * of its WAV header, without reading the samples. A missing file gives null quietly, while an
 * unreadable header is logged and gives null too.
 */
#include "platform/audio/AudioClip.h"

#include <array>
#include <cstring>
#include <fstream>

#include "platform/core/Log.h"
#include "platform/core/Resources.h"

namespace platform {
namespace {
// Assembles the bytes by hand, so the result does not depend on the machine's byte order.
uint32_t le32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
uint16_t le16(const unsigned char* p) { return uint16_t(p[0] | (p[1] << 8)); }

// Reads the format and data chunk sizes of a RIFF/WAVE file.
bool readWavHeader(const std::string& file, AudioClip& clip) {
    std::ifstream in(file, std::ios::binary);
    unsigned char riff[12];
    if (!in.read(reinterpret_cast<char*>(riff), 12) || std::memcmp(riff, "RIFF", 4) || std::memcmp(riff + 8, "WAVE", 4))
        return false;
    int bitsPerSample = 0;
    unsigned char chunk[8];
    while (in.read(reinterpret_cast<char*>(chunk), 8)) {
        uint32_t size = le32(chunk + 4);
        if (!std::memcmp(chunk, "fmt ", 4)) {
            std::array<unsigned char, 16> fmt{};
            if (size < 16 || !in.read(reinterpret_cast<char*>(fmt.data()), 16)) return false;
            clip.channels = le16(fmt.data() + 2);
            clip.sampleRate = static_cast<int>(le32(fmt.data() + 4));
            bitsPerSample = le16(fmt.data() + 14);
            // Skips what remains of a longer format chunk. Chunks are padded to an even size, so
            // an odd size moves one byte further.
            in.seekg(size - 16 + (size & 1), std::ios::cur);
        } else if (!std::memcmp(chunk, "data", 4)) {
            // Also fails when the data chunk comes before any format chunk, as the values are
            // still zero.
            if (clip.channels <= 0 || clip.sampleRate <= 0 || bitsPerSample <= 0) return false;
            // For 176400 bytes of 16-bit stereo, a frame takes 4 bytes, giving 44100 frames, or
            // one second at 44100 Hz.
            double frames = double(size) / (clip.channels * (bitsPerSample / 8));
            clip.length = static_cast<float>(frames / clip.sampleRate);
            return true;
        } else {
            in.seekg(size + (size & 1), std::ios::cur);
        }
    }
    return false;
}
} // namespace

std::shared_ptr<const AudioClip> AssetLoader<AudioClip>::load(std::string_view path) {
    auto file = Resources::find(path, {".wav"});
    if (!file) return nullptr;
    auto clip = std::make_shared<AudioClip>();
    clip->path = std::string(path);
    clip->file = file->string();
    if (!readWavHeader(clip->file, *clip)) {
        Log::error("The sound '" + clip->path + "' is not a PCM WAV file");
        return nullptr;
    }
    return clip;
}

} // namespace platform
