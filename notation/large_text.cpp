#include "notation/large_text.h"

#include <algorithm>
#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace notation {
namespace {

// Below this a text fits a few small pages and the string grows by itself.
constexpr std::size_t kLargeText = std::size_t{4} << 20;
constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;

// Only the huge pages that lie wholly inside the buffer are advised; the
// advice is a hint, and a kernel without it simply maps small pages.
void AdviseHugePages([[maybe_unused]] char* data, [[maybe_unused]] std::size_t size) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
  const auto begin = reinterpret_cast<std::uintptr_t>(data);
  const std::uintptr_t first = (begin + kHugePage - 1) & ~(kHugePage - 1);
  const std::uintptr_t last = (begin + size) & ~(kHugePage - 1);
  if (last > first) {
    madvise(reinterpret_cast<void*>(first), static_cast<std::size_t>(last - first), MADV_HUGEPAGE);
  }
#endif
}

}  // namespace

void ReserveText(std::string& text, std::size_t size) {
  if (size <= text.capacity()) return;
  if (size < kLargeText) {
    text.reserve(size);
    return;
  }
  // Half as much again: a key typed after a paste must not move megabytes.
  const std::size_t half = size / 2 <= text.max_size() - size ? size / 2 : 0;
  const std::size_t doubled = text.capacity() <= text.max_size() / 2 ? 2 * text.capacity() : 0;
  std::string grown;
  grown.reserve(std::max(size + half, doubled));
  AdviseHugePages(grown.data(), grown.capacity());
  grown.append(text);
  text.swap(grown);
}

}  // namespace notation
