#pragma once

#include <cstddef>
#include <cstdint>

// Feeds one input through the receive path: split into writes of varying
// size, cut into frames, each frame read as a header and as every body
// layout, and the gateway packets routed through the tunnels. Aborts on a
// broken invariant. Returns the number of frames cut.
std::size_t FrameFuzzOne(const std::uint8_t* data, std::size_t size);
