// The main window's builds: reading the one shown, showing another through the handlers a player
// uses, and the undo history.
#include <algorithm>
#include <string>

#include "app/Frmly.h"
#include "app/GrowthPage.h"
#include "capture/JpegCodec.h"
#include "editors/TFlatImageComboBox.h"
#include "editors/TFlatLabel.h"
#include "editors/TFlatTextEdit.h"
#include "platform/Error.h"
#include "platform/Files.h"
#include "platform/Integers.h"
#include "platform/Utf8.h"
#include "sim/BuildCode.h"
#include "sim/CodeTables.h"
#include "sim/LabelNumbers.h"

namespace lymn {

std::optional<sim::Build> TFormLy::shownBuild() const {
    const sim::CharacterControls& c = controls_;
    const std::optional<int32_t> level = parseInt(c.EdtRank->text());
    if (!level || *level < 1 || *level > 200) return std::nullopt;
    sim::Build b;
    if (const auto* item = sim::chosenItem(sim::AppearanceTable, c.ImageBoxJs->ItemIndex()))
        b.appearance = std::string(item->code);
    b.profession = "0";
    if (const auto* item = sim::chosenItem(sim::ProfessionTable, c.ImageBoxZy->ItemIndex()))
        b.profession = std::string(item->code);
    b.level = *level;
    b.attributes = {
        sim::numberOf(*c.Labll) - Sheet.LevelLl, sim::numberOf(*c.Labtp) - Sheet.LevelTp,
        sim::numberOf(*c.Labys) - Sheet.LevelYs, sim::numberOf(*c.Labjg) - Sheet.LevelJg};
    b.resistances = {sim::numberOf(*c.Labds), sim::numberOf(*c.Labmh), sim::numberOf(*c.Labls),
                     sim::numberOf(*c.Labxr)};
    b.levelChanged = b.level == 1 && grown();
    return b;
}

void TFormLy::restoreBuild(const sim::Build& b) {
    oneStep([this, &b] { playBuild(b); });
}

void TFormLy::playBuild(const sim::Build& b) {
    const sim::CharacterControls& c = controls_;
    // A code no picker has is no pick.
    const int appearance = std::max(0, sim::itemIndexOf(sim::AppearanceTable, b.appearance));
    const int profession = std::max(0, sim::itemIndexOf(sim::ProfessionTable, b.profession));
    // From the window as it was shown, as a player who picks, sets the level and clicks: the
    // same build gives the same window whatever was shown before.
    restoreStart();
    if (appearance != 0) c.ImageBoxJs->pick(appearance);
    if (profession != 0) c.ImageBoxZy->pick(profession);
    // Level 1 by the growth rules comes through level 0, which every pick accepts.
    if (b.levelChanged && b.level == 1) c.EdtRank->setText("0");
    c.EdtRank->setText(std::to_string(b.level));
    using Click = void (points::TPointHandlers::*)(Control&);
    const Click attributeUp[4] = {&TFormLy::laClick, &TFormLy::taClick, &TFormLy::yaClick,
                                  &TFormLy::jaClick};
    const Click resistanceUp[4] = {&TFormLy::daClick, &TFormLy::maClick, &TFormLy::lsaClick,
                                   &TFormLy::xaClick};
    for (size_t i = 0; i < 4; ++i) {
        for (int n = 0; n < b.attributes[i]; ++n) (this->*attributeUp[i])(*this);
        for (int n = 0; n < b.resistances[i]; ++n) (this->*resistanceUp[i])(*this);
    }
}

std::optional<std::string> TFormLy::shownBuildCode() const {
    const std::optional<sim::Build> b = shownBuild();
    if (!b) return std::nullopt;
    return sim::BuildCode::encode(*b);
}

void TFormLy::restoreCode(std::string_view code) {
    restoreBuild(sim::BuildCode::decode(code));
}

void TFormLy::openBuildFile(const std::filesystem::path& path) {
    const auto bytes = files::readAll(path);
    if (!bytes) throw Error("Cannot open file " + utf8FromPath(path));
    std::optional<std::string> code;
    try {
        code = jpeg::buildCode(*bytes);
    } catch (const Error&) {
        throw Error("这个文件不是截图: " + utf8FromPath(path));
    }
    if (!code) throw Error("这张截图里没有方案: " + utf8FromPath(path));
    restoreCode(*code);
}

store::BuildStore& TFormLy::savedBuilds() {
    if (!savedBuilds_) {
        savedBuilds_ = std::make_unique<store::BuildStore>(locations_.workFolder);
        if (const auto& moved = savedBuilds_->movedAside())
            application().messageBox("方案库坏了,另起了一个新的.旧的挪到了:" + moved->string());
    }
    return *savedBuilds_;
}

void TFormLy::saveBuild(const std::string& name) {
    const std::optional<std::string> code = shownBuildCode();
    if (!code) throw Error("伙计,等级得是1到200才能存方案.");
    savedBuilds().save(name, *code);
}

void TFormLy::loadBuild(const std::string& name) {
    const auto saved = savedBuilds().find(name);
    if (!saved) throw Error("伙计,没有叫\"" + name + "\"的方案.");
    restoreCode(saved->code);
}

void TFormLy::restoreStart() {
    // As the window was shown: nothing picked, level 1, the labels' first captions.
    const sim::CharacterControls& c = controls_;
    FormShow(*this);
    c.ImageBoxJs->pick(0);
    c.ImageBoxZy->pick(0);
    c.EdtRank->setText("1");
    for (auto& [label, caption] : startCaptions_) label->setCaption(caption);
}

void TFormLy::keepStartCaptions() {
    startCaptions_.clear();
    for (TFlatLabel* l : controls_.numberLabels()) startCaptions_.emplace_back(l, l->caption());
    history_.record(pageState());
}

void TFormLy::oneStep(const std::function<void()>& change) {
    ++changing_;
    try {
        change();
    } catch (...) {
        if (--changing_ == 0) buildChanged();
        throw;
    }
    if (--changing_ == 0) buildChanged();
}

void TFormLy::buildChanged() {
    // The page's state as it stands, read without converting anything: a level text that is
    // no number is recorded as it is, and only the level's own handler says so.
    history_.record(pageState());
    if (growthPage_) growthPage_->refresh();
}

bool TFormLy::undo() {
    const auto state = history_.undo();
    if (state) showPageState(*state);
    if (growthPage_) growthPage_->refresh();
    return state.has_value();
}

bool TFormLy::redo() {
    const auto state = history_.redo();
    if (state) showPageState(*state);
    if (growthPage_) growthPage_->refresh();
    return state.has_value();
}

void TFormLy::undoKeys(FormMessage& m) {
    if (m.kind != FormMessage::Kind::KeyDown || !(m.key.mods & mods::Ctrl)) return;
    // The level edit keeps Ctrl+Z for its own text.
    if (focusedControl() == &controls_.EdtRank->innerEdit()) return;
    const bool shift = (m.key.mods & mods::Shift) != 0;
    if (m.key.key == Key('z') && !shift) {
        undo();
        m.handled = true;
    } else if (m.key.key == Key('y') || (m.key.key == Key('z') && shift)) {
        redo();
        m.handled = true;
    }
}

}  // namespace lymn
