/*
 * Chooses and opens the FreeType face for a listed family and a bold/italic style. Font_Faces_Set
 * stores each family's face files in list order. Font_Face_For scores those files with Best_File
 * and opens the winner through Open_File. The face is cached both by (fontx, style) in open and by
 * (file, index) in by_file, so styles that pick the same file share one FT_Face. Font_Faces_Close
 * frees the faces but keeps the files; Font_Faces_Clear also ends the library.
 */
#include "platform/font_faces.h"

#include <cstdlib>
#include <map>

namespace tamrin::platform {

namespace {

struct a_face_store {
    FT_Library library = nullptr;
    // Outer index fontx - 1, matching the font list; each inner vector holds one family's files.
    std::vector<std::vector<a_face_file>> files; // [fontx - 1]
    std::map<std::pair<int32_t, uint8_t>, FT_Face> open;
    std::map<std::pair<std::string, int32_t>, FT_Face> by_file; // one face per file and index
};

a_face_store g_faces;

// The closest face file: width first, then the slant asked for, then the weight.
const a_face_file* Best_File(const std::vector<a_face_file>& files, bool bold, bool italic) {
    const a_face_file* best = nullptr;
    int64_t best_score = 0;
    for (const a_face_file& f : files) {
        const int64_t slant_miss = (f.slant != 0) != italic ? 1 : 0;
        // Each term is scaled far past the next one's range, so width outweighs slant and slant
        // outweighs weight. Example for bold roman: a regular file (width 100, weight 80, slant 0)
        // scores 120 and a bold one (weight 200) scores 0. An italic bold file scores 10000, and a
        // file 25 width units off scores at least 25000000. On a tie the earlier file stays, since
        // only a strictly lower score replaces best.
        const int64_t score = int64_t(std::abs(f.width - 100)) * 1000000 + slant_miss * 10000 +
                              std::abs(f.weight - (bold ? 200 : 80));
        if (!best || score < best_score) {
            best = &f;
            best_score = score;
        }
    }
    return best;
}

FT_Face Open_File(const a_face_file& f) {
    const auto key = std::make_pair(f.file, f.index);
    const auto found = g_faces.by_file.find(key);
    if (found != g_faces.by_file.end()) return found->second;
    // The library is started on the first open and kept until Font_Faces_Clear.
    if (!g_faces.library && FT_Init_FreeType(&g_faces.library) != 0) return nullptr;
    FT_Face face = nullptr;
    if (FT_New_Face(g_faces.library, f.file.c_str(), f.index, &face) != 0 || !FT_IS_SCALABLE(face)) {
        if (face) FT_Done_Face(face);
        face = nullptr;
    }
    g_faces.by_file[key] = face; // a bad file is remembered as such
    return face;
}

} // namespace

void Font_Faces_Set(std::vector<std::vector<a_face_file>> faces) {
    // open is keyed by fontx, so faces cached for the old list must go before the same indices can
    // name other families.
    Font_Faces_Close();
    g_faces.files = std::move(faces);
}

void Font_Faces_Close() {
    for (auto& [key, face] : g_faces.by_file)
        if (face) FT_Done_Face(face);
    g_faces.by_file.clear();
    g_faces.open.clear();
}

void Font_Faces_Clear() {
    Font_Faces_Close();
    g_faces.files.clear();
    if (g_faces.library) FT_Done_FreeType(g_faces.library);
    g_faces.library = nullptr;
}

a_face_choice Font_Face_For(int32_t fontx, uint8_t effects) {
    a_face_choice c;
    if (fontx < 1 || size_t(fontx) > g_faces.files.size()) return c;
    const bool bold = effects & 1, italic = effects & 2;
    const a_face_file* f = Best_File(g_faces.files[size_t(fontx) - 1], bold, italic);
    if (!f) return c;
    const auto key = std::make_pair(fontx, uint8_t(effects & 3));
    const auto found = g_faces.open.find(key);
    // Best_File runs even on a cache hit, because the synthesis flags below come from the chosen
    // file's weight and slant.
    c.face = found != g_faces.open.end() ? found->second : (g_faces.open[key] = Open_File(*f));
    c.synth_bold = bold && f->weight < 150;
    c.synth_italic = italic && f->slant == 0;
    return c;
}

} // namespace tamrin::platform
