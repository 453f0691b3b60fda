/*
 * Checks the registry against a real tracker object by counting what arrives under each token. The
 * fixture starts with empty lists and does not call Init, so a test registers the records it needs
 * through ADD or a write by token. Lookups by origin key, by hash and by token are told apart by
 * using different texts for key and token. The last test leaves the registry aside and covers the
 * deep-link callback of MMPService.
 */
#include "platform/MirelMMPControl.h"

#include <gtest/gtest.h>

#include "data/store/LegacyStringHash.h"
#include "engine/testing/LogCapture.h"
#include "platform/MMPService.h"
#include "platform/PlatformTest.h"
#include "sdk/attribution/AttributionTracker.h"

namespace {

class MMPTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    mmp.SetService(&tracker);
  }
  // Declared before mmp and so destroyed after it, because mmp holds a plain pointer to it.
  sdk::attribution::AttributionTracker tracker;
  MirelMMPControl mmp;
};

TEST_F(MMPTest, AnUnknownTokenIsRegisteredOnceAndSentOnEveryWrite) {
  mmp.WRITE_DEFAULT("tok-1", true);
  // Finds the record that the first write added and sends again, even though its once flag was
  // given as true.
  mmp.WRITE_DEFAULT("tok-1", true);
  mmp.WRITE_DEFAULT("", true);
  EXPECT_EQ(tracker.Count("tok-1"), 2);
  // The empty token was turned away before registration, so nothing was sent under it.
  EXPECT_EQ(tracker.Count(""), 0);
}

TEST_F(MMPTest, WritesByKeyFindTheFirstRegistrationOnly) {
  mmp.ADD(MirelMMPControl::WRITE_TYPE_GAME_CLEAR, "clear_tower_3", "first", false);
  // Duplicates are both kept in the list, but the lookup stops at the earlier one.
  mmp.ADD(MirelMMPControl::WRITE_TYPE_GAME_CLEAR, "clear_tower_3", "second", false);
  mmp.WRITE_KEY_REGISTERED(MirelMMPControl::WRITE_TYPE_GAME_CLEAR, "clear_tower_3");
  mmp.WRITE_KEY_REGISTERED(MirelMMPControl::WRITE_TYPE_GAME_CLEAR, "clear_tower_4");
  // The key is registered under type 10 and this looks in type 9, so nothing is found.
  mmp.WRITE_KEY_REGISTERED(MirelMMPControl::WRITE_TYPE_QUEST_BUTTON, "clear_tower_3");
  EXPECT_EQ(tracker.Count("first"), 1);
  EXPECT_EQ(tracker.Count("second"), 0);
}

// A numeric origin key is its decimal text: found by that text or by its
// legacy string hash (the tables' one); a registration without a key is
// found by neither.
TEST_F(MMPTest, NumericKeysAndKeyHashesFindTheirRegistration) {
  mmp.ADD(MirelMMPControl::WRITE_TYPE_COMPLETE_QUEST, 4021, "quest_done", false);
  mmp.ADD(MirelMMPControl::WRITE_TYPE_COMPLETE_QUEST, "keyless", false);
  // Matches because ADD turned 4021 into the text "4021" before hashing; this write and the next
  // one make the count of 2.
  mmp.WRITE_KEY_REGISTERED(MirelMMPControl::WRITE_TYPE_COMPLETE_QUEST, "4021");
  mmp.WRITE_KEY_REGISTERED(MirelMMPControl::WRITE_TYPE_COMPLETE_QUEST,
                           LegacyStringHash::Get("4021"));
  mmp.WRITE_KEY_REGISTERED(MirelMMPControl::WRITE_TYPE_COMPLETE_QUEST, LegacyStringHash::Get("4022"));
  // "keyless" is the token of a record without an origin key, so a search by key does not find it.
  mmp.WRITE_KEY_REGISTERED(MirelMMPControl::WRITE_TYPE_COMPLETE_QUEST, "keyless");
  EXPECT_EQ(tracker.Count("quest_done"), 2);
  EXPECT_EQ(tracker.Count("keyless"), 0);
  // A search by token does find it, so the existing record is sent and no second one is added.
  mmp.WRITE_WRITE_TYPE(MirelMMPControl::WRITE_TYPE_COMPLETE_QUEST, "keyless", false);
  EXPECT_EQ(tracker.Count("keyless"), 1);
}

TEST_F(MMPTest, APurchaseCarriesItsCurrencyAndValue) {
  mmp.ADD(MirelMMPControl::WRITE_TYPE_BUY_PRODUCT, "gem_100", "buy", false);
  mmp.WRITE_KEY_REGISTERED(MirelMMPControl::WRITE_TYPE_BUY_PRODUCT, "gem_100", 4.99, "EUR");
  EXPECT_EQ(tracker.Last().token, "buy");
  EXPECT_EQ(tracker.Last().attributes.at("currency"), "EUR");
  // The price given as a double reaches the tracker as text.
  EXPECT_EQ(tracker.Last().attributes.at("value"), "4.99");
}

TEST_F(MMPTest, NothingIsSentWithoutTheService) {
  mmp.SetService(nullptr);
  // Registers the token although nothing can be sent; the write after the service returns finds
  // that record, which gives one send and not two.
  mmp.WRITE_DEFAULT("tok", false);
  mmp.SetService(&tracker);
  mmp.WRITE_DEFAULT("tok", false);
  EXPECT_EQ(tracker.Count("tok"), 1);
}

// A record keeps only its key's hash (none for an empty key), and its once
// flag stays until a write reaches the service; every write sends again.
TEST_F(MMPTest, ARecordClearsItsOnceFlagOnlyWhenAWriteReachesTheService) {
  MirelMMPControl::MirelMMPData record(MirelMMPControl::WRITE_TYPE_GAME_CLEAR, "clear_field_2", "tok-r", true);
  EXPECT_EQ(record.KeyHash, MirelMMPControl::Hash("clear_field_2"));
  EXPECT_TRUE(record.OriginKey.empty());
  EXPECT_EQ(record.MMPKeyHash, MirelMMPControl::Hash("tok-r"));
  // Keyless records share the hash 0.
  EXPECT_EQ(MirelMMPControl::MirelMMPData(0, "", "tok-r", false).KeyHash, 0u);
  // Set by hand to show that Init resets it, while the key given to the constructor survives.
  record.IsFinished = true;
  record.Init(MirelMMPControl::WRITE_TYPE_BUY_PRODUCT, "tok-p", true);
  EXPECT_FALSE(record.IsFinished);
  EXPECT_EQ(record.WriteType, MirelMMPControl::WRITE_TYPE_BUY_PRODUCT);
  EXPECT_EQ(record.MMPKey, "tok-p");
  EXPECT_EQ(record.KeyHash, MirelMMPControl::Hash("clear_field_2")) << "Init leaves the key";

  record.Write(nullptr);
  EXPECT_TRUE(record.IsCheckOnce) << "nothing reached a service";
  record.Write(&tracker, 1.5, "USD");
  // The flag is already cleared by the write before, yet this one is sent as well: two writes, a
  // count of 2.
  record.Write(&tracker);
  EXPECT_FALSE(record.IsCheckOnce);
  EXPECT_EQ(tracker.Count("tok-p"), 2);
}

TEST_F(MMPTest, TypeNamesAsTheConsoleSpellsThem) {
  EXPECT_EQ(MirelMMPControl::GetIntType("curscene_finish"), 2);
  // The lookup is exact, so the spelling with "cut" is unknown and yields -1, as the empty name
  // does.
  EXPECT_EQ(MirelMMPControl::GetIntType("cutscene_finish"), -1);
  EXPECT_EQ(MirelMMPControl::GetIntType("tutorial_finish"), 14);
  EXPECT_EQ(MirelMMPControl::GetIntType(""), -1);
}

TEST_F(MMPTest, TheDeferredDeepLinkIsLoggedWithoutItsQuery) {
  engine::testing::LogCapture log;
  // The secret sits in the query, after the question mark; the logged part must end before it.
  tracker.deferredDeeplink = "mirel://event/open?campaign=c1&adid=ad-secret-7#x";
  tracker.SetDeferredDeeplinkListener(&MMPService::DeferredDeeplinkCallback);
  EXPECT_FALSE(log.Contains("Deeplink URL"));  // it comes when the service starts
  tracker.Init("app");
  EXPECT_TRUE(log.Contains("Deeplink URL: mirel://event/open"));
  EXPECT_FALSE(log.Contains("ad-secret-7"));
  EXPECT_FALSE(log.Contains("campaign"));
  // A second Init must not deliver the link again, so the log still holds one line.
  tracker.Init("app");
  EXPECT_EQ(log.Count(engine::LogLevel::Info, "Deeplink URL"), 1);
}

}  // namespace
