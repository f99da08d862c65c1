#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/DrawList.h"

namespace platform {

// Markup of rich text labels: <color=#RRGGBB>..</color> (or #RRGGBBAA) and <b>..</b>, nested
// freely; a tag left open runs to the end. Anything else that looks like a tag, and a closing
// tag with nothing to close, is ordinary text.
struct RichText {
    std::vector<TextRun> runs; // in order, neighbours in the same style merged
    std::string plain;
    // Whether any stretch differs from the base style.
    bool styled = false;

    static RichText parse(std::string_view text, Color base);
};

} // namespace platform
