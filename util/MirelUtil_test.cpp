#include "util/MirelUtil.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Paths.h"

namespace {

using Ints = std::optional<std::vector<int>>;

struct LogCapture {
  std::vector<std::string> lines;
  LogCapture() {
    engine::Log::SetSink([this](engine::LogLevel, std::string_view, std::string_view t) { lines.emplace_back(t); });
  }
  ~LogCapture() { engine::Log::SetSink(nullptr); }
};

TEST(MirelUtil, SharedBuildersAreTheSameObjectAndEmptyOnEveryGet) {
  std::string& a = MirelUtil::_SB();
  a = "leftover";
  std::string& b = MirelUtil::_SB();
  EXPECT_EQ(&a, &b);
  EXPECT_TRUE(b.empty());
  EXPECT_GE(b.capacity(), 2048u);
  EXPECT_NE(&MirelUtil::_SB2(), &a);
  EXPECT_GE(MirelUtil::_SB3().capacity(), 512u);
}

TEST(MirelUtil, GuidsAndUniqueIds) {
  std::string g = MirelUtil::GetGuidHashString();
  ASSERT_EQ(g.size(), 36u);
  EXPECT_EQ(g[8], '-');
  EXPECT_EQ(g, [&] {
    std::string lower = g;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
  }());
  // Ids stay distinct when several threads ask at once.
  std::vector<std::int64_t> ids(4000);
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&, t] {
      for (int i = 0; i < 1000; ++i) ids[static_cast<std::size_t>(t * 1000 + i)] = MirelUtil::GetUniqueGuid();
    });
  for (auto& t : threads) t.join();
  std::set<std::uint32_t> lows;
  for (auto id : ids) lows.insert(static_cast<std::uint32_t>(id));
  EXPECT_EQ(lows.size(), ids.size());
}

TEST(MirelUtil, UniqueIntIdsStayDistinctFromThreadsAndOverTime) {
  std::vector<std::int32_t> ids(4 * 5000);
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&, t] {
      for (int i = 0; i < 5000; ++i) ids[static_cast<std::size_t>(t * 5000 + i)] = MirelUtil::GetUniqueGuidInt();
    });
  for (auto& t : threads) t.join();
  EXPECT_EQ(std::set<std::int32_t>(ids.begin(), ids.end()).size(), ids.size());
}

TEST(MirelUtil, EmptyStringsAndNumbers) {
  EXPECT_TRUE(MirelUtil::IsEmptyString(std::nullopt));
  for (const char* s : {"", "null", "0"}) EXPECT_TRUE(MirelUtil::IsEmptyString(s)) << s;
  EXPECT_FALSE(MirelUtil::IsEmptyString(" "));
  EXPECT_EQ(MirelUtil::ConvertStringtoInt("123"), 123);
  EXPECT_EQ(MirelUtil::ConvertStringtoInt("12a"), -1);
  EXPECT_EQ(MirelUtil::ConvertStringtoInt("-1"), -1);
  EXPECT_EQ(MirelUtil::ConvertStringtoInt(""), 0);
  EXPECT_EQ(MirelUtil::ConvertStringtoInt("4294967297"), 1);  // wraps, no undefined behaviour
  EXPECT_EQ(MirelUtil::GetUserIdInStringId("4711_x"), 4711);
  EXPECT_EQ(MirelUtil::GetUserIdInStringId("4711"), -1);
  EXPECT_THROW(MirelUtil::GetUserIdInStringId("ab_1"), std::invalid_argument);
  EXPECT_TRUE(MirelUtil::IsHangul(U'a'));
  EXPECT_FALSE(MirelUtil::IsHangul(U'A'));
  EXPECT_TRUE(MirelUtil::IsHangul(U'\uD55C'));
  EXPECT_TRUE(MirelUtil::IsEnglish(U'Z'));
  EXPECT_EQ(MirelUtil::GetStrLenAtIndex("abcd", 1), 3);
}

TEST(MirelUtil, ParseStringToIntArray) {
  LogCapture log;
  EXPECT_EQ(MirelUtil::ParseStringToIntArray("1,2,"), (Ints{{1, 2}}));
  EXPECT_EQ(MirelUtil::ParseStringToIntArray("1,,x,3"), (Ints{{1, 3}}));
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(log.lines[0], "ParseStringToIntArray Error : [1,,x,3] / [x]");
  EXPECT_EQ(MirelUtil::ParseStringToIntArray("null"), std::nullopt);
  EXPECT_EQ(MirelUtil::ParseStringToIntArray(""), std::nullopt);
  EXPECT_EQ(MirelUtil::ParseStringToIntArray(std::nullopt), std::nullopt);
  EXPECT_EQ(MirelUtil::ParseStringToIntArray("x"), (Ints{std::vector<int>{}}));
  EXPECT_EQ(MirelUtil::ParseStringToIntArray(" -4 ,+5"), (Ints{{-4, 5}}));
}

TEST(MirelUtil, StringArraysAndSemicolonParts) {
  using Strs = std::optional<std::vector<std::string>>;
  EXPECT_EQ(MirelUtil::ParseStringToStringArray("a,,b,"), (Strs{{"a", "", "b"}}));
  EXPECT_EQ(MirelUtil::ParseStringToStringArray("5"), std::nullopt);
  EXPECT_EQ(MirelUtil::ParseStringToStringArray("null"), std::nullopt);
  auto parts = MirelUtil::GetStringBySemicolon("a;b;");
  ASSERT_EQ(parts.size(), 3u);
  EXPECT_EQ(parts[0], "a");
  EXPECT_EQ(parts[1], "b");
  EXPECT_FALSE(parts[2]);
  auto empty = MirelUtil::GetStringBySemicolon("");
  ASSERT_EQ(empty.size(), 1u);
  EXPECT_FALSE(empty[0]);
  std::string longPart(300, 'x');  // longer than the old fixed buffers
  EXPECT_EQ(MirelUtil::GetStringBySemicolon(longPart + ";y")[0], longPart);
  std::vector<int> ints{1, 2, 3};
  EXPECT_EQ(MirelUtil::ArrayToString(&ints), "1,2,3");
  EXPECT_EQ(MirelUtil::ArrayToString(static_cast<std::vector<int>*>(nullptr)), "");
}

TEST(MirelUtil, ChangeExtension) {
  struct Case {
    const char* path;
    const char* ext;
    const char* expected;
  };
  for (Case c : {Case{"dir.old/file", "txt", "dir.old/file.txt"}, Case{"a/b.old", ".new", "a/b.new"},
                 Case{"a/b.old", "new", "a/b.new"}, Case{"a\\b.c", "d", "a\\b.d"}, Case{"x", "", "x."}}) {
    EXPECT_EQ(MirelUtil::ChangeExtensionNoGC(c.path, c.ext), c.expected) << c.path;
    EXPECT_EQ(MirelUtil::ChangeExtensionCached(c.path, c.ext), c.expected) << c.path;
  }
  EXPECT_EQ(MirelUtil::ChangeExtensionNoGC("", "x"), "");
  EXPECT_EQ(MirelUtil::RemoveFolderStr("a/b/c.png"), "c.png");
  EXPECT_EQ(MirelUtil::RemoveFolderStr("c.png"), "c.png");
}

TEST(MirelUtil, Base64AndContainsAny) {
  EXPECT_EQ(MirelUtil::Base64Encoding("hi"), "aGk=");
  EXPECT_EQ(MirelUtil::Base64Decoding("aGk="), "hi");
  EXPECT_THROW(MirelUtil::Base64Decoding("a"), std::invalid_argument);
  EXPECT_TRUE(MirelUtil::ContainsAny("hello", {"zz", "ell"}));
  EXPECT_TRUE(MirelUtil::ContainsAny("hello", {""}));
  EXPECT_FALSE(MirelUtil::ContainsAny("hello", {}));
}

TEST(MirelUtil, GetFolderNameByFileNameSearchesSubfoldersFirst) {
  namespace fs = std::filesystem;
  fs::path root = engine::Paths::TempDir() / "folders";
  fs::create_directories(root / "top" / "inner");
  std::ofstream(root / "top" / "Target.txt") << "x";
  std::ofstream(root / "top" / "inner" / "target.txt") << "x";
  EXPECT_EQ(MirelUtil::GetFolderNameByFileName({root / "top"}, "target.txt"), "inner");
  EXPECT_EQ(MirelUtil::GetFolderNameByFileName({root / "top"}, "Target.txt"), "");  // must be lower case
  EXPECT_EQ(MirelUtil::GetFolderNameByFileName({root / "missing"}, "target.txt"), "");
  fs::remove_all(root);
}

}  // namespace
