#pragma once
#include <string>

#include "support/TempResources.h"
#include "support/WavFile.h"

// The resource path of silent effect clip i, as writeEffectClips writes it.
inline std::string effectClip(int i) { return "Audio/fx" + std::to_string(i); }

// Silent effect clips 0 to 11 under a test's resource root, each of the given length. Returns
// them as the JSON list a SoundManager's audioClips field takes.
inline std::string writeEffectClips(const TempResources& res, double seconds) {
    std::string clips;
    for (int i = 0; i < 12; ++i) {
        res.write(effectClip(i) + ".wav", silentWav(seconds));
        clips += (i ? ", \"" : "\"") + effectClip(i) + "\"";
    }
    return "[" + clips + "]";
}
