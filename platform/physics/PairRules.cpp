/*
 * Decides in two stages whether two fixtures make a pair: mayTouch is the cheap test of bodies,
 * layers and body types, testPair the geometric one at the bodies' current transforms. testPair
 * does not look at the filters, so PhysicsWorld::findContacts asks mayTouch first. Contact data
 * comes back only for solid pairs.
 */
#include "platform/physics/PairRules.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_polygon_shape.h>

#include "platform/physics/SimulatedBody.h"

namespace platform {

bool mayTouch(const b2Fixture& a, const b2Fixture& b) {
    const b2Body* bodyA = a.GetBody();
    const b2Body* bodyB = b.GetBody();
    if (bodyA == bodyB) return false;
    const b2Filter& fa = a.GetFilterData();
    const b2Filter& fb = b.GetFilterData();
    // Both sides must agree: with categories 0x0002 and 0x0004 and masks 0xFFFF and 0xFFFD, the
    // first test gives 0x0004 but the second 0, so the pair is refused.
    if ((fa.maskBits & fb.categoryBits) == 0 || (fa.categoryBits & fb.maskBits) == 0) return false;
    if (bodyA->GetType() == b2_dynamicBody || bodyB->GetType() == b2_dynamicBody) return true;
    return SimulatedBody::of(*bodyA).wantsNonDynamicContacts() || SimulatedBody::of(*bodyB).wantsNonDynamicContacts();
}

namespace {
// Box2D's manifold for a solid pair, with the first shape as the reference.
void collide(b2Manifold& m, const b2Shape& a, const b2Transform& xa, const b2Shape& b, const b2Transform& xb) {
    // A shape that is not a circle is cast to a polygon unchecked, so no other shape type may get
    // here. A circle followed by a polygon must be swapped by the caller.
    const bool circleA = a.GetType() == b2Shape::e_circle, circleB = b.GetType() == b2Shape::e_circle;
    if (circleA && circleB)
        b2CollideCircles(&m, static_cast<const b2CircleShape*>(&a), xa, static_cast<const b2CircleShape*>(&b), xb);
    else if (!circleA && circleB)
        b2CollidePolygonAndCircle(&m, static_cast<const b2PolygonShape*>(&a), xa, static_cast<const b2CircleShape*>(&b),
                                  xb);
    else b2CollidePolygons(&m, static_cast<const b2PolygonShape*>(&a), xa, static_cast<const b2PolygonShape*>(&b), xb);
}
} // namespace

bool testPair(const b2Fixture& a, const b2Fixture& b, b2Vec2& point, b2Vec2& normal) {
    const b2Shape& sa = *a.GetShape();
    const b2Shape& sb = *b.GetShape();
    const b2Transform& xa = a.GetBody()->GetTransform();
    const b2Transform& xb = b.GetBody()->GetTransform();
    // A sensor pair yields only yes or no; point and normal keep the caller's values, which
    // findContacts sets to zero beforehand.
    if (a.IsSensor() || b.IsSensor()) return b2TestOverlap(&sa, 0, &sb, 0, xa, xb);
    // Box2D collides a circle against a polygon only with the polygon first.
    const bool swap = sa.GetType() == b2Shape::e_circle && sb.GetType() != b2Shape::e_circle;
    // Shapes and transforms change places together, or each outline would be tested at the other
    // body's pose.
    const b2Shape& first = swap ? sb : sa;
    const b2Shape& second = swap ? sa : sb;
    const b2Transform& xf = swap ? xb : xa;
    const b2Transform& xs = swap ? xa : xb;
    b2Manifold m;
    collide(m, first, xf, second, xs);
    if (m.pointCount == 0) return false;
    b2WorldManifold wm;
    wm.Initialize(&m, xf, first.m_radius, xs, second.m_radius);
    point = wm.points[0];
    // The manifold's normal points from first to second. After a swap that is from b to a, so (0,
    // 1) has to be returned as (0, -1).
    normal = swap ? -wm.normal : wm.normal;
    return true;
}

} // namespace platform
