/*
 * Checks three separate pieces: matching a region code against a comma-separated list, parsing
 * version records from JSON, and reading the client's build version. The first two work on local
 * values. The build version is held in static state that the getters read after a load, so its
 * tests run under a fixture that resets it.
 */
#include "core/versions.h"

#include <gtest/gtest.h>

#include "core/ClientBuildVersion.h"
#include "core/RemoveVersionConfig.h"

namespace {

// An entry matches only as a whole, so "KRX" does not match "KR". Blank entries are passed over,
// as in "KR,,US", and a blank code matches nothing.
TEST(VersionsRegion, MatchesTrimmedEntriesIgnoringCase) {
  struct Case {
    const char* regions;
    const char* code;
    bool expected;
  };
  const Case cases[] = {
      {" kr , JP ,us", "jp", true}, {"KR,,US", "us", true}, {"KR", " kr ", true},
      {"KR,US", "", false},          {"KR,US", "  ", false}, {"", "KR", false},
      {"   ", "KR", false},          {"KRX", "KR", false},
  };
  for (const Case& c : cases) EXPECT_EQ(versions::IsInRegionList(c.regions, c.code), c.expected) << c.regions;
  versions v;
  // The two lists differ on purpose: "vn" is in the download list only, so a check that consulted
  // the wrong list would fail here.
  v.split_download_region = "TH,VN";
  v.creator_support_region = "KR";
  EXPECT_TRUE(v.IsSplitDownloadRegion("vn"));
  EXPECT_FALSE(v.IsSplitCreatorSupportRegion("vn"));
}

TEST(VersionsFile, ParsesRecordsAndRejectsBadShapes) {
  const auto config = RemoveVersionConfig::Parse(
      R"({"versions":[{"client_version":12,"maintenance":2,"gateway_addr":"gw","gateway_port":7000,"dev_login":1},
                      {"client_version":13}]})");
  // Asserted rather than expected, because the lines below index into the records.
  ASSERT_EQ(config.records.size(), 2u);
  EXPECT_EQ(config.records[0].maintenance, 2);
  EXPECT_EQ(config.records[0].gateway_port, 7000);
  // The second record gives only its client_version, so an absent text member reads as empty and
  // does not refuse the file.
  EXPECT_EQ(config.records[1].gateway_addr, "");
  EXPECT_THROW(RemoveVersionConfig::Parse("not json"), std::exception);
  EXPECT_THROW(RemoveVersionConfig::Parse(R"({"other":[]})"), std::exception);
  EXPECT_THROW(RemoveVersionConfig::Parse(R"({"versions":[{"client_version":"x"}]})"), std::exception);
}

// A whole-number member takes whole numbers within its range only: anything
// else refuses the file rather than becoming some other number.
TEST(VersionsFile, NumbersOutOfRangeOrWithAFractionAreRefused) {
  // Some of these would look plausible if cut to 32 bits: 68719476736 is 2^36, whose low half is
  // 0, and 18446744073709551615 would become -1.
  for (const char* value : {"1e120", "-1e120", "2147483648", "-2147483649", "18446744073709551615", "7000.5",
                            "68719476736"}) {
    const std::string text = std::string(R"({"versions":[{"client_version":1,"gateway_port":)") + value + "}]}";
    EXPECT_THROW(RemoveVersionConfig::Parse(text), std::runtime_error) << value;
  }
  // Both ends of the 32-bit range are accepted, and 7000.0 counts as whole because its fraction is
  // zero.
  const auto config = RemoveVersionConfig::Parse(
      R"({"versions":[{"client_version":2147483647,"maintenance":-2147483648,"gateway_port":7000.0}]})");
  ASSERT_EQ(config.records.size(), 1u);
  EXPECT_EQ(config.records[0].client_version, 2147483647);
  EXPECT_EQ(config.records[0].maintenance, -2147483648);
  EXPECT_EQ(config.records[0].gateway_port, 7000);
}

// Asset source and loaded values outlive a test, so without the reset one test's record could show
// up in the next.
class ClientBuildVersionTest : public ::testing::Test {
 protected:
  void TearDown() override { ClientBuildVersion::Reset(); }
};

TEST_F(ClientBuildVersionTest, DefaultsWithoutARecord) {
  ClientBuildVersion::SetAssetSource([] { return std::nullopt; });
  EXPECT_FALSE(ClientBuildVersion::Read());
  EXPECT_FALSE(ClientBuildVersion::ReadText("{bad"));
  EXPECT_EQ(ClientBuildVersion::GetBaseVersion(), 0);
  EXPECT_EQ(ClientBuildVersion::GetClientMainVersion(), "0.0.1");
  EXPECT_EQ(ClientBuildVersion::GetRevision(), "FFFF");
  EXPECT_EQ(ClientBuildVersion::GetStoreType(), TargetStoreType::None);
}

TEST_F(ClientBuildVersionTest, FullTextAndStoreType) {
  ClientBuildVersion::SetAssetSource([] {
    return std::optional<std::string>(
        R"({"baseVersion":12,"buildTime":"0412","mainVersion":"1.2.0","patchNumber":3,"revisionVersion":"abc",
            "buildConfig":"Release","buildScript":"Default","storeType":"OneStore"})");
  });
  ASSERT_TRUE(ClientBuildVersion::Read());
  // The base version stands in brackets with no dot after it; the other parts are joined by dots,
  // and the store type is left out.
  EXPECT_EQ(ClientBuildVersion::GetVersionFullText(), "[12]0412.1.2.0.3.abc.Release.Default");
  EXPECT_EQ(ClientBuildVersion::GetMarketLoginType(), 4);
  // Store names are matched by exact case, unlike region codes. The read still succeeds, and the
  // earlier OneStore value does not linger: the login type drops from 4 to 0.
  ASSERT_TRUE(ClientBuildVersion::ReadText(R"({"storeType":"onestore"})"));
  EXPECT_EQ(ClientBuildVersion::GetStoreType(), TargetStoreType::None);
  EXPECT_EQ(ClientBuildVersion::GetMarketLoginType(), 0);
}

}  // namespace
