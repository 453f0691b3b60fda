#pragma once

#include <cstdint>
#include <string>
#include <vector>

// UTF-8 text as 16-bit code units; a byte that starts no valid sequence
// becomes U+FFFD.
std::vector<std::uint16_t> ArcadeUtf16Units(const std::string& text);
