#include "net/connector/LocalInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/connector/DEZConnector.h"

namespace {

// "YYYY-MM-DD hh:mm:ss.mmm": digits everywhere but at the separators.
bool IsLogTimeShape(const std::string& text) {
  const std::string shape = "0000-00-00 00:00:00.000";
  if (text.size() != shape.size()) return false;
  for (std::size_t i = 0; i < shape.size(); ++i) {
    const bool digit = text[i] >= '0' && text[i] <= '9';
    if (shape[i] == '0' ? !digit : text[i] != shape[i]) return false;
  }
  return true;
}

TEST(LocalInfoTest, LocalServerIdFromAddress) {
  const SERVERID base("3.2.1.0");
  const SERVERID sid = LocalInfo::LocalSIDFor(base, "192.168.1.23");
  EXPECT_EQ(sid.ID(), 279);
  EXPECT_EQ(sid.Domain(), 3);
  EXPECT_EQ(sid.Idc(), 2);
  EXPECT_EQ(sid.Type(), 1);
  EXPECT_EQ(LocalInfo::LocalSIDFor(SERVERID("3.2.1.9"), "192.168.1.23").ID(), 9);  // already has an ID
  EXPECT_EQ(LocalInfo::LocalSIDFor(base, "").Value(), base.Value());
  EXPECT_EQ(LocalInfo::LocalSIDFor(base, "not-an-ip").Value(), base.Value());
  EXPECT_EQ(DEZConnector::GetLocalSID(SERVERID("1.1.1.5")).ID(), 5);
}

TEST(LocalInfoTest, LocalAddressIsNeverLoopbackOrLinkLocal) {
  const std::string address = LocalInfo::GetLocalAddress();
  EXPECT_NE(address.rfind("127.", 0), 0u) << address;
  EXPECT_NE(address.rfind("169.254.", 0), 0u) << address;
}

TEST(LocalInfoTest, LanguageAndRegionFromLocaleNames) {
  EXPECT_EQ(LocalInfo::LanguageTagOf("en_US.UTF-8"), "en-US");
  EXPECT_EQ(LocalInfo::LanguageTagOf("ko_KR"), "ko-KR");
  EXPECT_EQ(LocalInfo::LanguageTagOf("de"), "de");
  EXPECT_EQ(LocalInfo::LanguageTagOf("C.UTF-8"), "");
  EXPECT_EQ(LocalInfo::LanguageTagOf("POSIX"), "");
  EXPECT_EQ(LocalInfo::RegionOf("ko_kr.UTF-8@x"), "KR");
  EXPECT_FALSE(LocalInfo::RegionOf("C").has_value());
  EXPECT_FALSE(LocalInfo::RegionOf("en").has_value());
}

TEST(LocalInfoTest, LogTimeFormat) {
  EXPECT_TRUE(IsLogTimeShape(DEZConnector::LogTime())) << DEZConnector::LogTime();
}

TEST(LocalInfoTest, RegionNameKeepsStoredThenDevice) {
  DEZConnector::SetRegionName("", "");
  const std::vector<std::string> device = DEZConnector::RegionName();
  EXPECT_LE(device.size(), 1u);
  DEZConnector::SetRegionName("KR", "06236");
  const std::vector<std::string> both = DEZConnector::RegionName();
  ASSERT_GE(both.size(), 1u);
  EXPECT_EQ(both[0], "KR");
  EXPECT_EQ(both.size(), device.size() + 1);
  EXPECT_EQ(DEZConnector::PostalCode(), "06236");
  DEZConnector::SetRegionName("", "");
}

}  // namespace
