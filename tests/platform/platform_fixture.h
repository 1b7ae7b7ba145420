#pragma once
// Every platform test starts from freshly reset global records and a recording failure hook.

#include <gtest/gtest.h>

#include "platform/fail.h"
#include "platform/platform_init.h"

namespace tamrin::platform {

class Platform_Test : public ::testing::Test {
  protected:
    void SetUp() override {
        Platform_Reset();
        fails.Install();
    }
    void TearDown() override { Platform_Reset(); }
    a_fail_record fails;
};

} // namespace tamrin::platform
