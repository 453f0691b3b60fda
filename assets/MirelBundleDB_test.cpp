/*
 * Tests that pin down the bundle index, the JSON texts that the index and the bundle versions are
 * read from, and the rules for bundle file names. The index tests share one small hand-made index,
 * which the fixture loads into the static MirelBundleDB before a test and replaces with an empty
 * one afterwards. Where an error line is part of the expected result, a log capture stands beside
 * the query. The JSON and name tests work on values of their own.
 */
#include "assets/MirelBundleDB.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/BundleFileDB.h"
#include "assets/BundleFileNames.h"
#include "assets/BundleVersions.h"
#include "data/store/LegacyStringHash.h"
#include "engine/testing/LogCapture.h"

namespace {

class MirelBundleDBTest : public ::testing::Test {
 protected:
  void SetUp() override {
    BundleFileDB db;
    db.bundleNames = {"base", "ui/Common", "chars", "fx", "shared"};
    // An entry is a bundle index followed by its dependency indexes: chars (2) needs shared (4)
    // and ui/Common (1), which in turn needs shared and base (0). Indexes 3 and 4 have a name but
    // no entry, which is why asking for the dependencies of shared logs an error.
    db.bundles = {{0, {}}, {1, {4, 0}}, {2, {4, 1}}};
    db.files = {
        {MirelBundleDB::AddressHash("Assets/Bundles/MainResources/UI/Icon.png"), 1},
        {MirelBundleDB::AddressHash("Assets/Scenes/Root.scene"), 0},
        {MirelBundleDB::AddressHash("Assets/Bundles/MainResources/Gone.png"), -1},
    };
    MirelBundleDB::LoadBundleDB(db);
  }
  // The index is static state, so it is emptied here to keep these entries from reaching tests
  // that run later.
  void TearDown() override { MirelBundleDB::LoadBundleDB({}); }
};

TEST(LegacyHashTest, MatchesTheStoredValues) {
  EXPECT_EQ(LegacyStringHash::Get(""), 371857150);
  EXPECT_EQ(LegacyStringHash::Get("abc"), 1099313834);
  // The length is passed so that the view really holds five characters; the hash stops at the zero
  // character and sees ab alone.
  EXPECT_EQ(LegacyStringHash::Get(std::string_view("ab\0cd", 5)), LegacyStringHash::Get("ab"));
  EXPECT_EQ(MirelBundleDB::AddressHash("ABC"), 1099313834);
}

TEST_F(MirelBundleDBTest, AddressesResolveWithoutCase) {
  EXPECT_EQ(MirelBundleDB::GetUsingAssetBundle("Assets/Bundles/MainResources/UI/Icon.png"), "ui/Common");
  EXPECT_EQ(MirelBundleDB::GetUsingAssetBundle("assets/bundles/mainresources/ui/icon.PNG"), "ui/Common");
  EXPECT_EQ(MirelBundleDB::GetUsingAssetBundle("Assets/Scenes/Root.scene"), "base");
  // Gone.png has an entry whose bundle is -1, Other.png has none; both give the empty text.
  EXPECT_EQ(MirelBundleDB::GetUsingAssetBundle("Assets/Bundles/MainResources/Gone.png"), "");
  EXPECT_EQ(MirelBundleDB::GetUsingAssetBundle("Assets/Bundles/MainResources/Other.png"), "");
}

TEST_F(MirelBundleDBTest, DependenciesByExactBundleName) {
  const auto* deps = MirelBundleDB::GetAssetBundleDefendencies("chars");
  ASSERT_NE(deps, nullptr);
  EXPECT_EQ(*deps, (std::vector<std::int32_t>{4, 1}));
  std::vector<std::string> names{"keep"};
  MirelBundleDB::GetAssetBundleDefendencies("chars", names);
  // Indexes 4 and 1 become names in that stored order, behind the entry the caller already had.
  EXPECT_EQ(names, (std::vector<std::string>{"keep", "shared", "ui/Common"}));
  names.clear();
  MirelBundleDB::GetAssetBundleDefendencies("base", names);
  EXPECT_TRUE(names.empty());

  engine::testing::LogCapture log;
  // Bundle names, unlike addresses, keep their case: ui/common misses the stored ui/Common.
  EXPECT_EQ(MirelBundleDB::GetAssetBundleDefendencies("ui/common"), nullptr);
  MirelBundleDB::GetAssetBundleDefendencies("nope", names);
  EXPECT_TRUE(names.empty());
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "FOUND NOT BUNDLE NAME: ui/common"), 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "FOUND NOT BUNDLE NAME: nope"), 1);
  EXPECT_EQ(MirelBundleDB::GetAssetBundleNameByIndex(3), "fx");
}

TEST_F(MirelBundleDBTest, AllDependenciesDepthFirstEachOnce) {
  engine::testing::LogCapture log;
  std::vector<std::string> names;
  MirelBundleDB::GetAllAssetBundleDefendencies("chars", names);
  // shared comes first and has no entry of its own, hence the one error; ui/Common follows, its
  // shared is skipped as present, and base ends the list.
  EXPECT_EQ(names, (std::vector<std::string>{"shared", "ui/Common", "base"}));
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "FOUND NOT BUNDLE NAME: shared"), 1);
  names = {"base"};
  MirelBundleDB::GetAllAssetBundleDefendencies("ui/Common", names);
  // base is already listed, so just shared is added, at the end.
  EXPECT_EQ(names, (std::vector<std::string>{"base", "shared"}));
}

TEST_F(MirelBundleDBTest, EntriesBreakingTheRulesAreLeftOut) {
  engine::testing::LogCapture log;
  const auto hash = [](const char* a) { return MirelBundleDB::AddressHash(a); };
  BundleFileDB db;
  db.bundleNames = {"ok", "../escape"};
  // Five entries break a rule: dependency 9, bundle 7 and file c point past the two names, b leads
  // to an unsafe name, and a comes twice.
  db.bundles = {{0, {1, 9}}, {7, {}}};
  db.files = {{hash("a"), 0}, {hash("b"), 1}, {hash("c"), 5}, {hash("a"), 1}};
  MirelBundleDB::LoadBundleDB(db);
  const auto* deps = MirelBundleDB::GetAssetBundleDefendencies("ok");
  ASSERT_NE(deps, nullptr);
  EXPECT_EQ(*deps, (std::vector<std::int32_t>{1}));
  EXPECT_EQ(MirelBundleDB::GetUsingAssetBundle("a"), "ok");  // the first of two entries
  EXPECT_EQ(MirelBundleDB::GetUsingAssetBundle("b"), "");    // names an unsafe bundle
  EXPECT_EQ(MirelBundleDB::GetUsingAssetBundle("c"), "");    // index outside the names
  EXPECT_GE(log.Count(engine::LogLevel::Error), 5);
}

TEST(BundleFileDBTest, ReadsTheIndexFileKeys) {
  auto db = BundleFileDB::FromJson(R"({"bundleNames":["a","b"],
      "bundles":[{"bundle":1,"dependancies":[0]},{"bundle":0}],
      "files":[{"hash":-5,"bundle":1},{"hash":7}]})");
  ASSERT_TRUE(db.has_value());
  EXPECT_EQ(db->bundleNames, (std::vector<std::string>{"a", "b"}));
  ASSERT_EQ(db->bundles.size(), 2u);
  EXPECT_EQ(db->bundles[0].dependancies, (std::vector<std::int32_t>{0}));
  EXPECT_TRUE(db->bundles[1].dependancies.empty());
  ASSERT_EQ(db->files.size(), 2u);
  EXPECT_EQ(db->files[0].hash, -5);
  EXPECT_EQ(db->files[1].bundle, -1);
  auto back = BundleFileDB::FromJson(db->ToJson());
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->files[0].hash, -5);

  EXPECT_FALSE(BundleFileDB::FromJson("nope").has_value());
  // 4294967296 is 2 to the power 32, too large for the 32-bit hash, and makes the whole text fail
  // instead of being cut down.
  EXPECT_FALSE(BundleFileDB::FromJson(R"({"files":[{"hash":4294967296}]})").has_value());
  EXPECT_FALSE(BundleFileDB::FromJson(R"({"bundleNames":[1]})").has_value());
}

TEST(BundleVersionsTest, ReadsManifestsAndRefusesUnsafeNames) {
  auto m = BundleVersions::FromJson(R"({"version":"3-17-2","all_package_file_size":99,
      "versions":[{"bundleName":"ui/a","hash":"h","md5":"M","comp_md5":"c","volume":10,"comp_volume":4},
                  {"bundleName":"ui/a","hash":"second"}]})");
  ASSERT_TRUE(m.has_value());
  EXPECT_EQ(m->GetRevision(), "17");
  EXPECT_EQ(m->all_package_file_size, 99);
  ASSERT_NE(m->FindVersionByBundleName("ui/a"), nullptr);
  EXPECT_EQ(m->FindVersionByBundleName("ui/a")->hash, "h");
  EXPECT_EQ(m->FindVersionByBundleName("ui/a")->comp_volume, 4);
  EXPECT_EQ(m->FindVersionByBundleName("UI/a"), nullptr);

  BundleVersions empty;
  EXPECT_TRUE(empty.versions.empty());
  struct Case {
    const char* version;
    const char* revision;
  } cases[] = {{"a-b-c", "b"}, {"-x-y", "x"}, {"a--c", ""}, {"a-b", "b"}, {"abc", ""}};
  // The revision is the text between the first dash and the next one or the end: a-b gives b, a--c
  // gives the empty text, and so does abc, which has no dash.
  for (const auto& c : cases) {
    BundleVersions v;
    v.version = c.version;
    EXPECT_EQ(v.GetRevision(), c.revision) << c.version;
  }

  // One bad entry refuses the whole manifest, and versions must be an array.
  for (const char* bad : {R"({"versions":[{"bundleName":"../x"}]})", R"({"versions":[{"bundleName":"/etc/x"}]})",
                          R"({"versions":[{"bundleName":"a/./b"}]})", R"({"versions":[{"bundleName":""}]})",
                          R"({"versions":[{"bundleName":"a","volume":-1}]})", R"({"versions":{}})"}) {
    EXPECT_FALSE(BundleVersions::FromJson(bad).has_value()) << bad;
  }
}

TEST(BundleFileNamesTest, OnlyPlainRelativeNames) {
  struct Case {
    const char* name;
    bool safe;
  } cases[] = {{"ui_common", true},
               {"ui/common-2.bundle", true},
               {"filedb.android.json", true},
               {"", false},
               {"..", false},
               {"a/../b", false},
               {"/abs", false},
               {"a//b", false},
               {"a/", false},
               {"a\\b", false},
               {"C:x", false},
               {"sp ace", false},
               {"./a", false},
               {"ünï", false}};
  for (const auto& c : cases) EXPECT_EQ(BundleFileNames::IsSafe(c.name), c.safe) << c.name;
  auto p = BundleFileNames::PathIn("/data/install", "ui/common", ".zip");
  ASSERT_TRUE(p.has_value());
  EXPECT_EQ(p->string(), "/data/install/ui/common.zip");
  EXPECT_FALSE(BundleFileNames::PathIn("/data/install", "../x").has_value());
  EXPECT_EQ(BundleFileNames::UrlPath("ui/a-b_c.d"), "ui/a-b_c.d");
  // Separators and plain name characters pass unchanged; a space and a question mark are
  // percent-encoded.
  EXPECT_EQ(BundleFileNames::UrlPath("a b?"), "a%20b%3F");
}

}  // namespace
