#include "tools/art_generator/contact_sheet.h"

#include "tools/art_generator/art_style.h"

#include <cmath>

namespace tamrin::tools::art_generator {

QImage Contact_Sheet(const std::vector<Preview>& previews, int cell) {
    if (previews.empty()) return {};
    const int n = int(previews.size());
    const int cols = std::max(1, std::min(n, 1400 / (cell + 12)));
    const int rows = (n + cols - 1) / cols;
    const int cw = cell + 12, ch = cell + 30;
    QImage sheet(cols * cw + 12, rows * ch + 12, QImage::Format_ARGB32);
    sheet.fill(QColor(0xEE, 0xF0, 0xF3));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::TextAntialiasing);
    for (int i = 0; i < n; ++i) {
        const QRect box(12 + (i % cols) * cw, 12 + (i / cols) * ch, cell, cell);
        for (int y = 0; y < cell; y += 8)
            for (int x = 0; x < cell; x += 8)
                p.fillRect(QRect(box.left() + x, box.top() + y, 8, 8),
                           ((x + y) / 8) % 2 ? QColor(0xD8, 0xDC, 0xE1) : QColor(0xFF, 0xFF, 0xFF));
        const QImage& img = previews[size_t(i)].image;
        QSize s = img.size();
        if (s.width() > cell || s.height() > cell) s.scale(cell, cell, Qt::KeepAspectRatio);
        const QRect dst(box.left() + (cell - s.width()) / 2, box.top() + (cell - s.height()) / 2, s.width(),
                        s.height());
        p.drawImage(dst, img);
        p.setFont(Ui_Font(11));
        p.setPen(ink::text);
        p.drawText(QRect(box.left(), box.bottom() + 2, cell, 16), Qt::AlignCenter,
                   QString::fromStdString(previews[size_t(i)].key.text()));
    }
    return sheet;
}

} // namespace tamrin::tools::art_generator
