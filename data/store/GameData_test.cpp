/*
 * Checks the static record cache through a small record class of its own. The tests add records
 * under number and text keys and then look at the list and both maps directly, since a refused add
 * reports nothing to its caller.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/store/GameData.h"

namespace {

struct Folder : GameData<Folder> {
  explicit Folder(std::string n = {}) : name(std::move(n)) {}
  std::string name;
};

class GameDataCache : public ::testing::Test {
 protected:
  // The cache is static and outlives a test object, so records of an earlier test in the same
  // process would upset the list sizes checked below.
  void SetUp() override { Folder::Clear(); }
};

TEST_F(GameDataCache, TheFirstRecordUnderAKeyWins) {
  auto a = std::make_shared<Folder>("a");
  auto b = std::make_shared<Folder>("b");
  Folder::Add(3, a);
  Folder::Add(3, b);
  EXPECT_EQ(Folder::Find(3), a);
  ASSERT_EQ(Folder::lstData.size(), 1u);
}

TEST_F(GameDataCache, BothKindsOfKeyShareTheListInOrder) {
  auto a = std::make_shared<Folder>("a");
  auto b = std::make_shared<Folder>("b");
  Folder::Add(1, a);
  Folder::Add(NullableString("x"), b);
  // This key is taken already, so the add returns before it reaches the list, which stays at two
  // entries.
  Folder::Add(NullableString("x"), a);
  ASSERT_EQ(Folder::lstData.size(), 2u);
  EXPECT_EQ(Folder::lstData[0], a);
  EXPECT_EQ(Folder::lstData[1], b);
  EXPECT_EQ(Folder::Find(1), a);
  EXPECT_EQ(Folder::Find(2), nullptr);
}

TEST_F(GameDataCache, ANoneKeyAddsNothing) {
  Folder::Add(NullableString(), std::make_shared<Folder>());
  EXPECT_TRUE(Folder::lstData.empty());
  EXPECT_TRUE(Folder::dicStrKeyData.empty());
}

TEST_F(GameDataCache, ClearEmptiesEverything) {
  Folder::Add(1, std::make_shared<Folder>());
  Folder::Add(NullableString("k"), std::make_shared<Folder>());
  Folder::Clear();
  EXPECT_TRUE(Folder::lstData.empty());
  EXPECT_TRUE(Folder::dicData.empty());
  EXPECT_TRUE(Folder::dicStrKeyData.empty());
}

}  // namespace
