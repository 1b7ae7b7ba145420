#pragma once
// One history snapshot as bytes: what a user operation can change in the open document (the
// template, every unit's record, object table with its photos and texts, canvas choice, clone
// and print flags, paint layer) and the current unit, written field by field through the
// project file's codec (without preview, font table or pictures: a snapshot is read back only
// by the running program, whose fonts and pictures it names). A header with a length and a
// checksum lets a reader refuse a short or damaged snapshot before anything is made.

#include <cstdint>
#include <string>
#include <vector>

#include "document/doc.h"
#include "project/project_file.h"

namespace tamrin::history {

// A snapshot read back: a document of its own (the open one is untouched) and its current unit.
struct a_snapshot {
    project::a_doc_owner doc;
    uint32_t upx = document::NO_UNIT;
    uint8_t op = 0;
};

// The bytes of doc's state, made by operation op. False when the codec fails.
bool Snapshot_Encode(const document::a_doc_rec& doc, uint8_t op, std::vector<uint8_t>& out);

// Reads and checks a whole snapshot (header, length, checksum, every record). False, with why
// in error, for bytes that are short, damaged or not a snapshot; out is then to be thrown away.
bool Snapshot_Decode(std::vector<uint8_t>& bytes, a_snapshot& out, std::string& error);

// Makes the snapshot the open document's state: the template and every unit's record replace
// the open ones (whose content is disposed of), the current unit is selected again (unit 1
// when the snapshot has none). The cached layers are rebuilt by the next drawing.
void Snapshot_Apply(a_snapshot& snap);

} // namespace tamrin::history
