#pragma once
#include <box2d/b2_fixture.h>

namespace platform {

// Whether two fixtures may touch at all, by the rules Box2D applies to its own contacts (other
// bodies, the layer filter, one body dynamic) widened by fullKinematicContacts: a pair of
// non-dynamic bodies touches when either of them asks for it.
bool mayTouch(const b2Fixture& a, const b2Fixture& b);

// Whether two fixtures overlap where their bodies stand; for a solid pair also the first
// contact point and the normal pointing from a toward b.
bool testPair(const b2Fixture& a, const b2Fixture& b, b2Vec2& point, b2Vec2& normal);

} // namespace platform
