/*
 * Builds a modal message box whose size follows its text. The constructor measures the work area,
 * then layOutText wraps the text to fit it and shortens it when needed. The box is sized around
 * those lines, an optional stop-sign icon and one OK button. wrap and shortenMiddle are pure
 * helpers on lines of text, while captionRect, iconRect and textRect recompute the same layout
 * from the fields the constructor set, and paint draws with them. OK ends the dialog with result
 * 1, Escape with 2, and dragging the caption moves it.
 */
#include "platform/MessageBoxForm.h"

#include <algorithm>
#include <cstdio>

#include "platform/Utf8.h"

namespace lymn {

namespace {

// The font of the message lines and of every width measured in the layout; changing it changes the
// line height and where lines wrap.
const FontSpec kBoxFont{"Tahoma", 11, false, colors::black};
const FontSpec kCaptionFont{"Tahoma", 11, true, colors::white};

}  // namespace

// Splits text at each newline and wherever a line passes maxWidth pixels. It breaks at the last
// blank on the line (the blank is dropped), else just after a path separator, else before the
// character that overflowed. Empty text gives one empty line, and a text ending in a newline gives
// an empty last line.
std::vector<std::string> MessageBoxForm::wrap(FontSystem& fonts, const FontSpec& font,
                                              const std::string& text, int maxWidth) {
    std::vector<std::string> out;
    const auto chars = utf8Decode(text);
    std::u32string line;
    // A line's width is the sum of its characters' advances: one measure per character keeps
    // a long text linear.
    int width = 0;
    std::string one;
    // Measures one character by encoding it alone into a reused buffer; neighbouring characters
    // are never measured together.
    auto advance = [&](char32_t c) {
        one.clear();
        utf8Append(one, c);
        return fonts.textWidth(font, one);
    };
    size_t lastBlank = std::u32string::npos;
    // After a path's separator: a long path breaks between its folders, not in a name.
    size_t lastSeparator = std::u32string::npos;
    for (char32_t c : chars) {
        if (c == U'\n') {
            out.push_back(utf8Encode(line));
            line.clear();
            width = 0;
            lastBlank = lastSeparator = std::u32string::npos;
            continue;
        }
        line.push_back(c);
        width += advance(c);
        if (c == U' ') lastBlank = line.size() - 1;
        if (c == U'/' || c == U'\\') lastSeparator = line.size() - 1;
        // A line of one character is never broken, so a character wider than maxWidth still gets a
        // line of its own and the loop always moves on.
        if (line.size() > 1 && width > maxWidth) {
            std::u32string rest;
            // A blank at position 0 would leave an empty line, so it does not count as a break.
            if (lastBlank != std::u32string::npos && lastBlank > 0) {
                rest = line.substr(lastBlank + 1);
                line.resize(lastBlank);
            } else if (lastSeparator != std::u32string::npos && lastSeparator + 1 < line.size() &&
                       fonts.textWidth(font, utf8Encode(line.substr(lastSeparator + 1))) <=
                           maxWidth / 2) {
                // Only where the separator is near the end: the line stays at least half full.
                rest = line.substr(lastSeparator + 1);
                line.resize(lastSeparator + 1);
            } else {
                // With no usable break, the character that overflowed starts the next line.
                rest = line.substr(line.size() - 1);
                line.pop_back();
            }
            out.push_back(utf8Encode(line));
            line = rest;
            // The carried part is measured as a whole, and its blanks and separators are forgotten
            // until new ones arrive.
            width = fonts.textWidth(font, utf8Encode(line));
            lastBlank = lastSeparator = std::u32string::npos;
        }
    }
    // The last line is pushed even when it is empty.
    out.push_back(utf8Encode(line));
    return out;
}

std::vector<std::string> MessageBoxForm::shortenMiddle(const std::vector<std::string>& lines,
                                                       int maxLines) {
    // Keeps the first and last lines around one ellipsis line so the result has max lines. With
    // max 5 and 9 lines, tail = 2 and head = 2. The head takes the extra line when max - 1 is odd
    // (max 4 gives head 2, tail 1). A maxLines below 1 counts as 1, leaving only the ellipsis.
    const size_t max = static_cast<size_t>(std::max(maxLines, 1));
    if (lines.size() <= max) return lines;
    const size_t tail = (max - 1) / 2;
    const size_t head = max - 1 - tail;
    std::vector<std::string> out(lines.begin(), lines.begin() + static_cast<ptrdiff_t>(head));
    out.emplace_back(kEllipsis);
    out.insert(out.end(), lines.end() - static_cast<ptrdiff_t>(tail), lines.end());
    return out;
}

void MessageBoxForm::layOutText(FontSystem& fonts, const std::string& text, Size room) {
    // The line height is floored at 1 below, so the line count never divides by zero.
    lineHeight_ = fonts.metrics(kBoxFont).height();
    const int icon = kind_ == BoxKind::Error ? kIconSize + kMargin : 0;
    // The text column is what the room leaves after borders, margins and the icon, kept between
    // the icon's size and kMaxTextWidth.
    const int maxWidth =
        std::clamp(room.width - 2 * kBorder - 2 * kMargin - icon, kIconSize, kMaxTextWidth);
    // The number of lines that fit between the caption and the button, at least 1.
    const int maxLines =
        std::max(1, (room.height - 2 * kBorder - kCaptionHeight - 3 * kMargin - kButtonHeight) /
                        std::max(lineHeight_, 1));
    // Every character is at least a pixel wide, so a text this long fills more lines than fit;
    // only its ends are wrapped.
    const size_t keep = static_cast<size_t>(maxLines) * static_cast<size_t>(maxWidth);
    std::u32string chars = utf8Decode(text);
    // For example, maxLines 10 and maxWidth 400 give keep 4000. A text of more than 8000
    // characters then keeps its first and last 4000 around an ellipsis before wrapping, which
    // bounds wrap's work.
    if (chars.size() > 2 * keep) {
        chars = chars.substr(0, keep) + U"\u2026" + chars.substr(chars.size() - keep);
        shortened_ = true;
    }
    lines_ = wrap(fonts, kBoxFont, utf8Encode(chars), maxWidth);
    if (lines_.size() > static_cast<size_t>(maxLines)) {
        lines_ = shortenMiddle(lines_, maxLines);
        shortened_ = true;
    }
    // textWidth_ becomes the widest wrapped line; the box width and textRect both depend on it.
    for (auto& l : lines_) textWidth_ = std::max(textWidth_, fonts.textWidth(kBoxFont, l));
    // What the box could not show is not lost.
    if (shortened_) std::fprintf(stderr, "%s: %s\n", caption().c_str(), text.c_str());
}

// Order matters here: layOutText must run before the size is computed, because width and height
// come from lines_, lineHeight_ and textWidth_.
MessageBoxForm::MessageBoxForm(Application& app, BoxKind kind, const std::string& caption,
                               const std::string& text)
    : Form(app, WindowKind::Dialog), kind_(kind) {
    setFont(kBoxFont);
    setCaption(caption);
    FontSystem& fonts = app.fonts();
    const Rect area = app.backend().workArea();
    const Size room{area.width() - 2 * kScreenMargin, area.height() - 2 * kScreenMargin};
    layOutText(fonts, text, room);

    const int icon = kind_ == BoxKind::Error ? kIconSize + kMargin : 0;
    const int textHeight = lineHeight_ * static_cast<int>(lines_.size());
    const int body = std::max(textHeight, kind_ == BoxKind::Error ? kIconSize : 0);
    // The caption asks for its text width plus 40 pixels of room.
    const int captionWidth = fonts.textWidth(kCaptionFont, caption) + 40;
    const int least = 2 * kBorder + 2 * kMargin + kButtonWidth;
    // A long caption is cut rather than widening the box past the screen.
    const int width = std::max(
        least, std::min(room.width, 2 * kBorder + 2 * kMargin +
                                        std::max({icon + textWidth_, kButtonWidth, captionWidth})));
    // The height stacks the borders, the caption, three margins, the taller of text and icon, and
    // the button.
    const int height = 2 * kBorder + kCaptionHeight + 3 * kMargin + body + kButtonHeight;
    setSize(width, height);

    // The button's name is set apart from its label; it is centred at the bottom, above the lower
    // margin.
    ok_ = &add<DialogButton>("确定");
    ok_->setName("OK");
    ok_->setBounds((width - kButtonWidth) / 2, height - kBorder - kMargin - kButtonHeight,
                   kButtonWidth, kButtonHeight);
    // OK ends the dialog with modal result 1, and Escape, caught by the hook below and marked
    // handled, ends it with 2.
    ok_->onClick = [this](Control&) {
        setModalResult(1);
        close();
    };
    addHook([this](FormMessage& m) {
        if (m.kind == FormMessage::Kind::KeyDown && m.key.key == Key::Escape) {
            m.handled = true;
            setModalResult(2);
            close();
        }
    });
    centerOnScreen();
    ok_->setFocus();
}

Rect MessageBoxForm::captionRect() const {
    // The caption band across the top between the side borders; paint fills it and mouseDown drags
    // the box by it.
    return {kBorder, kBorder, width() - kBorder, kBorder + kCaptionHeight};
}

Rect MessageBoxForm::iconRect() const {
    // Boxes other than errors have no icon and get an empty rect.
    if (kind_ != BoxKind::Error) return {};
    return Rect::xywh(kBorder + kMargin, kBorder + kCaptionHeight + kMargin, kIconSize, kIconSize);
}

Rect MessageBoxForm::textRect() const {
    const int left = kBorder + kMargin + (kind_ == BoxKind::Error ? kIconSize + kMargin : 0);
    int top = kBorder + kCaptionHeight + kMargin;
    const int textHeight = lineHeight_ * static_cast<int>(lines_.size());
    // Text shorter than the icon beside it is centred vertically: an icon 32 high and two lines of
    // 13 move the text down 3.
    if (kind_ == BoxKind::Error && textHeight < kIconSize) top += (kIconSize - textHeight) / 2;
    return Rect::xywh(left, top, textWidth_, textHeight);
}

void MessageBoxForm::paintStopSign(Canvas& c, Point at) const {
    // A red disc with a white cross.
    const Color red = Color::rgb(0xE81123);
    const Color rim = Color::rgb(0x9E0B0F);
    // The radius is half a pixel less than half the size, so the disc is centred on pixel centres.
    // Points within r - 1 are red, and the outer one-pixel ring gets the darker rim colour.
    const double r = kIconSize / 2.0 - 0.5;
    for (int y = 0; y < kIconSize; ++y)
        for (int x = 0; x < kIconSize; ++x) {
            const double dx = x - r, dy = y - r;
            const double d2 = dx * dx + dy * dy;
            if (d2 <= (r - 1) * (r - 1))
                c.setPixel(at.x + x, at.y + y, red);
            else if (d2 <= r * r)
                c.setPixel(at.x + x, at.y + y, rim);
        }
    // Both diagonals, from 9 pixels inside each corner and three pixels thick, make the white
    // cross.
    for (int i = 9; i < kIconSize - 9; ++i)
        for (int w = -1; w <= 1; ++w) {
            c.setPixel(at.x + i + w, at.y + i, colors::white);
            c.setPixel(at.x + kIconSize - 1 - i + w, at.y + i, colors::white);
        }
}

void MessageBoxForm::paint(Canvas& c) {
    const Rect r = clientRect();
    c.fillRect(r, sysColor(SysColor::ButtonFace));
    // Raised dialog frame.
    c.frameRect(r, sysColor(SysColor::ButtonFace));
    // Light edges on the top and left, with black and shadow on the bottom and right, give the
    // raised look. The black edges are drawn after the highlight, so they win at the corners.
    c.fillRect({0, 0, r.right - 1, 1}, sysColor(SysColor::ButtonFace));
    c.fillRect({1, 1, r.right - 2, 2}, sysColor(SysColor::ButtonHighlight));
    c.fillRect({1, 1, 2, r.bottom - 2}, sysColor(SysColor::ButtonHighlight));
    c.fillRect({0, r.bottom - 1, r.right, r.bottom}, colors::black);
    c.fillRect({r.right - 1, 0, r.right, r.bottom}, colors::black);
    c.fillRect({1, r.bottom - 2, r.right - 1, r.bottom - 1}, sysColor(SysColor::ButtonShadow));
    c.fillRect({r.right - 2, 1, r.right - 1, r.bottom - 1}, sysColor(SysColor::ButtonShadow));
    const Rect cap = captionRect();
    c.fillRect(cap, sysColor(active() ? SysColor::ActiveCaption : SysColor::InactiveCaption));
    // The caption text is inset 3 pixels at each side and centred vertically in the band.
    c.drawText(kCaptionFont, colors::white, cap.inflated(-3, 0), caption(),
               text::VCenter | text::NoPrefix);
    if (kind_ == BoxKind::Error) paintStopSign(c, iconRect().topLeft());
    const Rect t = textRect();
    // Each line is drawn one lineHeight_ below the previous one, starting at textRect's top-left.
    for (size_t i = 0; i < lines_.size(); ++i)
        c.drawTextAt(kBoxFont, sysColor(SysColor::WindowText),
                     {t.left, t.top + lineHeight_ * static_cast<int>(i)}, lines_[i]);
}

void MessageBoxForm::mouseDown(const MouseEvent& e) {
    // Only a left press inside the caption starts moving the window.
    if (e.button == MouseButton::Left && captionRect().contains(e.pos)) beginMove();
}

}  // namespace lymn
