/*
 * Exports one unit by rendering it into the unit cache under the job's shape context, then handing
 * the cache's world to the image exporter at 300 dpi.
 */
#include "print/export_unit.h"

#include "document/clone.h"
#include "document/doc.h"
#include "print/job_guards.h"
#include "print/print_job.h"
#include "print/print_state.h"
#include "print/unit_picture.h"

using namespace tamrin::platform;
using namespace tamrin::document;

namespace tamrin::print {

namespace {

constexpr int32_t EXPORT_DPI = 300;

} // namespace

int32_t Export_Unit(uint32_t ux, imaging::a_file_format format, const std::string& path) {
    if (!g_doc.doc_open || ux < 1 || ux > g_doc.doc_template.nunits) return paramErr;
    const layouts::a_template& t = g_doc.doc_template;
    // A clone is drawn with its master's content and at its master's cell size.
    const uint32_t masterx = g_doc.unit(ux).clonef ? Find_Clone_Master(ux) : ux;
    const Rect cells = g_doc.unit(masterx).paintbounds;
    // err stays memFullErr when the cache cannot be made. The cache is stopped either way, and the
    // shape guard has ended before any alert is shown.
    int32_t err = memFullErr;
    {
        a_render_shape_guard shape(Job_Shape_Context(t));
        if (UnitCache_Init(t, masterx, Rect_Width(cells), Rect_Height(cells)))
            err = imaging::Export_World(format, EXPORT_DPI, path, g_print.unitcache.gworld.get());
        UnitCache_Stop();
    }
    if (err != 0 && g_print.hooks.alert) g_print.hooks.alert(MSG_EXPORT_FAILED, err);
    return err;
}

} // namespace tamrin::print
