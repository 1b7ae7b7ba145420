#pragma once
// Shared set-up of the image-file tests: platform and codec state, a scratch folder, fixtures.

#include "platform/image_codec.h"
#include "platform/qt/qt_image_codec.h"
#include "platform/platform_init.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace tamrin::imaging {

class Image_Test : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::Platform_Reset();
        platform::Codec_Init(platform::qt::Qt_Image_Codec(), platform::CODEC_DEFAULT_LIMITS);
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = std::filesystem::path(TAMRIN_BINARY_DIR) / "test-scratch" /
               (std::string(info->test_suite_name()) + "." + info->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        platform::Codec_Shutdown();
        platform::Platform_Reset();
        std::filesystem::remove_all(dir_);
    }
    static std::string Fixture(const char* name) { return std::string(TAMRIN_FIXTURES) + "/images/" + name; }
    std::string Scratch(const char* name) const { return (dir_ / name).string(); }
    std::filesystem::path dir_;
};

std::vector<uint8_t> Read_File_Bytes(const std::string& path);
void Write_File_Bytes(const std::string& path, const std::vector<uint8_t>& bytes);
// A 64 x 64 JPEG of a busy pattern (quality 90) through the codec; empty when it cannot be made.
std::vector<uint8_t> Pattern_Jpeg();

} // namespace tamrin::imaging
