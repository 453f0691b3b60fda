#pragma once

#include <cstddef>
#include <cstdint>

// Reads one input as a game pack source, the first byte picking which (the
// rest is the file): 0 actions.json, 1 pictures.json, 2 sounds.json,
// 3 stages.json of a ladder pack, 4 stage.json of a skimlet pack. A refusal
// says why; what a source gives keeps to its bounds, and the stage files
// made of it are written and read back with the games' readers. Aborts on a
// broken invariant; returns 1 when the source was accepted.
std::size_t GamePackSourceFuzzOne(const std::uint8_t* data, std::size_t size);
