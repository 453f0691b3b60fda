// The tutorials in the field server: the sample world's first tutorial sent
// after play start, the client's start and finish reports recorded for the
// character, a finished tutorial not sent again, and the start request's
// answer.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include <nlohmann/json.hpp>

#include "net/connector/records/channel.pb.h"
#include "net/connector/records/friend_postbox.pb.h"
#include "net/connector/records/player_reports.pb.h"
#include "net/connector/records/quest.pb.h"
#include "net/connector/records/shop.pb.h"
#include "tools/devfield/DevFieldServer.h"
#include "tools/devfield/DevFieldTutorial.h"
#include "tools/devfield/testing/DevFieldJson.h"
#include "tools/devfield/testing/DevFieldRoadTest.h"

namespace {

using devfield::DevFieldTutorial;

// The character whose kept state Recorded reads.
constexpr std::int64_t kCharacter = 1001;

// Two tutorials of different types, 100 before 101, each with a single step. The tests below read
// the order of the keys as the result.
nlohmann::json Tutorials() {
  return nlohmann::json::array({{{"key", 100}, {"type", 0}, {"datas", {{{"step", 1}, {"actionType", "clear"}}}}},
                                {{"key", 101}, {"type", 1}, {"datas", {{{"step", 1}, {"actionType", "clear"}}}}}});
}

// Reduces a push to its tutorial keys in the order sent, as the front place is what matters.
std::vector<int> Keys(const KVNF::sc_channel_update_push& push) {
  std::vector<int> keys;
  for (const auto& t : push.tutorial()) keys.push_back(t.key());
  return keys;
}

// Runs Catalogue without a server: it takes the tutorials, the character's tutorial record and the
// push to fill.
TEST(DevFieldTutorialCatalogueTest, TheFirstUnfinishedTutorialGoesInFront) {
  KVNF::sc_channel_update_push push;
  ASSERT_TRUE(DevFieldTutorial::Catalogue(Tutorials(), nlohmann::json::object(), push));
  EXPECT_EQ(Keys(push), (std::vector<int>{100, 101}));
  EXPECT_EQ(push.tutorial(0).datas(0).actiontype(), "clear");

  KVNF::sc_channel_update_push next;
  // A finished tutorial is not dropped but moves behind the unfinished one, so 100, 101 becomes
  // 101, 100.
  ASSERT_TRUE(DevFieldTutorial::Catalogue(Tutorials(), {{"finished", {100}}}, next));
  EXPECT_EQ(Keys(next), (std::vector<int>{101, 100}));

  KVNF::sc_channel_update_push none;
  // False means there is nothing to send, either because all are finished or because the list is
  // empty.
  EXPECT_FALSE(DevFieldTutorial::Catalogue(Tutorials(), {{"finished", {100, 101}}}, none));
  EXPECT_FALSE(DevFieldTutorial::Catalogue(nlohmann::json::array(), nlohmann::json::object(), none));
}

// Tutorial 200 is put first in the list, so that its place in the result comes from the trigger
// and not from the list order.
TEST(DevFieldTutorialCatalogueTest, ATriggeredTutorialGoesInFrontOnlyWhenItsTriggerIsMet) {
  nlohmann::json tutorials = Tutorials();
  tutorials.insert(tutorials.begin(), devfield::testing::DevFieldJson::Parsed(R"({"key": 200, "type": 0, "trigger": "landEdit",
      "datas": [{"step": 1, "actionType": "drag_house_item"}]})"));
  KVNF::sc_channel_update_push start;
  ASSERT_TRUE(DevFieldTutorial::Catalogue(tutorials, nlohmann::json::object(), start));
  EXPECT_EQ(Keys(start), (std::vector<int>{100, 200, 101})) << "not at play start, though listed";

  KVNF::sc_channel_update_push edit;
  // With the trigger named, 200 goes in front and the others keep their order behind it.
  ASSERT_TRUE(DevFieldTutorial::Catalogue(tutorials, nlohmann::json::object(), edit, "landEdit"));
  EXPECT_EQ(Keys(edit), (std::vector<int>{200, 100, 101}));

  KVNF::sc_channel_update_push none;
  // Tutorials 100 and 101 are unfinished here, yet they do not count for this trigger.
  EXPECT_FALSE(DevFieldTutorial::Catalogue(tutorials, {{"finished", {200}}}, none, "landEdit"));
  EXPECT_FALSE(DevFieldTutorial::Catalogue(tutorials, {{"finished", {100, 101}}}, none)) << "nor once the others end";
}

// Joins one player to the sample world before each test, and gives the tests a way to send
// tutorial reports and to read what the server kept.
class DevFieldTutorialTest : public devfield::testing::DevFieldRoadTest {
 protected:
  void Adjust(devfield::DevFieldScenario& scenario) override {
    ASSERT_FALSE(scenario.tutorials.empty()) << "the sample world has tutorials";
  }
  void SetUp() override {
    DevFieldRoadTest::SetUp();
    // A fatal assertion in the base SetUp returns from that function alone, so without this check
    // Join would run on a field that is not ready.
    if (HasFatalFailure()) return;
    player = &Join("dev");
  }
  // The tests send event type 0 for a start and 1 for a finish, with the tutorial's key as the
  // value.
  void Report(int eventType, int key) {
    KVNF::cs_ui_interaction_push push;
    push.set_ui_tagid("tutorial");
    push.set_event_type(eventType);
    push.set_event_value(key);
    player->Send(push);
  }
  // Gives a null value when the character has no state. Indexing that yields null again, so a
  // comparison fails instead of ending the test run.
  nlohmann::json Recorded() {
    auto state = field->CharacterState(kCharacter);
    return state ? state->Feature(DevFieldTutorial::kFeature) : nlohmann::json();
  }

  devfield::testing::DevFieldPlayer* player = nullptr;
};

TEST_F(DevFieldTutorialTest, PlayStartSendsTheFirstTutorialAndItsReportsAreRecorded) {
  auto push = player->NextWhere<KVNF::sc_channel_update_push>([](const auto& p) { return p.tutorial_size() > 0; });
  ASSERT_TRUE(push);
  EXPECT_EQ(push->tutorial(0).key(), 100);

  Report(0, 100);
  Report(1, 100);
  // A report with another tag: its value 7 must not turn up among the started tutorials below.
  KVNF::cs_ui_interaction_push other;
  other.set_ui_tagid("skill_manage");
  other.set_event_value(7);
  player->Send(other);
  KVNF::cs_tutorial_start_req start;
  start.set_key(100);
  start.set_step(0);
  player->Send(start);
  auto answer = player->Next<KVNF::sc_tutorial_start_res>();
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->key(), 100);
  // Again, and for a tutorial the world has not: answered, not recorded.
  player->Send(start);
  ASSERT_TRUE(player->Next<KVNF::sc_tutorial_start_res>());
  Report(0, 987654);
  start.set_key(987654);
  player->Send(start);
  ASSERT_TRUE(player->Next<KVNF::sc_tutorial_start_res>());
  EXPECT_EQ(Recorded()["started"], nlohmann::json::array({100}));
  EXPECT_EQ(Recorded()["finished"], nlohmann::json::array({100}));
  // The request for 100 was sent twice and is recorded once, and the one for 987654 has left no
  // entry.
  EXPECT_EQ(Recorded()["startRequests"], nlohmann::json::array({{{"key", 100}, {"step", 0}}}));

  // The next play start sends nothing: the only tutorial of play starts is finished.
  KVNF::cs_channel_playstart_req again;
  player->Send(again);
  ASSERT_TRUE(player->Next<KVNF::sc_channel_playstart_res>());
  EXPECT_FALSE(player->NextWhere<KVNF::sc_channel_update_push>([](const auto& p) { return p.tutorial_size() > 0; }, 300));
}

// Keeps the joined player of the tutorial fixture but replaces its Adjust, so the check for sample
// tutorials does not run here. With no "awaySec" in the scenario, the play start pushes no offline
// reward.
class DevFieldOfflineRewardListTest : public DevFieldTutorialTest {
 protected:
  void Adjust(devfield::DevFieldScenario& scenario) override {
    scenario.progression["offline"] = devfield::testing::DevFieldJson::Parsed(R"({"level": 2, "levels": [
        {"level": 1, "perMinute": [{"key": 100, "count": 5}]},
        {"level": 2, "perMinute": [{"key": 100, "count": 9}, {"key": 2001, "count": 1}]}]})");
  }
};

// Two minutes away with three fangs a minute, and a gift box besides.
class DevFieldOfflineRewardTest : public devfield::testing::DevFieldRoadTest {
 protected:
  // 150 seconds hold 2 whole minutes, so 3 a minute makes 6 and the last 30 seconds earn nothing.
  // The limit of 3600 is not reached, and the extra item counts once.
  void Adjust(devfield::DevFieldScenario& scenario) override {
    scenario.progression["offline"] = devfield::testing::DevFieldJson::Parsed(R"({"awaySec": 150, "maxSec": 3600,
        "perMinute": [{"key": 1001, "count": 3}], "extra": [{"key": 6001, "count": 1}]})");
  }
};

// What the absence earned is shown and given: it is in the bag.
TEST_F(DevFieldOfflineRewardTest, TheRewardShownAtThePlayStartIsInTheBag) {
  constexpr int kBag = 2, kFang = 1001, kBox = 6001;
  devfield::testing::DevFieldPlayer& player = JoinWithTheBags("dev");
  // Channel updates carry other news too, such as tutorials, so the wait picks the one with an
  // offline reward.
  const auto shown = player.NextWhere<KVNF::sc_channel_update_push>([](const KVNF::sc_channel_update_push& p) {
    return p.controlupdate_size() > 0 && p.controlupdate(0).offline_reward_size() > 0;
  });
  ASSERT_TRUE(shown);
  // The per-minute items and the extra are separate entries, in that order.
  ASSERT_EQ(shown->controlupdate(0).offline_reward_size(), 2);
  EXPECT_EQ(shown->controlupdate(0).offline_reward(0).rewards(0).item().count(), 6);
  EXPECT_EQ(player.Held(kBag, kFang), 6);
  EXPECT_EQ(player.Held(kBag, kBox), 3) << "the two boxes it starts with and the extra one";
}

// The same absence with a bag the start items fill: nothing is lost, the
// rewards wait in the character posts and come into the bag from there.
class DevFieldOfflineRewardFullBagTest : public DevFieldOfflineRewardTest {
 protected:
  // The base Adjust must run as well, since it sets the absence; this one just shrinks the bag.
  void Adjust(devfield::DevFieldScenario& scenario) override {
    DevFieldOfflineRewardTest::Adjust(scenario);
    scenario.items.bagSize = 1;
  }
};

TEST_F(DevFieldOfflineRewardFullBagTest, RewardsThatDoNotFitTheBagGoToTheCharacterPosts) {
  constexpr int kBag = 2, kFang = 1001, kBox = 6001, kCharacterPosts = 1;
  devfield::testing::DevFieldPlayer& player = JoinWithTheBags("dev");
  // The server gives the items before it pushes the reward, so once the push is seen the posts can
  // be asked for.
  ASSERT_TRUE(player.NextWhere<KVNF::sc_channel_update_push>([](const KVNF::sc_channel_update_push& p) {
    return p.controlupdate_size() > 0 && p.controlupdate(0).offline_reward_size() > 0;
  }));
  KVNF::cs_postboxlist_req list;
  list.set_target(kCharacterPosts);
  player.Send(list);
  const auto posts = player.Next<KVNF::sc_postboxlist_res>();
  ASSERT_TRUE(posts);
  std::map<std::int64_t, std::int64_t> posted;
  // Added up by item, so the result is the same whether an item comes in one post or in several.
  for (const KVNF::CharacterPostItem& post : posts->postitem_list()) posted[post.item_key()] += post.itemcount();
  EXPECT_EQ(posted[kFang], 6);
  EXPECT_EQ(posted[kBox], 1);
  EXPECT_EQ(player.Held(kBag, kFang), 0) << "nothing given twice";
  EXPECT_EQ(player.Held(kBag, kBox), 2) << "the two boxes it starts with";
}

// The handler answers from the scenario and the character's servants, so the level in the request
// has no effect on the result.
TEST_F(DevFieldOfflineRewardListTest, TheLevelTableNamesTheLevelsTheCharactersLevelAndItsServants) {
  KVNF::cs_offline_reward_list_req req;
  req.set_level(0);
  player->Send(req);
  auto res = player->Next<KVNF::sc_offline_reward_list_res>();
  ASSERT_TRUE(res);
  EXPECT_EQ(res->current_reward_level(), 2);
  ASSERT_EQ(res->rewards_size(), 2);
  EXPECT_EQ(res->rewards(1).level(), 2);
  ASSERT_EQ(res->rewards(1).rewards_size(), 2);
  EXPECT_EQ(res->rewards(1).rewards(0).item().key(), 100);
  // The table shows what one minute earns, 9 here, without multiplying it by any time away.
  EXPECT_EQ(res->rewards(1).rewards(0).item().count(), 9);
  ASSERT_EQ(res->monsterinfos_size(), 2) << "the sample world's character owns two servants";
  EXPECT_EQ(res->monsterinfos(1).data().level(), 10);
}

}  // namespace
