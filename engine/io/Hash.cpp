#include "engine/io/Hash.h"

#include <openssl/evp.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>

namespace engine {
namespace {

using MdContext = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

std::span<const std::uint8_t> AsBytes(std::string_view data) {
  return {reinterpret_cast<const std::uint8_t*>(data.data()), data.size()};
}

// Digests of the sizes used here cannot fail short of running out of memory,
// which the context allocation would already have shown.
template <std::size_t N>
std::array<std::uint8_t, N> Digest(const EVP_MD* md, std::span<const std::uint8_t> data) {
  std::array<std::uint8_t, N> out{};
  unsigned int size = 0;
  EVP_Digest(data.data(), data.size(), out.data(), &size, md, nullptr);
  return out;
}

template <std::size_t N>
std::optional<std::array<std::uint8_t, N>> DigestFile(const EVP_MD* md,
                                                      const std::filesystem::path& path,
                                                      std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (error) *error = "cannot open " + path.string() + ": " + std::strerror(errno);
    return std::nullopt;
  }
  MdContext ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  if (!ctx || EVP_DigestInit_ex(ctx.get(), md, nullptr) != 1) {
    if (error) *error = "cannot start a digest";
    return std::nullopt;
  }
  char buffer[65536];
  while (in) {
    in.read(buffer, sizeof buffer);
    if (in.gcount() > 0) EVP_DigestUpdate(ctx.get(), buffer, static_cast<std::size_t>(in.gcount()));
  }
  if (in.bad()) {
    if (error) *error = "cannot read " + path.string();
    return std::nullopt;
  }
  std::array<std::uint8_t, N> out{};
  unsigned int size = 0;
  EVP_DigestFinal_ex(ctx.get(), out.data(), &size);
  return out;
}

}  // namespace

Hash::Md5Digest Hash::Md5(std::span<const std::uint8_t> data) { return Digest<16>(EVP_md5(), data); }
Hash::Md5Digest Hash::Md5(std::string_view data) { return Md5(AsBytes(data)); }
std::string Hash::Md5Hex(std::span<const std::uint8_t> data) { return ToHex(Md5(data)); }
std::string Hash::Md5Hex(std::string_view data) { return ToHex(Md5(data)); }

std::optional<Hash::Md5Digest> Hash::Md5OfFile(const std::filesystem::path& path,
                                               std::string* error) {
  return DigestFile<16>(EVP_md5(), path, error);
}

std::optional<std::string> Hash::Md5HexOfFile(const std::filesystem::path& path,
                                              std::string* error) {
  auto digest = Md5OfFile(path, error);
  if (!digest) return std::nullopt;
  return ToHex(*digest);
}

Hash::Sha256Digest Hash::Sha256(std::span<const std::uint8_t> data) {
  return Digest<32>(EVP_sha256(), data);
}
Hash::Sha256Digest Hash::Sha256(std::string_view data) { return Sha256(AsBytes(data)); }
std::string Hash::Sha256Hex(std::span<const std::uint8_t> data) { return ToHex(Sha256(data)); }
std::string Hash::Sha256Hex(std::string_view data) { return ToHex(Sha256(data)); }

std::optional<Hash::Sha256Digest> Hash::Sha256OfFile(const std::filesystem::path& path,
                                                     std::string* error) {
  return DigestFile<32>(EVP_sha256(), path, error);
}

std::string Hash::ToHex(std::span<const std::uint8_t> bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size() * 2);
  for (std::uint8_t b : bytes) {
    out.push_back(kDigits[b >> 4]);
    out.push_back(kDigits[b & 0x0F]);
  }
  return out;
}

}  // namespace engine
