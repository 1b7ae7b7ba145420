#pragma once
// The parts of tamrin-cli art shared by its listing (cli_art.cpp) and its contact sheet
// (cli_art_sheet.cpp).

#include <cstdint>
#include <string>
#include <vector>

#include "art/art_key.h"

namespace tamrin::app::cli {

// A picture as straight-alpha 32-bit pixels, bytes blue, green, red, alpha.
struct a_bgra_picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> bytes;
};

// "a.b.c.d"
std::string Art_Key_Text(const art::a_keyset& k);
// Gradients, palettes and sounds hold other data; every other class holds pictures.
bool Is_Picture_Class(int16_t a);
// The picture of an item of the open art files; false when it is missing or damaged.
bool Load_BGRA(const art::a_keyset& key, a_bgra_picture& pic);
// Every key of the open art files, or of one class, in key order.
std::vector<art::a_keyset> Keys_Of(bool one_class, int16_t cls);
// Writes the picture as a PNG file: 0, or an Export_World-style result (Cli_Write_Failure).
int32_t Write_PNG(const std::string& path, const a_bgra_picture& pic);

// A class number given for `what`; otherwise `error` says what is wanted.
bool Parse_Art_Class(const std::string& what, const std::string& text, int16_t& cls, std::string& error);

// tamrin-cli art ... sheet CLASS OUT.png (args as Cli_Art gets them, the file first).
int Art_Sheet(const std::vector<std::string>& args);

} // namespace tamrin::app::cli
