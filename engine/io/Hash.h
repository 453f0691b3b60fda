#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// Message digests over OpenSSL. Hex text is lower case. Files are read in
// chunks, so their size does not matter. Safe to call from any thread.
class Hash {
 public:
  using Md5Digest = std::array<std::uint8_t, 16>;
  using Sha256Digest = std::array<std::uint8_t, 32>;

  static Md5Digest Md5(std::span<const std::uint8_t> data);
  static Md5Digest Md5(std::string_view data);
  static std::string Md5Hex(std::span<const std::uint8_t> data);
  static std::string Md5Hex(std::string_view data);
  static std::optional<Md5Digest> Md5OfFile(const std::filesystem::path& path,
                                            std::string* error = nullptr);
  static std::optional<std::string> Md5HexOfFile(const std::filesystem::path& path,
                                                 std::string* error = nullptr);

  static Sha256Digest Sha256(std::span<const std::uint8_t> data);
  static Sha256Digest Sha256(std::string_view data);
  static std::string Sha256Hex(std::span<const std::uint8_t> data);
  static std::string Sha256Hex(std::string_view data);
  static std::optional<Sha256Digest> Sha256OfFile(const std::filesystem::path& path,
                                                  std::string* error = nullptr);

  static std::string ToHex(std::span<const std::uint8_t> bytes);
};

}  // namespace engine
