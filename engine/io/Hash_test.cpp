#include "engine/io/Hash.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/io/Files.h"
#include "engine/io/Paths.h"

namespace engine {
namespace {

TEST(HashTest, KnownAnswers) {
  EXPECT_EQ(Hash::Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(Hash::Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(Hash::Sha256Hex("abc"),
            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(Hash::Sha256Hex(""),
            "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");

  const Hash::Md5Digest raw = Hash::Md5("abc");
  EXPECT_EQ(raw[0], 0x90);
  EXPECT_EQ(raw[15], 0x72);
  const std::vector<std::uint8_t> bytes = {'a', 'b', 'c'};
  EXPECT_EQ(Hash::Md5(bytes), raw);
  EXPECT_EQ(Hash::ToHex(raw), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(HashTest, FilesAreHashedInChunks) {
  const auto path = Paths::TempDir() / "hash-test.bin";
  // Larger than one read chunk, with a tail that does not fill a chunk.
  std::string content;
  for (int i = 0; i < 200000; ++i) content.push_back(static_cast<char>(i * 7));
  ASSERT_TRUE(Files::WriteText(path, content));
  EXPECT_EQ(Hash::Md5HexOfFile(path), Hash::Md5Hex(content));
  EXPECT_EQ(Hash::Md5OfFile(path), Hash::Md5(content));
  EXPECT_EQ(Hash::Sha256OfFile(path), Hash::Sha256(content));
  std::filesystem::remove(path);

  std::string error;
  EXPECT_FALSE(Hash::Md5HexOfFile(path, &error).has_value());
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace engine
