// The undo history of the character page, and the keys that walk it in the window.
#include "app/PageHistory.h"
#include "editors/TFlatTextEdit.h"
#include "sim/BuildCode.h"
#include "tests/support/WindowFixture.h"

namespace lymn {
namespace {

sim::PageState atLevel(int level) {
    sim::PageState s;
    s.level = std::to_string(level);
    return s;
}

TEST(PageHistory, StepsBackAndForthDropsUndoneStepsAndKeepsAHundred) {
    PageHistory h;
    EXPECT_FALSE(h.undo());
    h.record(atLevel(1));
    h.record(atLevel(1));  // the same page again is no step
    EXPECT_EQ(h.size(), 1u);
    h.record(atLevel(2));
    h.record(atLevel(3));
    EXPECT_EQ(h.undo(), atLevel(2));
    EXPECT_EQ(h.undo(), atLevel(1));
    EXPECT_FALSE(h.undo());
    EXPECT_EQ(h.redo(), atLevel(2));
    // A new step after undoing: the undone ones are gone.
    h.record(atLevel(7));
    EXPECT_FALSE(h.redo());
    EXPECT_EQ(h.undo(), atLevel(2));
    // A hundred steps deep: the oldest go.
    PageHistory deep;
    for (int level = 1; level <= 150; ++level) deep.record(atLevel(level));
    int back = 0;
    std::optional<sim::PageState> last;
    while (auto b = deep.undo()) {
        last = b;
        ++back;
    }
    EXPECT_EQ(back, PageHistory::kDepth);
    EXPECT_EQ(last, atLevel(50));
    for (int i = 0; i < PageHistory::kDepth; ++i) ASSERT_TRUE(deep.redo());
    EXPECT_FALSE(deep.redo());
}

class UndoKeys : public test::WindowFixture {
  protected:
    // The first appearance and profession picked from their lists, and a level.
    void pickAtLevel(const char* level) {
        for (const char* picker : {"ImageBoxJs", "ImageBoxZy"}) {
            click(centreOf(picker));
            user.key(form(), Key::Down);
            user.key(form(), Key::Enter);
        }
        form().controls().EdtRank->setText(level);
    }
};

TEST_F(UndoKeys, CtrlZAndCtrlYStepThroughClicksExceptInTheLevelEdit) {
    pickAtLevel("30");
    click(centreOf("la"));
    click(centreOf("la"));
    click(centreOf("da"));
    const sim::PageState end = form().pageState();
    // Away from the level edit, the keys walk the steps.
    click(centreOf("ja"));
    user.key(form(), Key('z'), mods::Ctrl);
    EXPECT_EQ(form().pageState(), end);
    user.key(form(), Key('z'), mods::Ctrl);
    EXPECT_EQ(form().shownBuild()->resistances[0], 0);
    user.key(form(), Key('y'), mods::Ctrl);
    EXPECT_EQ(form().pageState(), end);
    user.key(form(), Key('z'), mods::Ctrl | mods::Shift);
    EXPECT_EQ(form().shownBuild()->attributes[3], 1);
    // In the level edit Ctrl+Z is the edit's own: the page stays.
    click(SimulatedUser::centre(form().controls().EdtRank->innerEdit().formRect()));
    const sim::PageState before = form().pageState();
    user.key(form(), Key('z'), mods::Ctrl);
    EXPECT_EQ(form().pageState().captions, before.captions);
    EXPECT_TRUE(boxes.empty());
}

}  // namespace
}  // namespace lymn
