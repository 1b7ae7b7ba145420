#include "platform/qt/qt_page_paint.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainterPath>

#include <map>
#include <utility>

namespace tamrin::platform::qt {

namespace {

// The font of printed marks and names.
constexpr const char* PAGE_FONT = "DejaVu Sans";

QColor Colour(a_page_colour c) {
    return QColor(c.r, c.g, c.b);
}

QRect To_QRect(const Rect& r) {
    return QRect(r.left, r.top, Rect_Width(r), Rect_Height(r));
}

bool Bit(const uint8_t* row, int32_t col) {
    return row[col >> 3] & (0x80 >> (col & 7));
}

} // namespace

bool a_qt_page_painter::Begin_Painting(QPagedPaintDevice* device) {
    if (!painter_.begin(device)) return false;
    pages_started_ = false;
    return true;
}

bool a_qt_page_painter::Next_Page(QPagedPaintDevice* device) {
    if (!painter_.isActive()) return false;
    if (pages_started_ && !device->newPage()) return false;
    pages_started_ = true;
    painter_.resetTransform();
    painter_.setClipping(false);
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter_.setRenderHint(QPainter::Antialiasing, false);
    if (landscape_) Turn();
    return true;
}

bool a_qt_page_painter::End_Painting() {
    return !painter_.isActive() || painter_.end();
}

void a_qt_page_painter::Turn() {
    // (x, y) → (y, fed height − x): the layout turned a quarter counter-clockwise.
    painter_.translate(0, fed_height_);
    painter_.rotate(-90);
}

void a_qt_page_painter::Set_Geometry(int16_t resolution, QSize paper_dots, QRect printable, bool landscape) {
    landscape_ = landscape;
    fed_height_ = paper_dots.height();
    geometry_.resolution = resolution;
    const Rect paper = MakeRect(0, 0, paper_dots.width(), paper_dots.height());
    const Rect page =
        MakeRect(printable.left(), printable.top(), printable.right() + 1, printable.bottom() + 1);
    if (!landscape) {
        geometry_.paper = paper;
        geometry_.page = page;
        return;
    }
    // The fed sheet seen in the layout's orientation: (x, y) of the fed sheet is (H − y, x).
    geometry_.paper = MakeRect(0, 0, paper_dots.height(), paper_dots.width());
    geometry_.page = MakeRect(fed_height_ - page.bottom, page.left, fed_height_ - page.top, page.right);
}

void a_qt_page_painter::Blt(const PixMap& src, const Rect& src_rect, const Rect& dest,
                            const Rect* clip_oval) {
    if (!painter_.isActive() || src.pixelSize != 32 || !src.baseAddr || EmptyRect(dest)) return;
    // Bytes blue, green, red, fourth in memory: Qt's RGB32 on a little-endian machine.
    const QImage image(src.baseAddr, PixMap_Width(src), PixMap_Height(src), PixMap_RowBytes(src),
                       QImage::Format_RGB32);
    const QRectF from(src_rect.left - src.bounds.left, src_rect.top - src.bounds.top, Rect_Width(src_rect),
                      Rect_Height(src_rect));
    painter_.save();
    if (clip_oval) {
        QPainterPath oval;
        oval.addEllipse(QRectF(To_QRect(*clip_oval)));
        painter_.setClipPath(oval);
    }
    painter_.drawImage(QRectF(To_QRect(dest)), image, from);
    painter_.restore();
}

void a_qt_page_painter::Stencil(const PixMap& bits, a_page_colour colour) {
    if (!painter_.isActive() || bits.pixelSize != 1 || !bits.baseAddr) return;
    // Runs of set bits as rectangles, a run carried down while the rows below repeat it.
    std::map<std::pair<int32_t, int32_t>, int32_t> open; // (left, right) → first row
    auto flush = [&](int32_t row, const std::map<std::pair<int32_t, int32_t>, int32_t>& keep) {
        for (auto it = open.begin(); it != open.end();) {
            if (keep.count(it->first)) {
                ++it;
                continue;
            }
            painter_.fillRect(
                QRect(it->first.first, it->second, it->first.second - it->first.first, row - it->second),
                Colour(colour));
            it = open.erase(it);
        }
    };
    const int32_t w = PixMap_Width(bits);
    for (int32_t y = bits.bounds.top; y <= bits.bounds.bottom; ++y) {
        std::map<std::pair<int32_t, int32_t>, int32_t> runs;
        if (y < bits.bounds.bottom) {
            const uint8_t* row = PixMap_Row(bits, y);
            for (int32_t x = 0; x < w;) {
                if (!Bit(row, x)) {
                    ++x;
                    continue;
                }
                int32_t end = x;
                while (end < w && Bit(row, end))
                    ++end;
                runs[{bits.bounds.left + x, bits.bounds.left + end}] = y;
                x = end;
            }
        }
        flush(y, runs);
        for (const auto& [run, first] : runs)
            open.emplace(run, first);
    }
}

void a_qt_page_painter::Fill_Rect(const Rect& r, a_page_colour colour) {
    if (painter_.isActive() && !EmptyRect(r)) painter_.fillRect(To_QRect(r), Colour(colour));
}

void a_qt_page_painter::Text(const std::string& utf8, int32_t size_dots, Point origin,
                             a_page_text_align align, a_page_colour colour) {
    if (!painter_.isActive() || size_dots <= 0 || utf8.empty()) return;
    QFont font(PAGE_FONT);
    font.setPixelSize(size_dots);
    const QString text = QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
    const int width = QFontMetrics(font, painter_.device()).horizontalAdvance(text);
    int x = origin.h;
    if (align == PAGE_TEXT_CENTRE) x -= width / 2;
    if (align == PAGE_TEXT_RIGHT) x -= width;
    painter_.setFont(font);
    painter_.setPen(Colour(colour));
    painter_.drawText(QPoint(x, origin.v), text);
}

} // namespace tamrin::platform::qt
