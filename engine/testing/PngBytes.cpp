/*
 * Assembles 33 bytes by appending big-endian fields to a string.
 */
#include "engine/testing/PngBytes.h"

namespace engine::testing {

std::string Png(int width, int height) {
  std::string s = "\x89PNG\r\n\x1a\n";
  auto be = [&](unsigned v) {
    for (int shift = 24; shift >= 0; shift -= 8) s.push_back(static_cast<char>((v >> shift) & 0xFF));
  };
  be(13);
  s += "IHDR";
  be(static_cast<unsigned>(width));
  be(static_cast<unsigned>(height));
  // The explicit length keeps the zero bytes, which would otherwise end the literal.
  s += std::string("\x08\x06\x00\x00\x00", 5);
  be(0);
  return s;
}

}  // namespace engine::testing
