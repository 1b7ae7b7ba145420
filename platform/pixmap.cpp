// Pixel map records: creation, header fields, disposal and the row addressing.

#include "platform/pixmap.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/pixmap_owner.h"
#include "platform/owner_internal.h"

namespace tamrin::platform {

namespace {
int64_t g_alloc_limit = 0;

bool Is_Supported_Depth(int32_t depth) {
    return depth == 1 || depth == 8 || depth == 16 || depth == 24 || depth == 32;
}

void Fill_Header(PixMap& pix, int16_t depth, CTabHandle ctab) {
    pix = PixMap{};
    pix.hRes = 72 << 16;
    pix.vRes = 72 << 16;
    pix.pixelSize = depth;
    bool indexed = depth <= 8;
    pix.pixelType = indexed ? 0 : 16;
    pix.cmpCount = indexed ? 1 : 3;
    pix.cmpSize = indexed ? depth : (depth == 16 ? 5 : 8);
    pix.planeBytes = depth == 32 ? PIXEL_FORMAT_BGRA : depth == 16 ? PIXEL_FORMAT_L555 : 0;
    pix.pmTable = ctab;
}
} // namespace

void PixMap_Set_Alloc_Limit(int64_t max_bytes) {
    g_alloc_limit = std::max<int64_t>(0, max_bytes);
}

void Keep_Pixel_Memory() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 128 << 20);
#endif
}

int32_t Calc_RowBytes(int32_t width, int16_t depth) {
    if (!Is_Supported_Depth(depth) || width < 0) return -1;
    return int32_t((int64_t(width) * depth + 31) / 32 * 4);
}

OSErr New_PixMap(PixMap& pix, const Rect& nbounds, int16_t depth, CTabHandle ctab, int32_t fill) {
    int32_t width = std::max<int32_t>(0, Rect_Width(nbounds));
    int32_t height = std::max<int32_t>(0, Rect_Height(nbounds));
    int32_t rb = Calc_RowBytes(width, depth);
    if (rb < 0 || rb > MAX_ROWBYTES) {
        pix = PixMap{};
        return paramErr;
    }
    Fill_Header(pix, depth, ctab);
    pix.bounds = nbounds;
    pix.rowBytes = uint16_t(rb);
    int64_t len = int64_t(rb) * height;
    if (len == 0) return noErr;
    if (g_alloc_limit && len > g_alloc_limit) {
        pix = PixMap{};
        return memFullErr;
    }
    // Zeroed memory comes cheapest from calloc (fresh pages are zero already); any other
    // fill is written once.
    const size_t bytes = size_t(len) + PIXMAP_TAIL_SLACK;
    pix.baseAddr = static_cast<uint8_t*>(fill ? std::malloc(bytes) : std::calloc(bytes, 1));
    if (!pix.baseAddr) {
        pix = PixMap{};
        return memFullErr;
    }
    if (fill > 0) std::memset(pix.baseAddr, fill & 0xFF, bytes);
    if (fill < 0) {
        const int32_t used = int32_t((int64_t(width) * depth + 7) / 8);
        if (used < rb)
            for (int32_t v = 0; v < height; ++v)
                std::memset(pix.baseAddr + int64_t(v) * rb + used, 0, size_t(rb - used));
        std::memset(pix.baseAddr + len, 0, PIXMAP_TAIL_SLACK);
    }
    pix.pmOwnsPixels = true;
    return noErr;
}

void New_Empty_PixMap(PixMap& pix, int16_t depth, CTabHandle ctab) {
    Fill_Header(pix, depth, ctab);
}

OSErr PixMap_Attach(PixMap& pix, uint8_t* base, int32_t rowbytes, const Rect& nbounds) {
    int32_t need = Calc_RowBytes(std::max<int32_t>(0, Rect_Width(nbounds)), pix.pixelSize);
    if (need < 0 || rowbytes < need || rowbytes > MAX_ROWBYTES) return paramErr;
    Dispose_PixMap(pix);
    pix.baseAddr = base;
    pix.rowBytes = uint16_t(rowbytes);
    pix.bounds = nbounds;
    pix.pmOwnsPixels = false;
    return noErr;
}

void Dispose_PixMap(PixMap& pix) {
    if (pix.baseAddr && pix.pmOwnsPixels) std::free(pix.baseAddr);
    pix.baseAddr = nullptr;
    pix.pmOwnsPixels = false;
}

OSErr PixMap_Resize(PixMap& pix, const Rect& newbounds) {
    int16_t depth = pix.pixelSize;
    CTabHandle ctab = pix.pmTable;
    Dispose_PixMap(pix);
    if (EmptyRect(newbounds)) {
        Fill_Header(pix, depth, ctab);
        pix.bounds = newbounds;
        return noErr;
    }
    OSErr err = New_PixMap(pix, newbounds, depth, ctab);
    if (err != noErr) Fill_Header(pix, depth, ctab); // keep depth and table, no pixels
    return err;
}

void a_pixmap_traits::Dispose(PixMap& pix) {
    Dispose_PixMap(pix);
}

void a_pixmap_traits::Forget(PixMap& pix) {
    Null_PixMap(pix);
}

OSErr New_PixMap(a_pixmap_owner& pix, const Rect& nbounds, int16_t depth, CTabHandle ctab, int32_t fill) {
    pix.reset();
    return New_PixMap(*pix, nbounds, depth, ctab, fill); // the pixels belong to the owner
}

bool Is_Null_PixMap(const PixMap& pix) {
    return pix.baseAddr == nullptr;
}

void Null_PixMap(PixMap& pix) {
    pix.baseAddr = nullptr;
    pix.pmOwnsPixels = false;
}

int32_t PixMap_RowBytes(const PixMap& pix) {
    return pix.rowBytes & ROWBYTES_MASK;
}

int32_t PixMap_Width(const PixMap& pix) {
    return std::max<int32_t>(0, Rect_Width(pix.bounds));
}

int32_t PixMap_Height(const PixMap& pix) {
    return std::max<int32_t>(0, Rect_Height(pix.bounds));
}

int32_t PixMap_Len(const PixMap& pix) {
    return PixMap_Height(pix) * PixMap_RowBytes(pix);
}

uint8_t* PixMap_Row(const PixMap& pix, int32_t row) {
    if (!pix.baseAddr || row < pix.bounds.top || row >= pix.bounds.bottom) return nullptr;
    return pix.baseAddr + (row - pix.bounds.top) * PixMap_RowBytes(pix);
}

OSErr PixMap_Copy(const PixMap& src, PixMap& dst) {
    if (dst.baseAddr) return paramErr;
    OSErr err = New_PixMap(dst, src.bounds, src.pixelSize, src.pmTable);
    if (err != noErr) return err;
    if (!src.baseAddr || !dst.baseAddr) return noErr;
    // Row by row: attached pixels may have longer rows than the row rule gives.
    int32_t n = std::min(PixMap_RowBytes(src), PixMap_RowBytes(dst));
    for (int32_t row = src.bounds.top; row < src.bounds.bottom; ++row)
        std::copy(PixMap_Row(src, row), PixMap_Row(src, row) + n, PixMap_Row(dst, row));
    return noErr;
}

} // namespace tamrin::platform
