#pragma once
// The pictures of a project's photos. Writing collects each photo id's picture once from the
// render cache; reading gives every stored photo id a new id of this run (never compared
// with the ids alive in the cache), decoding embedded files, taking pasted pictures and
// finding linked files again.

#include <cstdint>
#include <string>

#include "document/doc.h"
#include "project/project_file.h"

namespace tamrin::project {

// The picture chunks the document needs, in the order its photos are met, borrowed from the
// render cache (valid until the next insertion into it).
void Collect_Images(const document::a_doc_rec& doc, a_project_tables& t);

// The stored file name reduced to its last part (split at "\", "/" and ":"); empty for a name
// that is empty, "." or "..".
std::string Bare_File_Name(const std::string& stored);

// Gives each photo of the document its picture in the render cache under a new id (one per
// stored id, shared by the photos that shared it), then validates every photo and symbol
// record. A linked photo is read from its stored path, or else from the file of the same name
// in project_folder (its path is then updated); only regular files are read. A photo whose
// picture cannot be had shows as missing. Takes the pasted pictures out of t.
void Bind_Photos(document::a_doc_rec& doc, a_project_tables& t, const std::string& project_folder);

} // namespace tamrin::project
