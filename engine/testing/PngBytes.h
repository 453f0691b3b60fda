#pragma once

#include <string>

namespace engine::testing {

// The first bytes of a PNG file of that size: its signature and header
// chunk, all the engine reads of an image (the CRC is not read).
std::string Png(int width, int height);

}  // namespace engine::testing
