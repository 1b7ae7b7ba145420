#include "history/history.h"

#include <cstdio>
#include <memory>
#include <vector>

#include "document/doc.h"
#include "history/history_op.h"
#include "history/snapshot.h"
#include "platform/input_file.h"
#include "platform/private_dir.h"

namespace tamrin::history {

namespace {

constexpr int16_t SOUND_STEP = 130, SOUND_LIMIT = 136;
// A slot file larger than this is not read back.
constexpr uint64_t SLOT_MAX_BYTES = 1024ull * 1024 * 1024;

a_hist_rec g_hist;
a_history_services g_services;
std::unique_ptr<platform::a_private_dir> g_folder;
const std::string g_no_folder;

template <class... A> void Tell(std::function<void(A...)> a_history_services::*member, A... args) {
    if (g_services.*member) (g_services.*member)(args...);
}

void Message(const std::string& text) {
    Tell<const std::string&>(&a_history_services::message, text);
}

// Writes the whole file or reports why not.
bool Write_Slot(int slotx, const std::vector<uint8_t>& bytes, std::string& error) {
    if (!g_folder || g_folder->Path().empty()) {
        error = "there is no folder for undo steps";
        return false;
    }
    const std::string path = History_Slot_Path(slotx);
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        error = "the file could not be made";
        return false;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    const bool closed = std::fclose(f) == 0;
    if (written && closed) return true;
    error = "the disk refused the write";
    std::remove(path.c_str());
    return false;
}

bool In_Ring(int slotx) {
    if (slotx < 0 || slotx >= NSLOTS || g_hist.lo == g_hist.hi) return false;
    for (int ix = g_hist.lo; ix != g_hist.hi; ix = Modulo(ix + 1))
        if (ix == slotx) return true;
    return false;
}

int Offered(int slotx) {
    return slotx >= 0 && g_hist.list[slotx].stored ? slotx : -1;
}

} // namespace

int Modulo(int ix) {
    return ix < 0 ? ix + NSLOTS : ix >= NSLOTS ? ix - NSLOTS : ix;
}

void History_Init(const a_history_services& services, const std::string& base) {
    g_services = services;
    g_hist = a_hist_rec{};
    g_folder = std::make_unique<platform::a_private_dir>("tamrin-history", base);
    if (g_folder->Path().empty())
        Message("Undo is not available: no folder for its steps could be made (" + g_folder->Error() + ").");
}

void History_Stop() {
    g_folder.reset();
    g_hist = a_hist_rec{};
    g_services = a_history_services{};
}

const a_hist_rec& History_Ring() {
    return g_hist;
}

const std::string& History_Folder() {
    return g_folder ? g_folder->Path() : g_no_folder;
}

std::string History_Slot_Path(int slotx) {
    return History_Folder() + "/slot-" + std::to_string(slotx);
}

void History_Clear() {
    g_hist = a_hist_rec{};
    Tell(&a_history_services::changed);
}

void History_Base() {
    g_hist = a_hist_rec{};
    History_Emit(OP_START);
}

void History_Emit(uint8_t op) {
    if (op == OP_NOP) return;
    g_hist.curr = Modulo(g_hist.curr + 1);
    a_hist_slot& slot = g_hist.list[g_hist.curr];
    slot = a_hist_slot{op, false};
    g_hist.hi = Modulo(g_hist.curr + 1);
    if (g_hist.hi == g_hist.lo) g_hist.lo = Modulo(g_hist.lo + 1);
    std::vector<uint8_t> bytes;
    std::string error = "the document could not be recorded";
    slot.stored = Snapshot_Encode(document::g_doc, op, bytes) && Write_Slot(g_hist.curr, bytes, error);
    if (!slot.stored && op != OP_START && !History_Folder().empty())
        Message("This change cannot be undone: its undo step was not kept (" + error + ").");
    if (op != OP_START) Tell(&a_history_services::doc_changed);
    Tell(&a_history_services::changed);
}

int Undo_Slot() {
    if (!document::g_doc.doc_open || g_hist.lo == g_hist.hi || g_hist.curr < 0 || g_hist.curr == g_hist.lo)
        return -1;
    return Offered(Modulo(g_hist.curr - 1));
}

int Redo_Slot() {
    if (!document::g_doc.doc_open || g_hist.lo == g_hist.hi || g_hist.curr < 0 ||
        g_hist.curr == Modulo(g_hist.hi - 1))
        return -1;
    return Offered(Modulo(g_hist.curr + 1));
}

uint8_t Undo_Op() {
    return Undo_Slot() >= 0 ? g_hist.list[g_hist.curr].op : uint8_t{OP_NOP};
}

uint8_t Redo_Op() {
    const int r = Redo_Slot();
    return r >= 0 ? g_hist.list[r].op : uint8_t{OP_NOP};
}

bool Restore_State(int slotx) {
    if (!In_Ring(slotx) || !g_hist.list[slotx].stored) {
        Message("That step cannot be restored: it was never kept.");
        return false;
    }
    std::string text;
    std::vector<uint8_t> bytes;
    std::string error = "its file is missing";
    a_snapshot snap;
    bool ok = platform::Read_Input_File(History_Slot_Path(slotx), SLOT_MAX_BYTES, text) == platform::INPUT_OK;
    if (ok) {
        bytes.assign(text.begin(), text.end());
        text.clear();
        ok = Snapshot_Decode(bytes, snap, error);
    }
    if (!ok) {
        g_hist.list[slotx].stored = false;
        Message("That step cannot be restored: " + error + ". The document stays as it is.");
        Tell(&a_history_services::changed);
        return false;
    }
    Snapshot_Apply(snap);
    g_hist.curr = slotx;
    Tell(&a_history_services::after_restore);
    Tell(&a_history_services::changed);
    return true;
}

void Undo_Button() {
    const int u = Undo_Slot();
    Tell<int16_t>(&a_history_services::sound, u >= 0 ? SOUND_STEP : SOUND_LIMIT);
    if (u >= 0) Restore_State(u);
}

void Redo_Button() {
    const int r = Redo_Slot();
    Tell<int16_t>(&a_history_services::sound, r >= 0 ? SOUND_STEP : SOUND_LIMIT);
    if (r >= 0) Restore_State(r);
}

void Undo_Silent() {
    const int u = Undo_Slot();
    if (u >= 0) Restore_State(u);
}

} // namespace tamrin::history
