/*
 * Writes and reads the fixed header in front of a Detour tile, going byte by byte so that the
 * host's byte order does not matter. Write puts the fields out in the order in which Read checks
 * them, and Read hands back the tile as a view, not a copy.
 */
#include "engine/nav/NavMeshFile.h"

#include <cmath>
#include <cstring>

namespace engine {

namespace {
// Four characters with no terminator, so the copy in Write and the comparison in Read cover
// exactly bytes 0 to 3.
constexpr char kMagic[4] = {'M', 'N', 'A', 'V'};

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
std::uint32_t GetU32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
void PutF32(std::vector<std::uint8_t>& out, float f) {
  std::uint32_t v;
  std::memcpy(&v, &f, 4);
  PutU32(out, v);
}
float GetF32(const std::uint8_t* p) {
  std::uint32_t v = GetU32(p);
  float f;
  std::memcpy(&f, &v, 4);
  return f;
}
}  // namespace

// Stores the extents unchecked; Read refuses those that are not finite, not positive or above 1e6.
std::vector<std::uint8_t> NavMeshFile::Write(const std::array<float, 3>& queryExtents,
                                             std::span<const std::uint8_t> tile) {
  std::vector<std::uint8_t> out(kMagic, kMagic + 4);
  out.reserve(kHeaderBytes + tile.size());
  PutU32(out, kVersion);
  for (float f : queryExtents) PutF32(out, f);
  PutU32(out, static_cast<std::uint32_t>(tile.size()));
  out.insert(out.end(), tile.begin(), tile.end());
  return out;
}

std::optional<NavMeshFile::Contents> NavMeshFile::Read(std::span<const std::uint8_t> bytes, std::string& error) {
  if (bytes.size() > kMaxBytes) {
    error = "larger than " + std::to_string(kMaxBytes) + " bytes";
    return std::nullopt;
  }
  // The length test must come first: the comparison and the field reads below rely on 24 bytes
  // being there.
  if (bytes.size() < kHeaderBytes || std::memcmp(bytes.data(), kMagic, 4) != 0) {
    error = "not a navigation mesh file";
    return std::nullopt;
  }
  const std::uint8_t* p = bytes.data();
  if (GetU32(p + 4) != kVersion) {
    error = "unknown version " + std::to_string(GetU32(p + 4));
    return std::nullopt;
  }
  Contents c;
  for (int i = 0; i < 3; ++i) {
    c.queryExtents[i] = GetF32(p + 8 + 4 * i);
    if (!std::isfinite(c.queryExtents[i]) || c.queryExtents[i] <= 0.0f || c.queryExtents[i] > 1e6f) {
      error = "bad query extents";
      return std::nullopt;
    }
  }
  std::uint32_t tileBytes = GetU32(p + 20);
  // The subtraction cannot wrap after the length test. A 124-byte file must state 100; trailing
  // bytes are refused like missing ones.
  if (tileBytes != bytes.size() - kHeaderBytes) {
    error = "the tile size does not match the file";
    return std::nullopt;
  }
  // Points into the caller's bytes, which must outlive the contents.
  c.tile = bytes.subspan(kHeaderBytes);
  return c;
}

}  // namespace engine
