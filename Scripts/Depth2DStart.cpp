#include "Depth2DStart.h"

using namespace platform;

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
