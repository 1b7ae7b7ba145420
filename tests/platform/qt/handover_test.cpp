#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "platform/byte_order.h"
#include "platform/qt/qt_host.h"

using namespace tamrin::platform;
using namespace tamrin::platform::qt;

TEST(Instance_Handover, round_trip_and_refusals) {
    // catches: arguments with blanks, quotes or no bytes changing on the way, and a malformed
    // request (lengths past the end, too many arguments, trailing bytes) read out of bounds
    const std::vector<std::string> args = {"/P", "/home/u/My Labels/a \"b\".CD4", ""};
    std::vector<uint8_t> req = Handover_Encode(args);
    std::vector<std::string> got;
    ASSERT_TRUE(Handover_Decode(req.data(), req.size(), got));
    EXPECT_EQ(got, args);

    auto refused = [&](std::vector<uint8_t> bytes, const char* why) {
        EXPECT_FALSE(Handover_Decode(bytes.data(), bytes.size(), got)) << why;
    };
    std::vector<uint8_t> cut(req.begin(), req.end() - 1);
    refused(cut, "cut short");
    std::vector<uint8_t> longer = req;
    longer.push_back(0);
    refused(longer, "a byte beyond the stated length");
    std::vector<uint8_t> arg_past_end = req;
    Put_U32BE(arg_past_end.data() + 6, 0x7FFFFFFF); // the first argument's length
    refused(arg_past_end, "an argument longer than the request");
    std::vector<uint8_t> many = {0, 0, 0, 2, 0x01, 0x01}; // 257 arguments, none present
    refused(many, "more arguments than allowed");
    std::vector<uint8_t> huge = {0x7F, 0xFF, 0xFF, 0xFF, 0, 0};
    refused(huge, "a stated length over the limit");
    refused({}, "nothing");
}

TEST(Instance_Handover, second_start_hands_its_request_to_the_first) {
    // catches: a second start that drops its file or print request, or starts a second copy
    // instead of handing over
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    ASSERT_NE(runtime, nullptr);
    ::mkdir(runtime, 0700);
    const std::string name = "tamrin-test-" + std::to_string(::getpid());
    const std::string serve = std::string(INSTANCE_HELPER) + " serve " + name;
    FILE* first = ::popen(serve.c_str(), "r");
    ASSERT_NE(first, nullptr);
    std::array<char, 512> line{};
    ASSERT_NE(std::fgets(line.data(), line.size(), first), nullptr);
    ASSERT_EQ(std::string(line.data()), "READY\n");

    const std::string send = std::string(INSTANCE_HELPER) + " send " + name + " /P '/tmp/My Labels/x.CD4'";
    FILE* second = ::popen(send.c_str(), "r");
    ASSERT_NE(second, nullptr);
    ASSERT_NE(std::fgets(line.data(), line.size(), second), nullptr);
    EXPECT_EQ(std::string(line.data()), "HANDED_OVER\n");
    ::pclose(second);

    std::string out;
    while (std::fgets(line.data(), line.size(), first))
        out += line.data();
    EXPECT_EQ(::pclose(first), 0);
    EXPECT_EQ(out, "HANDOVER 2\n/P\n/tmp/My Labels/x.CD4\n");
}
