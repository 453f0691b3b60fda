/*
 * Encrypts and decrypts whole buffers with three-key DES through OpenSSL's EVP interface. The
 * public methods differ only in direction and input type and hand everything to Run, which
 * validates the input, processes it and trims the output. No state is kept between calls, and
 * failures come back as an empty optional with a message if the caller passed a place for one.
 */
#include "engine/io/TripleDes.h"

#include <openssl/evp.h>

#include <memory>

namespace engine {
namespace {

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

std::optional<std::vector<std::uint8_t>> Run(bool encrypt, std::span<const std::uint8_t> in,
                                             std::span<const std::uint8_t> key,
                                             std::string* error) {
  auto fail = [error](const char* message) -> std::optional<std::vector<std::uint8_t>> {
    if (error) *error = message;
    return std::nullopt;
  };
  if (key.size() != TripleDes::kKeySize) return fail("TripleDES needs a 24-byte key");
  // An empty cipher text passes this test but fails at the final step, since padding makes even an
  // empty text one block long.
  if (!encrypt && in.size() % 8 != 0) return fail("cipher text is not a whole number of blocks");

  // The owning pointer frees the context on each return path.
  CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_des_ede3_ecb(), nullptr, key.data(), nullptr,
                                encrypt ? 1 : 0) != 1) {
    return fail("cannot start TripleDES");
  }
  // PKCS7 padding is OpenSSL's default for block ciphers.
  std::vector<std::uint8_t> out(in.size() + 8);
  // Padding adds 1 to 8 bytes, which the buffer's 8 spare bytes cover: 19 bytes become 24, and 8
  // become 16.
  int written = 0;
  int last = 0;
  if (EVP_CipherUpdate(ctx.get(), out.data(), &written, in.data(), static_cast<int>(in.size())) !=
      1) {
    return fail("TripleDES failed");
  }
  // Final continues where Update stopped. When decrypting, Update holds back the last block,
  // because its padding can be checked only here.
  if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &last) != 1) {
    return fail(encrypt ? "TripleDES failed" : "bad padding (wrong key or damaged data)");
  }
  out.resize(static_cast<std::size_t>(written + last));
  return out;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> TripleDes::EncryptEcb(std::span<const std::uint8_t> plain,
                                                               std::span<const std::uint8_t> key,
                                                               std::string* error) {
  return Run(true, plain, key, error);
}

std::optional<std::vector<std::uint8_t>> TripleDes::EncryptEcb(std::string_view plain,
                                                               std::span<const std::uint8_t> key,
                                                               std::string* error) {
  return Run(true, {reinterpret_cast<const std::uint8_t*>(plain.data()), plain.size()}, key, error);
}

std::optional<std::vector<std::uint8_t>> TripleDes::DecryptEcb(std::span<const std::uint8_t> cipher,
                                                               std::span<const std::uint8_t> key,
                                                               std::string* error) {
  return Run(false, cipher, key, error);
}

}  // namespace engine
