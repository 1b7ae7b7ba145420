#pragma once
// The art database files (module OP): opening the main file and its patch files, finding items
// by key and handing out an item's bytes. Every count, position and length of a file is checked
// when it is opened, so a file that is open can be read without further checks.

#include "art/art_key.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tamrin::art {

enum a_openfile_result {
    OPEN_OKAY = 0,
    OPEN_NOTFOUND, // the file cannot be opened
    OPEN_TOOMANY,  // OP_MAX_FILES files are open already
    OPEN_INVALID   // a check of the header or the key map failed
};

constexpr int OP_MAX_FILES = 5;
constexpr int OP_MAX_HELD = 3;          // items locked at the same time
constexpr uint32_t OP_HEADER_SIZE = 14; // signature, version, filesize, nkeys
constexpr uint32_t OP_MAP_ITEM_SIZE = 20;
constexpr uint32_t OP_VERSION = 3;

struct a_map_item {
    a_keyset key;
    int32_t pos = 0; // absolute file offset of the item's bytes
    int32_t len = 0; // length of the item in bytes
    uint16_t cachex = 0;
    uint8_t priority = 0;
    uint8_t flags = 0;
};

struct a_op_file {
    int fd = -1;                // the open file, or −1 for a file held in memory
    std::vector<uint8_t> bytes; // the whole file when it is held in memory
    uint32_t filesize = 0;
    std::vector<a_map_item> map; // nkeys entries, strictly ascending by key
    std::string name;
};

struct a_op_held {
    int filex = -1; // −1 for a free slot
    int mapx = 0;
    std::unique_ptr<uint8_t[]> block;
};

struct a_op_state {
    a_op_file files[OP_MAX_FILES];
    int nfiles = 0; // files[0] is the oldest
    a_op_held held[OP_MAX_HELD];
};

// The open art files and the locked items. Written only by the procedures of this header.
extern a_op_state g_op;

// Closes every file and frees every held block; the module is then empty.
void OP_Init();
void OP_Stop();

// Opens an art file read-only and checks its header and whole key map. Files opened later are
// searched first, so a patch file opened after the main file overrides its items.
a_openfile_result OP_OpenFile(const std::string& path);
// Opens the first of `paths` that gives OPEN_OKAY (the main file beside the program, then on
// each mounted disc). Without success the answer is OPEN_INVALID when any candidate was present
// but invalid (a damaged copy is the thing to report), else the last other result.
a_openfile_result OP_Open_First(const std::vector<std::string>& paths);

// The same for a file image already in memory (tools and tests); `name` is for messages only.
a_openfile_result OP_OpenMemory(std::vector<uint8_t> bytes, const std::string& name);

// Checks a file image: header, map bounds, item positions and key order. On success fills `map`.
a_openfile_result OP_Check_Map(const uint8_t* data, size_t size, std::vector<a_map_item>& map);

bool OP_Exists(const a_keyset& key);
uint32_t OP_Size(const a_keyset& key); // 0 when absent

// A new block holding the item's bytes (its length in *len), or none when the key is absent,
// the item cannot be read, or OP_MAX_HELD items are locked already. The block stays valid until
// OP_Unlock or OP_Stop.
uint8_t* OP_Lock(const a_keyset& key, uint32_t* len = nullptr);
// Frees a block of OP_Lock and sets the pointer to none.
void OP_Unlock(uint8_t*& obj_ptr);

// Where a key was looked for: the file, and either the entry (found) or the insertion point,
// the 1-based index of the first entry greater than the key (nkeys + 1 when there is none).
struct a_map_place {
    bool found = false;
    int filex = -1;
    int index = 1;
};
a_map_place Map_Find1(int filex, const a_keyset& key);
// Searches the files from the newest to the oldest; the first that holds the key wins.
a_map_place Map_Find(const a_keyset& key);
// Map entry `index` (1-based, 1..nkeys) of file `filex`.
const a_map_item& OP_Map_Item(int filex, int index);
int OP_Map_Count(int filex);

} // namespace tamrin::art
