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

void Depth2DStart::describe(ComponentDescribe<Depth2DStart>& d) {
    d.field("spriteRenderer", &Depth2DStart::spriteRenderer)
        .field("meshRenderer", &Depth2DStart::meshRenderer)
        .field("order", &Depth2DStart::order);
}

void Depth2DStart::onStart() {
    if (!spriteRenderer && !meshRenderer) {
        spriteRenderer = getComponent<SpriteRenderer>();
        meshRenderer = getComponent<MeshRenderer>();
    }
    // The sprite renderer wins; the mesh renderer only takes the order without one.
    if (auto* s = spriteRenderer.get()) s->drawOrder = order;
    else if (auto* m = meshRenderer.get()) m->drawOrder = order;
}
