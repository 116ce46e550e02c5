/*
 * Pushes input events into the scene tree and checks which controls receive them, in what order,
 * and what is left for unhandled input. Probe controls and one Unhandled node write to a shared
 * journal, so a single comparison covers both the recipients and their order. The tests cover
 * mouse filters, layers, pointer capture, clipping, hover, focus, tooltips and pointer mapping for
 * fitted layers. Presses leave state behind in the gui, so several tests send a release or clear
 * the journal before their next step.
 */
#include "engine/ui/gui.h"

#include <SDL_keycode.h>

#include <string>
#include <vector>

#include "engine/scene/canvas_layer.h"
#include "engine/scene/scene_tree.h"
#include "ui_fixture.h"

namespace {

using engine::CanvasLayer;
using engine::Control;
using engine::InputEvent;
using engine::Vec2;
using Filter = engine::Control::MouseFilter;

// Mouse buttons and touches get different words (press and release against down and up), so a
// journal entry shows which kind of pointer produced it.
std::string kind_of(const InputEvent& e) {
    switch (e.type) {
        case InputEvent::Type::MOUSE_BUTTON: return e.pressed ? "press" : "release";
        case InputEvent::Type::MOUSE_MOTION: return "motion";
        case InputEvent::Type::TOUCH: return e.pressed ? "down" : "up";
        case InputEvent::Type::DRAG: return "drag";
        case InputEvent::Type::KEY: return "key";
        case InputEvent::Type::TEXT: return "text";
    }
    // Reached when the type matches none of the cases; the switch has no default.
    return "?";
}

// Writes what reaches it to a shared journal; takes events when told to.
struct Probe : Control {
    Probe(std::string name, std::vector<std::string>& journal, Filter filter = Filter::STOP, bool takes = false)
        : Control(std::move(name)), _journal(journal), _takes(takes) {
        set_mouse_filter(filter);
    }
    void _gui_input(const InputEvent& e) override {
        _journal.push_back(name() + ":" + kind_of(e));
        // Keeps the position as delivered, which the tests compare with coordinates local to the
        // control.
        last_local = e.position;
        if (_takes) accept_event();
    }
    // Journalled like an event, so a test can see that the cancel comes before the next control's
    // first event.
    void _pointer_cancelled() override { _journal.push_back(name() + ":cancelled"); }
    std::vector<std::string>& _journal;
    bool _takes;
    Vec2 last_local;
};

// Records events that get past the controls. It shares the probes' journal, so its entries show
// whether and when an event got through.
struct Unhandled : engine::Node {
    explicit Unhandled(std::vector<std::string>& journal) : Node("Unhandled"), _journal(journal) {}
    void _unhandled_input(const InputEvent& e) override { _journal.push_back("unhandled:" + kind_of(e)); }
    std::vector<std::string>& _journal;
};

// Fixture with two canvas layers, High above Low, and an Unhandled node directly under the root.
// Tests place probes in either layer and drive them through the tree's input entry point.
class Dispatch : public ui_testing::UiTest {
protected:
    void SetUp() override {
        // The base set-up has to come first, since the next lines already use root().
        UiTest::SetUp();
        root().add<Unhandled>(journal);
        low = &root().add<CanvasLayer>("Low", 1);
        high = &root().add<CanvasLayer>("High", 5);
    }
    // Adds the probe to its parent before setting its rectangle, which is given in the parent's
    // space. Later calls on the same parent place the new probe on top.
    Probe& probe(engine::Node& parent, std::string name, engine::Rect2 rect, Filter filter = Filter::STOP,
                 bool takes = false) {
        auto& p = parent.add<Probe>(std::move(name), journal, filter, takes);
        p.set_rect(rect);
        return p;
    }
    void press(Vec2 at) { tree.push_input(InputEvent::mouse_button(1, true, at)); }
    void release(Vec2 at) { tree.push_input(InputEvent::mouse_button(1, false, at)); }
    void move(Vec2 at) { tree.push_input(InputEvent::mouse_motion(at)); }

    std::vector<std::string> journal;
    CanvasLayer* low = nullptr;
    CanvasLayer* high = nullptr;
};

using Journal = std::vector<std::string>;

// Runs one press through three nested or stacked probes, with the filter of the topmost one
// changing from case to case.
TEST_F(Dispatch, PointerFiltersAcrossLayers) {
    struct Case {
        const char* what;
        Filter top_filter;
        bool top_takes;
        Journal expected;
    };
    const Case cases[] = {
        {"a stopping control keeps it from the layer below", Filter::STOP, false, {"top:press"}},
        {"an ignoring control is looked through", Filter::IGNORE, false, {"frame:press", "bottom:press"}},
        {"a passing control sees it, then its parent, then what lies beneath",
         Filter::PASS,
         false,
         {"top:press", "frame:press", "bottom:press"}},
        {"a passing control that takes it ends the walk", Filter::PASS, true, {"top:press"}},
    };
    for (const Case& c : cases) {
        journal.clear();
        auto& bottom = probe(*low, "bottom", {{0, 0}, {200, 200}});
        auto& frame = probe(*high, "frame", {{0, 0}, {200, 200}}, Filter::PASS);
        probe(frame, "top", {{50, 50}, {50, 50}}, c.top_filter, c.top_takes);
        // The point lies inside all three probes: top covers 50 to 100 on both axes, frame and
        // bottom 0 to 200. The differences in the journal therefore come from top's filter and its
        // takes flag.
        press({60, 60});
        EXPECT_EQ(journal, c.expected) << c.what;
        // Ends the capture begun by the press, so the next case starts with a free pointer. The
        // journal has already been compared, and the loop clears it before the next press.
        release({60, 60});
        bottom.queue_free();
        frame.queue_free();
        // queue_free defers the removal, so a frame has to pass; otherwise this case's probes
        // would still be there when the next case adds its own.
        advance(0.016);
    }
}

// The overlay sits inside screen in the tree, yet screen sees none of the panel's events: the
// nested layer is hit as a layer, not as a part of its parent.
TEST_F(Dispatch, ALayerInsideAControlTakesThePointerAsALayerOfItsOwn) {
    auto& screen = probe(*low, "screen", {{0, 0}, {200, 200}});
    auto& overlay = screen.add<CanvasLayer>("Overlay", 9);
    probe(overlay, "panel", {{0, 0}, {100, 100}});
    press({50, 50});
    release({50, 50});
    EXPECT_EQ(journal, (Journal{"panel:press", "panel:release"}));
    journal.clear();
    // Hiding the layer takes the panel out of reach, so the same point now falls to screen.
    overlay.set_visible(false);
    press({50, 50});
    release({50, 50});
    EXPECT_EQ(journal, (Journal{"screen:press", "screen:release"}));
}

// Seeing an event under PASS does not consume it, so the journal holds both the probe's entry and
// the unhandled one.
TEST_F(Dispatch, APointerThatOnlyPassedGoesOnToUnhandledInput) {
    probe(*high, "glass", {{0, 0}, {800, 768}}, Filter::PASS);
    press({10, 10});
    EXPECT_EQ(journal, (Journal{"glass:press", "unhandled:press"}));
}

TEST_F(Dispatch, AStoppedPointerNeverReachesUnhandledInput) {
    probe(*low, "button", {{0, 0}, {100, 100}});
    press({10, 10});
    // This point is far outside the button, but the press is still held, so the motion goes to the
    // button as well and does not count as unhandled.
    move({500, 500});
    EXPECT_EQ(journal, (Journal{"button:press", "button:motion"}));
}

TEST_F(Dispatch, LaterSiblingsAreHitBeforeEarlierOnes) {
    probe(*low, "first", {{0, 0}, {100, 100}});
    probe(*low, "second", {{50, 50}, {100, 100}});
    // The two probes overlap from 50 to 100, so both contain the point and the later one wins.
    press({60, 60});
    EXPECT_EQ(journal, (Journal{"second:press"}));
}

TEST_F(Dispatch, APressCapturesThePointerUntilItsRelease) {
    auto& a = probe(*low, "a", {{20, 20}, {100, 100}});
    probe(*low, "b", {{200, 0}, {100, 100}});
    press({30, 30});
    move({250, 50});
    release({250, 50});
    move({250, 50});
    EXPECT_EQ(journal, (Journal{"a:press", "a:motion", "a:release", "b:motion"}));
    // The last event a received was the release at {250, 50}; less its origin {20, 20} that gives
    // {230, 30}. Local positions may thus lie outside the control during a capture. The motion
    // after the release went to b.
    EXPECT_EQ(a.last_local, (Vec2{230, 30}));
    EXPECT_EQ(gui().captor(), nullptr);
}

// Both drags cross over to the other control's area. Each finger index keeps its own captor, so
// the events stay with the control where that finger went down.
TEST_F(Dispatch, EachFingerIsCapturedByTheControlItPressed) {
    probe(*low, "left", {{0, 0}, {100, 100}});
    probe(*low, "right", {{200, 0}, {100, 100}});
    tree.push_input(InputEvent::touch(0, true, {10, 10}));
    tree.push_input(InputEvent::touch(1, true, {210, 10}));
    tree.push_input(InputEvent::drag(0, {250, 50}));
    tree.push_input(InputEvent::drag(1, {50, 50}));
    tree.push_input(InputEvent::touch(0, false, {250, 50}));
    tree.push_input(InputEvent::touch(1, false, {50, 50}));
    EXPECT_EQ(journal, (Journal{"left:down", "right:down", "left:drag", "right:drag", "left:up", "right:up"}));
}

TEST_F(Dispatch, ClippingHidesChildrenOutsideTheClippedRectangle) {
    auto& window = probe(*low, "window", {{0, 0}, {100, 100}}, Filter::PASS);
    window.set_clip_contents(true);
    probe(window, "spill", {{50, 50}, {200, 200}});
    // The point is inside spill, which reaches 250, but outside the 100 x 100 window that clips
    // it. Neither probe is hit.
    press({150, 150});
    EXPECT_EQ(journal, (Journal{"unhandled:press"}));
}

TEST_F(Dispatch, HiddenControlsAndHiddenLayersTakeNothing) {
    auto& hidden = probe(*high, "hidden", {{0, 0}, {100, 100}});
    hidden.hide();
    probe(*low, "under", {{0, 0}, {100, 100}});
    press({10, 10});
    release({10, 10});
    // The release above has freed the pointer, so this second press is looked up afresh and finds
    // both layers without a target.
    low->set_visible(false);
    press({10, 10});
    EXPECT_EQ(journal, (Journal{"under:press", "under:release", "unhandled:press"}));
}

// Takes the pointer from what it holds once a drag moves far enough.
struct Stealer : Probe {
    using Probe::Probe;
    // With the drags used below, y = 20 leaves the pointer with the item and y = 60 takes it.
    // Returning true asks for the takeover.
    bool _steal_pointer(const InputEvent& e) override {
        if (e.type == InputEvent::Type::DRAG && e.position.y > 40) return true;
        return false;
    }
};

TEST_F(Dispatch, AnAncestorCanTakeOverAHeldPointer) {
    auto& scroll = low->add<Stealer>("scroll", journal, Filter::PASS);
    scroll.set_rect({{0, 0}, {300, 300}});
    probe(scroll, "item", {{0, 0}, {100, 100}});
    tree.push_input(InputEvent::touch(0, true, {10, 10}));
    tree.push_input(InputEvent::drag(0, {10, 20}));
    tree.push_input(InputEvent::drag(0, {10, 60}));
    tree.push_input(InputEvent::touch(0, false, {10, 60}));
    // The drag that triggers the takeover is not delivered to the item: the item gets the cancel,
    // and scroll gets that same drag and the later up. The initial down stopped at the item, so
    // scroll has no entry for it.
    EXPECT_EQ(journal, (Journal{"item:down", "item:drag", "item:cancelled", "scroll:drag", "scroll:up"}));
}

TEST_F(Dispatch, HoverFollowsTheMouseWithEnterAndExit) {
    auto& a = probe(*low, "a", {{0, 0}, {100, 100}});
    auto& b = probe(*low, "b", {{200, 0}, {100, 100}});
    Journal hover;
    a.mouse_entered().connect([&] { hover.push_back("enter a"); });
    a.mouse_exited().connect([&] { hover.push_back("exit a"); });
    b.mouse_entered().connect([&] { hover.push_back("enter b"); });
    move({10, 10});
    EXPECT_TRUE(a.is_hovered());
    move({210, 10});
    EXPECT_FALSE(a.is_hovered());
    EXPECT_TRUE(b.is_hovered());
    // The exit from the old control has to come before the enter of the new one.
    EXPECT_EQ(hover, (Journal{"enter a", "exit a", "enter b"}));
}

TEST_F(Dispatch, KeysGoToTheFocusedControlAndUpItsParents) {
    // The form accepts events, which is why the key at the end does not go on to the unhandled
    // node.
    auto& form = probe(*low, "form", {{0, 0}, {300, 300}}, Filter::PASS, true);
    auto& field = probe(form, "field", {{0, 0}, {100, 30}});
    field.set_focus_mode(Control::FocusMode::CLICK);
    tree.push_input(InputEvent::key(SDLK_a, true));
    // With no control focused, the key skips the controls altogether, even the accepting form.
    EXPECT_EQ(journal, (Journal{"unhandled:key"}));
    journal.clear();
    press({10, 10});
    release({10, 10});
    EXPECT_TRUE(field.has_focus());
    journal.clear();
    tree.push_input(InputEvent::key(SDLK_a, true));
    // The field's STOP filter concerns the pointer; it does not keep the key from its parent.
    EXPECT_EQ(journal, (Journal{"field:key", "form:key"}));
}

TEST_F(Dispatch, APressOnNothingThatTakesFocusReleasesIt) {
    auto& field = probe(*low, "field", {{0, 0}, {100, 30}});
    field.set_focus_mode(Control::FocusMode::CLICK);
    press({10, 10});
    release({10, 10});
    ASSERT_TRUE(field.has_focus());
    // Nothing lies under this point, and the field gives up its focus even though no other control
    // takes it.
    press({500, 500});
    EXPECT_FALSE(field.has_focus());
}

TEST_F(Dispatch, TabMovesFocusThroughControlsThatTakeItInTreeOrder) {
    std::vector<Control*> ring;
    for (const char* name : {"one", "two", "three"}) {
        auto& p = probe(*low, name, {{0, 0}, {10, 10}});
        p.set_focus_mode(Control::FocusMode::ALL);
        ring.push_back(&p);
    }
    // Takes focus by click, not by Tab, so the ring below has three stops and not four.
    probe(*low, "clicks only", {{0, 0}, {10, 10}}).set_focus_mode(Control::FocusMode::CLICK);
    // The last argument is the shift flag, which reverses the direction.
    auto tab = [&](bool back) { tree.push_input(InputEvent::key(SDLK_TAB, true, false, back)); };
    tab(false);
    EXPECT_EQ(gui().focused(), ring[0]);
    tab(false);
    tab(false);
    EXPECT_EQ(gui().focused(), ring[2]);
    // Going forward from the last control wraps to the first; the shifted Tab below wraps the
    // other way.
    tab(false);
    EXPECT_EQ(gui().focused(), ring[0]);
    tab(true);
    EXPECT_EQ(gui().focused(), ring[2]);
}

TEST_F(Dispatch, FocusAskedBeforeAControlIsShownArrivesOnceItIs) {
    auto made = std::make_unique<Probe>("late", journal);
    // The reference stays valid after the unique_ptr is moved into the tree, because the object
    // itself does not move.
    Probe& late = *made;
    late.set_focus_mode(Control::FocusMode::ALL);
    late.grab_focus();
    EXPECT_FALSE(late.has_focus());
    low->add_child(std::move(made));
    // Entering the tree is not enough; the pending request is granted during the next frame.
    EXPECT_FALSE(late.has_focus());
    advance(0.016);
    EXPECT_TRUE(late.has_focus());

    auto& shy = probe(*low, "shy", {{0, 0}, {10, 10}});
    shy.set_focus_mode(Control::FocusMode::ALL);
    shy.hide();
    shy.grab_focus();
    advance(0.05);
    // A request from a hidden control waits and does not disturb the current focus, however many
    // frames pass before show().
    EXPECT_TRUE(late.has_focus());
    shy.show();
    advance(0.016);
    EXPECT_TRUE(shy.has_focus());
}

TEST_F(Dispatch, AControlFreedWhileHoldingThePointerLetsGo) {
    auto& a = probe(*low, "a", {{0, 0}, {100, 100}});
    press({10, 10});
    a.queue_free();
    advance(0.016);
    // The captor must be cleared when its control is freed, or the next event would be sent to a
    // destroyed object.
    EXPECT_EQ(gui().captor(), nullptr);
    probe(*low, "b", {{0, 0}, {100, 100}});
    move({20, 20});
    // No press preceded this release on b, so it goes to whatever is under the pointer.
    release({20, 20});
    EXPECT_EQ(journal, (Journal{"a:press", "b:motion", "b:release"}));
}

}  // namespace

namespace {

TEST_F(Dispatch, ATooltipShowsAfterTheMouseRestsAndHidesWhenItMoves) {
    auto& a = probe(*low, "a", {{0, 0}, {100, 100}});
    a.set_tooltip_text("Gold coins");
    probe(*low, "b", {{200, 0}, {100, 100}});
    move({10, 10});
    advance(0.3);
    // After 0.3 s the tooltip is still hidden; by 0.8 s of rest in total it is up.
    EXPECT_EQ(gui().tooltip_shown(), "");
    advance(0.5);
    EXPECT_EQ(gui().tooltip_shown(), "Gold coins");
    move({210, 10});
    EXPECT_EQ(gui().tooltip_shown(), "");
    advance(1.0);
    // b has no tooltip text, so resting on it shows nothing, and a's text does not come back.
    EXPECT_EQ(gui().tooltip_shown(), "");
}

}  // namespace

namespace {

TEST_F(Dispatch, ALayerDrawnAtAFitSizeMapsThePointerIntoItsDesignSpace) {
    gui().set_window_size({2816, 1536});
    high->set_fit_size({1408, 768});
    auto& bar = high->add<Probe>("bar", journal);
    bar.set_anchors_preset(Control::Preset::BOTTOM_WIDE);
    bar.set_offset(Control::SIDE_TOP, -100);
    settle();
    // The bar hangs 100 above the bottom edge of the design space: 768 - 100 = 668.
    EXPECT_EQ(bar.rect(), (engine::Rect2{{0, 668}, {1408, 100}}));
    // Pointers come in window units (1408 x 768 here), the fit's own space.
    press({50, 750});
    EXPECT_EQ(journal, (Journal{"bar:press"}));
    // Local y is 750 - 668 = 82; the pointer needs no scaling because both spaces are 1408 x 768.
    EXPECT_EQ(bar.last_local, (Vec2{50, 82}));
    // Releases the pointer before the window changes, so the second press is not bound to this
    // capture.
    tree.push_input(InputEvent::mouse_button(1, false, {50, 750}));
    journal.clear();
    // A 4:3 window shrinks the fitted layer to its width and letterboxes it.
    gui().set_window_size({2048, 1536});
    settle();
    // Pointer space is now 1024 x 768 and the layer is scaled by 1024 / 1408, making it about
    // 558.5 high with bars of about 104.7 above and below. The press maps to x = 512 * 1408 / 1024
    // = 704 and y = (640 - 104.7) * 1.375, about 736, which is inside the bar.
    press({512, 640});
    EXPECT_EQ(journal, (Journal{"bar:press"}));
    EXPECT_NEAR(bar.last_local.x, 512 * 1408.0f / 1024, 0.01f);
}

}  // namespace
