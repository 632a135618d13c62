#include "platform/start_up/start_up_memory.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string_view>

namespace {

// The lowest address of the main thread's stack as mapped now; 0 when it cannot be told.
uintptr_t StackFloor() {
  std::FILE* maps = std::fopen("/proc/self/maps", "re");
  if (maps == nullptr) return 0;
  uintptr_t floor = 0;
  char line[512];
  while (std::fgets(line, sizeof line, maps) != nullptr) {
    unsigned long low = 0, high = 0;
    char name[16] = "";
    if (std::sscanf(line, "%lx-%lx %*s %*s %*s %*s %15s", &low, &high, name) == 3 && std::string_view(name) == "[stack]") {
      floor = low;
      break;
    }
  }
  std::fclose(maps);
  return floor;
}

}  // namespace

void ReleaseStartUpMemory() {
  malloc_trim(0);
  const uintptr_t floor = StackFloor();
  if (floor == 0) return;
  const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
  // Two pages below this frame stay: the calls this one makes (madvise itself) run there.
  const auto here = reinterpret_cast<uintptr_t>(__builtin_frame_address(0));
  const uintptr_t top = (here & ~(page - 1)) - 2 * page;
  if (top > floor) madvise(reinterpret_cast<void*>(floor), top - floor, MADV_DONTNEED);
}
