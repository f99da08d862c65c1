/*
 * Registers the outline's colour and distance under the names used to describe them.
 */
#include "platform/ui/Outline.h"

#include "platform/core/Engine.h"

namespace platform {

void Outline::describe(ComponentDescribe<Outline>& d) {
    d.field("effectColor", &Outline::effectColor).field("effectDistance", &Outline::effectDistance);
}

} // namespace platform
