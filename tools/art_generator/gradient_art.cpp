// Gradients (art class 3): key (3, id, 0, 0); a 16-bit band count, then per band the bytes
// alpha, red, green, blue. Each gradient is drawn from a few colour stops and stored as evenly
// spaced bands, so that both the smooth ramps and the band-by-band brush stepping look right.

#include "tools/art_generator/art_build.h"

#include <QLinearGradient>
#include <QPainter>
#include <cmath>

namespace tamrin::tools::art_generator {

namespace {

struct GradientDef {
    const char* name;
    int bands;
    std::vector<QRgb> stops; // evenly spaced
};

const std::vector<GradientDef>& Gradient_Defs() {
    static const std::vector<GradientDef> d = {
        {"sunrise", 16, {0xFFF9D976, 0xFFF39F86, 0xFFD16BA5}},
        {"ocean", 16, {0xFF0F2027, 0xFF2C5364, 0xFF6DD5ED}},
        {"lagoon", 12, {0xFF43CEA2, 0xFF185A9D}},
        {"peach", 12, {0xFFFFECD2, 0xFFFCB69F}},
        {"grape", 12, {0xFF8E2DE2, 0xFF4A00E0}},
        {"forest", 16, {0xFF134E5E, 0xFF71B280}},
        {"ember", 16, {0xFF200122, 0xFF6F0000, 0xFFF85032}},
        {"citrus", 12, {0xFFFDFC47, 0xFF24FE41}},
        {"lavender", 12, {0xFFE0C3FC, 0xFF8EC5FC}},
        {"dusk", 20, {0xFF2C3E50, 0xFFFD746C, 0xFFFF8C42}},
        {"mint", 12, {0xFFD4FC79, 0xFF96E6A1}},
        {"rose", 12, {0xFFFFDDE1, 0xFFEE9CA7}},
        {"steel", 12, {0xFFE6E9F0, 0xFF8E9EAB, 0xFF4B5563}},
        {"gold", 16, {0xFF7A5A12, 0xFFF7D774, 0xFFB8860B, 0xFFFFF1B5}},
        {"silver", 16, {0xFF8C939B, 0xFFF4F6F8, 0xFFA3ABB4, 0xFFE9ECEF}},
        {"copper", 16, {0xFF6E3B1E, 0xFFE0A070, 0xFF9A5630, 0xFFF3C9A5}},
        {"rainbow", 28, {0xFFFF3B30, 0xFFFF9500, 0xFFFFCC00, 0xFF34C759, 0xFF32ADE6, 0xFF5856D6, 0xFFAF52DE}},
        {"pastel rainbow", 28, {0xFFFFB3BA, 0xFFFFDFBA, 0xFFFFFFBA, 0xFFBAFFC9, 0xFFBAE1FF, 0xFFD7BAFF}},
        {"night sky", 16, {0xFF000428, 0xFF004E92}},
        {"aurora", 20, {0xFF00C9A7, 0xFF4D8076, 0xFF845EC2, 0xFF2C73D2}},
        {"candy", 16, {0xFFFF9A9E, 0xFFFECFEF, 0xFFA18CD1}},
        {"sand", 12, {0xFFFFF3D6, 0xFFE2C290, 0xFFB9935A}},
        {"sea glass", 12, {0xFFE0F7F4, 0xFF7FD1C7, 0xFF3A8F87}},
        {"cherry", 12, {0xFFEB3349, 0xFFF45C43}},
        {"blueberry", 12, {0xFF4568DC, 0xFFB06AB3}},
        {"lime", 12, {0xFFA8E063, 0xFF56AB2F}},
        {"slate", 12, {0xFF485563, 0xFF29323C}},
        {"ice", 12, {0xFFFFFFFF, 0xFFC9E7FF, 0xFF7FB8F0}},
        {"flame", 20, {0xFFFFF200, 0xFFFF8C00, 0xFFE52D27, 0xFF6B0F1A}},
        {"jungle", 16, {0xFF0B3D2E, 0xFF2E8B57, 0xFFB4E197}},
        {"coral reef", 16, {0xFFFF6F61, 0xFFFFB88C, 0xFF4FC3F7}},
        {"plum", 12, {0xFF3A1C71, 0xFFD76D77, 0xFFFFAF7B}},
        {"mocha", 12, {0xFF3E2723, 0xFF8D6E63, 0xFFD7CCC8}},
        {"denim", 12, {0xFF1E3C72, 0xFF2A5298, 0xFF6A8CC7}},
        {"neon", 16, {0xFF12C2E9, 0xFFC471ED, 0xFFF64F59}},
        {"sherbet", 16, {0xFFFFD3A5, 0xFFFD6585, 0xFFFFD3A5}},
        {"twilight", 20, {0xFF0F0C29, 0xFF302B63, 0xFF24243E, 0xFF7F5A83}},
        {"meadow", 16, {0xFFE3F2C1, 0xFF9BD770, 0xFF4C8C2B}},
        {"black to white", 32, {0xFF000000, 0xFFFFFFFF}},
        {"white to black", 32, {0xFFFFFFFF, 0xFF000000}},
        {"chrome", 24, {0xFF3A3F44, 0xFFDDE3E8, 0xFF6B737B, 0xFFFFFFFF, 0xFF5A636B}},
        {"tropical", 20, {0xFFFFE259, 0xFFFFA751, 0xFF38EF7D, 0xFF11998E}},
        {"berry", 16, {0xFF5F0A87, 0xFFA4508B, 0xFFF2A9C4}},
        {"stone", 12, {0xFFD9D5CF, 0xFF9E978E, 0xFF5E5850}},
        {"sky", 12, {0xFFE0F4FF, 0xFF87CEEB, 0xFF3A7BD5}},
        {"sunflower", 16, {0xFF5B3A00, 0xFFF9A602, 0xFFFFE259}},
    };
    return d;
}

QRgb Band(const std::vector<QRgb>& stops, int i, int n) {
    const double t = n > 1 ? double(i) / (n - 1) : 0.0;
    const double pos = t * double(stops.size() - 1);
    const size_t k = std::min(stops.size() - 2, size_t(pos));
    const double f = pos - double(k);
    auto ch = [&](int a, int b) { return int(std::lround(a + (b - a) * f)); };
    const QRgb a = stops[k], b = stops[k + 1];
    return qRgb(ch(qRed(a), qRed(b)), ch(qGreen(a), qGreen(b)), ch(qBlue(a), qBlue(b)));
}

QImage Strip(const std::vector<QRgb>& bands) {
    QImage img(96, 40, QImage::Format_ARGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, img.width(), 0);
    for (size_t i = 0; i < bands.size(); ++i)
        g.setColorAt(bands.size() > 1 ? double(i) / double(bands.size() - 1) : 0.0, QColor(bands[i]));
    p.fillRect(img.rect(), g);
    return img;
}

} // namespace

void Add_Gradients(ArtBuild& b) {
    int16_t id = 1;
    for (const GradientDef& g : Gradient_Defs()) {
        std::vector<QRgb> bands;
        Bytes item;
        Put16(item, uint16_t(g.bands));
        for (int i = 0; i < g.bands; ++i) {
            const QRgb c = Band(g.stops, i, g.bands);
            bands.push_back(c);
            item.insert(item.end(), {255, uint8_t(qRed(c)), uint8_t(qGreen(c)), uint8_t(qBlue(c))});
        }
        const Key key{CLASS_GRADIENT, id++, 0, 0};
        b.raw(key, std::move(item));
        b.previews[CLASS_GRADIENT].push_back({key, Strip(bands)});
    }
}

} // namespace tamrin::tools::art_generator
