#include "Depth2D.h"

#include <cmath>

#include "platform/core/WholeNumber.h"

using namespace platform;

void Depth2D::describe(ComponentDescribe<Depth2D>& d) {
    d.field("spriteRenderer", &Depth2D::spriteRenderer)
        .field("meshRenderer", &Depth2D::meshRenderer)
        .field("offset", &Depth2D::offset);
}

void Depth2D::onFrame() {
    if (++counter % 3 != 0) return;
    // Worked out in double: neither a far-off height nor the offset can overflow the order.
    int order = wholeNumber(offset - std::floor(static_cast<double>(object().position().y)));
    if (auto* s = spriteRenderer.get()) s->drawOrder = order;
    if (auto* m = meshRenderer.get()) m->drawOrder = order;
}
