#include "art/art_file.h"

#include "platform/byte_order.h"
#include "platform/fail.h"
#include "platform/input_file.h"

#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <new>

using namespace tamrin::platform;

namespace tamrin::art {

a_op_state g_op;

namespace {

void Close_File(a_op_file& f) {
    if (f.fd >= 0) ::close(f.fd);
    f = a_op_file{};
}

a_map_item Read_Map_Item(const uint8_t* p) {
    a_map_item m;
    m.key.a = int16_t(Get_U16BE(p));
    m.key.b = int16_t(Get_U16BE(p + 2));
    m.key.c = int16_t(Get_U16BE(p + 4));
    m.key.d = int16_t(Get_U16BE(p + 6));
    m.pos = int32_t(Get_U32BE(p + 8));
    m.len = int32_t(Get_U32BE(p + 12));
    m.cachex = Get_U16BE(p + 16);
    m.priority = p[18];
    m.flags = p[19];
    return m;
}

// Reads exactly n bytes at offset; false on a short read or an error.
bool Read_At(int fd, uint8_t* buf, size_t n, uint64_t offset) {
    while (n > 0) {
        ssize_t got = ::pread(fd, buf, n, off_t(offset));
        if (got <= 0) return false;
        buf += got;
        n -= size_t(got);
        offset += uint64_t(got);
    }
    return true;
}

// Checks the header against the real size; answers the number of keys, or −1.
int Check_Header(const uint8_t* h, uint64_t real_size) {
    if (std::memcmp(h, "[ED]", 4) != 0) return -1;
    if (Get_U32BE(h + 4) != OP_VERSION) return -1;
    if (Get_U32BE(h + 8) != real_size) return -1;
    uint16_t nkeys = Get_U16BE(h + 12);
    if (OP_HEADER_SIZE + uint64_t(OP_MAP_ITEM_SIZE) * nkeys > real_size) return -1;
    return nkeys;
}

// Decodes and checks the map: every item lies after the map and inside the file, and keys
// strictly ascend (the binary search and the enumeration rely on it).
bool Decode_Map(const uint8_t* raw, int nkeys, uint64_t filesize, std::vector<a_map_item>& map) {
    const uint64_t data_start = OP_HEADER_SIZE + uint64_t(OP_MAP_ITEM_SIZE) * uint64_t(nkeys);
    map.clear();
    map.reserve(size_t(nkeys));
    for (int i = 0; i < nkeys; ++i) {
        a_map_item m = Read_Map_Item(raw + size_t(i) * OP_MAP_ITEM_SIZE);
        if (m.pos < 0 || m.len < 0) return false;
        if (uint64_t(m.pos) < data_start || uint64_t(m.pos) + uint64_t(m.len) > filesize) return false;
        if (i > 0 && Compare_Keys(map.back().key, m.key) >= 0) return false;
        map.push_back(m);
    }
    return true;
}

a_openfile_result Add_File(a_op_file&& f) {
    g_op.files[g_op.nfiles++] = std::move(f);
    return OPEN_OKAY;
}

} // namespace

void OP_Init() {
    for (a_op_held& h : g_op.held)
        h = a_op_held{};
    for (int i = 0; i < g_op.nfiles; ++i)
        Close_File(g_op.files[i]);
    g_op.nfiles = 0;
}

void OP_Stop() {
    OP_Init();
}

a_openfile_result OP_Check_Map(const uint8_t* data, size_t size, std::vector<a_map_item>& map) {
    if (size < OP_HEADER_SIZE) return OPEN_INVALID;
    int nkeys = Check_Header(data, size);
    if (nkeys < 0) return OPEN_INVALID;
    if (!Decode_Map(data + OP_HEADER_SIZE, nkeys, size, map)) return OPEN_INVALID;
    return OPEN_OKAY;
}

a_openfile_result OP_OpenMemory(std::vector<uint8_t> bytes, const std::string& name) {
    if (g_op.nfiles >= OP_MAX_FILES) return OPEN_TOOMANY;
    a_op_file f;
    if (OP_Check_Map(bytes.data(), bytes.size(), f.map) != OPEN_OKAY) return OPEN_INVALID;
    f.filesize = uint32_t(bytes.size());
    f.bytes = std::move(bytes);
    f.name = name;
    return Add_File(std::move(f));
}

a_openfile_result OP_OpenFile(const std::string& path) {
    if (g_op.nfiles >= OP_MAX_FILES) return OPEN_TOOMANY;
    // A regular file whose size fits the header's 32-bit field; a FIFO or device is refused
    // without blocking, as a file that is not an art database.
    a_input_file input;
    const a_input_file_result opened = Open_Input_File(path, UINT32_MAX, input);
    if (opened == INPUT_NOT_FOUND || opened == INPUT_UNREADABLE) return OPEN_NOTFOUND;
    if (opened != INPUT_OK) return OPEN_INVALID;
    a_op_file f;
    const uint64_t size = input.size();
    f.fd = input.release();
    f.name = path;
    uint8_t header[OP_HEADER_SIZE];
    int nkeys = -1;
    if (Read_At(f.fd, header, OP_HEADER_SIZE, 0)) nkeys = Check_Header(header, size);
    std::vector<uint8_t> raw;
    if (nkeys >= 0) {
        raw.resize(size_t(nkeys) * OP_MAP_ITEM_SIZE);
        if (!Read_At(f.fd, raw.data(), raw.size(), OP_HEADER_SIZE) ||
            !Decode_Map(raw.data(), nkeys, size, f.map))
            nkeys = -1;
    }
    if (nkeys < 0) {
        Close_File(f);
        return OPEN_INVALID;
    }
    f.filesize = uint32_t(size);
    return Add_File(std::move(f));
}

a_openfile_result OP_Open_First(const std::vector<std::string>& paths) {
    a_openfile_result result = OPEN_NOTFOUND;
    bool any_invalid = false;
    for (const std::string& path : paths) {
        result = OP_OpenFile(path);
        if (result == OPEN_OKAY) return OPEN_OKAY;
        any_invalid = any_invalid || result == OPEN_INVALID;
    }
    return any_invalid ? OPEN_INVALID : result;
}

a_map_place Map_Find1(int filex, const a_keyset& key) {
    const std::vector<a_map_item>& map = g_op.files[filex].map;
    // Lower bound over the 1-based map: the first entry not less than the key.
    int low = 1, high = int(map.size()) + 1;
    while (low < high) {
        int middle = low + (high - low) / 2;
        if (Compare_Keys(map[size_t(middle - 1)].key, key) < 0)
            low = middle + 1;
        else
            high = middle;
    }
    a_map_place place;
    place.filex = filex;
    place.index = low;
    place.found = low <= int(map.size()) && Equal_Keys(map[size_t(low - 1)].key, key);
    return place;
}

a_map_place Map_Find(const a_keyset& key) {
    a_map_place place;
    for (int filex = g_op.nfiles - 1; filex >= 0; --filex) {
        place = Map_Find1(filex, key);
        if (place.found) return place;
    }
    return place;
}

const a_map_item& OP_Map_Item(int filex, int index) {
    return g_op.files[filex].map[size_t(index - 1)];
}

int OP_Map_Count(int filex) {
    return int(g_op.files[filex].map.size());
}

bool OP_Exists(const a_keyset& key) {
    return Map_Find(key).found;
}

uint32_t OP_Size(const a_keyset& key) {
    a_map_place place = Map_Find(key);
    return place.found ? uint32_t(OP_Map_Item(place.filex, place.index).len) : 0;
}

uint8_t* OP_Lock(const a_keyset& key, uint32_t* len) {
    if (len) *len = 0;
    a_map_place place = Map_Find(key);
    if (!place.found) return nullptr;
    a_op_held* slot = nullptr;
    for (a_op_held& h : g_op.held)
        if (h.filex < 0) {
            slot = &h;
            break;
        }
    if (!slot) {
        Internal_Error("OP_Lock"); // callers hold at most OP_MAX_HELD items at a time
        return nullptr;
    }
    const a_op_file& f = g_op.files[place.filex];
    const a_map_item& m = OP_Map_Item(place.filex, place.index);
    // Positions and lengths were checked against the file size at open.
    std::unique_ptr<uint8_t[]> block(new (std::nothrow) uint8_t[size_t(m.len) + 1]);
    if (!block) {
        Out_Of_Memory("OP_Lock", int64_t(m.len) + 1);
        return nullptr;
    }
    if (f.fd >= 0) {
        if (!Read_At(f.fd, block.get(), size_t(m.len), uint64_t(m.pos))) return nullptr;
    } else {
        std::memcpy(block.get(), f.bytes.data() + m.pos, size_t(m.len));
    }
    slot->filex = place.filex;
    slot->mapx = place.index;
    slot->block = std::move(block);
    if (len) *len = uint32_t(m.len);
    return slot->block.get();
}

void OP_Unlock(uint8_t*& obj_ptr) {
    for (a_op_held& h : g_op.held) {
        if (obj_ptr && h.block.get() == obj_ptr) h = a_op_held{};
    }
    obj_ptr = nullptr;
}

} // namespace tamrin::art
