/*
 * Feeds the engine documents that nest too deeply or contain themselves, and checks that the tree
 * concerned is dropped whole with an error naming the chain of documents. The helpers build the
 * JSON text, the temporary resources hold it as files, and instantiate() or a scene load reads it
 * back while a LogCapture collects the errors. The depth is counted across templates, not per
 * file.
 */
#include <string>

#include "support/EngineFixture.h"
#include "support/TempResources.h"

using namespace platform;

namespace {
// Gives a document a reference to fill in, so a test can see what becomes of an id whose object
// was dropped.
struct Pointer : Component {
    Ref<SceneObject> target;
    static void describe(ComponentDescribe<Pointer>& d) { d.field("target", &Pointer::target); }
};

// An object with `levels` objects nested inside it, one in each, the innermost as given.
std::string nested(int levels, const std::string& innermost = R"({"name": "innermost"})") {
    // The innermost object comes on top of the wrappers, so nested(63) is 64 objects deep and
    // nested(64) is 65.
    std::string text;
    for (int i = 0; i < levels; ++i) text += R"({"name": "level", "children": [)";
    text += innermost;
    for (int i = 0; i < levels; ++i) text += "]}";
    return text;
}

// Wraps one object as the single root of a document.
std::string document(const std::string& object) { return R"({"objects": [)" + object + "]}"; }
} // namespace

// A document whose objects never end (a template built inside itself, or endless nesting)
// builds nothing of the tree concerned, with one error line naming the documents.
class DocumentNestingTest : public EngineTest {
protected:
    DocumentNestingTest() { ComponentRegistry::add<Pointer>("Pointer"); }
    TempResources res;
};

TEST_F(DocumentNestingTest, ATemplateInsideItselfBuildsNothingAndNamesTheChain) {
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, const char*>> files;
        // The chain lists documents, not objects: a child between two templates does not appear in
        // it.
        const char* chain;
    };
    const Case cases[] = {
        {"a template naming itself",
         {{"Unit/PigMan.json", R"({"objects": [{"template": "Unit/PigMan", "name": "PigMan"}]})"}},
         "Unit/PigMan -> Unit/PigMan"},
        {"two templates naming each other",
         {{"Unit/PigMan.json", R"({"objects": [{"template": "Unit/Other"}]})"},
          {"Unit/Other.json", R"({"objects": [{"template": "Unit/PigMan"}]})"}},
         "Unit/PigMan -> Unit/Other -> Unit/PigMan"},
        {"a child naming the template it is in",
         {{"Unit/PigMan.json", R"({"objects": [{"name": "PigMan", "children": [{"template": "Unit/Skin"}]}]})"},
          {"Unit/Skin.json", R"({"objects": [{"name": "Skin", "children": [{"template": "Unit/PigMan"}]}]})"}},
         "Unit/PigMan -> Unit/Skin -> Unit/PigMan"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempResources files;
        for (const auto& [path, text] : c.files) files.write(path, text);
        // A new capture for each case, so that the count of one error is for this case alone.
        LogCapture log;
        EXPECT_EQ(engine->instantiate("Unit/PigMan"), nullptr);
        ASSERT_EQ(log.count(LogLevel::Error), 1u);
        EXPECT_TRUE(log.contains(LogLevel::Error, "'Unit/PigMan' is built inside itself")) << log.lines()[0].text;
        EXPECT_TRUE(log.contains(LogLevel::Error, c.chain)) << log.lines()[0].text;
        EXPECT_TRUE(engine->activeScene()->roots.empty());
    }
}

TEST_F(DocumentNestingTest, NestingIsBoundedAtSixtyFourLevels) {
    // Far beyond the bound, to show that such a depth ends in the same error as being one level
    // over it.
    res.write("Deep.json", document(nested(20000)));
    res.write("Deepest.json", document(nested(64)));
    res.write("Deep enough.json", document(nested(63)));
    LogCapture log;
    EXPECT_EQ(engine->instantiate("Deep"), nullptr);
    EXPECT_EQ(engine->instantiate("Deepest"), nullptr);
    // One error for each refused document, however many levels lie beyond the bound.
    ASSERT_EQ(log.count(LogLevel::Error), 2u);
    EXPECT_TRUE(log.contains(LogLevel::Error, "Deep: objects are nested deeper than 64 levels: Deep"));
    EXPECT_TRUE(engine->activeScene()->roots.empty());
    SceneObject* built = engine->instantiate("Deep enough");
    ASSERT_NE(built, nullptr);
    int levels = 0;
    // Counts the steps down from the root, one fewer than the objects: 64 objects give 63.
    for (SceneObject* o = built; !o->children().empty(); o = o->children().front().get()) ++levels;
    EXPECT_EQ(levels, 63);
    EXPECT_EQ(log.count(LogLevel::Error), 2u);
}

TEST_F(DocumentNestingTest, TemplatesCountTowardTheDepth) {
    // Forty levels here and forty in the template: the template's root is one level down.
    res.write("Inner.json", document(nested(40)));
    // Each file alone stays within the bound at 41 levels. Together the 40 wrappers here and the
    // 41 objects of the template make 81.
    res.write("Outer.json", document(nested(40, R"({"template": "Inner"})")));
    LogCapture log;
    EXPECT_EQ(engine->instantiate("Outer"), nullptr);
    EXPECT_TRUE(log.contains(LogLevel::Error, "nested deeper than 64 levels: Outer -> Inner"));
}

TEST_F(DocumentNestingTest, ASceneLeavesOutOnlyTheBrokenTreeAndForgetsItsIds) {
    // The template's root is the template itself, so it can never be finished.
    res.write("Loop.json", R"({"objects": [{"template": "Loop"}]})");
    // "Named" is sound, but it shares a tree with the endless template and goes with it. The
    // reference in "Kept" then points to an id that must no longer be known.
    res.write("Scenes/Battle.json", R"({"objects": [
        {"name": "Broken", "children": [{"name": "Named", "id": "named"}, {"template": "Loop"}]},
        {"name": "Kept", "components": [{"type": "Pointer", "fields": {"target": {"ref": "named"}}}]}]})");
    engine->scenes().setBuildList({"Battle"});
    LogCapture log;
    // A broken tree does not fail the load; the scene still comes up with the roots that could be
    // built.
    ASSERT_TRUE(engine->scenes().loadNow(0));
    ASSERT_EQ(engine->activeScene()->roots.size(), 1u);
    SceneObject& kept = *engine->activeScene()->roots.front();
    EXPECT_EQ(kept.name(), "Kept");
    // The reference was never filled in, which is different from one that was set and whose object
    // has since gone.
    EXPECT_FALSE(kept.getComponent<Pointer>()->target.wasSet());
    // One error for the endless tree and one for the id that went with it.
    EXPECT_EQ(log.count(LogLevel::Error), 2u);
    EXPECT_TRUE(log.contains(LogLevel::Error, "Scenes/Battle -> Loop -> Loop"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "no object with the id 'named'"));
}
