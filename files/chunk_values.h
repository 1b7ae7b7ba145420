#pragma once
// Typed readers and writers of the chunk container, each a fixed big-endian encoding.
// Readers fill their destination completely: what the body or file cannot supply reads as
// zeros and the error is recorded in g_chunk.err.

#include "platform/types.h"

#include <cstdint>
#include <vector>

namespace tamrin::files {

// The four parts of an art key, as the container stores them.
struct a_chunk_key {
    int16_t a, b, c, d;
};

void Chunk_WriteBoolean(bool v);
void Chunk_ReadBoolean(bool& v); // any non-zero byte reads as TRUE
void Chunk_WriteInt16(int16_t v);
void Chunk_ReadInt16(int16_t& v);
void Chunk_WriteCard16(uint16_t v);
void Chunk_ReadCard16(uint16_t& v);
void Chunk_WriteInt32(int32_t v);
void Chunk_ReadInt32(int32_t& v);
void Chunk_WriteCard32(uint32_t v);
void Chunk_ReadCard32(uint32_t& v);
void Chunk_WriteReal(float v); // IEEE-754 single precision, bit pattern big-endian
void Chunk_ReadReal(float& v);
void Chunk_WriteFRect(const a_frect& r); // left, top, right, bottom
void Chunk_ReadFRect(a_frect& r);
void Chunk_WritePoint(Point p); // v, h
void Chunk_ReadPoint(Point& p);
void Chunk_WriteRect(const Rect& r); // top, left, bottom, right
void Chunk_ReadRect(Rect& r);
// A 32-bit pixel in memory order b, g, r, a, stored as r, g, b, a.
void Chunk_WritePixel32(const uint8_t bgra[4]);
void Chunk_ReadPixel32(uint8_t bgra[4]);

// Pascal strings (byte 0 the length). The reader takes the destination's capacity in bytes
// (sizeof(Str255) or sizeof(Str63)): a longer stored string is cut and the rest skipped.
void Chunk_WritePString(const unsigned char* s);
void Chunk_ReadPString(unsigned char* s, int32_t capacity);
// Int16 0, Int32 0, then the full path as a Pascal string; the numbers are ignored on reading.
void Chunk_WritePath(const unsigned char* path);
void Chunk_ReadPath(unsigned char* path, int32_t capacity);
void Chunk_WriteKey(const a_chunk_key& key);
void Chunk_ReadKey(a_chunk_key& key);

// A fixed field of nbytes bytes of 16-bit characters. The writer sends zeros after the first 0
// character, so whatever the buffer held there never reaches the file; the reader ends the
// buffer with a 0 character whatever the file holds. An odd last byte is written as 0.
void Chunk_WriteUString(const uint16_t* buf, int32_t nbytes);
void Chunk_ReadUString(uint16_t* buf, int32_t nbytes);

// Int32 n, then n raw bytes; an empty block is written as n = 0 and reads back as absent.
// A stored n below 0 or beyond the body is a defect: nothing is allocated and the block is absent.
void Chunk_WriteHandle(const std::vector<uint8_t>* block);
bool Chunk_ReadHandle(std::vector<uint8_t>& block); // true when a block was present

} // namespace tamrin::files
