#pragma once
#include <array>
#include <string_view>
#include <utility>

#include "platform/core/FieldCodec.h"

namespace platform {

// Curves that map a tween's progress to how far its value has gone.
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InSine, OutSine, InOutSine };

// The curve of a tween that names none: fast at first, settling at the end.
constexpr Ease kDefaultEase = Ease::OutQuad;

// Eased progress for t in 0..1 (clamped); every curve runs from 0 to 1.
float easeValue(Ease ease, float t);

template <>
struct EnumNames<Ease> {
    static constexpr std::array<std::pair<std::string_view, Ease>, 10> names{{
        {"Linear", Ease::Linear},
        {"InQuad", Ease::InQuad},
        {"OutQuad", Ease::OutQuad},
        {"InOutQuad", Ease::InOutQuad},
        {"InCubic", Ease::InCubic},
        {"OutCubic", Ease::OutCubic},
        {"InOutCubic", Ease::InOutCubic},
        {"InSine", Ease::InSine},
        {"OutSine", Ease::OutSine},
        {"InOutSine", Ease::InOutSine},
    }};
};

} // namespace platform
