// Test helper: `serve NAME [linger]` claims the running copy under NAME, prints READY, waits up
// to ten seconds for a hand-over and prints its arguments one per line (with linger it then goes
// on serving for five seconds); `send NAME ARGS...` starts as
// a second copy and prints what the claim answered.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/qt/qt_host.h"

using namespace tamrin::platform;
using namespace tamrin::platform::qt;

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    std::unique_ptr<a_host> host = Qt_Host_Create(argc, argv);
    const std::string name = argv[2];
    if (std::strcmp(argv[1], "send") == 0) {
        const a_instance_result r =
            host->Instance_Claim(name, std::vector<std::string>(argv + 3, argv + argc));
        std::printf("%s\n", r == INSTANCE_HANDED_OVER ? "HANDED_OVER"
                            : r == INSTANCE_FIRST     ? "FIRST"
                                                      : "ALONE");
        return 0;
    }
    if (host->Instance_Claim(name, {}) != INSTANCE_FIRST) {
        std::printf("NOT_FIRST\n");
        return 1;
    }
    std::printf("READY\n");
    std::fflush(stdout);
    const uint32_t until = host->Milliseconds() + 10000;
    while (host->Milliseconds() < until) {
        a_host_event ev;
        if (host->Event_Poll(ev) && ev.kind == HOST_EV_HANDOVER) {
            std::printf("HANDOVER %zu\n", ev.args.size());
            for (const std::string& a : ev.args)
                std::printf("%s\n", a.c_str());
            std::fflush(stdout);
            const uint32_t linger_until = host->Milliseconds() + 5000;
            while (argc > 3 && std::strcmp(argv[3], "linger") == 0 && host->Milliseconds() < linger_until) {
                host->Event_Poll(ev);
                host->Sleep_Ms(10);
            }
            return 0;
        }
        host->Sleep_Ms(10);
    }
    std::printf("TIMEOUT\n");
    return 1;
}
