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
    if (Pooled()) return {Cell(), static_cast<std::size_t>((word_ >> SizeShift) & 0xff)};
    const Block* block = HeldBlock();
    return {block->Bytes(), block->size};
  }
  std::size_t size() const { return View().size(); }
  // The heap the bytes take besides these 8 bytes.
  std::size_t HeapBytes() const { return InPlace() ? 0 : Pooled() ? CellRoom() : sizeof(Block) + HeldBlock()->room; }
  // The bytes become `bytes`; a cell or a block that has room for them, and not much more, is kept.
  void Assign(std::string_view bytes);

 private:
  static constexpr std::size_t InPlaceMax = 7;
  // In place, the lowest byte is twice the size plus one and the bytes follow it; the byte
  // order is the x86's and the ARM's. Otherwise the lowest bit is 0 (cells and blocks are
  // aligned to 4 bytes at least): with bit 1 set, bits 2 to 47 are those of the cell's address
  // (line_pool::Take gives none at 2^48 or above), bits 48 to 55 the size and 56 to 63 the
  // cell's room; with bit 1 clear, the word is the address of a block.
  static constexpr uint64_t Empty = 1, PoolTag = 2;
  static constexpr int SizeShift = 48, RoomShift = 56;
  static constexpr uint64_t AddressBits = ((uint64_t{1} << SizeShift) - 1) & ~uint64_t{3};
  struct Block {
    uint32_t size, room;
    char* Bytes() { return reinterpret_cast<char*>(this + 1); }
    const char* Bytes() const { return reinterpret_cast<const char*>(this + 1); }
  };
  bool InPlace() const { return (word_ & 1) != 0; }
  bool Pooled() const { return (word_ & 3) == PoolTag; }
  bool InBlock() const { return (word_ & 3) == 0; }
  char* Cell() const { return reinterpret_cast<char*>(static_cast<uintptr_t>(word_ & AddressBits)); }
  std::size_t CellRoom() const { return static_cast<std::size_t>(word_ >> RoomShift); }
  Block* HeldBlock() const { return reinterpret_cast<Block*>(static_cast<uintptr_t>(word_)); }
  void Free();

  uint64_t word_ = Empty;
};
static_assert(std::endian::native == std::endian::little && sizeof(void*) <= sizeof(uint64_t));
