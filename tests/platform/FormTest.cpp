/*
 * Exercises the Form window and the message box in a headless application: paint order and
 * clipping, hit-test hooks, border and caption dragging, mouse routing with capture and hover, tab
 * focus, opaque paint sparing, rectangle subtraction, dirty tracking, and the message box's
 * layout, wrapping, shortening and closing. Each test builds a HeadlessApp, adds controls to a
 * Form, shows it and drives input through the helper's move, press, release, click and key calls.
 * After a change, the tests run h.app.processMessages() before they read the frame again. Probe
 * writes its events into a vector the test owns, and CountingBox counts the pixels each paint call
 * was allowed to touch.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "platform/DialogButton.h"
#include "platform/MessageBoxForm.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/Pixels.h"

namespace lymn {
namespace {

// A focusable box that logs its events and paints its colour.
class Probe : public Control {
  public:
    // Every handler appends "<name> <event>" to the shared log, so a test can compare the exact
    // order of enter, leave, focus, blur, down and up across several probes. One flag sets both
    // the tab stop and acceptsFocus, so a probe built with false is skipped by Tab and never takes
    // the focus on a click.
    Probe(Control* parent, std::vector<std::string>* log, bool focusable = true)
        : Control(parent), log_(log), focusable_(focusable) {
        setTabStop(focusable);
    }
    bool acceptsFocus() const override { return focusable_; }
    void paint(Canvas& c) override { c.fillRect(clientRect(), color()); }
    void mouseDown(const MouseEvent& e) override { record("down", e.pos); }
    void mouseUp(const MouseEvent& e) override { record("up", e.pos); }
    void mouseEnter() override { log_->push_back(name() + " enter"); }
    void mouseLeave() override { log_->push_back(name() + " leave"); }
    void focusIn() override { log_->push_back(name() + " focus"); }
    void focusOut() override { log_->push_back(name() + " blur"); }

  private:
    // The logged position is the one the event carries, and the tests expect it relative to the
    // probe: a press at form (15,15) on a probe placed at (10,10) logs "down 5,5".
    void record(const char* what, Point p) {
        log_->push_back(name() + " " + what + " " + std::to_string(p.x) + "," +
                        std::to_string(p.y));
    }
    // Points at the test's own vector; the probe never frees it.
    std::vector<std::string>* log_;
    bool focusable_;
};

// Bounds are x, y, width, height relative to the parent, so b covers (10,10)-(30,30) of the form
// and inner's offset of 15 puts it at (25,25)-(45,45).
TEST(Form, ChildrenPaintOverTheirParentsInZOrder) {
    test::HeadlessApp h;
    Form f(h.app);
    f.setSize(40, 30);
    std::vector<std::string> log;
    auto& a = f.add<Probe>(&log);
    a.setBounds(0, 0, 20, 20);
    a.setColor(Color::rgb(0xFF0000));
    auto& b = f.add<Probe>(&log);
    b.setBounds(10, 10, 20, 20);
    b.setColor(Color::rgb(0x00FF00));
    auto& inner = b.add<Probe>(&log);
    inner.setBounds(15, 15, 20, 20);  // sticks out of b: clipped to b
    inner.setColor(Color::rgb(0x0000FF));
    f.show();
    const Bitmap& fr = f.frame();
    EXPECT_EQ(fr.color(5, 5), Color::rgb(0xFF0000));
    // (15,15) lies in both a and b; b was added later and so paints on top.
    EXPECT_EQ(fr.color(15, 15), Color::rgb(0x00FF00));
    EXPECT_EQ(fr.color(27, 27), Color::rgb(0x0000FF));
    // (35,5) lies outside every probe, so the form's own background shows.
    EXPECT_EQ(fr.color(35, 5), sysColor(SysColor::ButtonFace));
    // 25 = 5 x 5: only inner's corner from (25,25) to (30,30) lies inside b; the rest is cut off.
    EXPECT_EQ(test::countColor(fr, fr.rect(), Color::rgb(0x0000FF)), 25);
    a.bringToFront();
    // The frame shows the new z-order once the queued repaint has run.
    h.app.processMessages();
    EXPECT_EQ(f.frame().color(15, 15), Color::rgb(0xFF0000));
    b.setVisible(false);
    h.app.processMessages();
    // (25,25) was inside b but outside a, which ends at 20, so hiding b, and inner with it,
    // exposes the background.
    EXPECT_EQ(f.frame().color(25, 25), sysColor(SysColor::ButtonFace));
}

TEST(Form, HooksSeeTheHitTestAfterTheFormAndMayChangeIt) {
    test::HeadlessApp h;
    Form f(h.app);
    f.setSize(100, 80);
    EXPECT_EQ(f.hitTest({50, 40}), HitTest::Client);
    // The hook receives the form's own answer in m.result, Client here, and may overwrite it.
    // addHook returns the id that removeHook needs.
    const int id = f.addHook([](FormMessage& m) {
        if (m.kind == FormMessage::Kind::HitTest && m.result == HitTest::Client && m.pos.x < 2)
            m.result = HitTest::Left;
    });
    EXPECT_EQ(f.hitTest({1, 40}), HitTest::Left);
    // (50,40) is far from the left edge, so the hook leaves Client alone.
    EXPECT_EQ(f.hitTest({50, 40}), HitTest::Client);
    f.removeHook(id);
    EXPECT_EQ(f.hitTest({1, 40}), HitTest::Client);
}

TEST(Form, BorderDragResizesWithinTheMinimumAndCaptionDragMoves) {
    test::HeadlessApp h;
    Form f(h.app);
    f.setSize(440, 535);
    f.setPosition({100, 100});
    f.setMinimumSize({130, 50});
    // Only x = 0 becomes the left border and only the last row, y = height - 1, the bottom border.
    // The hook reads f.height() on each call, so it follows the resize made below.
    f.addHook([&f](FormMessage& m) {
        if (m.kind != FormMessage::Kind::HitTest) return;
        if (m.pos.x < 1)
            m.result = HitTest::Left;
        else if (m.pos.y >= f.height() - 1)
            m.result = HitTest::Bottom;
    });
    f.show();
    // The border shows the resize cursor.
    h.move(f, {0, 200});
    // A Left hit gives the horizontal resize cursor on the backend's window.
    EXPECT_EQ(h.backend.window(f.window().id())->cursor(), Cursor::SizeWE);
    // Dragging the left border far to the right stops at the minimum width.
    h.press(f, {0, 200});
    h.move(f, {400, 200});
    // Moving the left edge 400 to the right would leave 440 - 400 = 40 pixels, below the minimum
    // of 130, so the width stops at 130.
    EXPECT_EQ(f.width(), 130);
    // 100 + 440 = 540: the left edge stops at 410, and the right edge does not move.
    EXPECT_EQ(f.screenBounds().right, 540);  // the right edge stays
    h.release(f, {0, 200});
    EXPECT_FALSE(f.tracking());
    // Dragging the bottom border up stops at 50.
    h.press(f, {10, 534});
    h.move(f, {10, 0});
    // Dragging to y = 0 would leave about one row, so the minimum height of 50 holds.
    EXPECT_EQ(f.height(), 50);
    h.release(f, {10, 0});
    // A caption press moves the window with the mouse.
    const Point before = f.position();
    // The pointer is placed at (60,10) before beginMove, so the move starts there; going to
    // (80,25) shifts the window by (20,15).
    h.backend.mouseMove(f.window().id(), {60, 10});
    h.app.processMessages();
    f.beginMove();
    h.move(f, {80, 25});
    EXPECT_EQ(f.position(), (before + Point{20, 15}));
    h.release(f, {80, 25});
    EXPECT_FALSE(f.tracking());
}

TEST(Form, MouseGoesToTheControlUnderItAndStaysWithItWhilePressed) {
    test::HeadlessApp h;
    Form f(h.app);
    f.setSize(100, 100);
    std::vector<std::string> log;
    auto& a = f.add<Probe>(&log);
    a.setName("a");
    a.setBounds(10, 10, 20, 20);
    auto& b = f.add<Probe>(&log, false);
    b.setName("b");
    b.setBounds(50, 10, 20, 20);
    f.show();
    // The pointer hovers first, so a's enter comes before the press.
    h.move(f, {15, 15});
    // The press focuses a before a's down is logged.
    h.press(f, {15, 15});
    h.move(f, {55, 15});  // leaves a for b while a holds the mouse
    h.release(f, {55, 15});
    // The up is at 55 - 10 = 45, 15 - 10 = 5 in a's coordinates. The capture keeps the release
    // with a, while the hover has already passed to b.
    EXPECT_EQ(log, (std::vector<std::string>{"a enter", "a focus", "a down 5,5", "a leave",
                                             "b enter", "a up 45,5"}));
    log.clear();
    // b takes no focus: a keeps it.
    h.click(f, {55, 15});
    // b logs no enter here because the pointer has stayed over b since the drag.
    EXPECT_EQ(log, (std::vector<std::string>{"b down 5,5", "b up 5,5"}));
    EXPECT_TRUE(a.focused());
    // A disabled control gets no mouse buttons.
    log.clear();
    b.setEnabled(false);
    h.click(f, {55, 15});
    // The click may still log hover events, so only down entries are ruled out.
    for (auto& l : log) EXPECT_EQ(l.find("down"), std::string::npos) << l;
    EXPECT_TRUE(a.focused());
}

TEST(Form, AControlStaysHoveredWhileThePointerIsOverOneOfItsChildren) {
    test::HeadlessApp h;
    Form f(h.app);
    f.setSize(100, 100);
    std::vector<std::string> log;
    auto& outer = f.add<Probe>(&log, false);
    outer.setName("outer");
    outer.setBounds(10, 10, 60, 60);
    auto& inner = outer.add<Probe>(&log, false);
    inner.setName("inner");
    inner.setBounds(10, 10, 20, 20);  // (20, 20) to (40, 40) of the form
    auto& other = f.add<Probe>(&log, false);
    other.setName("other");
    other.setBounds(80, 10, 10, 10);
    f.show();
    // Straight onto the child: the parent first, then the child.
    h.move(f, {25, 25});
    EXPECT_EQ(log, (std::vector<std::string>{"outer enter", "inner enter"}));
    EXPECT_TRUE(outer.mouseInside());
    EXPECT_TRUE(inner.mouseInside());
    // Out of the child onto the parent's own pixels and back: the parent hears nothing.
    log.clear();
    // (15,15) lies inside outer, (10,10)-(70,70), but outside inner, (20,20)-(40,40).
    h.move(f, {15, 15});
    EXPECT_TRUE(outer.mouseInside());
    EXPECT_FALSE(inner.mouseInside());
    h.move(f, {25, 25});
    EXPECT_EQ(log, (std::vector<std::string>{"inner leave", "inner enter"}));
    // From the child to a control outside the parent: the child's leave, then the parent's.
    log.clear();
    h.move(f, {85, 15});
    // (85,15) lies in other, (80,10)-(90,20), which is outside outer.
    EXPECT_EQ(log, (std::vector<std::string>{"inner leave", "outer leave", "other enter"}));
    EXPECT_FALSE(outer.mouseInside());
    // Hiding the child under the pointer leaves the parent hovered.
    h.move(f, {25, 25});
    log.clear();
    inner.setVisible(false);
    // Hiding sends the leave at once, without a mouse move or processMessages.
    EXPECT_EQ(log, (std::vector<std::string>{"inner leave"}));
    EXPECT_TRUE(outer.mouseInside());
    h.move(f, {26, 26});
    // A move within outer after the child is gone adds nothing: the one entry is still the leave
    // from hiding.
    EXPECT_EQ(log.size(), 1u);
    // Off the window: everything under the pointer hears its leave.
    h.move(f, {200, 200});
    // The log was not cleared after hiding, so the first entry is that earlier leave; leaving the
    // window adds only outer's leave.
    EXPECT_EQ(log, (std::vector<std::string>{"inner leave", "outer leave"}));
    EXPECT_EQ(f.hoverControl(), nullptr);
}

TEST(Form, TabMovesTheFocusInTabOrderAcrossContainers) {
    test::HeadlessApp h;
    Form f(h.app);
    f.setSize(100, 100);
    std::vector<std::string> log;
    // The panel itself does not appear in the tab list. Its order 0 puts its children before last,
    // whose order is 1.
    auto& panel = f.add<Control>();
    panel.setBounds(0, 0, 100, 100);
    panel.setTabOrder(0);
    // second is added before first, so the tab order decides the sequence, not the order of
    // creation.
    auto& second = panel.add<Probe>(&log);
    second.setName("second");
    second.setTabOrder(1);
    auto& first = panel.add<Probe>(&log);
    first.setName("first");
    first.setTabOrder(0);
    auto& hidden = panel.add<Probe>(&log);
    hidden.setTabOrder(2);
    hidden.setVisible(false);
    auto& last = f.add<Probe>(&log);
    last.setName("last");
    last.setTabOrder(1);
    f.show();
    // Within the panel, first (0) precedes second (1); the panel (0) then precedes last (1) at the
    // form level.
    EXPECT_EQ(f.tabOrderList(), (std::vector<Control*>{&first, &second, &last}));
    h.key(f, Key::Tab);
    EXPECT_TRUE(first.focused());
    h.key(f, Key::Tab);
    EXPECT_TRUE(second.focused());
    // The first of these two Tabs reaches last and the second wraps to the start.
    h.key(f, Key::Tab);
    h.key(f, Key::Tab);
    EXPECT_TRUE(first.focused());  // wraps
    // Shift+Tab from first wraps backwards to the end of the list.
    h.key(f, Key::Tab, mods::Shift);
    EXPECT_TRUE(last.focused());
    // Hiding the focused control takes the focus away.
    last.setVisible(false);
    // The focus does not pass to another control: nothing is focused afterwards.
    EXPECT_EQ(f.focusedControl(), nullptr);
}

// Paints its colour and counts the pixels it was allowed to paint.
class CountingBox : public Control {
  public:
    // opaque tells the form that the box covers its whole rect, so whatever lies below it need not
    // be painted.
    CountingBox(Control* parent, bool opaque) : Control(parent), opaque_(opaque) {}
    bool opaque() const override { return opaque_; }
    void paint(Canvas& c) override {
        c.fillRect(clientRect(), color());
        // painted adds up the clip area of every call, so it counts the pixels the form let the
        // box paint, not the box's size.
        const Rect clip = c.clip();
        painted += clip.width() * clip.height();
        ++calls;
    }
    int painted = 0;
    int calls = 0;

  private:
    bool opaque_;
};

TEST(Form, OpaqueChildrenSpareThePaintUnderThemWithoutChangingThePicture) {
    test::HeadlessApp h;
    Form f(h.app);
    f.setSize(60, 40);
    auto& under = f.add<CountingBox>(true);  // wholly under `top`: never painted
    under.setBounds(12, 12, 6, 6);
    under.setColor(Color::rgb(0xFF0000));
    auto& clear = f.add<CountingBox>(false);  // see-through, with an opaque child
    clear.setBounds(0, 0, 30, 40);
    clear.setColor(Color::rgb(0x00FF00));
    // inner fills the top half of clear, (0,0)-(30,20).
    auto& inner = clear.add<CountingBox>(true);
    inner.setBounds(0, 0, 30, 20);
    inner.setColor(Color::rgb(0x0000FF));
    auto& top = f.add<CountingBox>(true);
    top.setBounds(10, 10, 10, 10);
    top.setColor(Color::rgb(0xFFFF00));
    f.show();
    const Bitmap& fr = f.frame();
    // under, (12,12)-(18,18), lies wholly inside top, (10,10)-(20,20).
    EXPECT_EQ(under.calls, 0);
    // `clear` paints only the half its child leaves open.
    EXPECT_EQ(clear.painted, 30 * 20);
    // inner still paints all of its 600 pixels, although top later covers 100 of them.
    EXPECT_EQ(inner.painted, 30 * 20);
    EXPECT_EQ(top.painted, 100);
    EXPECT_EQ(test::countColor(fr, fr.rect(), Color::rgb(0xFF0000)), 0);
    // 500 = 600 - 100: the blue pixels under top end up yellow.
    EXPECT_EQ(test::countColor(fr, fr.rect(), Color::rgb(0x0000FF)), 500);
    EXPECT_EQ(test::countColor(fr, fr.rect(), Color::rgb(0xFFFF00)), 100);
    // 600 green pixels are the lower half of clear, (0,20)-(30,40), 30 x 20.
    EXPECT_EQ(test::countColor(fr, fr.rect(), Color::rgb(0x00FF00)), 600);
    // (45,5) lies to the right of every box.
    EXPECT_EQ(fr.color(45, 5), sysColor(SysColor::ButtonFace));
    // Once the boxes above are gone, what they covered shows again.
    top.setVisible(false);
    h.app.processMessages();
    EXPECT_EQ(f.frame().color(15, 15), Color::rgb(0x0000FF));
    // under is still wholly covered, now by inner, the opaque child of the see-through clear.
    EXPECT_EQ(under.calls, 0);
    clear.setVisible(false);
    h.app.processMessages();
    EXPECT_EQ(f.frame().color(15, 15), Color::rgb(0xFF0000));
    // With clear and its child gone, under is exposed and painted exactly once.
    EXPECT_EQ(under.calls, 1);
}

// These Rects are left, top, right, bottom, so a covers 10 x 10 = 100 pixels.
TEST(Rect, SubtractLeavesTheUncoveredPartsOnly) {
    const Rect a{0, 0, 10, 10};
    // A rect that does not meet a removes nothing, and a comes back as the only piece.
    EXPECT_EQ(subtract(a, {20, 20, 30, 30}), std::vector<Rect>{a});
    // A cover that reaches past a on every side leaves nothing.
    EXPECT_TRUE(subtract(a, {-1, -1, 11, 11}).empty());
    // The hole is 6 x 4 = 24 pixels, wholly inside a.
    const auto ring = subtract(a, {2, 3, 8, 7});
    int area = 0;
    for (const Rect& r : ring) {
        area += r.width() * r.height();
        EXPECT_TRUE(r.intersected({2, 3, 8, 7}).empty());
    }
    EXPECT_EQ(ring.size(), 4u);
    // The four pieces add up to 100 - 24 = 76 pixels, and none of them meets the hole.
    EXPECT_EQ(area, 100 - 24);
}

TEST(Form, OnlyChangedAreasAreRepainted) {
    test::HeadlessApp h;
    Form f(h.app);
    f.setSize(200, 200);
    std::vector<std::string> log;
    auto& a = f.add<Probe>(&log);
    a.setBounds(10, 10, 20, 20);
    f.show();
    // Showing paints everything, so nothing is pending afterwards.
    EXPECT_FALSE(f.dirty());
    a.invalidate();
    // Repeated and overlapping invalidations only mark the form dirty; the repaint waits for
    // processMessages.
    a.invalidate({0, 0, 5, 5});
    EXPECT_TRUE(f.dirty());
    auto& b = f.add<Probe>(&log);
    b.setBounds(150, 150, 10, 10);
    // b also needs painting, and one processMessages paints both areas and clears the dirty flag.
    h.app.processMessages();
    EXPECT_FALSE(f.dirty());
    EXPECT_EQ(f.frame().color(155, 155), b.color());
}

TEST(MessageBox, LayoutCentresOnTheScreenWithCaptionTextAndButton) {
    test::HeadlessApp h;
    MessageBoxForm box(h.app, BoxKind::Message, "岚渊角色模拟器", "伙计,超过上限了.最高只能到200");
    const Rect screen = h.backend.workArea();
    // The box's centre is compared, within one pixel, with half the work area's width and height.
    const Point centre{box.position().x + box.width() / 2, box.position().y + box.height() / 2};
    const Point screenCentre{screen.width() / 2, screen.height() / 2};
    EXPECT_NEAR(centre.x, screenCentre.x, 1);
    EXPECT_NEAR(centre.y, screenCentre.y, 1);
    // A Message box has no icon.
    EXPECT_TRUE(box.iconRect().empty());
    EXPECT_EQ(box.okButton().width(), 75);
    // The OK button holds the focus as soon as the box is built, before show.
    EXPECT_TRUE(box.okButton().focused());
    box.show();
    const Bitmap& fr = box.frame();
    // Caption bar in the active caption colour with the title in white on it.
    EXPECT_GT(test::countColor(fr, box.captionRect(), sysColor(SysColor::ActiveCaption)), 100);
    EXPECT_FALSE(test::inkBox(fr, box.captionRect(), sysColor(SysColor::ActiveCaption)).empty());
    const Rect ink =
        test::inkBox(fr, box.textRect().inflated(2, 2), sysColor(SysColor::ButtonFace));
    EXPECT_FALSE(ink.empty());
    EXPECT_EQ(box.lines().size(), 1u);
    // The OK button is centred under the text.
    const int middle = box.width() / 2;
    // 37 is half of the 75-pixel width, so left + 37 is the button's centre.
    EXPECT_NEAR(box.okButton().left() + 37, middle, 1);
    EXPECT_GT(box.okButton().top(), box.textRect().bottom);

    MessageBoxForm error(h.app, BoxKind::Error, "t", "'abc' is not a valid integer value.");
    EXPECT_FALSE(error.iconRect().empty());
    // An Error box places its text to the right of its icon.
    EXPECT_GE(error.textRect().left, error.iconRect().right);
    error.show();
    // More than 300 pixels of the icon colour show that the icon is drawn.
    EXPECT_GT(test::countColor(error.frame(), error.iconRect(), Color::rgb(0xE81123)), 300);
}

TEST(MessageBox, LongTextsWrapAndEscapeOrOkClose) {
    test::HeadlessApp h;
    const std::string path =
        "截图成功，图片保存在：/home/player/games/岚渊/一个很长的文件夹名字/screen/"
        "080305140709.jpg";
    MessageBoxForm box(h.app, BoxKind::Message, "t", path);
    // The path is too wide for one line within kMaxTextWidth.
    EXPECT_GT(box.lines().size(), 1u);
    EXPECT_LE(box.textRect().width(), MessageBoxForm::kMaxTextWidth);
    std::string joined;
    for (auto& l : box.lines()) joined += l;
    // Wrapping only splits the text: joined, the lines give back every character, none added and
    // none dropped.
    EXPECT_EQ(joined, path);
    // The file's name stays whole: the path breaks after a separator.
    for (size_t i = 0; i + 1 < box.lines().size(); ++i) EXPECT_EQ(box.lines()[i].back(), '/');
    EXPECT_NE(box.lines().back().find("080305140709.jpg"), std::string::npos);
    box.show();
    h.key(box, Key::Escape);
    EXPECT_TRUE(box.closed());

    MessageBoxForm other(h.app, BoxKind::Message, "t", "x");
    other.show();
    h.click(other, test::HeadlessApp::centre(other.okButton()));
    EXPECT_TRUE(other.closed());
    // Closing with OK sets the modal result to 1.
    EXPECT_EQ(other.modalResult(), 1);
}

TEST(MessageBox, ABoxFitsTheScreenWithItsButtonAndAShortenedTextGoesWholeToStandardError) {
    // The conversion error of 100,000 pasted digits, on a full screen and on a small one.
    const std::string digits(100000, '7');
    const std::string message = "'" + digits + "' is not a valid integer value.";
    // The second screen starts at (50,20), so the box must be placed inside that screen, not just
    // made small enough for it.
    for (const Rect screen : {Rect::xywh(0, 0, 1024, 768), Rect::xywh(50, 20, 320, 240)}) {
        HeadlessBackend backend(screen);
        Application app(backend);
        // Standard error is captured around the constructor only, because the box reports the
        // shortened text while it lays out.
        testing::internal::CaptureStderr();
        MessageBoxForm box(app, BoxKind::Error, "岚渊角色模拟器", message);
        const std::string err = testing::internal::GetCapturedStderr();
        // The screen shrunk by kScreenMargin on every side is the room that the whole box must
        // stay within.
        const Rect room =
            screen.inflated(-MessageBoxForm::kScreenMargin, -MessageBoxForm::kScreenMargin);
        const Rect bounds =
            Rect::xywh(box.position().x, box.position().y, box.width(), box.height());
        EXPECT_EQ(bounds.intersected(room), bounds)
            << "on " << screen.width() << " x " << screen.height();
        // The button shows inside the box, below the text.
        const Rect ok = box.okButton().bounds();
        // The button lies wholly inside the box's client area.
        EXPECT_EQ(ok.intersected(box.clientRect()), ok);
        EXPECT_GE(ok.top, box.textRect().bottom);
        EXPECT_LE(box.textRect().right, box.width());
        // Its start and end, with "…" between them.
        ASSERT_TRUE(box.shortened());
        ASSERT_GE(box.lines().size(), 3u);
        // The first line keeps the start of the text: the quote and the first digits.
        EXPECT_EQ(box.lines().front().substr(0, 4), "'777");
        EXPECT_NE(std::find(box.lines().begin(), box.lines().end(), "…"), box.lines().end());
        EXPECT_NE(box.lines().back().find("not a valid integer value."), std::string::npos);
        // Every digit is still said, on standard error, in one line.
        EXPECT_EQ(err, "岚渊角色模拟器: " + message + "\n");
        box.show();
        EXPECT_GT(test::countColor(box.frame(), box.iconRect(), Color::rgb(0xE81123)), 300);
    }

    // A text that fits is not shortened and says nothing on standard error; a long word is
    // broken.
    test::HeadlessApp h;
    testing::internal::CaptureStderr();
    const std::string word(300, '8');
    MessageBoxForm box(h.app, BoxKind::Error, "t", "'" + word + "' is not a valid integer value.");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(box.shortened());
    EXPECT_GT(box.lines().size(), 1u);
    std::string joined;
    for (auto& l : box.lines()) joined += l;
    EXPECT_EQ(joined, "'" + word + "' is not a valid integer value.");
    EXPECT_LE(box.textRect().width(), MessageBoxForm::kMaxTextWidth);

    // So are many short lines.
    std::string manyLines;
    for (int i = 0; i < 500; ++i) manyLines += "line " + std::to_string(i) + "\n";
    testing::internal::CaptureStderr();
    MessageBoxForm tall(h.app, BoxKind::Message, "t", manyLines);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("line 250"), std::string::npos);
    // The box keeps within 768 rows less the margin above and below.
    EXPECT_LE(tall.height(), 768 - 2 * MessageBoxForm::kScreenMargin);
    EXPECT_EQ(tall.lines().front(), "line 0");
    EXPECT_EQ(tall.lines()[tall.lines().size() - 2], "line 499");
}

TEST(MessageBox, ShortenMiddleKeepsTheEndsAroundOneEllipsis) {
    const std::vector<std::string> lines{"a", "b", "c", "d", "e", "f"};
    // With room for all six lines, nothing changes.
    EXPECT_EQ(MessageBoxForm::shortenMiddle(lines, 6), lines);
    // One of the five places goes to the ellipsis, and the four lines kept split evenly, two from
    // each end.
    EXPECT_EQ(MessageBoxForm::shortenMiddle(lines, 5),
              (std::vector<std::string>{"a", "b", "…", "e", "f"}));
    // Three lines kept split unevenly, and the extra one comes from the start.
    EXPECT_EQ(MessageBoxForm::shortenMiddle(lines, 4),
              (std::vector<std::string>{"a", "b", "…", "f"}));
    // The one line kept comes from the start and none from the end.
    EXPECT_EQ(MessageBoxForm::shortenMiddle(lines, 2), (std::vector<std::string>{"a", "…"}));
    // Even with no room the ellipsis stays, so the result is one line over the limit.
    EXPECT_EQ(MessageBoxForm::shortenMiddle(lines, 0), (std::vector<std::string>{"…"}));
}

}  // namespace
}  // namespace lymn
