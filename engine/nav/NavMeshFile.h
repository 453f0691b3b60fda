#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

// The bytes of a navigation mesh file: a 24-byte header, then one Detour
// tile as Detour's builder writes it.
//   0  "MNAV"
//   4  uint32 version (1)
//   8  3 floats: the half extents of the box in which a query point looks
//      for its polygon (x, y, z)
//  20  uint32 tile byte count, which must be the rest of the file
// Numbers are little-endian. The tile's own layout is checked by
// NavTileCheck before Detour reads it.
class NavMeshFile {
 public:
  static constexpr std::uint32_t kVersion = 1;
  static constexpr std::size_t kHeaderBytes = 24;
  // No file of ours comes near this; larger input is refused unread.
  static constexpr std::size_t kMaxBytes = 16u << 20;

  struct Contents {
    std::array<float, 3> queryExtents{};
    std::span<const std::uint8_t> tile;
  };

  static std::vector<std::uint8_t> Write(const std::array<float, 3>& queryExtents,
                                         std::span<const std::uint8_t> tile);
  // The header's fields, when the header is sound (magic, version, extents
  // positive and finite, sizes that add up); the tile itself is not checked
  // here. `error` says what is wrong otherwise.
  static std::optional<Contents> Read(std::span<const std::uint8_t> bytes, std::string& error);
};

}  // namespace engine
