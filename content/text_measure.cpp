/*
 * Measures one text into the shared table g_measure. Categorize_Chars must run first, because both
 * scans read mm_cat. Scan_Widths or Scan_Vert then gives each character a width and a place along
 * the line through Place. Both scans use the text's base font metrics and scale by hspacing as a
 * percentage.
 */
#include "content/text_measure.h"

#include "content/text_scale.h"
#include "platform/font_glyphs.h"
#include "platform/numbers.h"

using namespace tamrin::platform;

namespace tamrin::content {

// Each scan overwrites entries 1..nxyl; entries beyond nxyl keep whatever an earlier text left.
a_measure_tables g_measure;

namespace {

struct a_base_metrics {
    a_fontspec font;
    int32_t ascent, descent;
    float hs;
};

a_base_metrics Base_Metrics(const a_om_rec& om) {
    a_base_metrics b;
    b.font = Calc_Base_Font(om);
    Font_Ascent_Descent(b.font, b.ascent, b.descent);
    // The letter spacing is a percentage: 100 gives 1.0 and 120 gives 1.2.
    b.hs = float(om.hspacing) / 100.0f;
    return b;
}

// Places entry cx after the running extent cum; limit: a negative start is raised to 0.
void Place(int32_t cx, float width, float nudge, bool limit, float& cum) {
    a_ow_rec& o = g_measure.ow[cx];
    o.ow_width = width;
    // cum only grows, so a character nudged backwards never shrinks the extent. Example: cum 50,
    // width 10, nudge −20 gives left 30 and right 40, while cum and ow_max stay 50.
    o.ow_left = cum + nudge;
    if (limit && o.ow_left < 0.0f) o.ow_left = 0.0f;
    o.ow_right = o.ow_left + o.ow_width;
    if (o.ow_right > cum) cum = o.ow_right;
    o.ow_max = cum;
}

} // namespace

void Categorize_Chars(uint32_t options, a_om_rec& om) {
    // Stops before nxyl, because that entry is the end marker and gets CC_EOS below.
    for (int32_t cx = 1; cx < om.nxyl; ++cx) {
        const char16_t c = om.xyl[cx].cc_char;
        uint8_t cat = CC_REGULAR;
        if (c == CHAR_SPACE) cat = CC_SPACE;
        // Checked after the space test, so a CR becomes a space or a hard break depending on the
        // option.
        if (c == CHAR_CR) cat = (options & TREAT_CR_AS_SPACE) ? CC_SPACE : CC_HARDBREAK;
        om.xyl[cx].mm_cat = cat;
    }
    om.xyl[om.nxyl].mm_cat = CC_EOS;
    // Clears the marks here, so each layout pass starts with none.
    om.noverflows = 0;
}

void Scan_Widths(a_om_rec& om) {
    const a_base_metrics b = Base_Metrics(om);
    const int32_t spacewidth = Font_Char_Width(b.font, CHAR_SPACE);
    float cum = 0.0f;
    for (int32_t cx = 1; cx <= om.nxyl; ++cx) {
        a_xyl_char& c = om.xyl[cx];
        int32_t w = 0;
        if (c.mm_cat == CC_REGULAR) {
            a_net_char n = Calc_Net_Char(om, cx);
            // Zeroing the angle measures the advance of the unrotated glyph.
            n.nn_font.angle = 0;
            w = Font_Char_Width(n.nn_font, c.cc_char);
        } else if (c.mm_cat == CC_SPACE) {
            w = spacewidth;
        }
        a_ow_rec& o = g_measure.ow[cx];
        o.ow_ascent = int16_t(b.ascent);
        o.ow_descent = int16_t(b.descent);
        // Hard breaks, the end marker and ignored characters get width 0 but still take a place at
        // the running extent.
        Place(cx, b.hs * float(w), c.cc_nudgex, true, cum);
        c.mm_width = Clamp16(Round(o.ow_width));
    }
}

void Scan_Vert(a_om_rec& om) {
    const a_base_metrics b = Base_Metrics(om);
    // Example: a size of 20 gives a space of 16.
    const int32_t spacewidth = b.font.size * 4 / 5;
    // Example: 100% spacing at size 20 gives a step of 21.
    const float step = b.hs * 1.05f * float(b.font.size);
    float cum = 0.0f;
    for (int32_t cx = 1; cx <= om.nxyl; ++cx) {
        a_xyl_char& c = om.xyl[cx];
        int32_t w = 0;
        if (c.mm_cat == CC_REGULAR) w = Font_Char_Width(b.font, c.cc_char);
        if (c.mm_cat == CC_SPACE) w = spacewidth;
        a_ow_rec& o = g_measure.ow[cx];
        o.ow_ascent = int16_t(b.ascent);
        // The descent slot holds the character's width. With APPLY_VERT, Apply_To_Path moves the
        // character back by half of it to centre it in its column.
        o.ow_descent = Clamp16(w);
        // Zero-width characters take no step. A negative nudge is not limited here.
        Place(cx, w != 0 ? step : 0.0f, c.cc_nudgex, false, cum);
        // The character's own width, which the highlight and the rotation centre read.
        c.mm_width = Clamp16(w);
    }
}

} // namespace tamrin::content
