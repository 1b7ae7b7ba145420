/*
 * Converts between a text's characters and clipboard items. A copy writes three items: a private
 * range of fixed 36-byte records behind a big-endian count, UTF-8 cut on a character boundary, and
 * little-endian UTF-16. A paste either reads the private range back through the same validation as
 * a file, or reads plain text with its line ends turned into carriage returns. It then inserts the
 * result through Prepare_For_Insertion or builds a new text with it.
 */
#include "content/text_edit_clip.h"

#include <algorithm>

#include "content/text_bytes.h"
#include "content/text_create.h"
#include "content/text_edit.h"
#include "content/text_edit_find.h"
#include "content/text_layout.h"
#include "content/text_state.h"
#include "content/text_validate.h"
#include "platform/byte_order.h"
#include "platform/utf16.h"

using namespace tamrin::platform;

namespace tamrin::content {

namespace {

// Line breaks of other programs (CR LF, LF, CR) become the text's carriage returns.
std::u16string Normalise_Lines(std::u16string_view s) {
    std::u16string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == u'\0') break;
        // For CR LF, the CR is skipped here and the LF becomes a CR on the next unit, so the pair
        // yields one CR.
        if (s[i] == CHAR_CR && i + 1 < s.size() && s[i + 1] == CHAR_LF) continue;
        out += s[i] == CHAR_LF ? CHAR_CR : s[i];
    }
    // Cutting after normalising counts the CRs that result, and Cut_At_Char keeps a surrogate pair
    // whole.
    return std::u16string(Cut_At_Char(out, size_t(MAX_PASTE_CHARS)));
}

// UTF-8 of at most n bytes, cut before a character that would not fit whole.
std::string Utf8_Cut(const std::u16string& s, size_t n) {
    std::string out;
    for (size_t i = 0; i < s.size();) {
        // A high surrogate followed by another unit is converted together with it, so a pair is
        // never split into two pieces.
        const size_t step = i + 1 < s.size() && Is_High_Surrogate(s[i]) ? 2 : 1;
        const std::string piece = Utf16_To_Utf8(std::u16string_view(s).substr(i, step));
        // The first character that would pass n stops the loop, so no later, shorter character is
        // appended after the gap.
        if (out.size() + piece.size() > n) break;
        out += piece;
        i += step;
    }
    return out;
}

} // namespace

std::u16string_view Cut_At_Char(std::u16string_view s, size_t n) {
    if (s.size() <= n) return s;
    // When the last kept unit would be a high surrogate, it is dropped too. For example, n = 3
    // over "ab" + pair keeps "ab".
    if (n > 0 && Is_High_Surrogate(s[n - 1])) --n;
    return s.substr(0, n);
}

std::vector<a_clip_item> Range_Clip_Items(const a_om_content& om, int32_t lo, int32_t hi) {
    lo = std::clamp(lo, 1, om.nxyl);
    // hi is clamped to at least lo, so a reversed range gives a zero count rather than a negative
    // one.
    hi = std::clamp(hi, lo, om.nxyl);
    a_byte_writer w;
    w.Write_S32BE(hi - lo);
    std::u16string text;
    for (int32_t cx = lo; cx < hi; ++cx) {
        XYL_Write(w, om.xyl[cx]);
        // Each record is padded to RANGE_RECORD_BYTES, so readers can skip fixed-size records.
        w.Write_Zeros(RANGE_RECORD_BYTES - XYL_STORED_BYTES);
        // Carriage returns go out as line feeds for other programs.
        text += om.xyl[cx].cc_char == CHAR_CR ? CHAR_LF : om.xyl[cx].cc_char;
    }
    std::vector<a_clip_item> items(3);
    items[0].format = CLIP_TEXT_RANGE;
    items[0].bytes = w.Take();
    items[1].format = CLIP_TEXT;
    const std::string utf8 = Utf8_Cut(text, MAX_CLIP_UTF8_BYTES);
    items[1].bytes.assign(utf8.begin(), utf8.end());
    items[2].format = CLIP_UNICODE_TEXT;
    for (char16_t c : text) {
        // The low byte is written first (little-endian), the order that Unicode_From_Clip_Bytes
        // reads back.
        items[2].bytes.push_back(uint8_t(c & 0xFF));
        items[2].bytes.push_back(uint8_t(c >> 8));
    }
    return items;
}

std::vector<a_xyl_char> Range_From_Clip_Bytes(const std::vector<uint8_t>& bytes, int32_t nfonts) {
    if (bytes.size() < 4) return {};
    a_byte_reader r(bytes);
    const int64_t declared = r.Read_S32BE();
    const int64_t present = int64_t((bytes.size() - 4) / RANGE_RECORD_BYTES);
    // The count is the smaller of the declared and present counts, held to 0..MAX_PASTE_CHARS. For
    // example, 112 bytes (3 records) declaring 10 give n = 3, and a negative count gives 0.
    const int32_t n = int32_t(std::clamp<int64_t>(std::min<int64_t>(declared, present), 0, MAX_PASTE_CHARS));
    if (n == 0) return {};
    // The characters are checked as the text of a record read from a file.
    const a_om_ptr check = New_OM_Rec();
    for (int32_t cx = 1; cx <= n; ++cx) {
        XYL_Read(r, check->xyl[cx]);
        r.Skip(RANGE_RECORD_BYTES - XYL_STORED_BYTES);
    }
    // An end record is appended so that the validator sees a complete text.
    Set_XYL_Defaults(check->xyl[n + 1]);
    check->xyl[n + 1].cc_char = CHAR_EOS;
    check->nxyl = n + 1;
    check->fontx = 1;
    OM_Validate(*check, nfonts, 1);
    // The result is taken from the validated nxyl, not from n, so whatever OM_Validate changed
    // carries through.
    return std::vector<a_xyl_char>(&check->xyl[1], &check->xyl[1] + (check->nxyl - 1));
}

std::u16string Unicode_From_Clip_Bytes(const std::vector<uint8_t>& bytes) {
    std::u16string s;
    s.reserve(bytes.size() / 2);
    // A trailing odd byte is ignored.
    for (size_t i = 0; i + 1 < bytes.size(); i += 2)
        s += char16_t(bytes[i] | (bytes[i + 1] << 8));
    return Normalise_Lines(s);
}

std::u16string Roman_From_Clip_Bytes(const std::vector<uint8_t>& bytes) {
    std::string_view a(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const size_t nul = a.find('\0');
    if (nul != std::string_view::npos) a = a.substr(0, nul);
    if (Is_Valid_Utf8(a)) return Normalise_Lines(Utf8_To_Utf16(a));
    std::u16string u;
    // This is the Latin-1 fallback: each byte becomes the code unit of the same value.
    for (char c : a)
        u += char16_t(uint8_t(c));
    return Normalise_Lines(u);
}

bool Paste_Range_Into(int32_t omx, a_om_rec& om, const std::vector<a_xyl_char>& chars) {
    if (chars.empty()) return false;
    std::u16string codes;
    for (const a_xyl_char& c : chars)
        codes += c.cc_char;
    int32_t len = int32_t(chars.size());
    Begin_Text_Change(om);
    const bool ok = Prepare_For_Insertion(omx, om, codes, len);
    const int32_t lo = Sel_Lo();
    // When ok is false, no characters are copied, but End_Text_Change still runs to pair with
    // Begin_Text_Change.
    for (int32_t i = 0; ok && i < len; ++i)
        om.xyl[lo + i] = chars[size_t(i)];
    End_Text_Change(omx, om);
    if (!ok) return false;
    g_text.selection.lo = g_text.selection.hi = 0;
    Set_Sel_Empty(om, lo + len);
    return true;
}

int32_t Paste_Range_New(a_oj_master& m, const std::vector<a_xyl_char>& chars) {
    if (chars.empty()) return 0;
    const int32_t omx = Is_Table_Full(m) ? 0 : OM_New(m);
    if (omx == 0) {
        Edit_Error_Sound();
        return 0;
    }
    a_om_rec& om = *m.at(omx).om;
    const int32_t n = std::min<int32_t>(int32_t(chars.size()), MAX_PASTE_CHARS);
    // Characters beyond MAX_PASTE_CHARS are dropped, and the copied ones go to index 1 onward.
    std::copy(chars.begin(), chars.begin() + n, &om.xyl[1]);
    Set_XYL_Defaults(om.xyl[n + 1]);
    om.xyl[n + 1].cc_char = CHAR_EOS;
    om.xyl[n + 1].mm_cat = CC_EOS;
    om.nxyl = n + 1;
    // The empty Begin/End pair makes the new text go through the same post-change handling as an
    // edit.
    Begin_Text_Change(om);
    End_Text_Change(omx, om);
    return omx;
}

} // namespace tamrin::content
