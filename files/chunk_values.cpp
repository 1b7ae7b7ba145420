#include "files/chunk_values.h"

#include "files/chunk.h"
#include "platform/byte_order.h"

#include <algorithm>
#include <bit>
#include <cstring>

using namespace tamrin::platform;

namespace tamrin::files {

namespace {

// Numbers of 1, 2 or 4 bytes, most significant byte first.
void Write_BE(uint32_t v, int nbytes) {
    uint8_t b[4];
    Put_U32BE(b, v << (8 * (4 - nbytes)));
    Chunk_WriteRaw(b, nbytes);
}

uint32_t Read_BE(int nbytes) {
    uint8_t b[4] = {0, 0, 0, 0};
    Chunk_ReadRaw(b, nbytes);
    return Get_U32BE(b) >> (8 * (4 - nbytes));
}

} // namespace

void Chunk_WriteBoolean(bool v) {
    Write_BE(v ? 1 : 0, 1);
}
void Chunk_ReadBoolean(bool& v) {
    v = Read_BE(1) != 0;
}
void Chunk_WriteInt16(int16_t v) {
    Write_BE(uint16_t(v), 2);
}
void Chunk_ReadInt16(int16_t& v) {
    v = int16_t(uint16_t(Read_BE(2)));
}
void Chunk_WriteCard16(uint16_t v) {
    Write_BE(v, 2);
}
void Chunk_ReadCard16(uint16_t& v) {
    v = uint16_t(Read_BE(2));
}
void Chunk_WriteInt32(int32_t v) {
    Write_BE(uint32_t(v), 4);
}
void Chunk_ReadInt32(int32_t& v) {
    v = int32_t(Read_BE(4));
}
void Chunk_WriteCard32(uint32_t v) {
    Write_BE(v, 4);
}
void Chunk_ReadCard32(uint32_t& v) {
    v = Read_BE(4);
}
void Chunk_WriteReal(float v) {
    Write_BE(std::bit_cast<uint32_t>(v), 4);
}
void Chunk_ReadReal(float& v) {
    v = std::bit_cast<float>(Read_BE(4));
}

void Chunk_WriteFRect(const a_frect& r) {
    Chunk_WriteReal(r.left);
    Chunk_WriteReal(r.top);
    Chunk_WriteReal(r.right);
    Chunk_WriteReal(r.bottom);
}

void Chunk_ReadFRect(a_frect& r) {
    Chunk_ReadReal(r.left);
    Chunk_ReadReal(r.top);
    Chunk_ReadReal(r.right);
    Chunk_ReadReal(r.bottom);
}

void Chunk_WritePoint(Point p) {
    Chunk_WriteInt16(p.v);
    Chunk_WriteInt16(p.h);
}

void Chunk_ReadPoint(Point& p) {
    Chunk_ReadInt16(p.v);
    Chunk_ReadInt16(p.h);
}

void Chunk_WriteRect(const Rect& r) {
    Chunk_WriteInt16(r.top);
    Chunk_WriteInt16(r.left);
    Chunk_WriteInt16(r.bottom);
    Chunk_WriteInt16(r.right);
}

void Chunk_ReadRect(Rect& r) {
    Chunk_ReadInt16(r.top);
    Chunk_ReadInt16(r.left);
    Chunk_ReadInt16(r.bottom);
    Chunk_ReadInt16(r.right);
}

void Chunk_WritePixel32(const uint8_t bgra[4]) {
    const uint8_t rgba[4] = {bgra[2], bgra[1], bgra[0], bgra[3]};
    Chunk_WriteRaw(rgba, 4);
}

void Chunk_ReadPixel32(uint8_t bgra[4]) {
    uint8_t rgba[4];
    Chunk_ReadRaw(rgba, 4);
    bgra[0] = rgba[2];
    bgra[1] = rgba[1];
    bgra[2] = rgba[0];
    bgra[3] = rgba[3];
}

void Chunk_WritePString(const unsigned char* s) {
    uint8_t n = s ? s[0] : 0;
    Chunk_WriteRaw(&n, 1);
    if (n) Chunk_WriteRaw(s + 1, n);
}

void Chunk_ReadPString(unsigned char* s, int32_t capacity) {
    uint8_t n = 0;
    Chunk_ReadRaw(&n, 1);
    if (capacity <= 0) {
        Chunk_Skip(n);
        return;
    }
    int32_t keep = std::min<int32_t>(n, capacity - 1);
    s[0] = uint8_t(keep);
    Chunk_ReadRaw(s + 1, keep);
    Chunk_Skip(n - keep);
}

void Chunk_WritePath(const unsigned char* path) {
    Chunk_WriteInt16(0);
    Chunk_WriteInt32(0);
    Chunk_WritePString(path);
}

void Chunk_ReadPath(unsigned char* path, int32_t capacity) {
    Chunk_Skip(6);
    Chunk_ReadPString(path, capacity);
}

void Chunk_WriteKey(const a_chunk_key& key) {
    Chunk_WriteInt16(key.a);
    Chunk_WriteInt16(key.b);
    Chunk_WriteInt16(key.c);
    Chunk_WriteInt16(key.d);
}

void Chunk_ReadKey(a_chunk_key& key) {
    Chunk_ReadInt16(key.a);
    Chunk_ReadInt16(key.b);
    Chunk_ReadInt16(key.c);
    Chunk_ReadInt16(key.d);
}

void Chunk_WriteUString(const uint16_t* buf, int32_t nbytes) {
    int32_t units = nbytes / 2;
    bool ended = false;
    for (int32_t i = 0; i < units; ++i) {
        uint16_t c = ended ? 0 : buf[i];
        if (c == 0) ended = true;
        Chunk_WriteCard16(c);
    }
    if (nbytes & 1) Write_BE(0, 1);
}

void Chunk_ReadUString(uint16_t* buf, int32_t nbytes) {
    int32_t units = nbytes / 2;
    for (int32_t i = 0; i < units; ++i)
        Chunk_ReadCard16(buf[i]);
    if (nbytes & 1) Chunk_Skip(1);
    if (units > 0) buf[units - 1] = 0;
}

void Chunk_WriteHandle(const std::vector<uint8_t>* block) {
    if (!block || block->empty() || block->size() > size_t(INT32_MAX)) {
        Chunk_WriteInt32(0);
        return;
    }
    Chunk_WriteInt32(int32_t(block->size()));
    Chunk_WriteRaw(block->data(), int32_t(block->size()));
}

bool Chunk_ReadHandle(std::vector<uint8_t>& block) {
    block.clear();
    int32_t n = 0;
    Chunk_ReadInt32(n);
    if (n == 0) return false;
    if (n < 0 || n > Chunk_Remaining()) {
        Chunk_Defect();
        return false;
    }
    block.resize(size_t(n));
    Chunk_ReadRaw(block.data(), n);
    return true;
}

} // namespace tamrin::files
