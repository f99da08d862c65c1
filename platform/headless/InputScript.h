#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Backend.h"

namespace platform {

struct TimedInput {
    double time; // seconds of run time (frame times summed, pauses included)
    InputEvent event;
};

// A timeline of input read from text, one command per line ('#' starts a comment):
//   <t> key down <Key> | <t> key up <Key> | <t> tap <Key>
//   <t> pointer down <id> <x> <y> | <t> pointer move <id> <x> <y> | <t> pointer up <id> [<x> <y>]
//                                 (an up without a position lifts where the pointer last was)
//   stickpoint <x> <y>            where the virtual thumb of 'stick' touches (default 280 380)
//   <t> stick <dx> <dy>           thumb down at the stick point and dragged toward (dx, dy);
//                                 'stick 0 0' lifts it
// Screen positions are pixels from the bottom left of a 1080 x 1920 screen. The timed lines
// are in time order (equal times keep their order); a UTF-8 byte-order mark at the start is
// skipped. An error message shows the script's bytes that are not printable as \xNN.
struct InputScript {
    std::vector<TimedInput> events; // in time order
    // Parses a script; on failure error holds "line N: what".
    static std::optional<InputScript> parse(std::string_view text, std::string& error);
};

} // namespace platform
