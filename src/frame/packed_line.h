// The bytes of one slot of the store in 8 bytes: up to 7 of them in place (a vacant slot, a
// blank line, a uniform colour code, a short line), longer ones in a block of their own with
// their size in front. A store of 32,000 slots of text and colours so costs 0.5 MB besides
// what the lines hold, where a std::string costs 32 bytes a slot.
#pragma once
#include <bit>
#include <cstdint>
#include <string_view>

class PackedLine {
 public:
  PackedLine() = default;
  explicit PackedLine(std::string_view bytes) { Assign(bytes); }
  PackedLine(const PackedLine& other) { Assign(other.View()); }
  PackedLine(PackedLine&& other) noexcept : word_(other.word_) { other.word_ = Empty; }
  PackedLine& operator=(const PackedLine& other) {
    if (this != &other) Assign(other.View());
    return *this;
  }
  PackedLine& operator=(PackedLine&& other) noexcept {
    if (this != &other) {
      Free();
      word_ = other.word_;
      other.word_ = Empty;
    }
    return *this;
  }
  ~PackedLine() { Free(); }
  friend void swap(PackedLine& a, PackedLine& b) noexcept {
    const uint64_t word = a.word_;
    a.word_ = b.word_;
    b.word_ = word;
  }

  std::string_view View() const {
    if (InPlace()) return {reinterpret_cast<const char*>(&word_) + 1, static_cast<std::size_t>((word_ & 0xff) >> 1)};
    const Block* block = HeldBlock();
    return {block->Bytes(), block->size};
  }
  std::size_t size() const { return View().size(); }
  // The heap the bytes take besides these 8 bytes.
  std::size_t HeapBytes() const { return InPlace() ? 0 : sizeof(Block) + HeldBlock()->room; }
  // The bytes become `bytes`; a block that has room for them is kept.
  void Assign(std::string_view bytes);

 private:
  static constexpr std::size_t InPlaceMax = 7;
  // In place, the lowest byte is twice the size plus one (blocks are aligned, so a pointer's
  // lowest bit is 0) and the bytes follow it; the byte order is the x86's and the ARM's.
  static constexpr uint64_t Empty = 1;
  struct Block {
    uint32_t size, room;
    char* Bytes() { return reinterpret_cast<char*>(this + 1); }
    const char* Bytes() const { return reinterpret_cast<const char*>(this + 1); }
  };
  bool InPlace() const { return (word_ & 1) != 0; }
  Block* HeldBlock() const { return reinterpret_cast<Block*>(static_cast<uintptr_t>(word_)); }
  void Free();

  uint64_t word_ = Empty;
};
static_assert(std::endian::native == std::endian::little && sizeof(void*) <= sizeof(uint64_t));
