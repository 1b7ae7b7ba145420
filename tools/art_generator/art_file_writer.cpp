#include "tools/art_generator/art_file_writer.h"

#include <tuple>

namespace tamrin::tools::art_generator {

bool Key::operator<(const Key& o) const {
    return std::tie(a, b, c, d) < std::tie(o.a, o.b, o.c, o.d);
}

std::string Key::text() const {
    return std::to_string(a) + "." + std::to_string(b) + "." + std::to_string(c) + "." + std::to_string(d);
}

void Put16(Bytes& out, uint16_t v) {
    out.push_back(uint8_t(v >> 8));
    out.push_back(uint8_t(v));
}

void Put32(Bytes& out, uint32_t v) {
    Put16(out, uint16_t(v >> 16));
    Put16(out, uint16_t(v));
}

bool ArtFileWriter::add(const Key& key, Bytes bytes) {
    if (bytes.empty() || items_.count(key)) return false;
    items_.emplace(key, std::move(bytes));
    return true;
}

Bytes ArtFileWriter::build() const {
    constexpr size_t kHeader = 14, kEntry = 20;
    if (items_.size() > 0xFFFF) return {};
    uint64_t total = kHeader + kEntry * items_.size();
    for (const auto& [key, bytes] : items_)
        total += bytes.size();
    if (total > 0x7FFFFFFF) return {};

    Bytes out;
    out.reserve(size_t(total));
    out.insert(out.end(), {'[', 'E', 'D', ']'});
    Put32(out, 3);
    Put32(out, uint32_t(total));
    Put16(out, uint16_t(items_.size()));
    uint32_t pos = uint32_t(kHeader + kEntry * items_.size());
    for (const auto& [key, bytes] : items_) {
        Put16(out, uint16_t(key.a));
        Put16(out, uint16_t(key.b));
        Put16(out, uint16_t(key.c));
        Put16(out, uint16_t(key.d));
        Put32(out, pos);
        Put32(out, uint32_t(bytes.size()));
        Put16(out, 0);    // cachex
        out.push_back(0); // priority
        out.push_back(0); // flags
        pos += uint32_t(bytes.size());
    }
    for (const auto& [key, bytes] : items_)
        out.insert(out.end(), bytes.begin(), bytes.end());
    return out;
}

} // namespace tamrin::tools::art_generator
