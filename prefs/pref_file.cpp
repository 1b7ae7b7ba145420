/*
 * Turns the preferences record into the fixed-size file image and back, and finds, reads and
 * writes the file. Prefs_Encode drives a_writer through the fields in one fixed order, and
 * Prefs_Decode drives a_reader through the same order, so any field added or moved must change in
 * both. Decoding fills a fresh record, repairs out-of-range values on the way and moves the result
 * into the caller's record only at the end. Prefs_Read and Prefs_Write wrap the two around the
 * file at Prefs_Path.
 */
#include "prefs/pref_file.h"

#include <cstdlib>
#include <filesystem>

#include "imaging/image_file_writers.h"
#include "platform/byte_order.h"
#include "platform/input_file.h"
#include "platform/utf16.h"

using namespace tamrin::platform;

namespace tamrin::prefs {

namespace {

// Writes fields one after the other, little-endian.
class a_writer {
  public:
    // Appends to a vector the caller owns; the writer must not outlive it.
    explicit a_writer(std::vector<uint8_t>& out) : out_(out) {}
    void U8(uint8_t v) { out_.push_back(v); }
    // Low byte first: 0x1234 is pushed as 0x34, then 0x12.
    void U16(uint16_t v) {
        U8(uint8_t(v));
        U8(uint8_t(v >> 8));
    }
    // Two U16 halves with the low half first, giving four bytes from least to most significant.
    void U32(uint32_t v) {
        U16(uint16_t(v));
        U16(uint16_t(v >> 16));
    }
    void Bytes(const uint8_t* p, size_t n) { out_.insert(out_.end(), p, p + n); }
    void Zeros(size_t n) { out_.insert(out_.end(), n, 0); }

  private:
    std::vector<uint8_t>& out_;
};

// Reads the same fields; the caller has checked the length.
class a_reader {
  public:
    // No bounds are checked here. Prefs_Decode's exact size test is what keeps every read inside
    // the buffer.
    explicit a_reader(const uint8_t* p) : p_(p) {}
    uint8_t U8() { return *p_++; }
    uint16_t U16() {
        const uint16_t v = Get_U16LE(p_);
        p_ += 2;
        return v;
    }
    uint32_t U32() {
        const uint32_t v = Get_U32LE(p_);
        p_ += 4;
        return v;
    }
    int16_t I16() { return int16_t(U16()); }
    // Returns where the n bytes start and steps past them, so a call whose result is dropped just
    // skips bytes.
    const uint8_t* Take(size_t n) {
        const uint8_t* at = p_;
        p_ += n;
        return at;
    }

  private:
    const uint8_t* p_;
};

// Seven 16-bit values, 14 bytes, in the order Get_Date reads them back.
void Put_Date(a_writer& w, const a_date_time& d) {
    for (int16_t v : {d.year, d.month, d.day, d.hour, d.minute, d.second, d.day_of_week})
        w.U16(uint16_t(v));
}

a_date_time Get_Date(a_reader& r) {
    a_date_time d;
    for (int16_t* v : {&d.year, &d.month, &d.day, &d.hour, &d.minute, &d.second, &d.day_of_week})
        *v = r.I16();
    return d;
}

// For each kind this writes the selected slot, then for each slot the label's units, the nudge (v
// before h) and the adj values. Get_Media reads them in the same order.
void Put_Media(a_writer& w, const print::a_print_media_set& set) {
    for (const print::a_print_media_array& a : set.kinds) {
        w.U16(a.listx);
        for (const print::a_print_media_spec& s : a.list) {
            for (char16_t c : s.label)
                w.U16(c);
            w.U16(uint16_t(s.nudge.v));
            w.U16(uint16_t(s.nudge.h));
            for (int16_t v : s.adj)
                w.U16(uint16_t(v));
        }
    }
}

void Get_Media(a_reader& r, print::a_print_media_set& set) {
    for (print::a_print_media_array& a : set.kinds) {
        a.listx = r.U16();
        for (print::a_print_media_spec& s : a.list) {
            for (char16_t& c : s.label)
                c = r.U16();
            s.label[print::MEDIA_LABEL_LEN - 1] = 0; // a name always ends inside its field
            s.nudge.v = r.I16();
            s.nudge.h = r.I16();
            for (int16_t& v : s.adj)
                v = r.I16();
        }
    }
    // Clamps each kind's slot index to a valid slot and ends every label again, so a damaged file
    // cannot leave an index out of range.
    print::Media_Validate(set);
}

// The recent entry's path: kept only when it ends inside its field and is UTF-8; a path cut
// short could name another file.
std::string Get_Path(const uint8_t* field) {
    // The scan stops at the field's end, so an unterminated field is never read past. n ==
    // RECENT_PATH_BYTES means no zero was found.
    size_t n = 0;
    while (n < RECENT_PATH_BYTES && field[n] != 0)
        ++n;
    if (n == RECENT_PATH_BYTES) return {};
    std::string path(reinterpret_cast<const char*>(field), n);
    return Is_Valid_Utf8(path) ? path : std::string();
}

// One byte per option, 1 or 0, in a fixed order that Get_Bools must match. Reading takes any
// nonzero byte as true.
void Put_Bools(a_writer& w, const a_pref_rec& p) {
    for (bool b : {p.print_autopos, p.sound_option, p.sound2_option, p.scroll_option, p.echo_option,
                   p.history_option, p.status_option, p.cutlines_option, p.showframes_option,
                   p.tinycurs_option, p.exportb_option, p.embed_option, p.ruler_option})
        w.U8(b ? 1 : 0);
}

void Get_Bools(a_reader& r, a_pref_rec& p) {
    for (bool* b : {&p.print_autopos, &p.sound_option, &p.sound2_option, &p.scroll_option, &p.echo_option,
                    &p.history_option, &p.status_option, &p.cutlines_option, &p.showframes_option,
                    &p.tinycurs_option, &p.exportb_option, &p.embed_option, &p.ruler_option})
        *b = r.U8() != 0;
}

} // namespace

std::vector<uint8_t> Prefs_Encode(const a_pref_rec& p) {
    std::vector<uint8_t> out;
    // Reserving only avoids regrowth; the final size comes from the fields actually written.
    out.reserve(PREF_FILE_BYTES);
    a_writer w(out);
    w.U16(p.version);
    w.U16(uint16_t(p.language_offset));
    Put_Media(w, p.media);
    w.U16(uint16_t(p.last_agex));
    for (int16_t v : {p.tot_window.top, p.tot_window.left, p.tot_window.bottom, p.tot_window.right})
        w.U16(uint16_t(v));
    Put_Bools(w, p);
    w.Bytes(p.addon_folder.data(), p.addon_folder.size());
    // Always 128 units: the name's first 127 units, then zeros, so the last unit is always a
    // terminator. A 5-unit name gives 5 units and 123 zeros; a 200-unit name is cut to 127.
    for (int i = 0; i < BASE_FONT_UNITS; ++i)
        w.U16(i < BASE_FONT_UNITS - 1 && size_t(i) < p.base_font.size() ? p.base_font[size_t(i)] : 0);
    w.U16(uint16_t(p.base_fontx));
    for (const a_recent_doc& d : p.recent) {
        w.Zeros(6); // volume and folder numbers of other systems
        // A path needs room for its terminating zero, so 255 bytes is the longest that fits. A
        // longer path is written as 256 zero bytes with a zero date, and it reads back as a free
        // entry.
        const bool fits = d.path.size() < RECENT_PATH_BYTES;
        if (fits) w.Bytes(reinterpret_cast<const uint8_t*>(d.path.data()), d.path.size());
        w.Zeros(RECENT_PATH_BYTES - (fits ? d.path.size() : 0));
        Put_Date(w, fits ? d.time : a_date_time{});
    }
    for (const a_layout_usage& u : p.recentlay) {
        w.U32(u.count);
        Put_Date(w, u.when);
        w.Bytes(u.label.data(), u.label.size());
        w.U32(u.tx);
    }
    // Three bytes per user colour. The three four-byte colours after them are copied in file byte
    // order.
    for (const auto& c : p.colors)
        w.Bytes(c, 3);
    w.Bytes(p.ruler_color.data(), 4);
    w.Bytes(p.gridlines_color.data(), 4);
    w.Bytes(p.cutlines_color.data(), 4);
    w.U16(uint16_t(p.gridlines_dash));
    return out;
}

bool Prefs_Decode(const std::vector<uint8_t>& bytes, const std::function<bool(int16_t)>& offered,
                  a_pref_rec& rec) {
    // The exact size test is what lets a_reader run unchecked. The version is checked here so that
    // a record of another layout is refused before anything is parsed.
    if (bytes.size() != PREF_FILE_BYTES || Get_U16LE(bytes.data()) != PREF_VERSION) return false;
    a_pref_rec p;
    a_reader r(bytes.data());
    // Already known to equal PREF_VERSION; it is read again only to step the reader past it.
    p.version = r.U16();
    p.language_offset = r.I16();
    // The range first: only a language of the list is looked up among the offered ones.
    if (p.language_offset < 0 || p.language_offset >= NLANGUAGES_KNOWN ||
        (offered && !offered(p.language_offset)))
        p.language_offset = 0;
    Get_Media(r, p.media);
    p.last_agex = r.I16();
    if (p.last_agex < 0 || p.last_agex > 2) p.last_agex = 0;
    p.tot_window.top = r.I16();
    p.tot_window.left = r.I16();
    p.tot_window.bottom = r.I16();
    p.tot_window.right = r.I16();
    Get_Bools(r, p);
    std::copy_n(r.Take(p.addon_folder.size()), p.addon_folder.size(), p.addon_folder.begin());
    p.base_font.clear();
    // All 128 units are read even after the name ends, to keep the reader aligned. ended turns
    // true at the first zero or at the last unit, so at most 127 units are kept.
    bool ended = false;
    for (int i = 0; i < BASE_FONT_UNITS; ++i) {
        const char16_t c = r.U16();
        ended = ended || c == 0 || i == BASE_FONT_UNITS - 1;
        if (!ended) p.base_font.push_back(c);
    }
    p.base_fontx = r.I16();
    for (a_recent_doc& d : p.recent) {
        // Six bytes are skipped unread.
        r.Take(6);
        d.path = Get_Path(r.Take(RECENT_PATH_BYTES));
        d.time = Get_Date(r);
        // A dropped or empty path also clears its date, so every free entry carries the zero date.
        if (d.path.empty()) d.time = {};
    }
    for (a_layout_usage& u : p.recentlay) {
        u.count = r.U32();
        u.when = Get_Date(r);
        // Labels are copied whole, all 32 bytes, with no terminator required.
        std::copy_n(r.Take(LAYOUT_LABEL_BYTES), LAYOUT_LABEL_BYTES, u.label.begin());
        u.tx = r.U32();
    }
    for (auto& c : p.colors)
        std::copy_n(r.Take(3), 3, c);
    std::copy_n(r.Take(4), 4, p.ruler_color.begin());
    std::copy_n(r.Take(4), 4, p.gridlines_color.begin());
    std::copy_n(r.Take(4), 4, p.cutlines_color.begin());
    p.gridlines_dash = r.I16();
    // rec changes only here, after every field has been read, so the early false return leaves it
    // as it was.
    rec = std::move(p);
    return true;
}

std::string Prefs_Path() {
    std::filesystem::path base;
    // XDG_CONFIG_HOME counts only when it holds an absolute path; an empty or relative value falls
    // back to HOME/.config. With neither usable, the path is empty, and Prefs_Read and Prefs_Write
    // refuse an empty path.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/')
        base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = std::filesystem::path(home) / ".config";
    else
        return {};
    return (base / "Tamrin" / PREF_FILE_NAME).string();
}

bool Prefs_Read(const std::string& path, const std::function<bool(int16_t)>& offered, a_pref_rec& rec) {
    std::string text;
    // The read limit is one byte above a record. Whatever is read, Prefs_Decode accepts only
    // exactly PREF_FILE_BYTES bytes.
    if (path.empty() || Read_Input_File(path, PREF_FILE_BYTES + 1, text) != INPUT_OK) return false;
    return Prefs_Decode(std::vector<uint8_t>(text.begin(), text.end()), offered, rec);
}

bool Prefs_Write(const std::string& path, const a_pref_rec& rec) {
    if (path.empty()) return false;
    std::error_code ec;
    // Errors from making the folder are ignored here. A folder that could not be made shows up as
    // a failed save below.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    return imaging::Image_File_Save_Atomic(path, Prefs_Encode(rec));
}

} // namespace tamrin::prefs
