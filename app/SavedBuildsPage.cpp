/*
 * Runs the tab page that lists saved builds and saves, loads, renames, deletes, copies and pastes
 * build codes. The constructor builds the controls on the given panel, refreshes the list each
 * time the sheet is shown, and hooks the form's messages for the list's keys. builds_ is the
 * store's list as last read, indexed in step with the list rows, so each change to the store is
 * followed by refresh before selecting. Handlers report through say, which wraps one message over
 * a fixed set of status labels; an Error a handler throws leaves the method at that point.
 */
#include "app/SavedBuildsPage.h"

#include <cstdio>

#include "app/Frmly.h"
#include "app/LaunchRequest.h"
#include "app/LayoutControls.h"
#include "editors/TFlatLabel.h"
#include "editors/TFlatListView.h"
#include "editors/TFlatTextEdit.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/Error.h"
#include "platform/MessageBoxForm.h"
#include "sim/BuildCode.h"
#include "sim/CodeTables.h"
#include "skin/TSkinButton.h"
#include "skin/TSkinPageControl.h"
#include "skin/TSkinTabSheet.h"

namespace lymn {

namespace {

// Maroon for ordinary reports, red for the delete confirmation and a read-only store.
const Color kMaroon = Color::rgb(0x800000);
const Color kRed = Color::rgb(0xFF0000);

std::string quoted(const std::string& name) {
    return "\"" + name + "\"";
}

// The local date and minute of a save, as the list shows it.
std::string timeText(int64_t seconds) {
    const auto local = clock::localTime(seconds);
    // A time localTime cannot convert shows as "?" in the list.
    if (!local) return "?";
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", local->year, local->month,
                  local->day, local->hour, local->minute);
    return text;
}

// A saved build as a row of the list; a code this version cannot read keeps its name and time.
TFlatListView::Row rowOf(const store::SavedBuild& saved) {
    // Five cells in the order of the columns set in createControls: appearance picture, profession
    // picture, name, level, change time.
    TFlatListView::Row row(5);
    row[2].text = saved.name;
    row[4].text = timeText(saved.changedAt);
    try {
        const sim::Build b = sim::BuildCode::decode(saved.code);
        const int appearance = sim::itemIndexOf(sim::AppearanceTable, b.appearance);
        const int profession = sim::itemIndexOf(sim::ProfessionTable, b.profession);
        // Only an index above 0 sets a picture; otherwise the cell is left without one.
        if (appearance > 0)
            row[0].picture = sim::AppearanceTable[static_cast<size_t>(appearance)].imageIndex;
        if (profession > 0)
            row[1].picture = sim::ProfessionTable[static_cast<size_t>(profession)].imageIndex;
        row[3].text = std::to_string(b.level);
    } catch (const Error&) {
        row[3].text = "?";
    }
    return row;
}

// A pasted text: a build code, or a link to one as the program hands them out.
std::string codeOfPaste(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    // Text of only whitespace gives an empty code, which is still handed on to restoreCode.
    if (first == std::string::npos) return {};
    const size_t last = text.find_last_not_of(" \t\r\n");
    std::string trimmed = text.substr(first, last - first + 1);
    // Only the all-lower or all-upper prefix counts as a link, and only with something after its 7
    // characters; anything else is taken as the bare code.
    if (trimmed.size() > 7 &&
        (trimmed.rfind("lymn://", 0) == 0 || trimmed.rfind("LYMN://", 0) == 0))
        return LaunchRequest::fromArgument(trimmed, [](const auto&) { return false; }).code;
    return trimmed;
}

}  // namespace

SavedBuildsPage::SavedBuildsPage(TFormLy& form, TSkinTabSheet& sheet, Control& panel)
    : form_(form), sheet_(sheet) {
    createControls(panel);
    // The list is read from the store again on every showing of the sheet.
    sheet_.OnShow = [this](Control&) { refresh(); };
    // The hook receives every form message; listKeys keeps only the list's key presses.
    form_.addHook([this](FormMessage& m) { listKeys(m); });
}

void SavedBuildsPage::createControls(Control& panel) {
    const FontSpec sans{"MS Sans Serif", 11, false, sysColor(SysColor::WindowText)};
    auto& list = panel.add<TFlatListView>();
    list.setName("ListBuilds");
    // Tall enough for the header, 3 pixels more and eight rows.
    list.setBounds(21, 16, 401, TFlatListView::kHeaderHeight + 3 + 8 * kRowHeight);
    list.setTabOrder(0);
    list.setFont(sans);
    list.setRowHeight(kRowHeight);
    list.setColumns({{"形象", 40, &form_.flatImageList1()},
                     {"职业", 40, &form_.flatImageList2()},
                     {"方案名", 150},
                     {"等级", 40, nullptr, text::Right},
                     {"修改时间", 0}});
    // A single selection change fills the name edit; onOpen loads the build.
    list.onChange = [this](Control& s) { ListBuildsChange(s); };
    list.onOpen = [this](Control& s) { BtnLoadBuildClick(s); };
    list_ = &list;

    fieldLabel(panel, "flatLabelBuildName", 21, 326, "方案名:", pageFont(13), Color::rgb(0xDA7607));
    auto& name = panel.add<TFlatTextEdit>();
    name.setName("EdtBuildName");
    name.setBounds(76, 324, 346, 21);
    name.setTabOrder(1);
    name.Style.font = sans;
    name_ = &name;

    // One entry per button: name, caption, position and handler; tab order counts up from 2, after
    // the list (0) and the name edit (1).
    struct Button {
        const char* name;
        const char* caption;
        int x;
        int y;
        void (SavedBuildsPage::*click)(Control&);
    };
    static constexpr Button kButtons[] = {
        {"BtnSaveBuild", "保  存", 58, 356, &SavedBuildsPage::BtnSaveBuildClick},
        {"BtnLoadBuild", "载  入", 178, 356, &SavedBuildsPage::BtnLoadBuildClick},
        {"BtnRenameBuild", "改  名", 298, 356, &SavedBuildsPage::BtnRenameBuildClick},
        {"BtnDeleteBuild", "删  除", 58, 386, &SavedBuildsPage::BtnDeleteBuildClick},
        {"BtnCopyCode", "复制代码", 178, 386, &SavedBuildsPage::BtnCopyCodeClick},
        {"BtnPasteCode", "粘贴代码", 298, 386, &SavedBuildsPage::BtnPasteCodeClick},
    };
    int tab = 2;
    for (const Button& b : kButtons) {
        auto& button = pageButton(panel, b.name, b.caption, tab++);
        button.setBounds(b.x, b.y, 80, 23);
        // Wrapped by button(), so every click except Delete's cancels a pending delete
        // confirmation.
        button.onClick = this->button(b.click);
    }

    // Status labels stacked 17 pixels apart from y 420, filled by say.
    for (int i = 0; i < kStatusLines; ++i) {
        auto& line = panel.add<TFlatLabel>();
        line.setName("LabBuildStatus" + std::to_string(i + 1));
        line.setAutoSize(false);
        line.setBounds(21, 420 + 17 * i, 401, 17);
        line.Style.font = pageFont(13);
        line.Style.textColor = kMaroon;
        // With ShowAccelChar off an '&' in a build name is shown as typed.
        line.labelProperties().ShowAccelChar = false;
        line.setTransparent(true);
        line.setCaption("");
        statusLines_.push_back(&line);
    }
}

std::function<void(Control&)> SavedBuildsPage::button(void (SavedBuildsPage::*handler)(Control&)) {
    return [this, handler](Control& sender) {
        // Comparing member pointers: any handler but the delete one clears deleteAsked_, before
        // the handler runs.
        if (handler != &SavedBuildsPage::BtnDeleteBuildClick) deleteAsked_ = 0;
        (this->*handler)(sender);
    };
}

void SavedBuildsPage::refresh() {
    const store::SavedBuild* before = selected();
    // The id is taken before builds_ is replaced, since before points into the old vector; a build
    // whose id no longer appears leaves index at -1, clearing the selection.
    const int64_t keep = before ? before->id : 0;
    builds_ = form_.savedBuilds().list();
    std::vector<TFlatListView::Row> rows;
    rows.reserve(builds_.size());
    int index = -1;
    for (const store::SavedBuild& b : builds_) {
        if (b.id == keep) index = static_cast<int>(rows.size());
        rows.push_back(rowOf(b));
    }
    list_->setRows(std::move(rows));
    list_->setItemIndex(index);
    sayState();
}

// The returned pointer is into builds_ and stays valid only until the next refresh.
const store::SavedBuild* SavedBuildsPage::selected() const {
    const int i = list_->itemIndex();
    return i >= 0 && i < static_cast<int>(builds_.size()) ? &builds_[static_cast<size_t>(i)]
                                                          : nullptr;
}

const store::SavedBuild& SavedBuildsPage::requireSelected() const {
    const store::SavedBuild* b = selected();
    // The Error's message is the text the user sees.
    if (!b) throw Error("伙计,先在列表里选一个方案");
    return *b;
}

// Selects the first build of that name; used after save and rename, once refresh has read the new
// list.
void SavedBuildsPage::select(const std::string& name) {
    for (size_t i = 0; i < builds_.size(); ++i)
        if (builds_[i].name == name) return list_->setItemIndex(static_cast<int>(i));
    throw Error("伙计,没有叫" + quoted(name) + "的方案");
}

void SavedBuildsPage::ListBuildsChange(Control&) {
    // A new selection cancels a pending delete.
    deleteAsked_ = 0;
    if (const store::SavedBuild* b = selected()) name_->setText(b->name);
    sayState();
}

void SavedBuildsPage::BtnSaveBuildClick(Control&) {
    // Nothing after saveBuild runs if it throws, so the list and status stay as they were.
    const std::string name = name_->text();
    form_.saveBuild(name);
    refresh();
    select(name);
    say("方案" + quoted(name) + "存好了.", kMaroon);
}

void SavedBuildsPage::BtnLoadBuildClick(Control&) {
    // The name is copied out before loading, then the view switches to the first page.
    const std::string name = requireSelected().name;
    form_.loadBuild(name);
    showCharacterPage();
    say("载入了方案" + quoted(name) + ".", kMaroon);
}

void SavedBuildsPage::BtnRenameBuildClick(Control&) {
    // b refers into builds_; its id and name are used before refresh replaces the vector.
    const store::SavedBuild& b = requireSelected();
    const std::string newName = name_->text();
    // Renaming to the same name does nothing, not even a status message.
    if (newName == b.name) return;
    form_.savedBuilds().rename(b.id, newName);
    refresh();
    select(newName);
    say("改好了,现在叫" + quoted(newName) + ".", kMaroon);
}

void SavedBuildsPage::BtnDeleteBuildClick(Control&) {
    // A copy, because refresh replaces builds_ before b.name is used for the last message.
    const store::SavedBuild b = requireSelected();
    // Nothing is lost by a slip: the first click asks, the second deletes.
    if (deleteAsked_ != b.id) {
        // deleteAsked_ holds the id awaiting a second click; 0 means none.
        deleteAsked_ = b.id;
        say("再点一次\"删除\",方案" + quoted(b.name) + "就删掉了.", kRed);
        return;
    }
    deleteAsked_ = 0;
    form_.savedBuilds().remove(b.id);
    // The row is read before refresh, whose selection is -1 since the build is gone; the same row
    // is then selected, or the last: deleting row 4 of 5 gives min(4, 3) = 3, and an emptied list
    // gives -1.
    const int index = list_->itemIndex();
    refresh();
    list_->setItemIndex(std::min(index, list_->count() - 1));
    say("方案" + quoted(b.name) + "删掉了.", kMaroon);
}

void SavedBuildsPage::BtnCopyCodeClick(Control&) {
    std::string code;
    // The selected build's code first, else the code the character page shows; with neither the
    // Error reaches the user.
    if (const store::SavedBuild* b = selected()) {
        code = b->code;
    } else if (const auto shown = form_.shownBuildCode()) {
        code = *shown;
    } else {
        throw Error("伙计,等级得是1到200才有方案代码");
    }
    form_.application().backend().setClipboardText(code);
    say("代码复制好了:" + code + ",贴给朋友吧.", kMaroon);
}

void SavedBuildsPage::BtnPasteCodeClick(Control&) {
    // The clipboard's text is trimmed and any link reduced to its code before restoreCode.
    const std::string code = codeOfPaste(form_.application().backend().clipboardText());
    form_.restoreCode(code);
    showCharacterPage();
    say("粘贴的方案载入了:" + code + ".", kMaroon);
}

void SavedBuildsPage::listKeys(FormMessage& m) {
    // Only key-downs not yet handled, and only while the list has focus.
    if (m.kind != FormMessage::Kind::KeyDown || m.handled || form_.focusedControl() != list_)
        return;
    const KeyEvent& k = m.key;
    const bool ctrl = (k.mods & mods::Ctrl) != 0;
    if (ctrl && k.key == Key('c')) {
        BtnCopyCodeClick(*list_);
    } else if (ctrl && k.key == Key('v')) {
        BtnPasteCodeClick(*list_);
    } else if (!ctrl && k.key == Key::Delete) {
        BtnDeleteBuildClick(*list_);
    } else {
        return;
    }
    // Only a matched key marks the message handled.
    m.handled = true;
}

void SavedBuildsPage::showCharacterPage() {
    // Switches to the first page only when the sheet's parent is a page control.
    if (auto* pages = dynamic_cast<TSkinPageControl*>(sheet_.parent()))
        pages->setActivePage(pages->GetPage(0));
}

void SavedBuildsPage::sayState() {
    store::BuildStore& store = form_.savedBuilds();
    // A read-only store's reason outranks the list's own state.
    if (!store.writable())
        say(store.whyReadOnly(), kRed);
    else if (builds_.empty())
        say("还没有存过方案.起个名字,点\"保存\"就存下了.", kMaroon);
    else
        say("共" + std::to_string(builds_.size()) + "个方案.双击一个就能载入.", kMaroon);
}

void SavedBuildsPage::say(const std::string& text, Color color) {
    // status_ keeps the whole message, since the labels show only as many wrapped lines as there
    // are labels.
    status_ = text;
    const TFlatLabel& first = *statusLines_.front();
    // Wrapped with the first label's font to its width less both margins; lines beyond the label
    // count are dropped and unused labels cleared.
    std::vector<std::string> lines =
        MessageBoxForm::wrap(form_.application().fonts(), first.currentStyle().font, text,
                             first.width() - 2 * TFlatLabel::kMarginX);
    for (size_t i = 0; i < statusLines_.size(); ++i) {
        statusLines_[i]->Style.textColor = color;
        statusLines_[i]->setCaption(i < lines.size() ? lines[i] : "");
        statusLines_[i]->invalidate();
    }
}

std::string SavedBuildsPage::status() const {
    return status_;
}

}  // namespace lymn
