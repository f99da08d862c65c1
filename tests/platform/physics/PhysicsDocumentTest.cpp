/*
 * Builds objects from JSON documents and checks that physics components take the values written
 * there. One test sets the fields of a body, two colliders and a filter, reads them back and
 * confirms the box's place with queries; the other feeds in one bad value at a time and looks for
 * its message in the log. Both go through a loader that wraps component text in a one-object
 * document.
 */
#include "PhysicsFixture.h"
#include "platform/core/Document.h"
#include "platform/physics/ContactFilter2D.h"

using namespace platform;

namespace {
// A contact filter is a plain value, not a component, so it needs a component with a described
// field before a document can set it.
struct FilterHolder : Component {
    ContactFilter2D filter;
    static void describe(ComponentDescribe<FilterHolder>& d) { d.field("filter", &FilterHolder::filter); }
};
} // namespace

class PhysicsDocumentTest : public PhysicsTest {
protected:
    // The type name has to be registered before a document that uses it is loaded. GoogleTest
    // builds the fixture anew for each test, so this runs once per test.
    PhysicsDocumentTest() { ComponentRegistry::add<FilterHolder>("FilterHolder"); }
    // The text is pasted between the list's brackets as it is: one or more component objects,
    // separated by commas, without brackets of their own. A document that doesn't parse gives
    // null, so callers assert on the result before using it.
    SceneObject* load(const std::string& components) {
        auto doc = Document::parse("Test/Physics", R"({"objects": [{"name": "thing", "layer": 2, "position": [1, 2],
                                                  "components": [)" +
                                                       components + "]}]}");
        return doc ? engine->instantiate(*doc) : nullptr;
    }
};

TEST_F(PhysicsDocumentTest, DocumentsSetEveryPhysicsValue) {
    LogCapture log;
    SceneObject* o = load(R"(
        {"type": "Body2D", "fields": {"type": "Kinematic", "velocity": [1, 0.5], "fullKinematicContacts": true,
            "continuous": true, "mass": 3, "linearDamping": 0.5, "gravityScale": 2, "fixedRotation": true}},
        {"type": "BoxCollider2D", "fields": {"isTrigger": true, "size": [2, 1], "offset": [0, 1]}},
        {"type": "CircleCollider2D", "enabled": false, "fields": {"radius": 2}},
        {"type": "FilterHolder", "fields": {"filter": {"useTriggers": false, "useLayerMask": true, "layerMask": [2, 5]}}})");
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(log.count(LogLevel::Error), 0u);
    auto* b = o->getComponent<Body2D>();
    EXPECT_EQ(b->type(), BodyType2D::Kinematic);
    EXPECT_EQ(b->velocity(), Vec2(1, 0.5f));
    EXPECT_TRUE(b->fullKinematicContacts());
    EXPECT_TRUE(b->continuous());
    EXPECT_FLOAT_EQ(b->mass(), 3);
    EXPECT_FLOAT_EQ(b->linearDamping(), 0.5f);
    EXPECT_FLOAT_EQ(b->gravityScale(), 2);
    EXPECT_TRUE(b->fixedRotation());
    auto* boxCollider = o->getComponent<BoxCollider2D>();
    EXPECT_TRUE(boxCollider->isTrigger());
    EXPECT_EQ(boxCollider->size(), Vec2(2, 1));
    EXPECT_EQ(boxCollider->offset(), Vec2(0, 1));
    EXPECT_TRUE(boxCollider->isSimulated());
    auto* circleCollider = o->getComponent<CircleCollider2D>();
    EXPECT_FLOAT_EQ(circleCollider->radius(), 2);
    // Switched off in the document, but its radius was still read.
    EXPECT_FALSE(circleCollider->isSimulated());
    const ContactFilter2D& f = o->getComponent<FilterHolder>()->filter;
    EXPECT_FALSE(f.useTriggers);
    EXPECT_TRUE(f.useLayerMask);
    // The list [2, 5] gives 4 + 32 = 36.
    EXPECT_EQ(f.layerMask, (1u << 2) | (1u << 5));
    EXPECT_FALSE(f.accepts(*boxCollider));   // a trigger
    // Being switched off doesn't matter to the filter, which accepts this collider although it
    // isn't simulated.
    EXPECT_TRUE(f.accepts(*circleCollider)); // layer 2
    // The box sits one unit above the object.
    std::vector<Collider2D*> found;
    // With the object at (1, 2), the box centre is (1, 3) and it spans y 2.5 to 3.5. The first
    // circle lies inside; the second ends at 2.45, just below. The switched-off circle of radius 2
    // would cover both points, so the counts also show that it is left out.
    EXPECT_EQ(Physics2D::overlapCircle({1, 3.4f}, 0.05f, {}, found), 1);
    EXPECT_EQ(Physics2D::overlapCircle({1, 2.4f}, 0.05f, {}, found), 0);
}

// A bad value is logged without costing the object: load still has to return one in each case.
TEST_F(PhysicsDocumentTest, BadValuesInDocumentsAreLogged) {
    struct Case {
        const char* components;
        const char* logged;
    };
    const Case cases[] = {
        {R"({"type": "Body2D", "fields": {"type": "Floating"}})", "'Floating' names no member"},
        {R"({"type": "Body2D", "fields": {"mass": -2}})", "Body2D on 'thing': mass must be a finite number above 0"},
        {R"({"type": "Body2D", "fields": {"linearDamping": -1}})",
         "linearDamping must be a finite number of at least 0"},
        {R"({"type": "CircleCollider2D", "fields": {"radius": "big"}})", "expected a number"},
        {R"({"type": "FilterHolder", "fields": {"filter": {"layerMask": ["Nowhere"]}}})", "names no layer"},
        {R"({"type": "FilterHolder", "fields": {"filter": {"layerMask": [16]}}})", "names no layer"},
        {R"({"type": "FilterHolder", "fields": {"filter": {"mask": 3}}})", "unknown contact filter key \"mask\""},
        {R"({"type": "FilterHolder", "fields": {"filter": 3}})", "expected {\"useTriggers\""},
        {R"({"type": "FilterHolder", "fields": {"filter": {"layerMask": "all"}}})", "expected a layer mask number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.components);
        LogCapture log;
        SceneObject* o = load(c.components);
        ASSERT_NE(o, nullptr);
        EXPECT_TRUE(log.contains(LogLevel::Error, c.logged));
        // Objects of earlier cases stay in the scene, so each is switched off before the next is
        // loaded.
        o->setActive(false);
    }
}
