/*
 * Checks how a page enters and leaves: where its box, scale and opacity start and end, how long
 * that takes, which hooks run and when its audio source is on. Pages are made from text with the
 * editor fields a test needs, then driven through Enter, whose flags ask for sound and for a
 * transition, and Exit, whose flag asks for sound. Many checks look shortly before and shortly
 * after the expected end, so that a transition that ends too early or too late fails.
 */
#include "GameManager.h"
#include "UI/UIAnimationHelper.h"
#include "game/ui/WitnessPage.h"
#include "platform/core/Document.h"
#include "platform/core/Log.h"
#include "platform/ui/Canvas.h"
#include "support/EffectClips.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {
constexpr float kNear = 1e-3f;
// What a page at rest has: no offset from its anchors and its full size.
const Vec2 kRest{0, 0};
const Vec3 kFullSize{1, 1, 1};
} // namespace

// Pages entering and leaving a 1080 x 1920 screen while the game is paused: every transition
// runs on real time.
class PageTransitionTest : public EngineTest {
protected:
    TempResources res;
    GameManager* game = nullptr;
    SceneObject* canvas = nullptr;

    void SetUp() override {
        ComponentRegistry::add<WitnessPage>("WitnessPage");
        res.write("Audio/ding.wav", silentWav(0.5));
        game = make("game").addComponent<GameManager>();
        canvas = &make("canvas");
        canvas->addComponent<Canvas>();
        frames(1);
        // Paused only after the first frame has started the manager. From here on a transition
        // that counted game time would not move.
        game->PauseGame();
    }

    // A full-screen page with these editor fields (JSON members, without the braces).
    WitnessPage& page(const std::string& fields = "") {
        // The anchors span the canvas and sizeDelta is zero, so the box covers the screen when its
        // anchored position is 0, 0. Without extra fields the page keeps its defaults, which slide
        // it in and out.
        auto doc = Document::parse("page", R"({"objects": [{"name": "Page", "components": [
            {"type": "RectBox", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
            {"type": "PanelGroup"}, {"type": "WitnessPage", "fields": {)" +
                                               fields + "}}]}]}");
        return *engine->instantiate(*doc, canvas)->getComponent<WitnessPage>();
    }
    static RectBox& box(WitnessPage& p) { return *p.getComponent<RectBox>(); }
    static PanelGroup& group(WitnessPage& p) { return *p.getComponent<PanelGroup>(); }
    static Vec3 scale(WitnessPage& p) { return p.object().localScale(); }
    void waitReal(double seconds) { runUntil(backend.runTime() + seconds); }
};

struct EntryCase {
    const char* mode;
    Vec2 startPosition; // right after Enter
    Vec3 startScale;
    float startOpacity;
};

class PageEntryTest : public PageTransitionTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(PageEntryTest, EntersOverOneRealSecondThenEndsOnceAtRest) {
    const EntryCase& c = GetParam();
    WitnessPage& p = page(std::string(R"("entryMode": ")") + c.mode + "\"");
    group(p).opacity = 0.25f; // as a half-finished fade might have left it
    p.Enter(true, true);
    EXPECT_EQ(p.ShowState, UIBaseState::WillShow);
    EXPECT_EQ(p.entries, 1);
    EXPECT_TRUE(group(p).interactable);
    EXPECT_TRUE(group(p).blocksRaycasts);
    EXPECT_EQ(box(p).anchoredPosition(), c.startPosition);
    EXPECT_EQ(scale(p), c.startScale);
    // The slide and the zoom replace the 0.25 set above with full opacity at once; the fade goes
    // on from it.
    EXPECT_FLOAT_EQ(group(p).opacity, c.startOpacity);
    // The checks at 0.95 and 1.05 seconds bracket the one second an entry takes at normal speed.
    waitReal(0.95);
    EXPECT_EQ(p.enterEnds, 0);
    waitReal(0.1);
    EXPECT_EQ(p.enterEnds, 1);
    EXPECT_EQ(p.ShowState, UIBaseState::Show);
    EXPECT_EQ(box(p).anchoredPosition(), kRest);
    EXPECT_EQ(scale(p), kFullSize);
    EXPECT_FLOAT_EQ(group(p).opacity, 1);
    EXPECT_TRUE(game->IsPauseGame()); // the game stayed paused throughout
}

// The slide starts one screen height away, at -1920, which is the start that UIDirection::Up gives
// in SlideOffsetsAreTheScreenSizeByDirection.
INSTANTIATE_TEST_SUITE_P(Modes, PageEntryTest,
                         ::testing::Values(EntryCase{"Slide", {0, -1920}, {1, 1, 1}, 1},
                                           EntryCase{"Zoom", {0, 0}, {0.2f, 0.2f, 0.2f}, 1},
                                           // A fade starts from the opacity the page has.
                                           EntryCase{"Fade", {0, 0}, {1, 1, 1}, 0.25f}),
                         [](const auto& info) { return std::string(info.param.mode); });

struct ExitCase {
    const char* mode;
    Vec2 endPosition;
};

class PageExitTest : public PageTransitionTest, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(PageExitTest, ResumesFirstThenLeavesInHalfASecondAtDoubleSpeedHidden) {
    WitnessPage& p = page(std::string(R"("animationSpeed": 2, "exitMode": ")") + GetParam().mode + "\"");
    // Shows the page at once, so that the exit starts from a page at rest.
    p.Enter(true, false);
    p.Exit(true);
    // The game resumes inside the call, before the transition has run.
    EXPECT_FALSE(game->IsPauseGame());
    EXPECT_EQ(p.ShowState, UIBaseState::WillHide);
    EXPECT_EQ(p.exitStarts, 1);
    // Input is cut off at the start of the exit, so a page on its way out takes no more clicks.
    EXPECT_FALSE(group(p).interactable);
    EXPECT_FALSE(group(p).blocksRaycasts);
    game->PauseGame(); // real time still runs the exit
    // At animationSpeed 2 the exit takes 1 / 2 = 0.5 seconds, bracketed here by checks at 0.45 and
    // 0.55.
    waitReal(0.45);
    EXPECT_EQ(p.exitEnds, 0);
    waitReal(0.1);
    EXPECT_EQ(p.exitEnds, 1);
    EXPECT_EQ(p.ShowState, UIBaseState::Hide);
    EXPECT_EQ(box(p).anchoredPosition(), GetParam().endPosition);
    EXPECT_EQ(scale(p), kFullSize); // a zoomed-out page is ready for its next entry
    // All three modes end at opacity 0, even the slide, which has already left the screen.
    EXPECT_FLOAT_EQ(group(p).opacity, 0);
}

// The slide ends at -1920, the same side the default entry comes from: a page leaves the way it
// came.
INSTANTIATE_TEST_SUITE_P(Modes, PageExitTest,
                         ::testing::Values(ExitCase{"Slide", {0, -1920}}, ExitCase{"Zoom", {0, 0}},
                                           ExitCase{"Fade", {0, 0}}),
                         [](const auto& info) { return std::string(info.param.mode); });

TEST_F(PageTransitionTest, SlideOffsetsAreTheScreenSizeByDirection) {
    // The start and the end of a row have opposite signs, so the box goes on moving the same way:
    // with Left it comes in from -1080 and leaves towards 1080, with Up it goes from -1920 to
    // 1920.
    struct Case {
        UIDirection direction;
        Vec2 inStart, outEnd;
    } cases[] = {{UIDirection::Left, {-1080, 0}, {1080, 0}},
                 {UIDirection::Right, {1080, 0}, {-1080, 0}},
                 {UIDirection::Up, {0, -1920}, {0, 1920}},
                 {UIDirection::Down, {0, 1920}, {0, -1920}},
                 {UIDirection::None, {0, 0}, {0, 0}}};
    LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        // A new page for each direction, so that no box begins where the last slide out left it.
        RectBox& b = box(page());
        int ends = 0;
        UIAnimationHelper::SlideIn(b, c.direction, 1, {b, [&] { ++ends; }});
        EXPECT_EQ(b.anchoredPosition(), c.inStart);
        waitReal(1.05);
        EXPECT_EQ(b.anchoredPosition(), kRest);
        UIAnimationHelper::SlideOut(b, c.direction, 1, {b, [&] { ++ends; }});
        waitReal(1.05);
        EXPECT_EQ(b.anchoredPosition(), c.outEnd);
        EXPECT_EQ(ends, 2); // also without a direction, after the full time
        EXPECT_TRUE(log.contains(LogLevel::Message, std::string(NameOf(c.direction).value_or(""))));
    }
}

TEST_F(PageTransitionTest, AnEntryWithoutAnimationShowsAtOnceAsThePageStands) {
    WitnessPage& p = page(R"("exitMode": "Fade")");
    p.Enter(true, false);
    // The fade runs to its end to bring the opacity to 0. The Enter that follows has no
    // transition: it sets the state and the input flags but leaves the opacity alone.
    p.Exit(false);
    waitReal(1.05);
    p.Enter(true, false);
    EXPECT_EQ(p.ShowState, UIBaseState::Show);
    EXPECT_EQ(p.entries, 0);
    EXPECT_FLOAT_EQ(group(p).opacity, 0); // invisible, yet open to clicks
    EXPECT_TRUE(group(p).interactable);
    EXPECT_TRUE(group(p).blocksRaycasts);
}

TEST_F(PageTransitionTest, CustomEntersWithoutEverEndingAndNoneRunsNothing) {
    WitnessPage& custom = page(R"("entryMode": "Custom")");
    WitnessPage& none = page(R"("entryMode": "None")");
    custom.Enter(true, true);
    none.Enter(true, true);
    // Three times the length of a normal entry, so an end that merely came late would be counted.
    // Both pages stay in WillShow because no transition ends to move them on to Show.
    waitReal(3);
    EXPECT_EQ(custom.entries, 1);
    EXPECT_EQ(custom.enterEnds, 0);
    EXPECT_EQ(custom.ShowState, UIBaseState::WillShow);
    EXPECT_EQ(none.entries, 0);
    EXPECT_EQ(none.ShowState, UIBaseState::WillShow);
}

// A page shown again while its exit still runs (the train wait pushing the next page right
// after the last one closed) ends visible at rest, never hidden by the old exit's end.
TEST_F(PageTransitionTest, ANewTransitionReplacesTheRunningOneAndStartsFromRest) {
    // The modes are mixed because each one moves something else. A zoom cut off halfway leaves the
    // page small, and the fade that follows would not restore its size unless the new entry first
    // put the page back at rest.
    struct Case {
        const char* exitMode;
        const char* entryMode;
    } cases[] = {{"Slide", "Slide"}, {"Zoom", "Fade"}, {"Fade", "Zoom"}, {"Slide", "Fade"}, {"Zoom", "Slide"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.exitMode) + " then " + c.entryMode);
        WitnessPage& p =
            page(std::string(R"("exitMode": ")") + c.exitMode + R"(", "entryMode": ")" + c.entryMode + "\"");
        p.Enter(true, false);
        p.Exit(true);
        // Halfway through the one-second exit, so the second Enter meets a running transition.
        waitReal(0.5);
        p.Enter(true, true);
        // The exit has resumed the game; it is paused again so that the entry has to finish on
        // real time.
        game->PauseGame();
        // Long enough for the rest of the exit and the whole entry: an old exit still running
        // would reach its end and be counted.
        waitReal(2);
        EXPECT_EQ(p.exitEnds, 0);
        EXPECT_EQ(p.enterEnds, 1);
        EXPECT_EQ(p.ShowState, UIBaseState::Show);
        EXPECT_EQ(box(p).anchoredPosition(), kRest);
        EXPECT_EQ(scale(p), kFullSize);
        EXPECT_FLOAT_EQ(group(p).opacity, 1);
    }
}

TEST_F(PageTransitionTest, AnExitDuringTheEntryStopsTheEntryBeforeItEnds) {
    WitnessPage& p = page();
    p.Enter(true, true);
    waitReal(0.5);
    p.Exit(true);
    // Covers the remaining half of the entry as well as the whole exit, so an entry that went on
    // would show in enterEnds.
    waitReal(2);
    EXPECT_EQ(p.enterEnds, 0);
    EXPECT_EQ(p.exitEnds, 1);
    EXPECT_EQ(p.ShowState, UIBaseState::Hide);
    EXPECT_EQ(box(p).anchoredPosition(), (Vec2{0, -1920}));
}

// The second play starts at the Exit and needs 0.5 seconds of game time. After 0.4 the source is
// still on, the second spent paused adds nothing, and 0.2 more make 0.6, past the end.
TEST_F(PageTransitionTest, ASecondClipPlaysOverTheFirstAndTheSourceStaysOnWhilePaused) {
    WitnessPage& p = page(R"("entryClip": "Audio/ding", "exitClip": "Audio/ding")");
    // The page's text lists no AudioSource: one comes with the page.
    AudioSource& source = *p.getComponent<AudioSource>();
    EXPECT_FALSE(source.enabled()); // switched off until a clip plays
    p.Enter(true, true);
    waitReal(0.3);
    p.Exit(true); // resumes the game
    EXPECT_TRUE(source.enabled());
    EXPECT_EQ(backend.audioLog().playCount("Audio/ding"), 2u);
    waitReal(0.4); // the first clip's length has passed, not the second's
    EXPECT_TRUE(source.enabled());
    game->PauseGame();
    waitReal(1); // the clip's length counts in game time
    EXPECT_TRUE(source.enabled());
    game->ResumeGame();
    waitReal(0.2);
    EXPECT_FALSE(source.enabled());
}

TEST_F(PageTransitionTest, NoClipPlaysWithoutSoundOrWithoutAClip) {
    // Two ways to stay silent: sound is asked for but no clip is set, or a clip is set but sound
    // is not asked for.
    WitnessPage& silent = page();
    WitnessPage& withClip = page(R"("entryClip": "Audio/ding")");
    silent.Enter(true, true);
    withClip.Enter(false, true);
    EXPECT_EQ(backend.audioLog().playCount("Audio/ding"), 0u);
    EXPECT_FALSE(withClip.getComponent<AudioSource>()->enabled());
}
