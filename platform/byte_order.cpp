#include "platform/byte_order.h"

#include <bit>
#include <cstring>

namespace tamrin::platform {

bool a_byte_reader::Take(size_t n) {
    if (n <= Remaining()) return true;
    failed_ = true;
    pos_ = size_;
    return false;
}

uint8_t a_byte_reader::Read_U8() {
    if (!Take(1)) return 0;
    return data_[pos_++];
}

uint16_t a_byte_reader::Read_U16BE() {
    if (!Take(2)) return 0;
    uint16_t v = Get_U16BE(data_ + pos_);
    pos_ += 2;
    return v;
}

uint16_t a_byte_reader::Read_U16LE() {
    if (!Take(2)) return 0;
    uint16_t v = Get_U16LE(data_ + pos_);
    pos_ += 2;
    return v;
}

uint32_t a_byte_reader::Read_U32BE() {
    if (!Take(4)) return 0;
    uint32_t v = Get_U32BE(data_ + pos_);
    pos_ += 4;
    return v;
}

uint32_t a_byte_reader::Read_U32LE() {
    if (!Take(4)) return 0;
    uint32_t v = Get_U32LE(data_ + pos_);
    pos_ += 4;
    return v;
}

float a_byte_reader::Read_F32BE() {
    return std::bit_cast<float>(Read_U32BE());
}
float a_byte_reader::Read_F32LE() {
    return std::bit_cast<float>(Read_U32LE());
}

double a_byte_reader::Read_F64BE() {
    if (!Take(8)) return 0.0;
    uint64_t hi = Read_U32BE();
    uint64_t lo = Read_U32BE();
    return std::bit_cast<double>((hi << 32) | lo);
}

double a_byte_reader::Read_F64LE() {
    if (!Take(8)) return 0.0;
    uint64_t lo = Read_U32LE();
    uint64_t hi = Read_U32LE();
    return std::bit_cast<double>((hi << 32) | lo);
}

bool a_byte_reader::Read_Bytes(uint8_t* dst, size_t n) {
    if (!Take(n)) {
        if (n) std::memset(dst, 0, n);
        return false;
    }
    if (n) std::memcpy(dst, data_ + pos_, n);
    pos_ += n;
    return true;
}

bool a_byte_reader::Skip(size_t n) {
    if (!Take(n)) return false;
    pos_ += n;
    return true;
}

bool a_byte_reader::Seek(size_t pos) {
    if (pos > size_) {
        failed_ = true;
        pos_ = size_;
        return false;
    }
    pos_ = pos;
    return true;
}

const uint8_t* a_byte_reader::Peek(size_t n) const {
    return n <= Remaining() ? data_ + pos_ : nullptr;
}

void a_byte_writer::Write_U16BE(uint16_t v) {
    uint8_t b[2];
    Put_U16BE(b, v);
    buf_.insert(buf_.end(), b, b + 2);
}

void a_byte_writer::Write_U16LE(uint16_t v) {
    uint8_t b[2];
    Put_U16LE(b, v);
    buf_.insert(buf_.end(), b, b + 2);
}

void a_byte_writer::Write_U32BE(uint32_t v) {
    uint8_t b[4];
    Put_U32BE(b, v);
    buf_.insert(buf_.end(), b, b + 4);
}

void a_byte_writer::Write_U32LE(uint32_t v) {
    uint8_t b[4];
    Put_U32LE(b, v);
    buf_.insert(buf_.end(), b, b + 4);
}

void a_byte_writer::Write_F32BE(float v) {
    Write_U32BE(std::bit_cast<uint32_t>(v));
}
void a_byte_writer::Write_F32LE(float v) {
    Write_U32LE(std::bit_cast<uint32_t>(v));
}

void a_byte_writer::Write_F64BE(double v) {
    uint64_t u = std::bit_cast<uint64_t>(v);
    Write_U32BE(uint32_t(u >> 32));
    Write_U32BE(uint32_t(u));
}

void a_byte_writer::Write_F64LE(double v) {
    uint64_t u = std::bit_cast<uint64_t>(v);
    Write_U32LE(uint32_t(u));
    Write_U32LE(uint32_t(u >> 32));
}

void a_byte_writer::Write_Bytes(const uint8_t* src, size_t n) {
    if (n) buf_.insert(buf_.end(), src, src + n);
}

void a_byte_writer::Write_Zeros(size_t n) {
    buf_.insert(buf_.end(), n, uint8_t(0));
}

bool a_byte_writer::Patch_U16BE(size_t at, uint16_t v) {
    if (at > buf_.size() || buf_.size() - at < 2) return false;
    Put_U16BE(buf_.data() + at, v);
    return true;
}

bool a_byte_writer::Patch_U32BE(size_t at, uint32_t v) {
    if (at > buf_.size() || buf_.size() - at < 4) return false;
    Put_U32BE(buf_.data() + at, v);
    return true;
}

bool a_byte_writer::Patch_U32LE(size_t at, uint32_t v) {
    if (at > buf_.size() || buf_.size() - at < 4) return false;
    Put_U32LE(buf_.data() + at, v);
    return true;
}

} // namespace tamrin::platform
