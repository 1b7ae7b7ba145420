#include <gtest/gtest.h>
#include <sys/stat.h>

#include <sys/socket.h>
#include <sys/un.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <unistd.h>

#include "platform/byte_order.h"
#include "platform/qt/qt_host.h"

using namespace tamrin::platform;
using namespace tamrin::platform::qt;

namespace {

// The runtime folder the sockets live in (the test launcher gives every test one).
std::string Runtime_Dir() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime) return {};
    ::mkdir(runtime, 0700);
    return runtime;
}

// Starts the helper as the running copy under `name` (with `extra` options) and waits for READY;
// nullptr when it does not get ready.
FILE* Start_First(const std::string& name, const std::string& extra) {
    const std::string serve = std::string(INSTANCE_HELPER) + " serve " + name + extra;
    FILE* first = ::popen(serve.c_str(), "r");
    std::array<char, 512> line{};
    if (first && std::fgets(line.data(), line.size(), first) && std::string(line.data()) == "READY\n")
        return first;
    if (first) ::pclose(first);
    return nullptr;
}

// A second start handing over `args`: what its claim answered.
std::string Second_Start(const std::string& name, const std::string& args) {
    const std::string send = std::string(INSTANCE_HELPER) + " send " + name + " " + args;
    FILE* second = ::popen(send.c_str(), "r");
    std::array<char, 512> line{};
    const bool got = second && std::fgets(line.data(), line.size(), second);
    if (second) ::pclose(second);
    return got ? std::string(line.data()) : std::string();
}

// Everything the running copy printed after READY, once it has ended.
std::string Rest_Of(FILE* first) {
    std::array<char, 512> line{};
    std::string out;
    while (std::fgets(line.data(), line.size(), first))
        out += line.data();
    ::pclose(first);
    return out;
}

} // namespace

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
    ASSERT_FALSE(Runtime_Dir().empty());
    const std::string name = "tamrin-test-" + std::to_string(::getpid());
    FILE* first = Start_First(name, "");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Second_Start(name, "/P '/tmp/My Labels/x.CD4'"), "HANDED_OVER\n");
    EXPECT_EQ(Rest_Of(first), "HANDOVER 2\n/P\n/tmp/My Labels/x.CD4\n");
}

TEST(Instance_Handover, a_trickling_peer_neither_blocks_nor_stays) {
    // catches: a local client that sends its request a byte at a time freezing the running copy
    // (each read waiting on the interface thread), so that a real second start is not answered;
    // and such a client kept connected past the request deadline
    const std::string runtime = Runtime_Dir();
    ASSERT_FALSE(runtime.empty());
    const std::string name = "tamrin-trickle-" + std::to_string(::getpid());
    FILE* first = Start_First(name, " linger");
    ASSERT_NE(first, nullptr);

    // The trickler announces a 4 KB request and then sends one byte every 50 ms, for up to 8 s.
    const std::string path = runtime + "/" + name + ".socket";
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::snprintf(addr.sun_path, sizeof addr.sun_path, "%s", path.c_str());
    ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    const uint8_t header[4] = {0, 0, 0x10, 0};
    ASSERT_EQ(::send(fd, header, 4, MSG_NOSIGNAL), 4);
    std::atomic<int64_t> dropped_after_ms{-1};
    std::thread trickle([&] {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < 160; ++i) {
            const uint8_t zero = 0;
            if (::send(fd, &zero, 1, MSG_NOSIGNAL) != 1) {
                dropped_after_ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                                       std::chrono::steady_clock::now() - start)
                                       .count();
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    });

    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(Second_Start(name, "/P x.CD4"), "HANDED_OVER\n"); // answered while the trickler goes on
    trickle.join();
    ::close(fd);
    // The running copy hung up on the trickler at its deadline (3 s), while it still ran (it
    // serves on for five seconds after the hand-over at about 0.3 s).
    EXPECT_GE(dropped_after_ms.load(), 0);
    EXPECT_LT(dropped_after_ms.load(), 5000);

    EXPECT_EQ(Rest_Of(first), "HANDOVER 2\n/P\nx.CD4\n");
}
