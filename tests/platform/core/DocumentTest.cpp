/*
 * Checks how JSON documents become objects and scenes: fields and references filled in, bad input
 * logged without stopping the rest, and scene switches in their proper order. Tests write files
 * into temporary resources, build from them with instantiate() or the scene calls, and read the
 * outcome from a probe component whose fields cover the supported kinds of value. Scene changes
 * asked for through Scenes take effect as frames run, while loadNow() switches at once, so the
 * tests use it to set up the first scene.
 */
#include <stdexcept>
#include <vector>

#include "platform/core/Log.h"
#include "support/EngineFixture.h"
#include "support/TempResources.h"

using namespace platform;

namespace {
enum class Mood { Calm, Angry };
constexpr EnumName<Mood> kMoodNames[] = {{Mood::Calm, "Calm"}, {Mood::Angry, "Angry"}};
// The parameter's value is unused; its type picks this overload. Keep the function in the same
// namespace as Mood, so that argument-dependent lookup can find it.
constexpr std::span<const EnumName<Mood>> EnumNamesOf(Mood) { return kMoodNames; }
} // namespace

namespace {
// The defaults matter: tests tell a rejected value from an accepted one by whether the field still
// has its default.
struct DocProbe : Component {
    float speed = 1;
    int count = 0;
    std::string label;
    Vec3 offset;
    Mood mood = Mood::Calm;
    std::vector<std::string> names;
    Ref<SceneObject> friendObject;
    Ref<DocProbe> friendProbe;
    bool createdWithFields = false;
    // Records whether the document's speed was already in place when onCreate ran. It can tell
    // only if the document gives a speed other than the default 1.
    void onCreate() override { createdWithFields = speed != 1; }
    // The strings are the keys used in a document's "fields"; a key that is not listed here is
    // logged as an error and skipped.
    static void describe(ComponentDescribe<DocProbe>& d) {
        d.field("speed", &DocProbe::speed)
            .field("count", &DocProbe::count)
            .field("label", &DocProbe::label)
            .field("offset", &DocProbe::offset)
            .field("mood", &DocProbe::mood)
            .field("names", &DocProbe::names)
            .field("friendObject", &DocProbe::friendObject)
            .field("friendProbe", &DocProbe::friendProbe);
    }
};
} // namespace

class DocumentTest : public EngineTest {
protected:
    DocumentTest() { ComponentRegistry::add<DocProbe>("DocProbe"); }
    TempResources res;
};

TEST_F(DocumentTest, TemplateFieldsAndReferencesAreReadBeforeCreation) {
    // Both references name "kid", which comes later in the text, so they can be resolved only once
    // the whole tree has been read.
    res.write("Probe.json", R"({"objects": [{"name": "Root", "id": "root", "tag": "Enemy", "position": [1, 2, 3],
        "components": [{"type": "DocProbe", "fields": {"speed": 2.5, "count": 3, "label": "hi", "offset": [1, 2],
            "mood": "Angry", "names": ["a", "b"], "friendObject": {"ref": "kid"}, "friendProbe": {"ref": "kid"}}}],
        "children": [{"name": "Kid", "id": "kid", "components": [{"type": "DocProbe"}]}]}]})");
    SceneObject* root = engine->instantiate("Probe");
    ASSERT_NE(root, nullptr);
    auto* p = root->getComponent<DocProbe>();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->createdWithFields);
    EXPECT_EQ(p->count, 3);
    EXPECT_EQ(p->label, "hi");
    // Two numbers are enough for a Vec3; z stays 0.
    EXPECT_EQ(p->offset, Vec3(1, 2, 0));
    EXPECT_EQ(p->mood, Mood::Angry);
    EXPECT_EQ(p->names, (std::vector<std::string>{"a", "b"}));
    ASSERT_TRUE(p->friendObject);
    EXPECT_EQ(p->friendObject->name(), "Kid");
    // The id belongs to an object, and a reference to a component type finds that component on it.
    EXPECT_EQ(p->friendProbe.get(), p->friendObject->getComponent<DocProbe>());
    EXPECT_EQ(root->tag(), "Enemy");
    EXPECT_EQ(root->position(), Vec3(1, 2, 3));
    // Each instantiation is a new tree.
    SceneObject* second = engine->instantiate("Probe");
    EXPECT_NE(second, root);
}

// Each bad entry is skipped on its own: the unknown type does not keep the DocProbe after it from
// being built, and one bad field does not stop the next from being read.
TEST_F(DocumentTest, BadValuesAreLoggedAndKeepDefaults) {
    LogCapture log;
    res.write("Bad.json", R"({"objects": [{"name": "Root", "components": [
        {"type": "NoSuchType"},
        {"type": "DocProbe", "fields": {"speed": "fast", "mood": "Sleepy", "unknownField": 1, "friendObject": {"ref": "ghost"}}}]}]})");
    SceneObject* root = engine->instantiate("Bad");
    ASSERT_NE(root, nullptr);
    auto* p = root->getComponent<DocProbe>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->speed, 1);
    EXPECT_EQ(p->mood, Mood::Calm);
    EXPECT_FALSE(p->friendObject);
    EXPECT_TRUE(log.contains(LogLevel::Error, "NoSuchType"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "speed"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "Sleepy"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "unknownField"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "ghost"));
}

TEST_F(DocumentTest, MissingOrMalformedTemplatesYieldNothing) {
    LogCapture log;
    res.write("Broken.json", "{ not json");
    EXPECT_EQ(engine->instantiate("Broken"), nullptr);
    EXPECT_EQ(engine->instantiate("Absent"), nullptr);
    EXPECT_TRUE(log.contains(LogLevel::Error, "Broken"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "Absent"));
}

TEST_F(DocumentTest, PathsCannotLeaveTheResourceRoot) {
    res.write("Inside.json", R"({"objects": []})");
    EXPECT_TRUE(Resources::text("Inside"));
    EXPECT_FALSE(Resources::text("../Inside"));
    // The absolute path names the very file that was just read by its relative name, and is still
    // refused.
    EXPECT_FALSE(Resources::text((res.dir() / "Inside").string()));
}

TEST_F(DocumentTest, ScenesLoadAtTheEndOfTheFrameAndKeptObjectsSurvive) {
    res.write("Scenes/0 Menu.json", R"({"objects": [{"name": "MenuThing", "components": [{"type": "DocProbe"}]}]})");
    res.write("Scenes/2 Demo.json",
              R"({"objects": [{"name": "BattleThing"}, {"template": "Probe", "name": "Spawned"}]})");
    res.write(
        "Probe.json",
        R"({"objects": [{"name": "FromTemplate", "components": [{"type": "DocProbe", "fields": {"count": 7}}]}]})");
    // A scene's index is its position in this list. "1 Loading" has no file, which does no harm
    // here as it is not loaded.
    engine->scenes().setBuildList({"0 Menu", "1 Loading", "2 Demo"});
    ASSERT_TRUE(engine->scenes().loadNow(0));
    EXPECT_EQ(Scenes::activeName(), "0 Menu");
    // Held as a Ref, not a pointer, so that it can be asked later whether the object has gone.
    Ref<SceneObject> menuThing(engine->activeScene()->roots.front().get());
    auto& kept = make("Kept");
    // Must come before the switch, which destroys the objects of the scene being left.
    engine->keepAcrossLoads(kept);
    Scenes::load("2 Demo");
    EXPECT_EQ(Scenes::activeIndex(), 0); // not before the frame ends
    frames(1);
    EXPECT_EQ(Scenes::activeIndex(), 2);
    EXPECT_EQ(Scenes::activeName(), "2 Demo");
    EXPECT_FALSE(menuThing);
    EXPECT_NE(kept.scene(), nullptr);
    // The two roots are those of the document; the kept object survives but is not among them.
    ASSERT_EQ(engine->activeScene()->roots.size(), 2u);
    auto& spawned = *engine->activeScene()->roots.back();
    // A name beside "template" replaces the name of the template's root, while the template's
    // components and their fields stay: count is 7.
    EXPECT_EQ(spawned.name(), "Spawned");
    EXPECT_EQ(spawned.getComponent<DocProbe>()->count, 7);
}

TEST_F(DocumentTest, UnloadListenersHearEachSwitchOnceTheScenesLeftAreGone) {
    res.write("Scenes/0 Menu.json", R"({"objects": [{"name": "MenuThing"}]})");
    res.write("Scenes/1 Next.json", R"({"objects": [{"name": "NextThing"}]})");
    engine->scenes().setBuildList({"0 Menu", "1 Next"});
    ASSERT_TRUE(engine->scenes().loadNow(0));
    Ref<SceneObject> menuThing(engine->activeScene()->roots.front().get());
    auto& keeper = *make("Keeper").addComponent<DocProbe>();
    engine->keepAcrossLoads(keeper.object());
    auto& goner = *make("Goner").addComponent<DocProbe>();
    engine->keepAcrossLoads(goner.object());
    std::vector<bool> heard; // whether the old scene's object was gone at each call
    int gonerCalls = 0;
    // Added first on purpose: a listener that throws must not keep the later ones from being
    // called.
    engine->scenes().addUnloadListener({keeper, [] { throw std::runtime_error("broken"); }});
    engine->scenes().addUnloadListener({keeper, [&] { heard.push_back(!menuThing); }});
    engine->scenes().addUnloadListener({goner, [&] { ++gonerCalls; }});
    // Destroys the component, not its object. The frame that follows completes this before the
    // first switch, so the listener tied to it has no owner left.
    engine->destroy(goner);
    frames(1);

    LogCapture log;
    Scenes::load(1);
    frames(1);
    Scenes::load(0);
    frames(1);
    EXPECT_EQ(heard, (std::vector<bool>{true, true}));
    EXPECT_EQ(gonerCalls, 0); // its component went before the first switch
    // The throwing listener stays registered after a failure, so two switches give two errors.
    EXPECT_EQ(log.count(LogLevel::Error), 2u);
    EXPECT_TRUE(log.contains(LogLevel::Error, "A scene unload listener failed: broken"));
}

TEST_F(DocumentTest, BackgroundLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    res.write("Scenes/0 Menu.json", R"({"objects": []})");
    res.write("Scenes/1 Next.json", R"({"objects": [{"name": "Arrived"}]})");
    engine->scenes().setBuildList({"0 Menu", "1 Next"});
    engine->scenes().loadNow(0);
    auto op = Scenes::loadAsync(1);
    // Ten frames are ample for an empty scene, yet the load stops at 0.9 and the old scene stays
    // active, because activation waits for allowActivation.
    frames(10);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(Scenes::activeIndex(), 0);
    op->allowActivation = true;
    frames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(Scenes::activeName(), "1 Next");
}

// Nothing is coming: whoever waits for the load is told at once instead of waiting for ever.
TEST_F(DocumentTest, ABackgroundLoadOfAnIndexOutsideTheBuildListIsDoneAtOnceWithoutASwitch) {
    res.write("Scenes/0 Menu.json", R"({"objects": []})");
    engine->scenes().setBuildList({"0 Menu"});
    engine->scenes().loadNow(0);
    LogCapture log;
    auto op = Scenes::loadAsync(3);
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(log.contains(LogLevel::Error, "No scene with build index 3"));
    // Allowing activation afterwards must not bring about a switch, as there is no scene to switch
    // to.
    op->allowActivation = true;
    frames(2);
    EXPECT_EQ(Scenes::activeName(), "0 Menu");
}

TEST_F(DocumentTest, AWholeNumberFieldOutOfItsRangeIsLoggedAndKeepsItsDefault) {
    struct Case {
        // Kept as text because it is pasted into the JSON as it stands, which allows numbers that
        // no int can hold.
        const char* count;
        int expected;
        bool logged;
    };
    // The range is that of a 32-bit int: -2147483649 is one below the lowest value and is refused,
    // 2147483647 is the highest and is taken. A fraction is not an error but is cut off, so 2.9
    // gives 2.
    const Case cases[] = {
        {"1e30", 0, true},
        {"-1e30", 0, true},
        {"3000000000", 0, true},
        {"-2147483649", 0, true},
        {"2147483647", 2147483647, false},
        {"2.9", 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        LogCapture log;
        res.write(
            "Counted.json",
            std::string(R"({"objects": [{"name": "Root", "components": [{"type": "DocProbe", "fields": {"count": )") +
                c.count + "}}]}]}");
        engine->assets().clear(); // the file changed
        SceneObject* root = engine->instantiate("Counted");
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->getComponent<DocProbe>()->count, c.expected);
        // Compared with the flag in both directions, so an accepted value must also leave no range
        // error.
        EXPECT_EQ(log.contains(LogLevel::Error, "count': expected a whole number from -2147483648 to 2147483647"),
                  c.logged);
        engine->destroy(*root);
    }
}
