#pragma once
// Builds an art database in memory: items keyed by four signed 16-bit parts, written as the
// 14-byte header, the key map sorted by key, then the items in key order. Big-endian throughout.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace tamrin::tools::art_generator {

struct Key {
    int16_t a = 0, b = 0, c = 0, d = 0;
    bool operator<(const Key& o) const;
    bool operator==(const Key& o) const = default;
    std::string text() const; // "a.b.c.d"
};

using Bytes = std::vector<uint8_t>;

class ArtFileWriter {
  public:
    // False (and nothing stored) when the key is present already or the item is empty.
    bool add(const Key& key, Bytes bytes);
    bool has(const Key& key) const { return items_.count(key) != 0; }
    size_t count() const { return items_.size(); }
    const std::map<Key, Bytes>& items() const { return items_; }

    // The whole file. Empty when there are more keys than the 16-bit count holds or the file
    // would pass 2 GiB (item positions are signed 32-bit).
    Bytes build() const;

  private:
    std::map<Key, Bytes> items_;
};

// Big-endian appenders shared by the item builders.
void Put16(Bytes& out, uint16_t v);
void Put32(Bytes& out, uint32_t v);

} // namespace tamrin::tools::art_generator
