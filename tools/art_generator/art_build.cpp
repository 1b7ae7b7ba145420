#include "tools/art_generator/art_build.h"

#include "art/artwork_table.h"
#include "tools/art_generator/interface_art.h"
#include "tools/art_generator/qt_raster.h"
#include "tools/art_generator/sound_items.h"
#include "tools/art_generator/theme_icons.h"

#include <chrono>
#include <cstdio>

using namespace tamrin::art;

namespace tamrin::tools::art_generator {

void ArtBuild::picture(const Key& key, const Raster& r, Encoding enc, uint8_t flags, const QImage& preview) {
    Bytes item = Pixt_Item(r, enc, flags);
    if (item.empty() || !file.add(key, std::move(item))) {
        errors.push_back("cannot store picture " + key.text());
        return;
    }
    previews[key.a].push_back({key, preview});
}

void ArtBuild::jpeg(const Key& key, const QImage& img, int quality) {
    Bytes item = Pixt_Item_JPEG(img.width(), img.height(), Jpeg_Bytes(img, quality), 0);
    if (item.empty() || !file.add(key, std::move(item))) {
        errors.push_back("cannot store JPEG picture " + key.text());
        return;
    }
    previews[key.a].push_back({key, img});
}

void ArtBuild::raw(const Key& key, Bytes bytes) {
    if (!file.add(key, std::move(bytes))) errors.push_back("cannot store item " + key.text());
}

void Add_Interface_Art(ArtBuild& b) {
    for (const a_artwork_picture& pic : ARTWORK_PICTURES) {
        const QImage img = Interface_Picture(pic.number);
        if (img.width() != pic.width || img.height() != pic.height) {
            b.errors.push_back("interface picture " + std::to_string(pic.number) + " has the wrong size");
            continue;
        }
        // Small tiles are stored plain, the about box as LZW, the control art as PackBits.
        const Encoding enc = pic.width <= 16            ? Encoding::None
                             : pic.number == PIXT_ABOUT ? Encoding::LZW
                                                        : Encoding::PackBits;
        b.picture(Key{CLASS_INTERFACE, pic.number, 0, 0}, Raster32_Art(img), enc, 0, img);
    }
    for (const std::string& icon : Missing_Theme_Icons())
        b.errors.push_back("the icon theme has no icon " + icon + " (package breeze-icon-theme)");
}

void Add_Sounds(ArtBuild& b) {
    for (const SoundDef& s : Sound_Defs())
        b.raw(Key{CLASS_SOUND, 0, s.id, 0}, Sound_Wave(s.id));
}

void Build_All(ArtBuild& b) {
    const struct {
        const char* name;
        void (*add)(ArtBuild&);
    } stages[] = {{"interface", Add_Interface_Art}, {"sounds", Add_Sounds},   {"canvases", Add_Canvases},
                  {"gradients", Add_Gradients},     {"borders", Add_Borders}, {"stamps", Add_Stamps},
                  {"patterns", Add_Patterns},       {"symbols", Add_Symbols}};
    for (const auto& s : stages) {
        const auto t0 = std::chrono::steady_clock::now();
        s.add(b);
        const auto ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t0);
        if (b.verbose) std::fprintf(stderr, "%-10s %6lld ms\n", s.name, static_cast<long long>(ms.count()));
    }
}

} // namespace tamrin::tools::art_generator
