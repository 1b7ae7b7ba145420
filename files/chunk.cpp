#include "files/chunk.h"

#include "platform/byte_order.h"

// The container's storage and chunk framing: positions are 64-bit, every transfer goes through
// Store_Read / Store_Write, and reads are clipped to the body of the chunk found.

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

using namespace tamrin::platform;

namespace tamrin::files {

a_chunk_state g_chunk = {CHUNK_CLOSED, -1, nullptr, 0, 0, 0, 0, 0, false, 0, 0};

namespace {

constexpr int64_t k_unbounded = INT64_MAX;
constexpr int32_t k_preamble_bytes = 12;

void Record(int16_t err) {
    g_chunk.err = err;
}

int64_t Store_Size() {
    if (g_chunk.store == CHUNK_MEMORY) return int64_t(g_chunk.mem->size());
    if (g_chunk.store != CHUNK_FILE) return 0;
    struct stat st;
    if (fstat(g_chunk.fd, &st) != 0) {
        Record(CHUNK_IO_ERR);
        return 0;
    }
    return int64_t(st.st_size);
}

// Reads up to n bytes at the current position; answers how many were read.
int64_t Store_Read(uint8_t* dst, int64_t n) {
    int64_t got = 0;
    if (g_chunk.store == CHUNK_MEMORY) {
        int64_t size = int64_t(g_chunk.mem->size());
        got = std::clamp<int64_t>(size - g_chunk.pos, 0, n);
        if (got > 0) std::memcpy(dst, g_chunk.mem->data() + g_chunk.pos, size_t(got));
    } else if (g_chunk.store == CHUNK_FILE) {
        while (got < n) {
            ssize_t r = pread(g_chunk.fd, dst + got, size_t(n - got), off_t(g_chunk.pos + got));
            if (r < 0 && errno == EINTR) continue;
            if (r < 0) {
                Record(CHUNK_IO_ERR);
                break;
            }
            if (r == 0) break;
            got += r;
        }
    } else {
        Record(CHUNK_STATE_ERR);
    }
    g_chunk.pos += got;
    return got;
}

void Store_Write(const uint8_t* src, int64_t n) {
    if (g_chunk.store == CHUNK_MEMORY) {
        std::vector<uint8_t>& m = *g_chunk.mem;
        if (int64_t(m.size()) < g_chunk.pos + n) m.resize(size_t(g_chunk.pos + n));
        if (n > 0) std::memcpy(m.data() + g_chunk.pos, src, size_t(n));
        g_chunk.pos += n;
        return;
    }
    if (g_chunk.store != CHUNK_FILE) {
        Record(CHUNK_STATE_ERR);
        return;
    }
    int64_t done = 0;
    while (done < n) {
        ssize_t w = pwrite(g_chunk.fd, src + done, size_t(n - done), off_t(g_chunk.pos + done));
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) {
            Record(CHUNK_IO_ERR);
            break;
        }
        done += w;
    }
    g_chunk.pos += done;
}

void Begin(a_chunk_store store, int fd, std::vector<uint8_t>* mem, int32_t pre) {
    g_chunk = a_chunk_state{store, fd,           mem, pre < 0 ? 0 : pre, pre < 0 ? 0 : pre, 0, 0, k_unbounded,
                            false, CHUNK_NO_ERR, 0};
}

} // namespace

a_chunk_label Chunk_Label(const char* four) {
    a_chunk_label l{{' ', ' ', ' ', ' '}};
    for (int i = 0; i < 4 && four[i]; ++i)
        l.c[i] = four[i];
    return l;
}

void Chunk_Init(int fd, int32_t preamble_size) {
    Begin(CHUNK_FILE, fd, nullptr, preamble_size);
}

void Chunk_Init_Memory(std::vector<uint8_t>* block, int32_t preamble_size) {
    if (!block) {
        Chunk_Reset();
        Record(CHUNK_STATE_ERR);
        return;
    }
    Begin(CHUNK_MEMORY, -1, block, preamble_size);
}

void Chunk_Stop() {
    if (g_chunk.store == CHUNK_FILE && g_chunk.fd >= 0) close(g_chunk.fd);
    int16_t err = g_chunk.err;
    Chunk_Reset();
    g_chunk.err = err; // the last error stays readable after the container is closed
}

void Chunk_Reset() {
    g_chunk = a_chunk_state{CHUNK_CLOSED, -1, nullptr, 0, 0, 0, 0, 0, false, 0, 0};
}

void Chunk_WriteStart(a_chunk_label clabel, int32_t cid) {
    if (g_chunk.writing) {
        Record(CHUNK_STATE_ERR);
        Chunk_WriteStop();
    }
    g_chunk.pos = std::max<int64_t>(Store_Size(), g_chunk.pre);
    uint8_t pre[k_preamble_bytes];
    std::memcpy(pre, clabel.c, 4);
    Put_U32BE(pre + 4, uint32_t(cid));
    Put_U32BE(pre + 8, 0);
    Store_Write(pre, k_preamble_bytes);
    g_chunk.off = g_chunk.pos - 4;
    g_chunk.len = 0;
    g_chunk.writing = true;
}

void Chunk_WriteStop() {
    if (!g_chunk.writing) {
        Record(CHUNK_STATE_ERR);
        return;
    }
    uint8_t len[4];
    Put_U32BE(len, uint32_t(g_chunk.len));
    int64_t here = g_chunk.pos;
    g_chunk.pos = g_chunk.off;
    Store_Write(len, 4);
    g_chunk.pos = here;
    g_chunk.writing = false;
}

void Chunk_WriteRaw(const void* ptr, int32_t len) {
    if (len <= 0) return;
    if (!g_chunk.writing) {
        Record(CHUNK_STATE_ERR);
        return;
    }
    // A body longer than the 32-bit length field can describe is refused.
    if (int64_t(g_chunk.len) + len > INT32_MAX) {
        Record(CHUNK_STATE_ERR);
        return;
    }
    Store_Write(static_cast<const uint8_t*>(ptr), len);
    g_chunk.len += len;
}

void Chunk_ReadRaw(void* ptr, int32_t len) {
    if (len <= 0) return;
    uint8_t* dst = static_cast<uint8_t*>(ptr);
    if (len > g_chunk.body_left) {
        std::memset(dst, 0, size_t(len));
        g_chunk.body_left = 0;
        Record(CHUNK_BODY_ERR);
        return;
    }
    int64_t got = Store_Read(dst, len);
    if (got < len) {
        std::memset(dst + got, 0, size_t(len - got));
        if (g_chunk.err != CHUNK_IO_ERR) Record(CHUNK_EOF_ERR);
    }
    if (g_chunk.body_left != k_unbounded) g_chunk.body_left -= len;
}

void Chunk_Skip(int32_t len) {
    if (len <= 0) return;
    if (len > g_chunk.body_left) {
        g_chunk.body_left = 0;
        Record(CHUNK_BODY_ERR);
        return;
    }
    g_chunk.pos += len;
    if (g_chunk.body_left != k_unbounded) g_chunk.body_left -= len;
}

int64_t Chunk_Remaining() {
    int64_t in_file = std::max<int64_t>(Store_Size() - g_chunk.pos, 0);
    return std::min(in_file, g_chunk.body_left);
}

bool Chunk_Find(a_chunk_label targ_label, int32_t targ_id) {
    g_chunk.body_left = 0;
    g_chunk.len = 0;
    int64_t end = Store_Size();
    int64_t at = g_chunk.pre;
    while (at < end) {
        g_chunk.pos = at;
        uint8_t pre[k_preamble_bytes];
        if (Store_Read(pre, k_preamble_bytes) != k_preamble_bytes) return false;
        int32_t cid = int32_t(Get_U32BE(pre + 4));
        int32_t clen = int32_t(Get_U32BE(pre + 8));
        // A negative length, or one that leaves the file, is damage: the chain ends here.
        if (clen < 0 || at + k_preamble_bytes + int64_t(clen) > end) {
            Chunk_Defect();
            return false;
        }
        if (std::memcmp(pre, targ_label.c, 4) == 0 && cid == targ_id) {
            if (clen == 0) return false;
            g_chunk.len = clen;
            g_chunk.body_left = clen;
            return true;
        }
        at += k_preamble_bytes + int64_t(clen);
    }
    return false;
}

void Chunk_Defect() {
    ++g_chunk.defects;
    Record(CHUNK_DEFECT_ERR);
}

} // namespace tamrin::files
