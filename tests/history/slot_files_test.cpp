// The slot files: damaged or missing ones, failed writes, and the private folder they live in.
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "history/history_op.h"
#include "history_fixture.h"
#include "platform/private_dir.h"

namespace fs = std::filesystem;
using namespace tamrin::document;

namespace tamrin::history {

namespace {

void Resize(const std::string& path, std::uintmax_t size) {
    fs::resize_file(path, size);
}

void Poke(const std::string& path, std::streamoff at, char byte) {
    std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(at);
    f.put(byte);
}

} // namespace

TEST_F(History_Test, a_missing_or_damaged_slot_leaves_the_document_as_it_is) {
    // catches: a restore that empties the document before it finds the slot file missing,
    // short, overlong or altered, or that reports nothing
    const struct {
        const char* name;
        std::function<void(const std::string&)> damage;
    } cases[] = {
        {"missing", [](const std::string& p) { fs::remove(p); }},
        {"empty", [](const std::string& p) { Resize(p, 0); }},
        {"header only", [](const std::string& p) { Resize(p, 24); }},
        {"last byte cut", [](const std::string& p) { Resize(p, fs::file_size(p) - 1); }},
        {"byte added",
         [](const std::string& p) { std::ofstream(p, std::ios::app | std::ios::binary) << 'x'; }},
        {"byte changed", [](const std::string& p) { Poke(p, std::streamoff(fs::file_size(p) / 2), '\x5a'); }},
        {"not a snapshot", [](const std::string& p) { Poke(p, 0, 'Q'); }},
        {"a folder instead",
         [](const std::string& p) {
             fs::remove(p);
             fs::create_directory(p);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        said.clear();
        Filled_Project();
        const int start = History_Ring().curr;
        Obj_Move_XY(Table(1), 2, 3, 3, g_doc.unit(1).paintbounds);
        History_Emit(OP_BLOCK_MOVEXY);
        const std::vector<uint8_t> after = State();
        c.damage(History_Slot_Path(start));
        Undo_Button();
        EXPECT_EQ(State(), after);
        EXPECT_NE(History_Ring().curr, start);
        ASSERT_EQ(said.size(), 1u);
        EXPECT_NE(said[0].find("The document stays as it is"), std::string::npos) << said[0];
        // The slot is not offered again.
        EXPECT_EQ(Undo_Slot(), -1);
        fs::remove_all(History_Slot_Path(start));
    }
}

TEST_F(History_Test, a_failed_write_keeps_the_change_and_loses_only_its_way_back) {
    // catches: a slot write failure that goes unreported, undoes the operation, or later offers
    // the unwritten slot as a redo that would restore garbage
    Filled_Project();
    Obj_Move_XY(Table(1), 2, 3, 3, g_doc.unit(1).paintbounds);
    History_Emit(OP_BLOCK_MOVEXY);
    const std::vector<uint8_t> moved = State();
    const int next = Modulo(History_Ring().curr + 1);
    fs::remove(History_Slot_Path(next));
    fs::create_directory(History_Slot_Path(next)); // the file cannot be made there
    Obj_Move_XY(Table(1), 2, 9, 0, g_doc.unit(1).paintbounds);
    History_Emit(OP_BLOCK_MOVEXY);
    const std::vector<uint8_t> moved_again = State();
    ASSERT_EQ(said.size(), 1u);
    EXPECT_NE(said[0].find("cannot be undone"), std::string::npos) << said[0];
    EXPECT_FALSE(History_Ring().list[next].stored);
    EXPECT_NE(moved_again, moved);
    Undo_Button();
    EXPECT_EQ(State(), moved);
    EXPECT_EQ(Redo_Slot(), -1);
    EXPECT_FALSE(Restore_State(next));
    EXPECT_EQ(State(), moved);
}

TEST(Private_Dir, each_run_has_its_own_folder_gone_at_exit_and_dead_runs_are_swept) {
    // catches: two running copies sharing one folder of slot files, a folder left behind at
    // exit, or a crashed run's folder kept (or a live run's folder taken away)
    const fs::path base = fs::path(TAMRIN_BINARY_DIR) / "test-tmp" / "private-dir";
    fs::remove_all(base);
    fs::create_directories(base);
    const pid_t dead = fork();
    if (dead == 0) _exit(0);
    waitpid(dead, nullptr, 0);
    const fs::path stale = base / ("tamrin-history-" + std::to_string(dead) + "-abcdef");
    const fs::path live = base / ("tamrin-history-" + std::to_string(getppid()) + "-abcdef");
    const fs::path other = base / ("other-" + std::to_string(dead) + "-abcdef");
    for (const fs::path& p : {stale, live, other}) {
        fs::create_directories(p);
        std::ofstream(p / "slot-0") << "x";
    }
    std::string first_path;
    {
        platform::a_private_dir first("tamrin-history", base.string());
        platform::a_private_dir second("tamrin-history", base.string());
        first_path = first.Path();
        ASSERT_FALSE(first_path.empty()) << first.Error();
        EXPECT_NE(first.Path(), second.Path());
        EXPECT_EQ((fs::status(first_path).permissions() & fs::perms::others_all), fs::perms::none);
        EXPECT_FALSE(fs::exists(stale));
        EXPECT_TRUE(fs::exists(live));
        EXPECT_TRUE(fs::exists(other));
        std::ofstream(fs::path(first_path) / "slot-3") << "x";
    }
    EXPECT_FALSE(fs::exists(first_path));
}

} // namespace tamrin::history
