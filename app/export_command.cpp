#include "app/export_command.h"

#include <filesystem>

#include "app/window_menus.h"
#include "document/doc.h"
#include "platform/fail.h"
#include "platform/host.h"
#include "print/export_unit.h"

using namespace tamrin::platform;
using namespace tamrin::imaging;

namespace tamrin::app {

namespace {

struct a_export_kind {
    a_file_format format;
    const char* suffix;
    const char* description;
};

constexpr a_export_kind EXPORT_KINDS[] = {
    {FMT_PICT, ".PICT", "PICT pictures"},    {FMT_BMP, ".BMP", "BMP pictures"},
    {FMT_JPEG, ".JPEG", "JPEG pictures"},    {FMT_TIFF, ".TIFF", "TIFF pictures"},
    {FMT_PSD, ".PSD", "Photoshop pictures"}, {FMT_PNG, ".PNG", "PNG pictures"},
};

const a_export_kind* Kind_Of(a_file_format format) {
    for (const a_export_kind& k : EXPORT_KINDS)
        if (k.format == format) return &k;
    return nullptr;
}

} // namespace

std::string Export_Proposed_Name(const std::string& project_name, a_file_format format) {
    const a_export_kind* kind = Kind_Of(format);
    if (!kind) return {};
    return std::filesystem::path(project_name).replace_extension(kind->suffix).string();
}

void Export_Project(a_file_format format) {
    const a_export_kind* kind = Kind_Of(format);
    if (!kind) {
        Internal_Error("Export format");
        return;
    }
    if (!document::g_doc.doc_open || !g_host) return;
    a_host_file_request req;
    req.title = "Save as";
    req.name =
        Export_Proposed_Name(std::filesystem::path(document::g_doc.doc_path).filename().string(), format);
    req.filters = {{kind->description, {kind->suffix + 1}}};
    std::string path;
    {
        const a_modal_menus modal(ENABLE_EDIT);
        if (!g_host->Choose_Save(req, path) || path.empty()) return;
    }
    print::Export_Unit(document::g_doc.upx, format, path); // a failure is told by message 49
}

} // namespace tamrin::app
