/*
 * Sends pointer events to overlapping, nested, hidden and destroyed UI elements and checks who
 * hears of them. A press picks the top-most element at its position and goes to the handler there
 * or on an ancestor; the later drags and the release of that pointer id then stay with that
 * handler. Probe records what it receives as text lines, so a test compares whole histories, order
 * included. The down, move and up helpers give each event a frame of its own.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/PanelGroup.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/TextLabel.h"

using namespace platform;

namespace {
// Writes down every pointer event it gets: "down 0 100,200", "drag 0 110,200 +10,+0", ...
struct Probe : Component, PointerHandler {
    std::vector<std::string> seen;
    bool throwOnDown = false;

    static std::string xy(Vec2 v) { return std::to_string(int(v.x)) + "," + std::to_string(int(v.y)); }
    // A drag line ends in "d" and the delta, as in "drag 0 500,320 d200,20". Coordinates are cut
    // to whole numbers, so tests use whole positions.
    void note(const char* what, const PointerEvent& e, bool withDelta = false) {
        std::string line = std::string(what) + " " + std::to_string(e.pointerId) + " " + xy(e.position);
        if (withDelta) line += " d" + xy(e.delta);
        seen.push_back(line);
    }
    void onPointerDown(const PointerEvent& e) override {
        // Noted before the throw, so the line is there even when the handler fails.
        note("down", e);
        if (throwOnDown) throw std::runtime_error("handler broke");
    }
    void onDrag(const PointerEvent& e) override { note("drag", e, true); }
    void onPointerUp(const PointerEvent& e) override { note("up", e); }
    void onPointerClick(const PointerEvent& e) override { note("click", e); }
};

using Lines = std::vector<std::string>;
} // namespace

class PointerDispatchTest : public UiTest {
protected:
    Probe* probeOn(SceneObject& o) { return o.addComponent<Probe>(); }
};

TEST_F(PointerDispatchTest, APressGoesToTheTopMostElementUnderThePointer) {
    auto* back = probeOn(image("back", {500, 500}, {200, 200}));
    auto* front = probeOn(image("front", {600, 500}, {200, 200})); // a later sibling: drawn on top
    auto& frame = image("frame", {900, 900}, {100, 100});
    // Covers x 880 to 920 within the frame's 850 to 950, so (900, 900) hits the child and (870,
    // 900) the frame alone. The child's press is not passed on to the frame's own probe as well.
    auto* inner = probeOn(image("inner", {900, 900}, {40, 40}, &frame)); // a child: on top of its parent
    auto* outer = probeOn(frame);
    down(0, {550, 500}); // where the two overlap
    up(0, {550, 500});
    down(1, {420, 500});
    up(1, {420, 500});
    down(2, {900, 900});
    down(3, {870, 900});
    down(4, {100, 100}); // nothing there
    EXPECT_EQ(front->seen, (Lines{"down 0 550,500", "up 0 550,500", "click 0 550,500"}));
    EXPECT_EQ(back->seen, (Lines{"down 1 420,500", "up 1 420,500", "click 1 420,500"}));
    EXPECT_EQ(inner->seen, (Lines{"down 2 900,900"}));
    EXPECT_EQ(outer->seen, (Lines{"down 3 870,900"}));
}

TEST_F(PointerDispatchTest, DragsAndTheReleaseFollowThePressedElementWhereverThePointerGoes) {
    auto* a = probeOn(image("a", {300, 300}, {100, 100}));
    auto* b = probeOn(image("b", {700, 300}, {100, 100}));
    down(0, {300, 300});
    move(0, {500, 320});
    move(0, {700, 300});
    up(0, {700, 300});
    // Each delta counts from the pointer's previous position, not from the press: 500 to 700 is
    // 200, and 320 to 300 is -20. The release is off the element, so no click follows.
    EXPECT_EQ(a->seen, (Lines{"down 0 300,300", "drag 0 500,320 d200,20", "drag 0 700,300 d200,-20", "up 0 700,300"}));
    EXPECT_TRUE(b->seen.empty());

    a->seen.clear();
    down(0, {300, 300});
    move(0, {700, 300});
    move(0, {310, 300});
    // What counts for a click is where the pointer lifts: it went as far as 700, but 310 is within
    // the element's 250 to 350.
    up(0, {310, 300}); // back over it: a click
    EXPECT_EQ(a->seen.back(), "click 0 310,300");
    EXPECT_TRUE(b->seen.empty());

    move(0, {300, 300}); // moving while up is no drag
    EXPECT_EQ(a->seen.back(), "click 0 310,300");
}

TEST_F(PointerDispatchTest, AHandlerOnAnAncestorTakesThePressOfItsChildren) {
    // The panel has neither image nor label, so the pointer cannot hit it directly. Its probe
    // hears of a press only through the label, which covers x 440 to 640 and y 930 to 990.
    auto& panel = box("panel", {540, 960}, {400, 400}); // no target of its own
    auto* probe = probeOn(panel);
    auto& label = box("label", {540, 960}, {200, 60}, &panel);
    label.addComponent<TextLabel>()->text = "OK";
    down(0, {550, 970});
    down(1, {700, 1100}); // inside the panel, outside the label: nothing to hit
    EXPECT_EQ(probe->seen, (Lines{"down 0 550,970"}));
}

TEST_F(PointerDispatchTest, TwoPointersAreFollowedAtOnce) {
    auto* stick = probeOn(image("stick", {280, 380}, {500, 500}));
    auto& buttonB = image("buttonB", {900, 300}, {150, 150});
    auto* button = buttonB.addComponent<Button>();
    std::vector<std::string> buttonCalls;
    button->onPress.addListener({*button, [&] { buttonCalls.push_back("press"); }});
    button->onRelease.addListener({*button, [&] { buttonCalls.push_back("release"); }});

    // Both presses wait for the same frame, and the ids are neither consecutive nor in order, so
    // the pointers have to be told apart by id.
    backend.pointer(InputEvent::Type::PointerDown, 9, {280, 380});
    backend.pointer(InputEvent::Type::PointerDown, 1, {900, 300});
    frames(1);
    move(9, {380, 380});
    EXPECT_EQ(buttonCalls, (Lines{"press"}));
    backend.pointer(InputEvent::Type::PointerMove, 9, {380, 480});
    backend.pointer(InputEvent::Type::PointerMove, 1, {920, 300}); // the thumb on B wobbles
    frames(1);
    // The wobble stayed on the button, so it brought no extra press or release, and none of
    // pointer 1's events show up among the stick's.
    up(1, {920, 300});
    EXPECT_EQ(buttonCalls, (Lines{"press", "release"}));
    move(9, {280, 480});
    up(9, {280, 480});
    EXPECT_EQ(stick->seen, (Lines{"down 9 280,380", "drag 9 380,380 d100,0", "drag 9 380,480 d0,100",
                                  "drag 9 280,480 d-100,0", "up 9 280,480", "click 9 280,480"}));
}

TEST_F(PointerDispatchTest, PanelGroupsLetThePointerThroughOrStopItWithoutInteraction) {
    auto* below = probeOn(image("below", {540, 960}, {300, 300}));
    auto& page = box("page", {540, 960}, {1080, 1920});
    auto* group = page.addComponent<PanelGroup>();
    auto* card = probeOn(image("card", {540, 960}, {300, 300}, &page));

    down(0, {540, 960});
    up(0, {540, 960});
    // Three lines: down, up and click. The checks below expect this count to stay the same while
    // the group keeps the card out of it.
    EXPECT_EQ(card->seen.size(), 3u);
    EXPECT_TRUE(below->seen.empty());

    group->blocksRaycasts = false; // a page on its way out
    down(0, {540, 960});
    EXPECT_EQ(card->seen.size(), 3u);
    EXPECT_EQ(below->seen, (Lines{"down 0 540,960"}));
    // Ends the press on the lower element, so that its release and click are cleared along with
    // the rest before the next part.
    up(0, {540, 960});

    below->seen.clear();
    group->blocksRaycasts = true;
    group->interactable = false; // a page on its way in: it stops the pointer, but nothing in it reacts
    down(0, {540, 960});
    EXPECT_EQ(card->seen.size(), 3u);
    EXPECT_TRUE(below->seen.empty());
    group->setEnabled(false); // a disabled group has no say
    // Pointer 0 is still down from the press that was stopped, so a fresh id makes this a press of
    // its own.
    down(1, {540, 960});
    EXPECT_EQ(card->seen.back(), "down 1 540,960");
}

TEST_F(PointerDispatchTest, AHiddenHandlerStillGetsItsReleaseAndADestroyedOneNothing) {
    auto& stickObject = image("stick", {300, 300}, {200, 200});
    auto* stick = probeOn(stickObject);
    auto& other = image("other", {800, 300}, {200, 200});
    // The probe's pointer is not kept, because it would dangle once the object is destroyed below.
    probeOn(other);
    down(0, {300, 300});
    stickObject.setActive(false); // the game pauses and hides the stick under the thumb
    move(0, {350, 300});
    up(0, {350, 300});
    // The move while hidden leaves no drag, and the release brings no click although 350 is within
    // the stick's 200 to 400. The up still comes, so a handler can let go of what the press began.
    EXPECT_EQ(stick->seen, (Lines{"down 0 300,300", "up 0 350,300"}));

    down(1, {800, 300});
    engine->destroy(other);
    frames(1);
    move(1, {810, 300});
    up(1, {810, 300});
    down(1, {800, 300}); // nothing there any more
}

TEST_F(PointerDispatchTest, ASecondPressOfOnePointerEndsTheFirstWhereItStood) {
    auto* a = probeOn(image("a", {300, 300}, {100, 100}));
    auto* b = probeOn(image("b", {700, 300}, {100, 100}));
    down(0, {300, 300});
    move(0, {320, 300});
    down(0, {700, 300}); // its lift was lost
    // The first press ends at 320,300, the last place the pointer was seen, and not at the new
    // 700,300. It gives no click, though 320 is still on the element.
    EXPECT_EQ(a->seen, (Lines{"down 0 300,300", "drag 0 320,300 d20,0", "up 0 320,300"}));
    EXPECT_EQ(b->seen, (Lines{"down 0 700,300"}));
}

TEST_F(PointerDispatchTest, AHandlerThatThrowsIsLoggedAndKeepsThePointer) {
    LogCapture log;
    auto* probe = probeOn(image("bad", {300, 300}, {100, 100}));
    probe->throwOnDown = true;
    down(0, {300, 300});
    up(0, {300, 300});
    // The exception stops at the dispatch and goes to the log. The press counts as taken all the
    // same, so the up and the click follow.
    EXPECT_TRUE(log.contains(LogLevel::Exception, "handler broke"));
    EXPECT_EQ(probe->seen, (Lines{"down 0 300,300", "up 0 300,300", "click 0 300,300"}));
}
