/*
 * Binds the field names of a described text label to its members; a member left out of this chain
 * is not described.
 */
#include "platform/ui/TextLabel.h"

#include "platform/core/Engine.h"

namespace platform {

void TextLabel::describe(ComponentDescribe<TextLabel>& d) {
    d.field("text", &TextLabel::text)
        .field("fontSize", &TextLabel::fontSize)
        .field("color", &TextLabel::color)
        .field("align", &TextLabel::align)
        .field("richText", &TextLabel::richText)
        .field("raycastTarget", &TextLabel::raycastTarget);
}

} // namespace platform
