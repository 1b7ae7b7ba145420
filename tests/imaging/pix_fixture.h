#pragma once
// Small pixel maps for the imaging tests: built from written-out values, read back by
// map coordinates, and a test base that resets the platform records and records failures.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "imaging/pix_rows.h"
#include "platform/fail.h"
#include "platform/gworld_owner.h"
#include "platform/port_guard.h"
#include "platform/pixmap.h"
#include "platform/pixmap_owner.h"

namespace tamrin::imaging {

// Owns one map for the length of a test.
struct a_test_map {
    platform::a_pixmap_owner owner;
    platform::PixMap& pix = *owner;
    a_test_map(int depth, int w, int h, int left = 0, int top = 0, platform::CTabHandle ctab = nullptr) {
        EXPECT_EQ(platform::New_PixMap(owner, MakeRect(left, top, left + w, top + h), depth, ctab), noErr);
    }
    a_test_map(const a_test_map&) = delete;
    // Row-major values, map-relative.
    void Set(const std::vector<uint32_t>& values) {
        int w = Pix_Width(pix);
        for (size_t i = 0; i < values.size(); ++i)
            Row_Put(Pix_Row(pix, static_cast<int>(i) / w), static_cast<int>(i) % w, pix.pixelSize, values[i]);
    }
    void Fill(uint32_t v) {
        for (int y = 0; y < Pix_Height(pix); ++y)
            for (int x = 0; x < Pix_Width(pix); ++x)
                Row_Put(Pix_Row(pix, y), x, pix.pixelSize, v);
    }
    uint32_t At(int x, int y) const { return Row_Get(Pix_Row(pix, y), x, pix.pixelSize); }
    std::vector<uint32_t> Row(int y) const {
        std::vector<uint32_t> out;
        for (int x = 0; x < Pix_Width(pix); ++x)
            out.push_back(At(x, y));
        return out;
    }
    std::vector<uint32_t> All() const {
        std::vector<uint32_t> out;
        for (int y = 0; y < Pix_Height(pix); ++y)
            for (uint32_t v : Row(y))
                out.push_back(v);
        return out;
    }
};

inline uint32_t Bgra(uint32_t r, uint32_t g, uint32_t b, uint32_t a = 0) {
    return b | (g << 8) | (r << 16) | (a << 24);
}

class ImagingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::Pixels_Init(nullptr);
        platform::Port_Reset();
        fails.Install();
    }
    void TearDown() override {
        platform::Port_Reset();
        platform::Fail_Reset();
    }
    platform::a_fail_record fails;
};

} // namespace tamrin::imaging
