#pragma once
// The art being built: the file's items and, per art class, a preview image of every picture for
// the contact sheets.

#include "tools/art_generator/art_file_writer.h"
#include "tools/art_generator/pixt_item.h"

#include <QImage>
#include <map>
#include <string>
#include <vector>

namespace tamrin::tools::art_generator {

// Art classes (part a of a key).
enum ArtClass : int16_t {
    CLASS_CANVAS_PICTURE = 1,
    CLASS_CANVAS = 2,
    CLASS_GRADIENT = 3,
    CLASS_PALETTE = 4,
    CLASS_SOUND = 6,
    CLASS_BORDER = 7,
    CLASS_STAMP = 8,
    CLASS_STAMP_PREVIEW = 9,
    CLASS_PATTERN = 10,
    CLASS_SYMBOL = 11,
    CLASS_INTERFACE = 12,
};

struct Preview {
    Key key;
    QImage image;
};

struct ArtBuild {
    ArtFileWriter file;
    std::map<int16_t, std::vector<Preview>> previews; // by class
    std::vector<std::string> errors;
    bool verbose = false; // time each stage on standard error

    // Stores a picture item; `preview` is what the contact sheet shows for it.
    void picture(const Key& key, const Raster& r, Encoding enc, uint8_t flags, const QImage& preview);
    void jpeg(const Key& key, const QImage& img, int quality);
    void raw(const Key& key, Bytes bytes);
};

void Add_Interface_Art(ArtBuild& b);
void Add_Sounds(ArtBuild& b);
void Add_Canvases(ArtBuild& b);
void Add_Gradients(ArtBuild& b);
void Add_Borders(ArtBuild& b);
void Add_Stamps(ArtBuild& b);
void Add_Patterns(ArtBuild& b);
void Add_Symbols(ArtBuild& b);

// Everything, in a fixed order.
void Build_All(ArtBuild& b);

} // namespace tamrin::tools::art_generator
