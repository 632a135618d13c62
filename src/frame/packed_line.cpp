#include "frame/packed_line.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "frame/line_pool.h"

// The word's two tag bits below a cell's address, and a byte each for its size and room.
static_assert(line_pool::Step >= 4 && line_pool::Largest <= 255);

void PackedLine::Free() {
  if (Pooled()) line_pool::Give(Cell(), CellRoom());
  else if (InBlock()) std::free(HeldBlock());
  word_ = Empty;
}

void PackedLine::Assign(std::string_view bytes) {
  const std::size_t size = bytes.size();
  if (size <= InPlaceMax) {
    uint64_t word = 1 | (uint64_t{size} << 1);
    std::memcpy(reinterpret_cast<char*>(&word) + 1, bytes.data(), size);
    Free();
    word_ = word;
    return;
  }
  // A cell is kept while it has room, and no more than a few steps past what the bytes need.
  if (Pooled() && CellRoom() >= size && CellRoom() < size + 4 * line_pool::Step) {
    std::memmove(Cell(), bytes.data(), size);
    word_ = (word_ & ~(uint64_t{0xff} << SizeShift)) | (uint64_t{size} << SizeShift);
    return;
  }
  // A block likewise, and not much more than the bytes need.
  if (InBlock() && HeldBlock()->room >= size && HeldBlock()->room < size + 64) {
    Block* block = HeldBlock();
    std::memmove(block->Bytes(), bytes.data(), size);
    block->size = static_cast<uint32_t>(size);
    return;
  }
  if (size <= line_pool::Largest) {
    const std::size_t room = line_pool::RoomFor(size);
    if (char* cell = line_pool::Take(room)) {
      std::memcpy(cell, bytes.data(), size);
      Free();
      word_ = reinterpret_cast<uintptr_t>(cell) | PoolTag | (uint64_t{size} << SizeShift) |
              (uint64_t{room} << RoomShift);
      return;
    }
  }
  // Room in steps of 16, which with the size in front fills the allocator's chunk.
  const std::size_t room = (size + 15) / 16 * 16;
  void* memory = std::malloc(sizeof(Block) + room);
  if (memory == nullptr) throw std::bad_alloc();
  Block* block = static_cast<Block*>(memory);
  block->size = static_cast<uint32_t>(size);
  block->room = static_cast<uint32_t>(room);
  std::memcpy(block->Bytes(), bytes.data(), size);
  Free();
  word_ = reinterpret_cast<uintptr_t>(block);
}
