// Cells for the bytes of the store's lines of 8 to 128 bytes (PackedLine): cut from chunks of
// 64 KB in steps of 4 bytes, with no header, so that a line of 75 bytes takes 76. A freed cell
// goes on the free list of its size (its first bytes hold the next one) for the next line of
// that size; when no cell is in use any more, the chunks but one go back to the allocator.
// Like malloc's heap in front of which it stands, the pool is the program's, not an editor's
// (a line is freed wherever it ends: a slot, a journal record); the program is single-threaded,
// so it has no lock.
#pragma once
#include <cstddef>

namespace line_pool {

constexpr std::size_t Step = 4, Smallest = 8, Largest = 128;
// The room of a cell for `size` bytes (Smallest..Largest): the size rounded up to a Step.
constexpr std::size_t RoomFor(std::size_t size) { return (size + Step - 1) / Step * Step; }

// A cell of `room` bytes (RoomFor of a size), aligned to Step, its address below 2^48; nullptr
// when the allocator gives a chunk above that, so that the caller keeps the bytes otherwise.
// Out of memory raises std::bad_alloc.
char* Take(std::size_t room);
// Gives back a cell Take gave, of that room.
void Give(char* cell, std::size_t room);

// What the pool holds: its chunks and the cells in use (for the tests).
std::size_t Chunks();
std::size_t CellsInUse();

}  // namespace line_pool
