/*
 * Checks that a component with an unset required field is reported once and never runs, while the
 * rest of its object works on. Each test writes JSON documents into a temporary resource root,
 * loads them as an instance or as a scene, and compares the logged errors word for word. Needy
 * declares the two required fields; Bystander sits on the same object to show that only Needy is
 * switched off.
 */
#include <memory>
#include <string>

#include "platform/render/Sprite.h"
#include "support/EngineFixture.h"
#include "support/TempResources.h"

using namespace platform;

namespace {
// Cannot work without its target and its sprite, and counts the frames it ran.
struct Needy : Component {
    Ref<SceneObject> target;
    SpriteRef sprite;
    int frames = 0;
    // A frame run without a target adds 100, so it cannot be mistaken for one of the few proper
    // frames.
    void onFrame() override { frames += target ? 1 : 100; }
    static void describe(ComponentDescribe<Needy>& d) {
        // The order of these calls is also the order in which the missing fields are reported.
        d.required("target", &Needy::target).required("sprite", &Needy::sprite);
    }
};

struct Bystander : Component {
    int frames = 0;
    void onFrame() override { ++frames; }
};
} // namespace

class RequiredFieldsTest : public EngineTest {
protected:
    // The documents refer to the components by these names.
    RequiredFieldsTest() {
        ComponentRegistry::add<Needy>("Needy");
        ComponentRegistry::add<Bystander>("Bystander");
    }
    TempResources res;
};

TEST_F(RequiredFieldsTest, AnUnsetRequiredFieldIsToldOnceAndKeepsItsComponentOff) {
    struct Case {
        const char* what;
        const char* fields;
        std::vector<std::string> errors;
    };
    // A field that is left out gives one line. A value that leads nowhere gives two: first why it
    // could not be filled, then that the field is not set.
    const Case cases[] = {
        {"both set", R"({"target": {"ref": "other"}, "sprite": "Img/Dot"})", {}},
        {"the reference left out",
         R"({"sprite": "Img/Dot"})",
         {"Needy: object 'Root': field 'Needy.target' is required and not set; the component stays off"}},
        {"the reference to an id the document lacks",
         R"({"target": {"ref": "nobody"}, "sprite": "Img/Dot"})",
         {"Needy: field 'Needy.target': no object with the id 'nobody'",
          "Needy: object 'Root': field 'Needy.target' is required and not set; the component stays off"}},
        {"the asset missing",
         R"({"target": {"ref": "other"}, "sprite": "Img/Nothing"})",
         {"Needy: field 'Needy.sprite': no resource 'Img/Nothing'",
          "Needy: object 'Root': field 'Needy.sprite' is required and not set; the component stays off"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case has its own root, so the Needy document of the case before, which has the same
        // name, is not used again.
        TempResources files;
        files.sprite("Img/Dot");
        files.write("Needy.json", std::string(R"({"objects": [{"name": "Root", "components": [
            {"type": "Needy", "fields": )") +
                                      c.fields + R"(}, {"type": "Bystander"}],
            "children": [{"name": "Other", "id": "other"}]}]})");
        // Has to be listening before the document is instantiated, or lines logged while its
        // fields are filled would be missed.
        LogCapture log;
        SceneObject* root = engine->instantiate("Needy");
        ASSERT_NE(root, nullptr);
        frames(3);
        // Read after three frames, so a line repeated in each frame would show up here.
        EXPECT_EQ(log.texts(LogLevel::Error), c.errors);
        bool set = c.errors.empty();
        EXPECT_EQ(root->getComponent<Needy>()->enabled(), set);
        EXPECT_EQ(root->getComponent<Needy>()->frames, set ? 3 : 0);
        EXPECT_EQ(root->getComponent<Bystander>()->frames, 3);
        EXPECT_EQ(log.count(LogLevel::Exception), 0u);
        // Takes effect only when a frame ends, so this object is still there in the next case's
        // first frame. The checks therefore look only at the root that instantiate returned.
        engine->destroy(*root);
    }
}

TEST_F(RequiredFieldsTest, TheLineNamesTheDocumentOfTheComponentAndTheObjectAsPlaced) {
    // The template gives Needy no fields at all, so both required ones are missing. The expected
    // lines name this document, where the component is written, but the object as "Boss", the name
    // given in the scene.
    res.write("Unit/Needy.json", R"({"objects": [{"name": "FromTemplate", "components": [{"type": "Needy"}]}]})");
    res.write("Scenes/Battle.json", R"({"objects": [{"template": "Unit/Needy", "name": "Boss"}]})");
    // Scenes are listed by name without their folder; the 0 below picks the first entry.
    engine->scenes().setBuildList({"Battle"});
    LogCapture log;
    ASSERT_TRUE(engine->scenes().loadNow(0));
    EXPECT_EQ(log.texts(LogLevel::Error),
              (std::vector<std::string>{
                  "Unit/Needy: object 'Boss': field 'Needy.target' is required and not set; the component stays off",
                  "Unit/Needy: object 'Boss': field 'Needy.sprite' is required and not set; the component stays off"}));
    EXPECT_FALSE(engine->activeScene()->roots.front()->getComponent<Needy>()->enabled());
}
