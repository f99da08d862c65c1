#pragma once
#include <span>

#include "platform/core/EnumNames.h"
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

inline constexpr EnumName<Ease> kEaseNames[] = {
    {Ease::Linear, "Linear"},         {Ease::InQuad, "InQuad"},   {Ease::OutQuad, "OutQuad"},
    {Ease::InOutQuad, "InOutQuad"},   {Ease::InCubic, "InCubic"}, {Ease::OutCubic, "OutCubic"},
    {Ease::InOutCubic, "InOutCubic"}, {Ease::InSine, "InSine"},   {Ease::OutSine, "OutSine"},
    {Ease::InOutSine, "InOutSine"},
};
constexpr std::span<const EnumName<Ease>> EnumNamesOf(Ease) { return kEaseNames; }

} // namespace platform
