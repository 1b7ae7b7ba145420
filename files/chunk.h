#pragma once
// The chunk container: a preamble, then a flat sequence of chunks, each a four-character type,
// a 32-bit id, a 32-bit body length and the body. Every number is big-endian. One container is
// open at a time, over a file descriptor or a memory block that the caller owns.
//
// Damaged input never leads outside a buffer: a find stops at a length that leaves the file,
// reads stay inside the body of the chunk found (a read past it yields zeros and records
// CHUNK_BODY_ERR), and counts taken from the file are checked before anything is allocated.

#include <cstdint>
#include <vector>

namespace tamrin::files {

// Error codes recorded in g_chunk.err (the last one seen since Chunk_Init).
enum : int16_t {
    CHUNK_NO_ERR = 0,
    CHUNK_IO_ERR = -36,     // the file system refused a read, write or seek
    CHUNK_EOF_ERR = -39,    // a read ran past the end of the file
    CHUNK_BODY_ERR = -40,   // a read ran past the end of the chunk body
    CHUNK_DEFECT_ERR = -41, // the data describes something impossible (see g_chunk.defects)
    CHUNK_STATE_ERR = -42   // a call out of order: nested chunks, no container open
};

enum a_chunk_store : uint8_t { CHUNK_CLOSED, CHUNK_FILE, CHUNK_MEMORY };

// The container's state. Only the procedures of files/chunk*.cpp write it.
struct a_chunk_state {
    a_chunk_store store;
    int fd;                    // CHUNK_FILE: the open file
    std::vector<uint8_t>* mem; // CHUNK_MEMORY: the block (grows as chunks are written)
    int64_t pos;               // current position
    int32_t pre;               // preamble size: the offset of the first chunk
    int64_t off;               // offset of the length field of the chunk being written
    int32_t len;               // body bytes written so far, or the body length found
    int64_t body_left;         // reading: body bytes not yet consumed (unbounded before a find)
    bool writing;              // between Chunk_WriteStart and Chunk_WriteStop
    int16_t err;               // last error since Chunk_Init
    int32_t defects;           // damaged structures met since Chunk_Init
};

extern a_chunk_state g_chunk;

// A four-character chunk type, first character first.
struct a_chunk_label {
    char c[4];
};
a_chunk_label Chunk_Label(const char* four);

// Takes over an open file (the caller keeps the descriptor's ownership until Chunk_Stop closes it)
// or a memory block; the first chunk starts at `preamble_size`. Clears the error, the defects,
// the body count and the length-field position.
void Chunk_Init(int fd, int32_t preamble_size);
void Chunk_Init_Memory(std::vector<uint8_t>* block, int32_t preamble_size);
// Closes the file (a memory block is only let go) and returns to the closed state.
void Chunk_Stop();
// Returns to the closed state without closing anything (for tests and start-up).
void Chunk_Reset();

// Appends a chunk preamble with length 0 at the end; the body follows.
void Chunk_WriteStart(a_chunk_label clabel, int32_t cid);
// Writes the body count into the chunk's length field.
void Chunk_WriteStop();

void Chunk_WriteRaw(const void* ptr, int32_t len);
// Reads len bytes; what cannot be read (end of body, end of file, error) reads as zeros.
void Chunk_ReadRaw(void* ptr, int32_t len);
// Skips len bytes of the body.
void Chunk_Skip(int32_t len);
// Body bytes not yet read, as far as the file holds them (0 with no chunk found).
int64_t Chunk_Remaining();

// TRUE when a chunk with that type and id exists with a non-zero length; the position is then
// at its body and g_chunk.len holds the length. A length that leaves the file stops the search.
bool Chunk_Find(a_chunk_label targ_label, int32_t targ_id);

// Records a damaged structure met by a reader built on the container.
void Chunk_Defect();

} // namespace tamrin::files
