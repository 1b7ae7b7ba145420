#pragma once
// Drawing helpers shared by the code-drawn symbols: black ink, cut-outs that clear what lies
// under them, and star outlines. Each shape draws on a 100 × 100 box.

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace tamrin::tools::art_generator {

namespace shape_kit {

inline const QColor kInk(0, 0, 0);

inline void Pen(QPainter& p, double w) {
    p.setPen(QPen(kInk, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
}
inline void Fill(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
}
// Clears what is drawn next (holes and cut-outs).
inline void Cut(QPainter& p) {
    p.setCompositionMode(QPainter::CompositionMode_Clear);
}
inline void Uncut(QPainter& p) {
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

inline QPainterPath Star_Path(QPointF c, double ro, double ri, int points, double rot = -90) {
    QPainterPath s;
    for (int i = 0; i < 2 * points; ++i) {
        const double a = (rot + i * 180.0 / points) * M_PI / 180, r = i % 2 ? ri : ro;
        const QPointF q(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        i ? s.lineTo(q) : s.moveTo(q);
    }
    s.closeSubpath();
    return s;
}

} // namespace shape_kit

} // namespace tamrin::tools::art_generator
