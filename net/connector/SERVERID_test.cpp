/*
 * Checks that SERVERID converts between its decimal text and its 64-bit value, and how wrong part
 * counts, bad parts and single-part writes behave.
 */
#include "net/connector/SERVERID.h"

#include <gtest/gtest.h>

namespace {

TEST(SERVERIDTest, TextFormIsDomainIdcTypeId) {
  const SERVERID sid("1.2.3.4");
  EXPECT_EQ(sid.Domain(), 1);
  EXPECT_EQ(sid.Idc(), 2);
  EXPECT_EQ(sid.Type(), 3);
  EXPECT_EQ(sid.ID(), 4);
  EXPECT_EQ(sid.Value(), 0x0001000200030004ULL);
  EXPECT_EQ(sid.strValue(), "1.2.3.4");
  EXPECT_EQ(SERVERID().strValue(), "0.0.0.0");
  EXPECT_EQ(SERVERID(0xFFFF000000000001ULL).strValue(), "65535.0.0.1");
}

TEST(SERVERIDTest, OtherPartCountsGiveZero) {
  for (const char* text : {"1.2.3", "1.2.3.4.5", "", "7"}) {
    // A nonzero start shows that the call itself writes the 0; in the next test the same start
    // shows that a failed parse writes nothing.
    SERVERID sid(0x1234);
    EXPECT_TRUE(sid.SetstrValue(text)) << text;
    EXPECT_EQ(sid.Value(), 0u) << text;
  }
}

TEST(SERVERIDTest, BadPartIsAnError) {
  for (const char* text : {"1.x.3.4", "1.2.3.65536", "1..3.4", "-1.2.3.4", "1.2.3.4 "}) {
    SERVERID sid(0x1234);
    EXPECT_FALSE(sid.SetstrValue(text)) << text;
    EXPECT_EQ(sid.Value(), 0x1234u) << text;
    EXPECT_EQ(SERVERID(std::string_view(text)).Value(), 0u) << text;
  }
}

TEST(SERVERIDTest, PartsAreWritable) {
  SERVERID sid;
  sid.SetDomain(9);
  sid.SetID(0xFFFF);
  sid.SetType(1);
  EXPECT_EQ(sid.strValue(), "9.0.1.65535");
  // Writing 0 has to clear the old 0xFFFF bits.
  sid.SetID(0);
  EXPECT_EQ(sid.Value(), 0x0009000000010000ULL);
}

}  // namespace
