#pragma once
// Identifiers of the layout records: unit kinds, template flags and unit flags, with the
// names under which the layout text and the command-line tool write them.

#include <cstdint>
#include <string_view>

namespace tamrin::layouts {

// What a label unit is; the order is fixed (stored in projects and catalog rows).
enum a_unit_kind : uint8_t {
    UNIT_EMPTY,
    UNIT_CIRCLE,
    UNIT_OVAL,
    UNIT_RECT,
    UNIT_VISITING,
    UNIT_VISITING2,
    UNIT_CD,
    UNIT_CD_CORE,
    UNIT_CD_WALLET,
    UNIT_MINICD_RING,
    UNIT_MINICD_HOCKEY,
    UNIT_MINICD_RECT,
    UNIT_MINICD_LID1,
    UNIT_MINICD_LID2,
    UNIT_JEWEL_LID1,
    UNIT_JEWEL_LID2,
    UNIT_JEWEL_LID3,
    UNIT_JEWEL_SLIMLINE,
    UNIT_JEWEL_SPINE,
    UNIT_JEWEL_BASE,
    UNIT_SUPER_BASE,
    UNIT_SUPER_DVD_BASE,
    UNIT_SUPER_INSERT2,
    UNIT_DVDBOX_INSERT,
    UNIT_DVDBOX_INSERT2,
    UNIT_DVDBOX_WRAP,
    UNIT_AUDIO_FACE,
    UNIT_AUDIO_SPINE,
    UNIT_AUDIO_JCARD,
    UNIT_AUDIO_BOX,
    UNIT_DAT_FACE,
    UNIT_DAT_SPINE,
    UNIT_DAT_JCARD,
    UNIT_VHS_FACE,
    UNIT_VHS_SPINE,
    UNIT_VHS_WRAP,
    UNIT_VHS_THIRD,
    UNIT_VHS_SLEEVE,
    UNIT_BETACAM_FACE,
    UNIT_BETACAM_SPINE,
    UNIT_BETACAM_INSERT,
    UNIT_UMATIC_FACE,
    UNIT_UMATIC_SPINE,
    UNIT_UMATIC_INSERT,
    UNIT_MINIDV_FACE,
    UNIT_MINIDV_SPINE,
    UNIT_MINIDV_INSERT,
    UNIT_DVCAM_FACE,
    UNIT_DVCAM_SPINE,
    UNIT_DVCAM_INSERT,
    UNIT_DVCPRO_FACE,
    UNIT_DVCPRO_SPINE,
    UNIT_DVCPRO_INSERT,
    UNIT_STATUS,
    UNIT_HI8_FACE,
    UNIT_HI8_JCARD,
    UNIT_MD_FACEL,
    UNIT_MD_FACE,
    UNIT_MD_SPINE,
    UNIT_8MM_FACE,
    UNIT_8MM_SPINE,
    UNIT_FLOPPY,
    UNIT_LAMINATED,
    UNIT_VIDEOTITLE,
    UNIT_XDCAM_INSERT,
    UNIT_XDCAM_FACE,
    UNIT_VCD_WRAP
};
constexpr int NUNITKINDS = 67;

// Sheet-level flags: bit n of a template's `tflags` is flag n.
enum a_template_flag : uint8_t {
    IS_CDPRINTER,
    IS_LANDSCAPE,
    IS_PITCHBETWEEN,
    IS_INCHES,
    IS_CLIPPINGPRINTER,
    IS_ORVO_VESTA,
    IS_LIGHTSCRIBE,
    IS_SHOWNOPAPER,
    IS_QUILLON_JOLT
};
constexpr int NTEMPLATEFLAGS = 9; // bits 9..31 are reserved and always zero

// Group flags: bit n of a unit's `uflags` is flag n.
enum a_unit_flag : uint8_t {
    UNIT_FLIPX,
    UNIT_FLIPY,
    UNIT_ROTATE90,
    UNIT_ROTATE180,
    UNIT_ROTATE270,
    UNIT_STAGGERED,
    UNIT_SHORTODD,
    UNIT_CROPMARKS,
    UNIT_CLOBBERS,
    UNIT_NOTINDEXED,
    UNIT_PERIMETERBLEED,
    UNIT_PERIMETERPLUSH,
    UNIT_PERIMETERPLUSV
};
constexpr int NUNITFLAGS = 13; // bits 13..31 are reserved and always zero

// Platform set of a catalog row: bit 0 Mac, bit 1 Windows (the desktop build offers the latter).
enum a_platform : uint8_t { PLATFORM_MAC, PLATFORM_WIN };

inline constexpr uint32_t Flag_Bit(int flag) {
    return uint32_t{1} << flag;
}
inline constexpr bool Has_Flag(uint32_t set, int flag) {
    return (set >> flag) & 1u;
}

// The identifier of a kind or flag as written in layout text ("UNIT_CD", "IS_INCHES");
// an empty view for a value out of range.
std::string_view Unit_Kind_Id(int kind);
std::string_view Template_Flag_Id(int flag);
std::string_view Unit_Flag_Id(int flag);

// The value named by an identifier, or -1 when no kind or flag has that name.
int Find_Unit_Kind_Id(std::string_view id);
int Find_Template_Flag_Id(std::string_view id);
int Find_Unit_Flag_Id(std::string_view id);

// The disc kinds: their first measurement is a hub-hole diameter.
bool Is_Disc_Kind(int kind);
// The kinds a disc-printer tray may begin with.
bool Is_Disc_Printer_Kind(int kind);

} // namespace tamrin::layouts
