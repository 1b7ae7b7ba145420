#include "layouts/paper_size.h"

#include <iterator>

namespace tamrin::layouts {

namespace {

const a_named_paper named_papers[] = {
    {"US Letter", {215.9f, 279.4f}},
    {"US Legal", {215.9f, 355.6f}},
    {"11 x 17 inch", {279.4f, 431.8f}},
    {"A3", {297.0f, 420.0f}},
    {"A4", {210.0f, 297.0f}},
    {"A5", {148.5f, 210.0f}},
    {"A6", {105.0f, 148.5f}},
    {"Disc tray 210 x 254 mm", {210.0f, 254.0f}},
    {"Disc tray 150 x 270 mm", {150.0f, 270.0f}},
};

} // namespace

bool Is_Equal_PaperSize(a_fpoint a, a_fpoint b) {
    return a.x == b.x && a.y == b.y;
}

const a_named_paper* Named_Papers(int& count) {
    count = static_cast<int>(std::size(named_papers));
    return named_papers;
}

std::string_view Paper_Size_Name(a_fpoint size) {
    for (const a_named_paper& p : named_papers)
        if (Is_Equal_PaperSize(p.size, size)) return p.name;
    return {};
}

} // namespace tamrin::layouts
