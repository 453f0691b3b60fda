/*
 * Takes a PNG's width and height from its first 24 bytes alone, so data cut short or damaged after
 * them still gives a size.
 */
#include "engine/assets/ImageHeader.h"

#include <cstdint>

namespace engine {
namespace {

constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

std::uint32_t BigEndian32(std::string_view bytes, std::size_t at) {
  // The step through unsigned char matters where char is signed: 0x89 would otherwise widen to
  // 0xFFFFFF89, and its high ones would swamp the other bytes in the OR.
  auto b = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])); };
  return (b(0) << 24) | (b(1) << 16) | (b(2) << 8) | b(3);
}

}  // namespace

std::optional<ImageHeader> ImageHeader::ReadPng(std::string_view bytes, std::string* error) {
  auto fail = [&](const char* why) -> std::optional<ImageHeader> {
    if (error) *error = why;
    return std::nullopt;
  };
  // Signature (8), chunk length (4), "IHDR" (4), width (4), height (4).
  if (bytes.size() < 24) return fail("not a PNG image (too short)");
  for (std::size_t i = 0; i < 8; ++i) {
    if (static_cast<unsigned char>(bytes[i]) != kSignature[i]) return fail("not a PNG image");
  }
  // An IHDR chunk holds exactly 13 data bytes and PNG requires it to come first, so the width and
  // height sit at fixed offsets.
  if (BigEndian32(bytes, 8) != 13 || bytes.substr(12, 4) != "IHDR") return fail("PNG image without a header chunk");
  const std::uint32_t width = BigEndian32(bytes, 16);
  const std::uint32_t height = BigEndian32(bytes, 20);
  // The format limits both to 2^31 - 1 and forbids 0.
  if (width == 0 || height == 0 || width > 0x7FFFFFFFu || height > 0x7FFFFFFFu) return fail("PNG image of a bad size");
  return ImageHeader{static_cast<int>(width), static_cast<int>(height)};
}

}  // namespace engine
