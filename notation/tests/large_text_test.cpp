/*
 * Tests that ReserveText keeps a string's contents and gives it room for at least the requested
 * size, and that the capacity grows at least twofold, from 6 MiB to 12 MiB or more.
 */
#include "notation/large_text.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace {

TEST(ReserveText, KeepsTheTextAndMakesRoom) {
  const std::size_t kMegabyte = std::size_t{1} << 20;
  for (const std::size_t size :
       {std::size_t{16}, std::size_t{100}, 5 * kMegabyte, 11 * kMegabyte}) {
    // The text is always shorter than size; for size 16 it has 4 + 8 = 12 characters.
    std::string text = "4k7+" + std::string(size / 2, '1');
    const std::string before = text;
    notation::ReserveText(text, size);
    EXPECT_EQ(text, before) << size;
    EXPECT_GE(text.capacity(), size) << size;
    text.append(size - text.size(), '2');  // the room is writable
    EXPECT_EQ(text.substr(0, before.size()), before) << size;
  }
}

TEST(ReserveText, GrowsGeometrically) {
  std::string text(6 << 20, '7');
  // Asking for just one byte more than 6 MiB must give at least 12 MiB.
  notation::ReserveText(text, text.size() + 1);
  EXPECT_GE(text.capacity(), std::size_t{12} << 20);
  EXPECT_EQ(text, std::string(6 << 20, '7'));
}

}  // namespace
