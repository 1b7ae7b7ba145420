#include "tools/art_generator/theme_icons.h"

#include <QFile>
#include <QSvgRenderer>
#include <cmath>
#include <map>

namespace tamrin::tools::art_generator {

namespace {

const char* const FOLDERS[] = {"/usr/share/icons/breeze/actions/22/", "/usr/share/icons/breeze/devices/22/"};
constexpr int ICON_SIZE = 22;

std::vector<std::string> g_missing;

// The icon's SVG text, empty when the theme lacks it.
const QByteArray& Source(const char* name) {
    static std::map<std::string, QByteArray> cache;
    auto [it, fresh] = cache.emplace(name, QByteArray());
    if (!fresh) return it->second;
    for (const char* folder : FOLDERS) {
        QFile f(QString(folder) + name + ".svg");
        if (f.open(QIODevice::ReadOnly)) {
            it->second = f.readAll();
            break;
        }
    }
    if (it->second.isEmpty()) g_missing.push_back(name);
    return it->second;
}

} // namespace

void Theme_Icon(QPainter& p, const QRectF& r, const char* name, const QColor& color,
                const QColor& highlight) {
    QByteArray svg = Source(name);
    if (svg.isEmpty()) return;
    // The theme colours its parts through a style sheet: text colour, and a highlight blue.
    svg.replace("currentColor", color.name().toLatin1());
    svg.replace("#232629", color.name().toLatin1());
    svg.replace("#3daee9", highlight.name().toLatin1());
    QSvgRenderer renderer(svg);
    const QRectF box(std::round(r.center().x() - ICON_SIZE / 2.0),
                     std::round(r.center().y() - ICON_SIZE / 2.0), ICON_SIZE, ICON_SIZE);
    p.save();
    p.setOpacity(p.opacity() * color.alphaF());
    renderer.render(&p, box);
    p.restore();
}

const std::vector<std::string>& Missing_Theme_Icons() {
    return g_missing;
}

} // namespace tamrin::tools::art_generator
