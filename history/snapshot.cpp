#include "history/snapshot.h"

#include "platform/byte_order.h"
#include "project/project_defects.h"
#include "project/project_read.h"
#include "project/project_write.h"

using namespace tamrin::document;
using namespace tamrin::platform;

namespace tamrin::history {

namespace {

constexpr uint32_t SNAPSHOT_MAGIC = 0x544D4853; // "TMHS"
constexpr uint16_t SNAPSHOT_VERSION = 1;
constexpr size_t HEADER_BYTES = 4 + 2 + 1 + 1 + 4 + 4 + 8;

uint64_t Checksum(const uint8_t* p, size_t n) {
    uint64_t h = 0xcbf29ce484222325ull; // FNV-1a
    for (size_t i = 0; i < n; ++i)
        h = (h ^ p[i]) * 0x100000001b3ull;
    return h;
}

} // namespace

bool Snapshot_Encode(const a_doc_rec& doc, uint8_t op, std::vector<uint8_t>& out) {
    std::vector<uint8_t> body;
    const project::a_project_tables none;
    if (project::Project_Encode(doc, none, body) != 0) return false;
    a_byte_writer w;
    w.Write_U32BE(SNAPSHOT_MAGIC);
    w.Write_U16BE(SNAPSHOT_VERSION);
    w.Write_U8(op);
    w.Write_U8(0);
    w.Write_U32BE(doc.upx);
    w.Write_U32BE(uint32_t(body.size()));
    const uint64_t sum = Checksum(body.data(), body.size());
    w.Write_U32BE(uint32_t(sum >> 32));
    w.Write_U32BE(uint32_t(sum));
    out = w.Bytes();
    out.insert(out.end(), body.begin(), body.end());
    return body.size() <= UINT32_MAX;
}

bool Snapshot_Decode(std::vector<uint8_t>& bytes, a_snapshot& out, std::string& error) {
    a_byte_reader r(bytes);
    const uint32_t magic = r.Read_U32BE();
    const uint16_t version = r.Read_U16BE();
    out.op = r.Read_U8();
    r.Read_U8();
    out.upx = r.Read_U32BE();
    const uint32_t len = r.Read_U32BE();
    const uint64_t sum = uint64_t(r.Read_U32BE()) << 32 | r.Read_U32BE();
    if (r.Failed() || magic != SNAPSHOT_MAGIC || version != SNAPSHOT_VERSION) {
        error = "it is not a snapshot of this program";
        return false;
    }
    if (bytes.size() - HEADER_BYTES != len) {
        error = "it is cut short or too long";
        return false;
    }
    if (Checksum(bytes.data() + HEADER_BYTES, len) != sum) {
        error = "its contents are damaged";
        return false;
    }
    std::vector<uint8_t> body(bytes.begin() + HEADER_BYTES, bytes.end());
    project::a_project_tables tables;
    const project::a_defect_set d = project::Project_Decode(body, out.doc, tables);
    if (!project::No_Serious_Defects(d) || out.doc.doc->doc_template.nunits == 0) {
        error = "its records are damaged";
        return false;
    }
    return true;
}

void Snapshot_Apply(a_snapshot& snap) {
    a_doc_rec& from = *snap.doc.doc;
    g_doc.upx = NO_UNIT;
    g_doc.up = nullptr;
    for (auto& u : g_doc.doc_units)
        if (u) Dispose_Unit_Content(*u);
    g_doc.doc_template = from.doc_template;
    const uint32_t n = from.doc_template.nunits;
    for (uint32_t ux = 1; ux <= layouts::MAXNUNITS; ++ux) {
        g_doc.doc_units[ux - 1] = ux <= n ? std::move(from.doc_units[ux - 1]) : nullptr;
        if (ux > n || !g_doc.doc_units[ux - 1]) continue;
        a_doc_unit& u = g_doc.unit(ux);
        u.layers[TOTAL_LAYER].targ_seq = 1;
        u.layers[MINUS_LAYER].targ_seq = 1;
    }
    Select_Doc_Unit(snap.upx >= 1 && snap.upx <= n ? snap.upx : 1);
}

} // namespace tamrin::history
