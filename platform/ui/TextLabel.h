#pragma once
#include <span>

#include "platform/core/EnumNames.h"
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/render/DrawList.h"

namespace platform {

// A line of text in its object's layout box. A rich text label honours the markup of
// RichText; a plain one shows it as written.
class TextLabel : public Component {
public:
    std::string text;
    float fontSize = 48; // canvas units
    Color color{1, 1, 1, 1};
    TextAlign align = TextAlign::Center;
    bool richText = true;
    // Whether the pointer can hit it.
    bool raycastTarget = true;

    const std::string& getText() const { return text; }
    void setText(std::string t) { text = std::move(t); }

    static void describe(ComponentDescribe<TextLabel>& d);
};

inline constexpr EnumName<TextAlign> kTextAlignNames[] = {
    {TextAlign::Left, "Left"},
    {TextAlign::Center, "Center"},
    {TextAlign::Right, "Right"},
};
constexpr std::span<const EnumName<TextAlign>> EnumNamesOf(TextAlign) { return kTextAlignNames; }

} // namespace platform
