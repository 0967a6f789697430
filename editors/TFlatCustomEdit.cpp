/*
 * Holds an edit's value and turns value changes into OnEditValueChanged and OnChange notifications
 * through its settings object. InternalSetEditValue stores the value, refreshes what is shown and
 * raises the events. Program and user changes differ only in the Modified flags and the read-only
 * check. A lock count in catcher_ holds events back as pending flags, and only the outermost
 * unlock with fire set delivers them. ChangeEventsLock and UserAction are scoped guards that a
 * derived kind wraps around its own changes.
 */
#include "editors/TFlatCustomEdit.h"

#include "platform/Form.h"

namespace lymn {

TFlatCustomEdit::TFlatCustomEdit(Control* parent,
                                 std::unique_ptr<TFlatCustomEditProperties> properties)
    : TFlatContainer(parent), properties_(std::move(properties)) {}

TFlatCustomEdit::~TFlatCustomEdit() {
    // Set first, so change events raised while the control is torn down are skipped by DoChange,
    // DoEditValueChanged and LockChangeEvents.
    destroying_ = true;
}

bool TFlatCustomEdit::isLoading() const {
    const Form* f = form();
    return f && f->loading();
}

void TFlatCustomEdit::SetEditValue(const EditValue& value) {
    InternalSetEditValue(value);
}

void TFlatCustomEdit::RestoreEditValue(const EditValue& value) {
    const ChangeEventsLock lock(*this);
    SetEditValue(value);
}

void TFlatCustomEdit::InternalSetEditValue(const EditValue& value) {
    // A user change to a read-only edit is dropped: the value, the display and the flags stay as
    // they were.
    if (isUserAction() && !DoEditing()) return;
    const bool changed = !exactlyEqual(value, editValue_);
    editValue_ = value;
    SynchronizeDisplayValue();
    // A program assignment clears both flags, and a user change sets them, even when the value is
    // equal.
    Modified = ModifiedAfterEnter = isUserAction();
    if (changed) {
        DoEditValueChanged();
        // Kinds with a display value of their own raise OnChange elsewhere. Here the order is
        // edit-value-changed first, then change.
        if (!properties_->HasDisplayValue()) DoChange();
    }
}

void TFlatCustomEdit::DoChange() {
    if (isLoading() || destroying_) return;
    if (!properties_->OnChange) return;
    if (catcher_.LockCount > 0)
        catcher_.PendingChange = true;
    else
        DoOnChange();
}

void TFlatCustomEdit::DoEditValueChanged() {
    if (isLoading() || destroying_) return;
    if (!properties_->OnEditValueChanged) return;
    if (catcher_.LockCount > 0)
        catcher_.PendingEditValueChanged = true;
    else
        DoOnEditValueChanged();
}

void TFlatCustomEdit::DoOnChange() {
    if (properties_->OnChange) properties_->OnChange(*this);
}

void TFlatCustomEdit::DoOnEditValueChanged() {
    if (properties_->OnEditValueChanged) properties_->OnEditValueChanged(*this);
}

void TFlatCustomEdit::LockChangeEvents(bool lock, bool fire) {
    if (lock) {
        // Only the outermost lock clears the flags, so flags left set by an unlock without fire
        // are not delivered later.
        if (catcher_.LockCount == 0)
            catcher_.PendingChange = catcher_.PendingEditValueChanged = false;
        ++catcher_.LockCount;
        return;
    }
    if (catcher_.LockCount > 0) --catcher_.LockCount;
    // Each flag is cleared before its handler runs, so a change raised inside that handler is
    // delivered directly.
    if (catcher_.LockCount > 0 || !fire || isLoading() || destroying_) return;
    if (catcher_.PendingChange && properties_->OnChange) {
        catcher_.PendingChange = false;
        DoOnChange();
    }
    if (catcher_.PendingEditValueChanged && properties_->OnEditValueChanged) {
        catcher_.PendingEditValueChanged = false;
        DoOnEditValueChanged();
    }
}

void TFlatCustomEdit::ChangeHandler() {
    ChangeEventsLock lock(*this);
    if (hasEditFocus()) Modified = ModifiedAfterEnter = true;
    DoChange();
    // The notification runs here, with the lock count back at 0.
    lock.release();
}

bool TFlatCustomEdit::DoEditing() {
    return !properties_->ReadOnly;
}

void TFlatCustomEdit::setText(const std::string& value) {
    if (text() == value) return;
    setTextMessage(value);
    textChanged();
}

void TFlatCustomEdit::loaded() {
    // What the end of loading changes raises nothing, now or later.
    const ChangeEventsLock lock(*this);
    styleChanged();
    LoadedProperties();
}

}  // namespace lymn
