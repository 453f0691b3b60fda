// The scripted field server's options and stats, driven through the real
// connector over the loopback gateway: stored options by type, the option
// window's requests and the stats listing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/connector/DEZConnector.h"
#include "net/connector/records/items.pb.h"
#include "net/connector/records/player_option.pb.h"
#include "net/connector/records/shop.pb.h"
#include "tools/devfield/DevFieldOptions.h"
#include "tools/devfield/DevFieldServer.h"
#include "tools/devfield/testing/DevFieldConnectorTest.h"

namespace {

using devfield::DevFieldFault;
using DevFieldTest = devfield::testing::DevFieldConnectorTest;

// The same request both changes and reads a type's options, and its answer carries the list as it
// stands afterwards. Two updates give two entries, a later request that deletes id 2 leaves one,
// and a request for another type finds none of them.
TEST_F(DevFieldTest, StoredOptionsKeepUpdatesAndDeletionsByType) {
  KVNF::cs_pc_option_change_req change;
  change.set_context(3);
  change.set_type(10);
  KVNF::Param* code = change.add_update_list();
  code->set_id(1);
  code->set_text("#MIRA#");
  // An entry with only an id and no text is still kept, so the answer below holds two entries.
  change.add_update_list()->set_id(2);
  DEZConnector::Send(AGENTTYPE::FIELD, change);
  auto res = Next<KVNF::sc_pc_option_change_res>();
  ASSERT_TRUE(res);
  EXPECT_EQ(res->context(), 3);
  EXPECT_EQ(res->type(), 10);
  EXPECT_EQ(res->result(), 0);
  ASSERT_EQ(res->data_size(), 2);
  EXPECT_EQ(res->data(0).text(), "#MIRA#");

  KVNF::cs_pc_option_change_req read;  // no updates: the stored list
  read.set_type(10);
  // The deletion is applied before the answer is built: ids 1 and 2 are stored, 2 goes, and only
  // id 1 comes back.
  read.add_del_list(2);
  DEZConnector::Send(AGENTTYPE::FIELD, read);
  res = Next<KVNF::sc_pc_option_change_res>();
  ASSERT_TRUE(res);
  ASSERT_EQ(res->data_size(), 1);
  EXPECT_EQ(res->data(0).id(), 1);
  // The message is reused, so without this the deletion would go out again with the read of type
  // 1.
  read.clear_del_list();
  read.set_type(1);
  DEZConnector::Send(AGENTTYPE::FIELD, read);
  res = Next<KVNF::sc_pc_option_change_res>();
  ASSERT_TRUE(res);
  EXPECT_EQ(res->data_size(), 0);  // another type's list
}

// A type that is none of the game's, or more entries than a type keeps,
// is refused and changes nothing.
TEST_F(DevFieldTest, AnOptionChangeOutsideTheTypesOrPastTheirSizeIsRefused) {
  struct Case {
    int type;
    int entries;
  };
  // 0 and 11 lie on either side of accepted types, since other tests use 1 and 10. The last case
  // has a good type and one entry too many, so only its size can be the reason for the refusal.
  for (const Case& c : {Case{0, 1}, Case{11, 1}, Case{-1, 1},
                        Case{10, static_cast<int>(devfield::DevFieldOptions::kMaxOptions) + 1}}) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << ", " << c.entries << " entries");
    KVNF::cs_pc_option_change_req change;
    change.set_type(c.type);
    // Each entry gets an id of its own, so none can count as a repeat of another and the list
    // really exceeds the limit.
    for (int id = 1; id <= c.entries; ++id) change.add_update_list()->set_id(id);
    DEZConnector::Send(AGENTTYPE::FIELD, change);
    auto res = Next<KVNF::sc_pc_option_change_res>();
    ASSERT_TRUE(res);
    EXPECT_EQ(res->result(), devfield::DevFieldOptions::kRefused);
    EXPECT_EQ(res->data_size(), 0);
  }
  // Type 10 is the one the oversized change named. An empty list here shows that the change was
  // refused whole, not cut down to the entries that would fit.
  KVNF::cs_pc_option_change_req read;
  read.set_type(10);
  DEZConnector::Send(AGENTTYPE::FIELD, read);
  auto res = Next<KVNF::sc_pc_option_change_res>();
  ASSERT_TRUE(res);
  EXPECT_EQ(res->result(), 0);
  EXPECT_EQ(res->data_size(), 0) << "nothing of the refused change was kept";
}

TEST_F(DevFieldTest, AnOptionTypeNeverChangedAnswersTheScenariosRecords) {
  KVNF::cs_pc_option_change_req read;  // the auto-battle settings
  read.set_context(4);
  read.set_type(8);
  DEZConnector::Send(AGENTTYPE::FIELD, read);
  auto res = Next<KVNF::sc_pc_option_change_res>();
  ASSERT_TRUE(res);
  EXPECT_EQ(res->context(), 4);
  ASSERT_EQ(res->data_size(), 1);
  EXPECT_EQ(res->data(0).id(), 1);
  EXPECT_EQ(res->data(0).value(), 0);
  // The copy carries type 8 and context 4, while read itself stays without updates and can be sent
  // again below as a plain read.
  KVNF::cs_pc_option_change_req change = read;
  KVNF::Param* off = change.add_update_list();
  // This is the id of the scenario's record, so the change replaces its value 0 with 1 and the
  // list still has one entry.
  off->set_id(1);
  off->set_value(1);
  DEZConnector::Send(AGENTTYPE::FIELD, change);
  // Takes the change's own answer first, so that the next one taken belongs to the read.
  ASSERT_TRUE(Next<KVNF::sc_pc_option_change_res>());
  DEZConnector::Send(AGENTTYPE::FIELD, read);
  res = Next<KVNF::sc_pc_option_change_res>();
  ASSERT_TRUE(res);
  ASSERT_EQ(res->data_size(), 1);
  EXPECT_EQ(res->data(0).value(), 1) << "a change is kept over the scenario's record";
}

TEST_F(DevFieldTest, TheOptionWindowsRequestsGetTheScenariosAnswers) {
  DEZConnector::Send(AGENTTYPE::FIELD, KVNF::cs_pc_option_coupon_status_check_req{});
  auto coupons = Next<KVNF::sc_pc_option_coupon_status_check_res>();
  ASSERT_TRUE(coupons);
  EXPECT_TRUE(coupons->allow());
  DEZConnector::Send(AGENTTYPE::FIELD, KVNF::cs_pc_option_cs_link_req{});
  auto link = Next<KVNF::sc_pc_option_cs_link_res>();
  ASSERT_TRUE(link);
  EXPECT_EQ(link->result(), 0);
  EXPECT_EQ(link->url(), "https://support.example/help");
  DEZConnector::Send(AGENTTYPE::FIELD, KVNF::cs_pc_option_account_link_list_req{});
  auto list = Next<KVNF::sc_pc_option_account_link_list_res>();
  ASSERT_TRUE(list);
  EXPECT_EQ(list->result(), 0);
  // The values are the kind, the result 6, no delay and one use; the session stays 0, which
  // matches any. The 6 expected below therefore comes from the fault, not from the coupon id.
  field.SetFault("cs_pc_option_coupon_reward_req", DevFieldFault{DevFieldFault::Kind::kFail, 6, 0, 1});
  KVNF::cs_pc_option_coupon_reward_req reward;
  reward.set_coupon_id("X");
  DEZConnector::Send(AGENTTYPE::FIELD, reward);
  EXPECT_EQ(Next<KVNF::sc_pc_option_coupon_reward_res>()->result(), 6);
}

TEST_F(DevFieldTest, TheStatsListingAnswersWithTheScenariosStatsUnderTheRequestsContext) {
  KVNF::cs_management_item_list_req req;
  req.set_context(77);
  req.set_pcstat(true);
  DEZConnector::Send(AGENTTYPE::FIELD, req);
  auto res = Next<KVNF::sc_management_item_list_res>();
  ASSERT_TRUE(res);
  // The context comes back from the request, while the two detail stats come from the scenario.
  EXPECT_EQ(res->context(), 77);
  EXPECT_EQ(res->pcstat().detail_stat_size(), 2);
}

}  // namespace
