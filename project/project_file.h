#pragma once
// The records of a project file beside the document: what a read produces and what a write
// takes. The document part (template, units with their content and paint layers) is a record
// of its own, never the open project, so that a failed read leaves the open project alone.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "document/doc.h"
#include "platform/gworld_owner.h"

namespace tamrin::project {

inline constexpr uint16_t KORA_SIGNATURE = 0xCDCD;
inline constexpr uint16_t V4_PREAMBLE_VERSION = 8;
inline constexpr int32_t TAMRIN_PREAMBLE_LEN = 4;
inline constexpr int16_t TEMPLATE_VERSION_3 = 3;
inline constexpr int16_t UNIT_VERSION = 5;
inline constexpr int16_t FONT_VERSION = 1;
inline constexpr int16_t DIRE_VERSION = 1;
inline constexpr int16_t EMBD_VERSION = 1;
inline constexpr int16_t OBJT_VERSION = 2;
inline constexpr int16_t OBJT_VERSION_400S = 1;
inline constexpr int16_t PH_VERSION = 2000;
inline constexpr uint16_t CHECKSUM = 0x1234;
inline constexpr uint32_t MAXNFONTS = 400;
// Font names are 128 UTF-16 code units on disk, the last one always the terminator.
inline constexpr int32_t FONT_NAME_UNITS = 128;
// The preview fits 140 × 190 pixels; a preview the file claims larger is not read.
inline constexpr int16_t PREVIEW_WIDTH = 140;
inline constexpr int16_t PREVIEW_HEIGHT = 190;

// One entry of the font table: the index the font had where the file was saved, and its name.
struct a_stored_font {
    uint32_t index;
    std::u16string name;
};

// The print medium in use on a disc printer.
struct a_stored_media {
    std::u16string label; // at most 63 code units
    int16_t nudge_h, nudge_v;
    int16_t adj[5];
};

enum a_image_kind : uint8_t { IMAGE_EMBEDDED, IMAGE_PASTED };

// The picture of one photo id: an image file's bytes (IMAGE_EMBEDDED; none when the photo is
// only linked) or a pasted picture or collage (IMAGE_PASTED).
struct a_stored_image {
    a_image_kind kind = IMAGE_EMBEDDED;
    uint16_t id = 0;    // the photo id, the chunk id
    uint32_t codec = 0; // the image file's format code
    std::vector<uint8_t> bytes;
    // Writing: borrowed from the render cache. Reading: the picture read, owned by `owned`.
    const platform::a_masked_gworld* mw = nullptr;
    platform::a_masked_gworld_owner owned;
};

// Everything of a project file but the document.
struct a_project_tables {
    std::vector<a_stored_font> fonts;
    std::optional<a_stored_media> media;
    std::vector<a_stored_image> images; // in the order the photos are met
    platform::a_gworld_ptr preview;     // the sheet's picture (written; not read)
};

// A document that is not the open one: its units' content and paint layers are disposed of
// with it.
struct a_doc_owner {
    std::unique_ptr<document::a_doc_rec> doc = std::make_unique<document::a_doc_rec>();
    a_doc_owner() = default;
    a_doc_owner(a_doc_owner&&) = default;
    a_doc_owner& operator=(a_doc_owner&&) = default;
    ~a_doc_owner();
    // Disposes every unit (content and layers); the template stays.
    void Dispose_Units();
};

const a_stored_image* Find_Image(const a_project_tables& t, uint16_t id);

} // namespace tamrin::project
