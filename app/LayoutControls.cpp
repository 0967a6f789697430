/*
 * Builds the controls the window's pages share: font specs for captions and page text, a
 * transparent caption label placed at a point, and pinstripe-skinned buttons. Each builder adds
 * the control to the parent with add and returns a reference to it, so callers set bounds and
 * handlers afterwards.
 */
#include "app/LayoutControls.h"

#include "editors/TFlatLabel.h"
#include "skin/TSkinButton.h"

namespace lymn {

FontSpec song(int height, bool bold) {
    return {"宋体", height, bold, colors::black};
}

FontSpec pageFont(int height, bool bold) {
    return {"Tahoma", height, bold, colors::black};
}

TFlatLabel& fieldLabel(Control& parent, const char* name, int x, int y, const std::string& text,
                       const FontSpec& font, Color color) {
    auto& l = parent.add<TFlatLabel>();
    l.setName(name);
    l.setLeft(x);
    l.setTop(y);
    l.Style.font = font;
    l.Style.textColor = color;
    l.setTransparent(true);
    l.setCaption(text);
    return l;
}

TSkinButton& pinstripeButton(Control& parent, const char* name, const char* caption, int tabOrder) {
    auto& b = parent.add<TSkinButton>();
    b.setName(name);
    b.setUIStyle(TSkinUIStyle::Pinstripe);
    b.setCaption(caption);
    b.setTabOrder(tabOrder);
    return b;
}

TSkinButton& pageButton(Control& parent, const char* name, const char* caption, int tabOrder) {
    // Differs from pinstripeButton only in letting the parent show through its corners.
    TSkinButton& b = pinstripeButton(parent, name, caption, tabOrder);
    b.setCornersShowParent(true);
    return b;
}

}  // namespace lymn
