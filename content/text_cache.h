#pragma once
// What a text derives from its content and keeps until the content changes: the unit it was
// laid out for, the paths its lines follow, its frame polygons, and the rendered masked worlds
// of the text and its shadow. The cache owns every path and world it holds; copying a text
// never copies its cache.

#include <cstdint>
#include <vector>

#include "platform/gworld.h"
#include "platform/gworld_owner.h"
#include "platform/types.h"

namespace tamrin::content {

// The unit a text lives on: its cell grid and how many cells a typographic point covers.
struct a_text_unit {
    Rect paintbounds{};
    float cells_per_point = 0.0f;
    int32_t kind = 0; // the unit kind (new texts are placed by it)
};
bool Same_Text_Unit(const a_text_unit& a, const a_text_unit& b);

inline constexpr uint8_t READY_COORD = 1u << 0; // positions are valid
inline constexpr uint8_t READY_BITS = 1u << 1;  // the rendered worlds are valid

inline constexpr int32_t MAX_PATH_SEGS = 300;
inline constexpr int32_t MAX_POINT_STEPS = 10000;
inline constexpr int32_t MAX_FRAME_POINTS = 4000;
inline constexpr Point FRAME_SEPARATOR = {32767, 32767};

enum a_path_shape : uint8_t { SPOKE_PATH = 0, SPIRAL_PATH = 1, CONTOUR_PATH = 2, RECT_PATH = 3 };
enum a_path_content : uint8_t { ARRAY_OF_LINES = 0, ARRAY_OF_POINTS = 1 };

struct a_spoke_spec {
    int32_t nspokes;
    float perspoke, start; // degrees
    float originx, originy;
    float inner, outer; // radii, pixels
    float twist;        // degrees
    bool operator==(const a_spoke_spec&) const = default;
};

struct a_spiral_spec {
    float originx, originy;
    float radius;     // pixels
    float polarangle; // degrees
    float lspacing;   // pixels
    BOOL8 clockwise;
    bool operator==(const a_spiral_spec&) const = default;
};

struct a_contour_spec {
    float centerx, centery, starty;
    float margin; // percent
    float outer;  // diameter, pixels
    float lspacing, ascent, descent;
    uint8_t justify;
    bool operator==(const a_contour_spec&) const = default;
};

struct a_path_spec {
    a_path_shape shape = RECT_PATH;
    a_spoke_spec spoke{};
    a_spiral_spec spiral{};
    a_contour_spec contour{};
};

// A straight path: d pixels along it lies at endpoint + d × (base_cos, base_sin).
struct a_linear_path {
    float endpointx, endpointy;
    float avail;     // usable length, pixels
    float baseangle; // degrees
    float base_sin, base_cos;
    float charangle; // degrees; characters turn by −10 × charangle tenths
};

// A path sampled every 10 pixels: step i lies 10 × i along it.
struct a_points_step {
    float x, y;
    float t;  // baseline direction, degrees
    float hs; // kept from the generators, not used
};

struct a_points_path {
    std::vector<a_points_step> steps; // steps[0 .. lastn]
    int32_t lastn() const { return int32_t(steps.size()) - 1; }
};

struct a_path_cache {
    a_path_spec spec;
    bool built = false; // spec describes the paths held
    a_path_content content = ARRAY_OF_LINES;
    std::vector<a_linear_path> lines;
    std::vector<a_points_path> points;
    float overflowx = 0.0f, overflowy = 0.0f;
    int32_t npaths() const { return int32_t(content == ARRAY_OF_LINES ? lines.size() : points.size()); }
};

// The text's outline: closed polygons separated by FRAME_SEPARATOR, at most MAX_FRAME_POINTS.
struct a_om_pointlist {
    std::vector<Point> points;
};

// The scale a rendering was made for: target pixels per cell.
struct a_text_mapping {
    float multx = 0.0f, multy = 0.0f;
    bool operator==(const a_text_mapping&) const = default;
};

// The two rendered masked worlds of a text, owned.
struct a_rendered_text {
    platform::a_masked_gworld_owner text;
    platform::a_masked_gworld_owner shad;
    void Clear() {
        text.reset();
        shad.reset();
    }
};

struct a_text_cache {
    uint8_t progress = 0; // READY_COORD, READY_BITS
    a_text_unit unit;     // the unit of the last layout
    a_path_cache path;
    a_om_pointlist frame;
    float tot_along = 0.0f; // the widest line of the last straight or vertical layout
    a_text_mapping mapping; // the scale of the rendered worlds
    a_rendered_text rendered;
};

} // namespace tamrin::content
