#pragma once
// The stored form of a text record, big-endian field by field: the form of project files and
// of the program's private text-record clipboard item. It carries the content only (no layout
// results, overflow marks, cache or pointers).

#include <cstddef>
#include <cstdint>
#include <vector>

#include "content/text_rec.h"
#include "platform/byte_order.h"

namespace tamrin::content {

inline constexpr int16_t OM_VERSION = 3000;
inline constexpr int16_t XYL_VERSION = 4000;
inline constexpr uint16_t OM_CHECK_WORD = 0x1234;
inline constexpr size_t XYL_STORED_BYTES = 35;

// One character's content (XYL_STORED_BYTES); layout results are not stored.
void XYL_Write(platform::a_byte_writer& w, const a_xyl_char& c);
void XYL_Read(platform::a_byte_reader& r, a_xyl_char& c);

void OM_Write(platform::a_byte_writer& w, const a_om_content& om);
// Reads one record into om (overwritten whole); a count of 0 reads as the empty text. paramErr
// for a wrong version, a count outside 0..4000, a block cut short or a wrong check word; om then holds an
// empty text. The parameters are not checked here: pass the record to OM_Validate.
OSErr OM_Read(platform::a_byte_reader& r, a_om_content& om);

// A whole clipboard item: the record, validated, or nullptr when the bytes are not exactly one
// sound record.
a_om_ptr OM_From_Clip_Bytes(const std::vector<uint8_t>& bytes, int32_t nfonts, uint32_t base_fontx);

} // namespace tamrin::content
