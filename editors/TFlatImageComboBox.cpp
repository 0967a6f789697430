/*
 * A combo box whose closed face shows the selected item's picture and description, with a
 * drop-down list of the items. The value is the source of truth. SynchronizeDisplayValue maps it
 * to itemIndex_ through lookup. Every user choice, from keys, the list or a click, goes through
 * pick, which applies the item's value inside a UserAction. The drop-down list is created lazily
 * and kept. buttonRect, pictureRect and textRect build on one another to lay out the face that
 * paintContent draws.
 */
#include "editors/TFlatImageComboBox.h"

#include <algorithm>

#include "editors/TFlatDropDownList.h"
#include "platform/Application.h"
#include "platform/Form.h"

namespace lymn {

TFlatImageComboBoxItem& TFlatImageComboBoxProperties::addItem(const std::string& description,
                                                              const EditValue& value,
                                                              int imageIndex) {
    TFlatImageComboBoxItem item;
    item.Description = description;
    item.Value = value;
    const int own = static_cast<int>(Items.size());
    // -2 means no index was given. With 3 items already present and 5 pictures, the new item gets
    // 3; with only 3 pictures it gets -1. The reference returned is valid only until the next
    // push_back into Items.
    item.ImageIndex = imageIndex != -2 ? imageIndex : (Images && Images->count() > own ? own : -1);
    Items.push_back(item);
    return Items.back();
}

TFlatImageComboBox::TFlatImageComboBox(Control* parent)
    : TFlatCustomEdit(parent, std::make_unique<TFlatImageComboBoxProperties>()) {
    setTabStop(true);
    setBounds(0, 0, 121, 21);
}

TFlatImageComboBox::~TFlatImageComboBox() {
    // Marked before the list is destroyed, so no change event is delivered during teardown.
    markDestroying();
    list_.reset();
}

int TFlatImageComboBox::lookup(const EditValue& v) const {
    const auto& items = comboProperties().Items;
    for (size_t i = 0; i < items.size(); ++i)
        if (exactlyEqual(items[i].Value, v)) return static_cast<int>(i);
    return -1;
}

void TFlatImageComboBox::SynchronizeDisplayValue() {
    const int k = lookup(editValue());
    if (k != itemIndex_) {
        itemIndex_ = k;
    }
    // Repaints even when the index is unchanged, since the selected item's picture or description
    // may have been edited.
    invalidate();
}

EditValue TFlatImageComboBox::valueOfItem(int k) const {
    const auto& items = comboProperties().Items;
    return k >= 0 && k < static_cast<int>(items.size()) ? items[static_cast<size_t>(k)].Value
                                                        : EditValue::null();
}

void TFlatImageComboBox::restoreItemIndex(int k) {
    RestoreEditValue(valueOfItem(k));
}

void TFlatImageComboBox::pick(int k) {
    const EditValue value = valueOfItem(k);
    // Choosing the item already selected only repaints: no events run and Modified is untouched.
    if (exactlyEqual(value, editValue())) {
        invalidate();
        return;
    }
    if (!DoEditing()) return;
    // While this guard lives, InternalSetEditValue treats the change as a user's and sets
    // Modified.
    UserAction user(*this);
    InternalSetEditValue(value);
    ModifiedAfterEnter = true;
}

bool TFlatImageComboBox::droppedDown() const {
    return list_ && list_->windowShown();
}

void TFlatImageComboBox::dropDown() {
    if (droppedDown()) return;
    Application* app = application();
    if (!app) return;
    // Without an application nothing opens. The list is created once and reused on later drops.
    if (!list_) list_ = std::make_unique<TFlatDropDownList>(*app, *this);
    list_->open();
    invalidate();
}

void TFlatImageComboBox::closeUp(bool pickHighlighted) {
    if (!droppedDown()) return;
    // The highlighted row is read before hiding. The pick happens after the hide, so handlers see
    // the list closed. Row -1 picks nothing.
    const int row = list_->highlighted();
    list_->hide();
    invalidate();
    if (pickHighlighted && row >= 0) pick(row);
}

bool TFlatImageComboBox::wantsKey(const KeyEvent& e) const {
    switch (e.key) {
        case Key::Up:
        case Key::Down:
        case Key::PageUp:
        case Key::PageDown:
        case Key::Home:
        case Key::End:
            return true;
        case Key::F4:
            // Alt+F4 closes the window, it does not open the list.
            return !(e.mods & mods::Alt);
        case Key::Enter:
        case Key::Escape:
        case Key::Tab:
            // Enter, Escape and Tab are claimed only while the list is open; otherwise they go on
            // to the form.
            return droppedDown();
        default:
            return false;
    }
}

bool TFlatImageComboBox::keyDown(const KeyEvent& e) {
    const bool alt = e.mods & mods::Alt;
    const bool ctrl = e.mods & mods::Ctrl;
    const bool toggle =
        (e.key == Key::F4 && !alt) || (alt && (e.key == Key::Down || e.key == Key::Up));
    if (toggle) {
        if (droppedDown())
            closeUp(true);
        else
            dropDown();
        return true;
    }
    const int count = static_cast<int>(comboProperties().Items.size());
    // One row of overlap per page: with DropDownRows 8, a page is 7, so PageDown from row 2 of 20
    // highlights row 9.
    const int page = comboProperties().DropDownRows - 1;
    // While the list is open, navigation moves only the highlight; the value changes when the list
    // closes with a pick.
    if (droppedDown()) {
        const int h = list_->highlighted();
        switch (e.key) {
            case Key::Enter:
                closeUp(true);
                return true;
            case Key::Escape:
                closeUp(false);
                return true;
            case Key::Tab:
                closeUp(true);
                // The row is picked before focus moves; Shift+Tab moves it backwards.
                if (Form* f = form()) f->focusNext(!(e.mods & mods::Shift));
                return true;
            case Key::Up:
                list_->setHighlighted(std::max(h - 1, 0));
                return true;
            case Key::Down:
                list_->setHighlighted(std::min(h + 1, count - 1));
                return true;
            case Key::PageUp:
                list_->setHighlighted(std::max(h - page, 0));
                return true;
            case Key::PageDown:
                list_->setHighlighted(std::min(h + page, count - 1));
                return true;
            case Key::Home:
                list_->setHighlighted(0);
                return true;
            case Key::End:
                list_->setHighlighted(count - 1);
                return true;
            default:
                return false;
        }
    }
    if (count == 0) return false;
    // With nothing selected (-1), both Up and Down pick item 0: max(-2, 0) and min(0, count-1).
    const int k = itemIndex_;
    switch (e.key) {
        case Key::Up:
            pick(std::max(k - 1, 0));
            return true;
        case Key::Down:
            pick(std::min(k + 1, count - 1));
            return true;
        case Key::PageUp:
            // Ctrl+PageUp and Ctrl+PageDown jump to the first and last item.
            pick(ctrl ? 0 : std::max(k - page, 0));
            return true;
        case Key::PageDown:
            pick(ctrl ? count - 1 : std::min(k + page, count - 1));
            return true;
        case Key::Home:
            pick(0);
            return true;
        case Key::End:
            pick(count - 1);
            return true;
        default:
            return false;
    }
}

void TFlatImageComboBox::mouseDown(const MouseEvent& e) {
    if (e.button != MouseButton::Left) return;
    // A fixed list opens from a click anywhere on the box.
    if (droppedDown())
        closeUp(false);
    else
        dropDown();
}

bool TFlatImageComboBox::mouseWheel(int notches) {
    if (droppedDown()) return list_->mouseWheel(notches);
    // The closed box does not consume the wheel, so the value never changes by wheel.
    return false;
}

void TFlatImageComboBox::focusOut() {
    // Losing focus closes the list without picking, before the base class handles the focus loss.
    closeUp(false);
    TFlatCustomEdit::focusOut();
}

Rect TFlatImageComboBox::buttonRect() const {
    const int b = borderSize();
    // Inside the border at the right: with width 121 and border 2, the button spans x 102 to 119.
    return {width() - b - kButtonWidth, b, width() - b, height() - b};
}

Rect TFlatImageComboBox::pictureRect() const {
    const auto* images = comboProperties().Images;
    const int b = borderSize();
    const Rect r{b, b, buttonRect().left, height() - b};
    Rect p{r.left + 2, r.top, r.right - 2, r.bottom};
    // Without a picture list the rectangle is empty.
    if (!images) return {};
    const int pw = images->Width(), ph = images->Height();
    // With descriptions, a picture narrower than the area is pinned to the aligned side, and a
    // wider one fills it. Without descriptions it is centred: an area 96 wide and a picture 16
    // wide give left offset 40.
    if (comboProperties().ShowDescriptions && pw < p.width()) {
        if (comboProperties().Align == ImageAlign::Left)
            p.right = p.left + pw;
        else
            p.left = p.right - pw;
    } else if (!comboProperties().ShowDescriptions) {
        p.left += (p.width() - pw) / 2;
        p.right = p.left + pw;
    }
    // A picture shorter than the area is centred vertically; a taller one keeps the full height.
    if (ph < r.height()) {
        p.top = r.top + (r.height() - ph) / 2;
        p.bottom = p.top + ph;
    }
    return p;
}

Rect TFlatImageComboBox::textRect() const {
    const int b = borderSize();
    Rect t{b, b, buttonRect().left, height() - b};
    const Rect p = pictureRect();
    const auto* images = comboProperties().Images;
    if (images) {
        // No text when descriptions are hidden or the picture leaves no room; textRect is then
        // empty and paintContent skips the text.
        if (images->Width() >= t.width() - 4 || !comboProperties().ShowDescriptions) return {};
        if (comboProperties().Align == ImageAlign::Left)
            t.left = p.right + 2;
        else
            t.right = p.left - 2;
    }
    // Inset 2 pixels horizontally and 1 vertically. Without a picture list, the text takes the
    // whole area left of the button.
    return {t.left + 2, t.top + 1, t.right - 2, t.bottom - 1};
}

int TFlatImageComboBox::shownImage() const {
    const auto& items = comboProperties().Items;
    if (itemIndex_ < 0 || itemIndex_ >= static_cast<int>(items.size()))
        return comboProperties().DefaultImageIndex;
    return items[static_cast<size_t>(itemIndex_)].ImageIndex;
}

std::string TFlatImageComboBox::shownDescription() const {
    const auto& items = comboProperties().Items;
    if (itemIndex_ < 0 || itemIndex_ >= static_cast<int>(items.size()))
        return comboProperties().DefaultDescription;
    return items[static_cast<size_t>(itemIndex_)].Description;
}

void TFlatImageComboBox::paintContent(Canvas& c, const Rect&) {
    const ResolvedStyle s = currentStyle();
    // The drop-down button.
    const Rect br = buttonRect();
    const bool pressed = droppedDown();
    // When neither hot nor focused, the face is lightened by blending with white; a 1-pixel line
    // at its left edge shows the highlight colour when hot or focused.
    c.fillRect(br, hot() || hasEditFocus()
                       ? sysColor(SysColor::ButtonFace)
                       : blend(sysColor(SysColor::ButtonFace), colors::white, 96));
    c.fillRect({br.left, br.top, br.left + 1, br.bottom}, hot() || hasEditFocus()
                                                              ? sysColor(SysColor::Highlight)
                                                              : sysColor(SysColor::Window));
    // While dropped down, the arrow shifts one pixel right and down, like a pressed button.
    const int cx = (br.left + br.right) / 2 + (pressed ? 1 : 0);
    const int cy = (br.top + br.bottom) / 2 - 1 + (pressed ? 1 : 0);
    const Color ink = effectivelyEnabled() ? colors::black : sysColor(SysColor::ButtonShadow);
    // Three rows, 5, 3 and 1 pixels wide, form a downward-pointing triangle.
    for (int i = 0; i < 3; ++i) c.fillRect({cx - 2 + i, cy + i, cx + 3 - i, cy + i + 1}, ink);
    // The picture, clipped to its rectangle, then the description.
    if (const auto* images = comboProperties().Images) {
        const Rect p = pictureRect();
        // The saver restores the clip at the end of the block, so the description is not clipped
        // to the picture.
        CanvasSaver saver(c);
        c.intersectClip(p);
        images->draw(c, shownImage(), p.topLeft(), effectivelyEnabled());
    }
    const Rect t = textRect();
    if (!t.empty())
        c.drawText(s.font, s.textColor, t, shownDescription(), text::VCenter | text::NoPrefix);
}

void TFlatImageComboBox::adjustSize() {
    if (!autoSize()) return;
    Application* app = application();
    if (!app) return;
    // The height fits the taller of a text line plus 6 and the picture: a font line of 13,
    // pictures 16 high and a border of 2 give 23.
    const int line = app->fonts().metrics(currentStyle().font).height() + 6;
    const int picture = comboProperties().Images ? comboProperties().Images->Height() : 0;
    setHeight(2 * borderSize() + std::max(line, picture));
}

}  // namespace lymn
