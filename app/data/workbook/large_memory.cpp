#include "app/data/workbook/large_memory.h"

#include <sys/mman.h>

#include <cstdint>

namespace tarvo::data {

void AdviseLargePages(const void* data, size_t bytes) {
  constexpr uintptr_t kLarge = uintptr_t{2} << 20;
  const uintptr_t begin = (reinterpret_cast<uintptr_t>(data) + kLarge - 1) & ~(kLarge - 1);
  const uintptr_t end = (reinterpret_cast<uintptr_t>(data) + bytes) & ~(kLarge - 1);
  // A refusal leaves the pages small: nothing is lost but time.
  if (end > begin) (void)::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
}

}  // namespace tarvo::data
