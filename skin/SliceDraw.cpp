/*
 * Draws pictures stretched over rectangles in slices and prepares pictures for keyed drawing.
 * SliceDraw sizes four corners from half the picture and half the target, then draws the corners,
 * the edges and the centre through piece, which skips empty rectangles and chooses keyed or plain
 * stretching. SliceDrawHorizontal works the same way with three vertical strips. KeyedSurround
 * turns a picture's outer background into the key colour, so that the keyed draws leave it out.
 */
#include "skin/SliceDraw.h"

#include <algorithm>
#include <vector>

namespace lymn {

namespace {

void piece(Canvas& c, const Bitmap& pic, const Rect& from, const Rect& to, bool keyed) {
    // A zero-size source or target draws nothing, so a slice that collapses on a small picture or
    // target is simply left out.
    if (from.empty() || to.empty()) return;
    if (keyed)
        c.stretchBitmapKeyed(pic, from, to, colors::key);
    else
        c.stretchBitmap(pic, from, to);
}

}  // namespace

void SliceDraw(const Bitmap& pic, Canvas& c, const Rect& r, bool transparent) {
    // Negative sizes become 0: a one-pixel-wide target has dw 0, so dw - 1 is -1 and the right
    // corners get width 0.
    auto z = [](int v) { return std::max(v, 0); };
    const int SW = pic.width(), SH = pic.height();
    const int DW = r.width(), DH = r.height();
    const int hw = SW / 2, hh = SH / 2, dw = DW / 2, dh = DH / 2;

    // Top and left corners take half the picture, bottom and right ones one pixel less, each
    // capped at half the target. A 20 x 10 picture on a 100 x 30 target gives TL 10 x 5, BL 10 x
    // 4, TR 9 x 5 and BR 9 x 4.
    const int w1 = z(std::min(hw, dw)), h1 = z(std::min(hh, dh));
    const Rect TL{0, 0, w1, h1};
    const int w2 = z(std::min(hw, dw)), h2 = z(std::min(hh - 1, dh - 1));
    const Rect BL{0, r.bottom - h2, w2, r.bottom};
    const int w3 = z(std::min(hw - 1, dw - 1)), h3 = z(std::min(hh, dh));
    const Rect TR{r.right - w3, 0, r.right, h3};
    const int w4 = z(std::min(hw - 1, dw - 1)), h4 = z(std::min(hh - 1, dh - 1));
    const Rect BR{r.right - w4, r.bottom - h4, r.right, r.bottom};

    // In the order of the table; a later piece covers an earlier one.
    if (w1 > 0 && h1 > 0) piece(c, pic, {0, 0, w1, h1}, TL, transparent);
    if (w2 > 0 && h2 > 0) piece(c, pic, {0, SH - h2, w2, SH}, BL, transparent);
    const Rect leftTarget{0, TL.bottom, TL.right, BL.top};
    piece(c, pic, {0, hh, leftTarget.width(), SH - hh}, leftTarget, true);
    if (w3 > 0 && h3 > 0) piece(c, pic, {SW - w3, 0, SW, h3}, TR, transparent);
    if (w4 > 0 && h4 > 0) piece(c, pic, {SW - w4, SH - h4, SW, SH}, BR, transparent);
    const Rect rightTarget{TR.left, TR.bottom, TR.right, BR.top};
    piece(c, pic, {SW - rightTarget.width(), SH - hh, SW, hh + 2}, rightTarget, true);
    const Rect topTarget{TL.right, 0, TR.left, TL.bottom};
    piece(c, pic, {hw, 0, SW - hw + 1, topTarget.height()}, topTarget, true);
    piece(c, pic, {hw, hh, SW - hw + 1, SH - hh}, {TL.right, TL.bottom, TR.left, BR.top - 1}, true);
    const Rect bottomTarget{TL.right - 1, BL.top - 1, BR.left, BR.bottom};
    piece(c, pic, {hw, SH - bottomTarget.height(), SW - hw + 1, SH}, bottomTarget, true);
}

void SliceDrawHorizontal(const Bitmap& pic, Canvas& c, const Rect& r, bool masked) {
    if (pic.empty()) return;
    // A width not divisible by 3 leaves its last columns unused: a picture 50 wide gives thirds of
    // 16, and columns 48 and 49 are never drawn. The end pieces keep the picture's height; only
    // the middle one reaches down to r.bottom.
    const int sw = pic.width() / 3, h = pic.height();
    const Color key = pic.color(0, 0);
    auto draw = [&](const Rect& from, const Rect& to) {
        if (masked)
            c.stretchBitmapKeyed(pic, from, to, key);
        else
            c.stretchBitmap(pic, from, to);
    };
    draw({0, 0, sw, h}, Rect::xywh(r.left, r.top, sw, h));
    draw({2 * sw, 0, 3 * sw, h}, Rect::xywh(r.right - sw, r.top, sw, h));
    draw({sw, 0, 2 * sw, h}, {r.left + sw, r.top, r.right - sw, r.bottom});
}

Bitmap KeyedSurround(const Bitmap& picture) {
    Bitmap out = picture;
    const int w = out.deviceWidth(), h = out.deviceHeight();
    if (w == 0 || h == 0) return out;
    // Raw device pixel values are compared, so only an exact match of the corner's value counts as
    // surround.
    const uint32_t surround = out.devicePixel(0, 0);
    const uint32_t key = colors::key.pixel();
    std::vector<std::pair<int, int>> todo;
    auto reach = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= w || y >= h || out.devicePixel(x, y) != surround) return;
        out.setDevicePixel(x, y, key);
        todo.emplace_back(x, y);
    };
    // The fill starts from every border pixel of that colour and spreads to the four neighbours
    // through an explicit stack instead of recursion. An enclosed area of the same colour that no
    // path joins to the border keeps its colour.
    for (int x = 0; x < w; ++x) reach(x, 0), reach(x, h - 1);
    for (int y = 0; y < h; ++y) reach(0, y), reach(w - 1, y);
    while (!todo.empty()) {
        const auto [x, y] = todo.back();
        todo.pop_back();
        reach(x + 1, y), reach(x - 1, y), reach(x, y + 1), reach(x, y - 1);
    }
    return out;
}

}  // namespace lymn
