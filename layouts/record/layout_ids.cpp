#include "layouts/record/layout_ids.h"

#include <iterator>

namespace tamrin::layouts {

namespace {

const std::string_view kind_ids[] = {
    "UNIT_EMPTY",
    "UNIT_CIRCLE",
    "UNIT_OVAL",
    "UNIT_RECT",
    "UNIT_VISITING",
    "UNIT_VISITING2",
    "UNIT_CD",
    "UNIT_CD_CORE",
    "UNIT_CD_WALLET",
    "UNIT_MINICD_RING",
    "UNIT_MINICD_HOCKEY",
    "UNIT_MINICD_RECT",
    "UNIT_MINICD_LID1",
    "UNIT_MINICD_LID2",
    "UNIT_JEWEL_LID1",
    "UNIT_JEWEL_LID2",
    "UNIT_JEWEL_LID3",
    "UNIT_JEWEL_SLIMLINE",
    "UNIT_JEWEL_SPINE",
    "UNIT_JEWEL_BASE",
    "UNIT_SUPER_BASE",
    "UNIT_SUPER_DVD_BASE",
    "UNIT_SUPER_INSERT2",
    "UNIT_DVDBOX_INSERT",
    "UNIT_DVDBOX_INSERT2",
    "UNIT_DVDBOX_WRAP",
    "UNIT_AUDIO_FACE",
    "UNIT_AUDIO_SPINE",
    "UNIT_AUDIO_JCARD",
    "UNIT_AUDIO_BOX",
    "UNIT_DAT_FACE",
    "UNIT_DAT_SPINE",
    "UNIT_DAT_JCARD",
    "UNIT_VHS_FACE",
    "UNIT_VHS_SPINE",
    "UNIT_VHS_WRAP",
    "UNIT_VHS_THIRD",
    "UNIT_VHS_SLEEVE",
    "UNIT_BETACAM_FACE",
    "UNIT_BETACAM_SPINE",
    "UNIT_BETACAM_INSERT",
    "UNIT_UMATIC_FACE",
    "UNIT_UMATIC_SPINE",
    "UNIT_UMATIC_INSERT",
    "UNIT_MINIDV_FACE",
    "UNIT_MINIDV_SPINE",
    "UNIT_MINIDV_INSERT",
    "UNIT_DVCAM_FACE",
    "UNIT_DVCAM_SPINE",
    "UNIT_DVCAM_INSERT",
    "UNIT_DVCPRO_FACE",
    "UNIT_DVCPRO_SPINE",
    "UNIT_DVCPRO_INSERT",
    "UNIT_STATUS",
    "UNIT_HI8_FACE",
    "UNIT_HI8_JCARD",
    "UNIT_MD_FACEL",
    "UNIT_MD_FACE",
    "UNIT_MD_SPINE",
    "UNIT_8MM_FACE",
    "UNIT_8MM_SPINE",
    "UNIT_FLOPPY",
    "UNIT_LAMINATED",
    "UNIT_VIDEOTITLE",
    "UNIT_XDCAM_INSERT",
    "UNIT_XDCAM_FACE",
    "UNIT_VCD_WRAP",
};

const std::string_view template_flag_ids[] = {
    "IS_CDPRINTER",  "IS_LANDSCAPE",   "IS_PITCHBETWEEN", "IS_INCHES",       "IS_CLIPPINGPRINTER",
    "IS_ORVO_VESTA", "IS_LIGHTSCRIBE", "IS_SHOWNOPAPER",  "IS_QUILLON_JOLT",
};

const std::string_view unit_flag_ids[] = {
    "UNIT_FLIPX",          "UNIT_FLIPY",          "UNIT_ROTATE90",       "UNIT_ROTATE180", "UNIT_ROTATE270",
    "UNIT_STAGGERED",      "UNIT_SHORTODD",       "UNIT_CROPMARKS",      "UNIT_CLOBBERS",  "UNIT_NOTINDEXED",
    "UNIT_PERIMETERBLEED", "UNIT_PERIMETERPLUSH", "UNIT_PERIMETERPLUSV",
};

template <size_t N> std::string_view Id_At(const std::string_view (&ids)[N], int value) {
    return value >= 0 && value < static_cast<int>(N) ? ids[value] : std::string_view{};
}

template <size_t N> int Find_Id(const std::string_view (&ids)[N], std::string_view id) {
    for (size_t i = 0; i < N; ++i)
        if (ids[i] == id) return static_cast<int>(i);
    return -1;
}

} // namespace

static_assert(std::size(kind_ids) == NUNITKINDS);
static_assert(std::size(template_flag_ids) == NTEMPLATEFLAGS);
static_assert(std::size(unit_flag_ids) == NUNITFLAGS);

std::string_view Unit_Kind_Id(int kind) {
    return Id_At(kind_ids, kind);
}
std::string_view Template_Flag_Id(int flag) {
    return Id_At(template_flag_ids, flag);
}
std::string_view Unit_Flag_Id(int flag) {
    return Id_At(unit_flag_ids, flag);
}

int Find_Unit_Kind_Id(std::string_view id) {
    return Find_Id(kind_ids, id);
}
int Find_Template_Flag_Id(std::string_view id) {
    return Find_Id(template_flag_ids, id);
}
int Find_Unit_Flag_Id(std::string_view id) {
    return Find_Id(unit_flag_ids, id);
}

bool Is_Disc_Kind(int kind) {
    return kind == UNIT_CD || kind == UNIT_CD_CORE || Is_Disc_Printer_Kind(kind);
}

bool Is_Disc_Printer_Kind(int kind) {
    return kind == UNIT_CD || kind == UNIT_MINICD_RING || kind == UNIT_MINICD_HOCKEY ||
           kind == UNIT_MINICD_RECT;
}

} // namespace tamrin::layouts
