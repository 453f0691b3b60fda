#pragma once

#include <cstddef>
#include <cstdint>

// Reads one input as a chat line and a slang list: the text before the
// first newline holds the banned words, split at '|', and the rest is the
// line. The filter masks the line without changing its length in UTF-16
// units; the line's inline tags cut it into pieces that join back to the
// line, tags at the odd places, the same pieces the tag pattern finds.
// Aborts on a broken invariant; returns 1 when the line held a tag or a
// banned word.
std::size_t ChatLineFuzzOne(const std::uint8_t* data, std::size_t size);
