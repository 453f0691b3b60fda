/*
 * Checks the fault switches directly, without a server: which switch texts are refused, how counts
 * run out, and how md5 faults show up in the manifests and the data list rather than in Take.
 */
#include "tools/devserver/http/DevHttpFaults.h"

#include <gtest/gtest.h>

namespace {

using devserver::DevHttpFaults;

TEST(DevHttpFaults, ParsesSwitchesAndCountsAnswers) {
  DevHttpFaults faults;
  std::string error;
  // One text per reason to refuse: no colon, an unknown kind, no file name, a slash in the name, a
  // zero count and a count that is no number.
  for (const char* bad : {"drop", "bend:a.zip", "drop:", "drop:a/b", "drop:a.zip:0", "drop:a.zip:x"}) {
    EXPECT_FALSE(faults.Parse(bad, &error)) << bad;
  }
  ASSERT_TRUE(faults.Parse("error:a.zip:2", &error)) << error;
  ASSERT_TRUE(faults.Parse("truncate:b.zip", &error)) << error;
  EXPECT_EQ(faults.Take("a.zip"), DevHttpFaults::Kind::Error);
  EXPECT_EQ(faults.Take("a.zip"), DevHttpFaults::Kind::Error);
  // Both counted answers are spent, so the fault is gone.
  EXPECT_EQ(faults.Take("a.zip"), std::nullopt);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(faults.Take("b.zip"), DevHttpFaults::Kind::Truncate);
}

TEST(DevHttpFaults, AnMd5FaultRewritesManifestsAndTheDataList) {
  DevHttpFaults faults;
  faults.Set("ui", DevHttpFaults::Kind::Md5);
  faults.Set("gamedata.db", DevHttpFaults::Kind::Md5);
  EXPECT_EQ(faults.Take("ui"), std::nullopt);  // the file itself is served as it is
  const std::string manifest =
      faults.RewriteChecksums("patch.unknown.json", R"({"versions":[{"bundleName":"ui","md5":"AB"},{"bundleName":"x","md5":"CD"}]})");
  // The rewritten manifest is dumped without spaces, so the key and value can be searched for as
  // one piece.
  EXPECT_NE(manifest.find(R"("md5":"00000000000000000000000000000000")"), std::string::npos);
  EXPECT_NE(manifest.find(R"("md5":"CD")"), std::string::npos);
  EXPECT_EQ(faults.RewriteChecksums("gamedb_meta.txt", "gamedata.db:AB\nother.db:CD\n"),
            "gamedata.db:00000000000000000000000000000000\nother.db:CD\n");
  EXPECT_EQ(faults.RewriteChecksums("other.json", "{}"), "{}");
}

}  // namespace
