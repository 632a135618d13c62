#include "frame/line_pool.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define QUILLBRIGHT_POOL_POISON 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUILLBRIGHT_POOL_POISON 1
#endif
#endif
#ifdef QUILLBRIGHT_POOL_POISON
#include <sanitizer/asan_interface.h>
#endif

namespace line_pool {
namespace {

// With malloc's own 16 bytes (its header and rounding), a chunk takes 64 KB of the heap.
constexpr std::size_t ChunkSize = 64 * 1024 - 16;
// A chunk begins with the address of the chunk taken before it.
constexpr std::size_t ChunkHead = 16;
constexpr std::size_t Classes = Largest / Step + 1;
// The pointers of the platforms this builds for (x86-64, ARM64) use the low 48 bits.
constexpr uintptr_t AddressLimit = uintptr_t{1} << 48;

// A freed cell is poisoned under AddressSanitizer, so that a use after Give is caught; a cell
// that shares its first 8-byte granule with another is caught less exactly.
void Poison([[maybe_unused]] char* cell, [[maybe_unused]] std::size_t room) {
#ifdef QUILLBRIGHT_POOL_POISON
  ASAN_POISON_MEMORY_REGION(cell, room);
#endif
}
void Unpoison([[maybe_unused]] char* cell, [[maybe_unused]] std::size_t room) {
#ifdef QUILLBRIGHT_POOL_POISON
  ASAN_UNPOISON_MEMORY_REGION(cell, room);
#endif
}

// Constant-initialised and with nothing to destroy, so that a line destroyed at the program's
// end still finds it; the chunks stay reachable from it until then.
struct Pool {
  std::array<char*, Classes> free{};  // by room / Step
  char* chunk = nullptr;              // the newest chunk, which cells are cut from
  char* next = nullptr;               // its first byte not yet cut
  char* end = nullptr;
  std::size_t chunks = 0, inUse = 0;
  bool refused = false;  // a chunk came above AddressLimit: no more cells
};
constinit Pool pool;

char* NextChunk(const char* chunk) {
  char* next;
  std::memcpy(&next, chunk, sizeof next);
  return next;
}

void Push(char* cell, std::size_t room) {
  Unpoison(cell, sizeof(char*));
  std::memcpy(cell, &pool.free[room / Step], sizeof(char*));
  pool.free[room / Step] = cell;
  Poison(cell, room);
}

bool NewChunk() {
  char* chunk = static_cast<char*>(std::malloc(ChunkSize));
  if (chunk == nullptr) throw std::bad_alloc();
  if (reinterpret_cast<uintptr_t>(chunk) + ChunkSize > AddressLimit) {
    std::free(chunk);
    pool.refused = true;
    return false;
  }
  // What is left of the chunk before is a cell for a smaller line.
  if (const std::size_t left = static_cast<std::size_t>(pool.end - pool.next); left >= Smallest) Push(pool.next, left);
  std::memcpy(chunk, &pool.chunk, sizeof pool.chunk);
  pool.chunk = chunk;
  pool.next = chunk + ChunkHead;
  pool.end = chunk + ChunkSize;
  Poison(pool.next, ChunkSize - ChunkHead);
  ++pool.chunks;
  return true;
}

// Nothing is in use: the newest chunk is kept, empty, and the others are freed.
void Empty() {
  for (char* chunk = NextChunk(pool.chunk); chunk != nullptr;) {
    char* const before = NextChunk(chunk);
    Unpoison(chunk, ChunkSize);
    std::free(chunk);
    chunk = before;
  }
  char* const none = nullptr;
  std::memcpy(pool.chunk, &none, sizeof none);
  pool.chunks = 1;
  pool.free.fill(nullptr);
  pool.next = pool.chunk + ChunkHead;
  Poison(pool.next, ChunkSize - ChunkHead);
}

}  // namespace

char* Take(std::size_t room) {
  char*& head = pool.free[room / Step];
  char* cell = head;
  if (cell != nullptr) {
    Unpoison(cell, room);
    std::memcpy(&head, cell, sizeof(char*));
  } else {
    if (pool.refused) return nullptr;
    if (static_cast<std::size_t>(pool.end - pool.next) < room && !NewChunk()) return nullptr;
    cell = pool.next;
    pool.next += room;
    Unpoison(cell, room);
  }
  ++pool.inUse;
  return cell;
}

void Give(char* cell, std::size_t room) {
  Push(cell, room);
  if (--pool.inUse == 0) Empty();
}

std::size_t Chunks() { return pool.chunks; }
std::size_t CellsInUse() { return pool.inUse; }

}  // namespace line_pool
