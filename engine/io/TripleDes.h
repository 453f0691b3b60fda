#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// TripleDES (DES-EDE3) in ECB mode with PKCS7 padding, over OpenSSL. The key
// is 24 bytes (three DES keys). ECB leaks repeated blocks; it is here because
// stored data uses it, not as a choice for new formats. Any thread.
class TripleDes {
 public:
  static constexpr std::size_t kKeySize = 24;

  static std::optional<std::vector<std::uint8_t>> EncryptEcb(std::span<const std::uint8_t> plain,
                                                             std::span<const std::uint8_t> key,
                                                             std::string* error = nullptr);
  static std::optional<std::vector<std::uint8_t>> EncryptEcb(std::string_view plain,
                                                             std::span<const std::uint8_t> key,
                                                             std::string* error = nullptr);

  // Fails on a wrong key size, a length that is not whole blocks, or padding
  // that does not check out (usually the wrong key).
  static std::optional<std::vector<std::uint8_t>> DecryptEcb(std::span<const std::uint8_t> cipher,
                                                             std::span<const std::uint8_t> key,
                                                             std::string* error = nullptr);
};

}  // namespace engine
