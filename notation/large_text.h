#pragma once

#include <cstddef>
#include <string>

namespace notation {

// Makes room for `size` bytes in `text`, keeping its contents; a large text
// gets half as much again, and at least twice its old room, so that a few
// more appended characters do not move it again. Room for megabytes is asked of the
// kernel as transparent huge pages before the first write: a 10 MB text then
// maps five large pages instead of 2 560 small ones, each of which costs
// microseconds on a virtual machine. Never throws but for want of memory.
// ReserveText(tape, tape.size() + entry.size()); tape += entry;
void ReserveText(std::string& text, std::size_t size);

}  // namespace notation
