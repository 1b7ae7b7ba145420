#pragma once
// The history: after every completed operation a snapshot of the document goes to a slot file
// in a folder of this process alone; a ring of 16 slots holds at most 15 snapshots. Undo and
// Redo restore the neighbouring snapshot, the history column any of them. Restoring never
// deletes snapshots; a new operation after an undo discards those that were ahead.
//
// Each slot's write is tracked: a snapshot that could not be written is reported and its
// operation still stands, only the way back to it is lost (it is never offered). A restore
// reads and checks the whole slot file before it touches the document; a missing or damaged
// file leaves the document as it is and says so.

#include <cstdint>
#include <functional>
#include <string>

namespace tamrin::history {

inline constexpr int NSLOTS = 16;
inline constexpr int MAX_UNDO = NSLOTS - 1;

// What the history asks of the program. An empty member is skipped.
struct a_history_services {
    std::function<void(const std::string& text)> message; // a failure, in plain words
    std::function<void(int16_t sound)> sound;
    std::function<void()> after_restore; // the document was replaced: redraw, reconfigure
    std::function<void()> changed;       // the ring changed: history column, Undo/Redo texts
    std::function<void()> doc_changed;   // the document has unsaved changes now
};

struct a_hist_slot {
    uint8_t op = 0;      // the operation that made the slot's snapshot
    bool stored = false; // its file was written whole
};

struct a_hist_rec {
    a_hist_slot list[NSLOTS];
    int lo = 0, hi = 0; // the snapshots are the slots lo, lo + 1, ..., hi − 1 (mod 16)
    int curr = -1;      // the snapshot that matches the document, −1 before the first
};

// Starts the history: the slot files go to a new private folder (a failure is reported once
// and then every snapshot is lost); the folders of dead runs are removed. base: where the
// folder is made (empty: the system's temporary folder).
void History_Init(const a_history_services& services, const std::string& base = {});
// Removes the slot files and their folder.
void History_Stop();
const a_hist_rec& History_Ring();
// The folder of the slot files (empty when it could not be made).
const std::string& History_Folder();
std::string History_Slot_Path(int slotx);

// A new, opened or re-laid-out document: the ring is emptied and "Start" recorded.
void History_Base();
// The open document was closed: the ring is emptied.
void History_Clear();
// Records a snapshot for a completed operation (OP_NOP: nothing).
void History_Emit(uint8_t op);

int Modulo(int ix);
// The slots Undo and Redo would restore, −1 when unavailable.
int Undo_Slot();
int Redo_Slot();
// The operations Undo and Redo would take back or do again (OP_NOP: unavailable).
uint8_t Undo_Op();
uint8_t Redo_Op();

// Makes slot slotx's snapshot the document's state; false (document untouched, message) when
// the slot is not in the ring, was never written whole, or its file is missing or damaged.
bool Restore_State(int slotx);
void Undo_Button();
void Redo_Button();
// Undo without a sound (a cancelled text edit).
void Undo_Silent();

} // namespace tamrin::history
