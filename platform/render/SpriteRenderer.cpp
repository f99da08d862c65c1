/*
 * Draws its sprite, mirrored when flipX is set, with the transform, colour and tint handling
 * shared by all drawers.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/core/Engine.h"

namespace platform {

void SpriteRenderer::describe(ComponentDescribe<SpriteRenderer>& d) {
    describeCommon(d);
    d.field("sprite", &SpriteRenderer::sprite).field("flipX", &SpriteRenderer::flipX);
}

void SpriteRenderer::collect(std::vector<WorldDraw>& out) const {
    if (sprite) out.push_back(drawOf(sprite, flipX));
}

} // namespace platform
