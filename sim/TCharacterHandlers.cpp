/*
 * Drives the character page. The two pickers set the appearance and profession codes, and once
 * both are chosen the matching data row is queried. LoadBaseStats writes the row's level-1 numbers
 * to the labels and stores them in Sheet as both level and base values. A level change checks its
 * range, sets the level-derived numbers, clears the resistances and calls the profession group's
 * growth routine, which recomputes every attribute from the level and the sheet. grown_ records
 * which of the two wrote the labels last, and pageState and showPageState copy the page and sheet
 * out for the undo history and back.
 */
#include "sim/TCharacterHandlers.h"

#include "editors/TFlatImageComboBox.h"
#include "editors/TFlatLabel.h"
#include "editors/TFlatTextEdit.h"
#include "platform/Application.h"
#include "platform/Integers.h"
#include "sim/GrowthRules.h"
#include "sim/LabelNumbers.h"
#include "store/TADOQuery.h"

namespace lymn::sim {

namespace {

// The texts of the level change's messages.
constexpr char kAboveLimit[] = "伙计,超过上限了.最高只能到200";
constexpr char kChooseFirst[] = "嘿,嘿.我说,你得先选择角色和职业才能升级啊.";
constexpr char kNegativeLevel[] = "等级有能负增长的么?";

}  // namespace

TCharacterHandlers::TCharacterHandlers(Application& app, store::TADOQuery& query)
    : app_(app), query_(query) {}

int32_t TCharacterHandlers::level() const {
    return strToInt(controls_.EdtRank->text());
}

// Only the sheet and the flag are reset; the pickers, the level edit and the labels keep what they
// show.
void TCharacterHandlers::FormShow(Control&) {
    Sheet.reset();
    grown_ = false;
}

// The query uses whatever codes Sheet holds, and its callers run it only when neither code is "0".
// The rank goes back to 1 because the row holds level-1 values.
void TCharacterHandlers::lookup() {
    store::RunQuery(query_, " select * from t_js where zy = '" + Sheet.ProfessionCode +
                                "' and js = '" + Sheet.AppearanceCode + "'");
    controls_.EdtRank->setText("1");
    LoadBaseStats(query_);
}

void TCharacterHandlers::ImageBoxJsPropertiesChange(Control&) {
    // A null item leaves the previous code in place. Choosing an appearance before a profession
    // only stores the code; the lookup runs once the profession is chosen, and the same holds the
    // other way round.
    if (const AppearanceItem* item = chosenItem(AppearanceTable, controls_.ImageBoxJs->ItemIndex()))
        Sheet.AppearanceCode = std::string(item->code);
    if (Sheet.ProfessionCode != "0") lookup();
}

void TCharacterHandlers::ImageBoxZyPropertiesChange(Control&) {
    if (const ProfessionItem* item = chosenItem(ProfessionTable, controls_.ImageBoxZy->ItemIndex()))
        Sheet.ProfessionCode = std::string(item->code);
    if (Sheet.AppearanceCode != "0") lookup();
}

void TCharacterHandlers::LoadBaseStats(store::TADOQuery& query) {
    const CharacterControls& c = controls_;
    // Every use reads the row's column again.
    auto row = [&query](const char* column) { return query.fieldAsInteger(column); };
    c.EdtRank->setText("1");
    grown_ = false;
    writeNumber(*c.Labll, row("ll"));
    writeNumber(*c.Labtp, row("tp"));
    writeNumber(*c.Labys, row("ys"));
    writeNumber(*c.Labjg, row("jg"));
    // The level attributes start equal to the base ones; grow later overwrites the level ones and
    // reads BaseLl and BaseAttack.
    Sheet.LevelLl = row("ll");
    Sheet.LevelTp = row("tp");
    Sheet.LevelYs = row("ys");
    Sheet.LevelJg = row("jg");
    Sheet.BaseLl = row("ll");
    Sheet.BaseTp = row("tp");
    Sheet.BaseYs = row("ys");
    Sheet.BaseJg = row("jg");
    // Life and mana also depend on the profession group. What written returns is stored as both
    // the current and the base value.
    const ProfessionGroup group = groupOfCode(Sheet.ProfessionCode);
    Sheet.CurLife = written(*c.sm, loadedLife(group, row("tp")));
    Sheet.BaseLife = Sheet.CurLife;
    Sheet.CurMana = written(*c.fl, loadedMana(group, row("ys")));
    Sheet.BaseMana = Sheet.CurMana;
    writeNumber(*c.tl, staminaOf(row("jg")));
    // The level-1 attack is the row's strength plus one, so strength 12 gives 13.
    Sheet.CurAttack = written(*c.gjl, int64_t{row("ll")} + 1);
    Sheet.BaseAttack = Sheet.CurAttack;
    // The damage of the row's strength, not of the attack.
    c.shl->setCaption(damageText(row("ll")));
    writeNumber(*c.fy, defenceOf(row("jg")));
}

void TCharacterHandlers::EdtRankPropertiesChange(Control&) {
    const CharacterControls& c = controls_;
    // The checks run in this order: above 200 is set back to 200, then a level of 2 or more needs
    // both pickers past item 0, then a negative level goes back to 1. Each correction returns
    // before any number is recomputed, and levels 0 and 1 pass with nothing chosen.
    if (level() > 200) {
        app_.messageBox(kAboveLimit);
        c.EdtRank->setText("200");
        return;
    }
    if (level() >= 2 && (c.ImageBoxJs->ItemIndex() == 0 || c.ImageBoxZy->ItemIndex() == 0)) {
        app_.messageBox(kChooseFirst);
        c.EdtRank->setText("1");
        return;
    }
    if (level() < 0) {
        app_.messageBox(kNegativeLevel);
        c.EdtRank->setText("1");
        return;
    }
    // Both numbers are the level above 10: level 60 gives 50, and every level up to 10 gives 0.
    if (level() > 10) {
        writeNumber(*c.sxd, int64_t{level()} - 10);
        writeNumber(*c.kxd, int64_t{level()} - 10);
    } else {
        c.sxd->setCaption("0");
        c.kxd->setCaption("0");
    }
    // The level's points are granted afresh, so those spent before come back, resistances
    // included: a level of 60 never shows more than its 50 resistance points.
    for (TFlatLabel* r : {c.Labds, c.Labmh, c.Labls, c.Labxr}) r->setCaption("0");
    // The group comes from the profession picker's index, not from Sheet's code. With no
    // profession chosen nothing grows, and the labels keep their earlier values apart from those
    // just written.
    switch (groupOfIndex(c.ImageBoxZy->ItemIndex())) {
        case ProfessionGroup::Ranger:
            GrowRanger();
            break;
        case ProfessionGroup::Mage:
            GrowMage();
            break;
        case ProfessionGroup::Warrior:
            GrowWarrior();
            break;
        case ProfessionGroup::Talisman:
            GrowTalisman();
            break;
        case ProfessionGroup::None:
            break;
    }
}

void TCharacterHandlers::GrowRanger() {
    grow(ProfessionGroup::Ranger);
}
void TCharacterHandlers::GrowMage() {
    grow(ProfessionGroup::Mage);
}
void TCharacterHandlers::GrowWarrior() {
    grow(ProfessionGroup::Warrior);
}
void TCharacterHandlers::GrowTalisman() {
    grow(ProfessionGroup::Talisman);
}

// Each formula receives the sheet after the assignments above it, so a later formula can read the
// strength or constitution just computed. Reordering these steps changes what the later formulas
// see.
void TCharacterHandlers::grow(ProfessionGroup group) {
    const CharacterControls& c = controls_;
    const GroupFormulas& f = formulasOf(group);
    CharacterSheet& s = Sheet;
    grown_ = true;
    // The level is read afresh for every step that uses it.
    s.LevelLl = written(*c.Labll, f.strength(level(), s));
    s.LevelTp = written(*c.Labtp, f.constitution(level(), s));
    s.LevelYs = written(*c.Labys, f.spirit(level(), s));
    s.LevelJg = written(*c.Labjg, f.sinew(level(), s));
    s.CurLife = written(*c.sm, f.life(level(), s));
    s.CurMana = written(*c.fl, f.mana(level(), s));
    writeNumber(*c.tl, staminaOf(s.LevelJg));
    // Attack is the strength label's number plus the base attack's excess over base strength, plus
    // the level less one. After a load that excess is 1 when written kept its numbers, so strength
    // 30 at level 5 gives 30 + 1 + 5 - 1 = 35.
    s.CurAttack =
        written(*c.gjl, int64_t{numberOf(*c.Labll)} + s.BaseAttack - s.BaseLl + level() - 1);
    c.shl->setCaption(damageText(s.CurAttack));
    writeNumber(*c.fy, defenceOf(s.LevelJg));
}

PageState TCharacterHandlers::pageState() const {
    const CharacterControls& c = controls_;
    PageState p{
        c.ImageBoxJs->ItemIndex(), c.ImageBoxZy->ItemIndex(), c.EdtRank->text(), Sheet, grown_, {}};
    // The captions are read in numberLabels order, and showPageState writes them back in that same
    // order, so both rely on the one list.
    const auto labels = c.numberLabels();
    for (size_t i = 0; i < labels.size(); ++i) p.captions[i] = labels[i]->caption();
    return p;
}

void TCharacterHandlers::showPageState(const PageState& p) {
    const CharacterControls& c = controls_;
    // Put back as it was, not done again: no handler runs and no box is shown.
    c.ImageBoxJs->restoreItemIndex(p.appearanceItem);
    c.ImageBoxZy->restoreItemIndex(p.professionItem);
    c.EdtRank->RestoreEditValue(EditValue(p.level));
    Sheet = p.sheet;
    grown_ = p.grown;
    // The captions are written back as saved text, not recomputed from the sheet, so the page
    // shows exactly what was captured.
    const auto labels = c.numberLabels();
    for (size_t i = 0; i < labels.size(); ++i) labels[i]->setCaption(p.captions[i]);
}

}  // namespace lymn::sim
