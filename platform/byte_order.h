#pragma once
// Field-by-field readers and writers of big- and little-endian numbers. Every file format
// goes through them; no C++ struct is ever read or written as raw memory.

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace tamrin::platform {

// Unchecked accessors over memory the caller has already bounded.
inline uint16_t Get_U16BE(const uint8_t* p) {
    return uint16_t((p[0] << 8) | p[1]);
}
inline uint16_t Get_U16LE(const uint8_t* p) {
    return uint16_t((p[1] << 8) | p[0]);
}
inline uint32_t Get_U32BE(const uint8_t* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}
inline uint32_t Get_U32LE(const uint8_t* p) {
    return (uint32_t(p[3]) << 24) | (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | p[0];
}
inline void Put_U16BE(uint8_t* p, uint16_t v) {
    p[0] = uint8_t(v >> 8);
    p[1] = uint8_t(v);
}
inline void Put_U16LE(uint8_t* p, uint16_t v) {
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
}
inline void Put_U32BE(uint8_t* p, uint32_t v) {
    p[0] = uint8_t(v >> 24);
    p[1] = uint8_t(v >> 16);
    p[2] = uint8_t(v >> 8);
    p[3] = uint8_t(v);
}
inline void Put_U32LE(uint8_t* p, uint32_t v) {
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
    p[2] = uint8_t(v >> 16);
    p[3] = uint8_t(v >> 24);
}

// Reads fields from a block it does not own. A read past the end yields zeros (or copies
// nothing), sets the error flag, and leaves the position at the end; the flag stays set.
class a_byte_reader {
  public:
    a_byte_reader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    explicit a_byte_reader(const std::vector<uint8_t>& v) : a_byte_reader(v.data(), v.size()) {}

    size_t Position() const { return pos_; }
    size_t Size() const { return size_; }
    size_t Remaining() const { return size_ - pos_; }
    bool Failed() const { return failed_; }
    bool At_End() const { return pos_ == size_; }

    uint8_t Read_U8();
    int8_t Read_S8() { return int8_t(Read_U8()); }
    uint16_t Read_U16BE();
    uint16_t Read_U16LE();
    int16_t Read_S16BE() { return int16_t(Read_U16BE()); }
    int16_t Read_S16LE() { return int16_t(Read_U16LE()); }
    uint32_t Read_U32BE();
    uint32_t Read_U32LE();
    int32_t Read_S32BE() { return int32_t(Read_U32BE()); }
    int32_t Read_S32LE() { return int32_t(Read_U32LE()); }
    float Read_F32BE(); // IEEE 754 single, stored as its 32-bit pattern
    float Read_F32LE();
    double Read_F64BE();
    double Read_F64LE();
    // Copies n bytes; when fewer remain, zero-fills dst, fails and answers false.
    bool Read_Bytes(uint8_t* dst, size_t n);
    // Moves forward n bytes / to an absolute position; beyond the end fails.
    bool Skip(size_t n);
    bool Seek(size_t pos);
    // A pointer to the next n bytes without moving, or nullptr (and no failure) when fewer
    // than n remain.
    const uint8_t* Peek(size_t n) const;

  private:
    bool Take(size_t n); // true when n bytes remain; otherwise fails and moves to the end
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
    bool failed_ = false;
};

// Appends fields to a growing byte vector; Patch_* overwrite earlier bytes (length fields
// written before their content is known) and answer false when out of range.
class a_byte_writer {
  public:
    void Write_U8(uint8_t v) { buf_.push_back(v); }
    void Write_S8(int8_t v) { buf_.push_back(uint8_t(v)); }
    void Write_U16BE(uint16_t v);
    void Write_U16LE(uint16_t v);
    void Write_S16BE(int16_t v) { Write_U16BE(uint16_t(v)); }
    void Write_S16LE(int16_t v) { Write_U16LE(uint16_t(v)); }
    void Write_U32BE(uint32_t v);
    void Write_U32LE(uint32_t v);
    void Write_S32BE(int32_t v) { Write_U32BE(uint32_t(v)); }
    void Write_S32LE(int32_t v) { Write_U32LE(uint32_t(v)); }
    void Write_F32BE(float v);
    void Write_F32LE(float v);
    void Write_F64BE(double v);
    void Write_F64LE(double v);
    void Write_Bytes(const uint8_t* src, size_t n);
    void Write_Zeros(size_t n);
    bool Patch_U16BE(size_t at, uint16_t v);
    bool Patch_U32BE(size_t at, uint32_t v);
    bool Patch_U32LE(size_t at, uint32_t v);

    size_t Size() const { return buf_.size(); }
    const std::vector<uint8_t>& Bytes() const { return buf_; }
    std::vector<uint8_t> Take() { return std::move(buf_); }

  private:
    std::vector<uint8_t> buf_;
};

} // namespace tamrin::platform
