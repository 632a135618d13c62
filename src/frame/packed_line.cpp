#include "frame/packed_line.h"

#include <cstdlib>
#include <cstring>
#include <new>

void PackedLine::Free() {
  if (!InPlace()) std::free(HeldBlock());
  word_ = Empty;
}

void PackedLine::Assign(std::string_view bytes) {
  if (bytes.size() <= InPlaceMax) {
    uint64_t word = 1 | (uint64_t{bytes.size()} << 1);
    std::memcpy(reinterpret_cast<char*>(&word) + 1, bytes.data(), bytes.size());
    Free();
    word_ = word;
    return;
  }
  // A block is kept while it has room, and not much more than the bytes need.
  if (!InPlace() && HeldBlock()->room >= bytes.size() && HeldBlock()->room < bytes.size() + 64) {
    Block* block = HeldBlock();
    std::memmove(block->Bytes(), bytes.data(), bytes.size());
    block->size = static_cast<uint32_t>(bytes.size());
    return;
  }
  // Room in steps of 16, which with the size in front fills the allocator's chunk.
  const std::size_t room = (bytes.size() + 15) / 16 * 16;
  void* memory = std::malloc(sizeof(Block) + room);
  if (memory == nullptr) throw std::bad_alloc();
  Block* block = static_cast<Block*>(memory);
  block->size = static_cast<uint32_t>(bytes.size());
  block->room = static_cast<uint32_t>(room);
  std::memcpy(block->Bytes(), bytes.data(), bytes.size());
  Free();
  word_ = reinterpret_cast<uintptr_t>(block);
}
