// The variable part of buffs in the field server: the sample world's
// values of the keys asked, in the order asked.
#include <gtest/gtest.h>

#include "net/connector/records/skill.pb.h"
#include "tools/devfield/DevFieldBuffInfo.h"
#include "tools/devfield/testing/DevFieldRoadTest.h"

namespace {

using devfield::DevFieldBuffInfo;
using Player = devfield::testing::DevFieldPlayer;

class DevFieldBuffInfoTest : public devfield::testing::DevFieldRoadTest {
 protected:
  void SetUp() override {
    DevFieldRoadTest::SetUp();
    if (HasFatalFailure()) return;
    tester = &Join("dev");
  }
  // The fixed context lets a test see that it is echoed. An owner of 0 or an empty key list makes
  // the request one the server refuses.
  std::optional<KVNF::sc_variable_buff_info_list_res> Ask(std::int64_t owner, std::vector<int> keys) {
    KVNF::cs_variable_buff_info_list_req req;
    req.set_context(2101);
    req.set_owner_aid(owner);
    for (int key : keys) req.add_buff_key_list(key);
    tester->Send(req);
    return tester->Next<KVNF::sc_variable_buff_info_list_res>();
  }

  Player* tester = nullptr;
};

TEST_F(DevFieldBuffInfoTest, TheKeysAskedGetTheWorldsValuesAndAnUnknownKeyNone) {
  // The unknown key comes first, so the test also shows that a miss does not end the search for
  // the keys after it.
  const auto res = Ask(3001, {9999, 2101});
  ASSERT_TRUE(res);
  EXPECT_EQ(res->result(), 0);
  EXPECT_EQ(res->context(), 2101);
  EXPECT_EQ(res->owner_aid(), 3001);
  // The unknown key leaves no empty entry behind; one entry for two keys is the expected count.
  ASSERT_EQ(res->variable_info_size(), 1);
  EXPECT_EQ(res->variable_info(0).buff_key(), 2101);
  EXPECT_DOUBLE_EQ(res->variable_info(0).variable_info().bufftypevalue01(), 15.0);
}

TEST_F(DevFieldBuffInfoTest, ARequestWithoutOwnerOrKeysIsRefused) {
  // Each case lacks just one of the two, so either one alone must be enough for the refusal.
  for (const auto& [owner, keys] : {std::pair<std::int64_t, std::vector<int>>{0, {2101}}, {3001, {}}}) {
    const auto res = Ask(owner, keys);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->result(), DevFieldBuffInfo::kNoOwner);
    EXPECT_EQ(res->variable_info_size(), 0);
  }
}

}  // namespace
