/*
 * Builds and checks receipts of the form MSR1.transaction.product.account.mac, where the three
 * fields are in hex and the last part is a hex HMAC-SHA256 over everything before its dot. Sign
 * and Verify share Mac, so both compute it the same way. Verify settles the shape first, then the
 * mac, and decodes the fields only once the mac matches.
 */
#include "sdk/store/StoreReceipt.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <vector>

namespace sdk::store {

namespace {

constexpr std::string_view kPrefix = "MSR1";

std::string Hex(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size() * 2);
  // Reading each byte as unsigned keeps c >> 4 within 0 to 15 for bytes above 127; 0xAB gives
  // "ab".
  for (unsigned char c : bytes) {
    out.push_back(kDigits[c >> 4]);
    out.push_back(kDigits[c & 15]);
  }
  return out;
}

// Accepts just the form Hex writes, so uppercase digits are refused; empty text decodes to an
// empty string, not to none.
std::optional<std::string> Unhex(std::string_view hex) {
  if (hex.size() % 2 != 0) return std::nullopt;
  const auto digit = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
  };
  std::string out;
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    const int hi = digit(hex[i]), lo = digit(hex[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    out.push_back(static_cast<char>(hi * 16 + lo));
  }
  return out;
}

std::string Mac(std::string_view body, std::string_view key) {
  unsigned char mac[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(body.data()),
       body.size(), mac, &length);
  return Hex(std::string_view(reinterpret_cast<const char*>(mac), length));
}

// Empty parts are kept, so "a..b" gives three and empty text gives one; the views point into the
// caller's text.
std::vector<std::string_view> Split(std::string_view text) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (std::size_t dot = text.find('.'); dot != std::string_view::npos; dot = text.find('.', start)) {
    parts.push_back(text.substr(start, dot - start));
    start = dot + 1;
  }
  parts.push_back(text.substr(start));
  return parts;
}

}  // namespace

// Hex text holds no dot, so a field that contains one cannot change the number of parts.
std::string StoreReceipt::Sign(const Fields& fields, std::string_view key) {
  const std::string body = std::string(kPrefix) + "." + Hex(fields.transactionId) + "." + Hex(fields.productId) +
                           "." + Hex(fields.accountId);
  return body + "." + Mac(body, key);
}

std::optional<StoreReceipt::Fields> StoreReceipt::Verify(std::string_view receipt, std::string_view key) {
  const std::vector<std::string_view> parts = Split(receipt);
  if (parts.size() != 5 || parts[0] != kPrefix) return std::nullopt;
  const std::string_view body = receipt.substr(0, receipt.rfind('.'));
  const std::string expected = Mac(body, key);
  // CRYPTO_memcmp reads the same number of bytes from both sides, so the lengths must be equal
  // before it runs.
  if (expected.size() != parts[4].size() || CRYPTO_memcmp(expected.data(), parts[4].data(), expected.size()) != 0) {
    return std::nullopt;
  }
  const auto transaction = Unhex(parts[1]), product = Unhex(parts[2]), account = Unhex(parts[3]);
  // An empty product or account passes, but an empty transaction id is refused even under a
  // matching mac.
  if (!transaction || !product || !account || transaction->empty()) return std::nullopt;
  return Fields{*transaction, *product, *account};
}

}  // namespace sdk::store
