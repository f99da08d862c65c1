#pragma once
#include <string>

#include "support/TempResources.h"
#include "support/WavFile.h"

// Silent effect clips "Audio/fx0" to "Audio/fx11" under a test's resource root, each of the
// given length. Returns them as the JSON list a SoundManager's audioClips field takes.
inline std::string writeEffectClips(const TempResources& res, double seconds) {
    std::string clips;
    for (int i = 0; i < 12; ++i) {
        res.write("Audio/fx" + std::to_string(i) + ".wav", silentWav(seconds));
        clips += (i ? ", " : "") + std::string("\"Audio/fx") + std::to_string(i) + "\"";
    }
    return "[" + clips + "]";
}

// The resource path of effect clip i as written above.
inline std::string effectClip(int i) { return "Audio/fx" + std::to_string(i); }
