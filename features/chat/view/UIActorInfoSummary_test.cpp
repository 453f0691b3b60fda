/*
 * Checks the stat block in two ways: the numbers it takes from a character's slot, and its
 * dealings with the status popup. The fixture supplies the text patterns and stat view rows that
 * the magic stats are read through. The popup is played by three lambdas over one local flag.
 */
#include "features/chat/view/UIActorInfoSummary.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Text.h"
#include "features/chat/testing/ChatRowTables.h"
#include "net/connector/records/shared_accounts.pb.h"
#include "services/testing/RecordingStrings.h"

namespace {

class ActorSummaryTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The patterns multiply the stat: 20 through "{*1.5}" becomes "30", and 0.5 through "{*100}%"
    // becomes "50%".
    strings.texts = {{"sv_map", "{*1.5}"}, {"sv_mdp", "{*100}%"}};
    holder = engine::SceneObject::Create("holder");
    summary = UIActorInfoSummary::Build(*holder);
  }
  // Adds a line without looking for an earlier one, so a test can have several lines with the same
  // string id.
  static KVNF::TextItem* Stat(KVNF::PCStatInfo& stats, int id, int stringId, double value) {
    KVNF::TextItem* item = stats.add_detail_stat();
    item->set_id(id);
    item->set_string_id(stringId);
    item->set_fvalue(value);
    return item;
  }

  ChatRowTables rows{{.statViews = R"([{"key": 46, "stateNumString": "sv_map"},
                                        {"key": 47, "stateNumString": "sv_mdp"}])"}};
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  engine::SceneObject* holder = nullptr;
  UIActorInfoSummary* summary = nullptr;
};

TEST_F(ActorSummaryTest, TheStatsComeFromTheSlotAndTheStatViewsPatterns) {
  KVNF::LoginPCSlot slot;
  slot.mutable_create_data()->set_pc_name("Peer");
  KVNF::LoginSlotData data;
  KVNF::PCStatInfo& stats = *data.mutable_pcstat();
  stats.set_fp(1234);
  stats.set_ap(50);
  stats.set_dp(40);
  Stat(stats, 4, 8, 999);  // the HP line needs id 5
  Stat(stats, 0, 46, 20);
  Stat(stats, 0, 47, 0.5);  // "50%" is no whole number
  summary->SetActorInfo(&slot, &data);
  EXPECT_EQ(summary->Data().NickName, "Peer");
  EXPECT_EQ(summary->Data().HP, 0);
  EXPECT_EQ(summary->Data().MAP, 30);
  EXPECT_EQ(summary->Data().MDP, 0);
  EXPECT_EQ(summary->acFPText->text(), "1234");
  EXPECT_EQ(summary->acMAPText->text(), "30");
  // The line with id 4 and value 999 is still in front of this one and has to be passed over; the
  // fraction of 321.9 is dropped.
  Stat(stats, 5, 8, 321.9);
  summary->SetActorInfo(&slot, &data);
  EXPECT_EQ(summary->acHPText->text(), "321");
  summary->SetActorInfo(nullptr, &data);  // nothing without a slot
  // The call without a slot left the earlier value in place.
  EXPECT_EQ(summary->Data().HP, 321);
}

TEST_F(ActorSummaryTest, OpeningTheStatusPopupHidesTheBlockWithoutClosingThePopup) {
  bool shown = false;
  int hides = 0;
  std::vector<bool> states;
  // The first lambda flips the flag and returns the new state, as the real toggle is expected to;
  // the second also counts how often the block closes the popup.
  summary->RegistDetailStatusPopup({[&] { return shown = !shown; }, [&] { ++hides, shown = false; }, [&] { return shown; }},
                                   [&](bool on) { states.push_back(on); });
  summary->ShowDetailStatBtn(true);
  // The handler is called directly, without a press on the button. It marks the next disabling of
  // the block as the popup's doing.
  summary->OnClickDetailStatButton();
  EXPECT_EQ(states, std::vector<bool>{true});
  holder->SetActive(false);  // the owner hides the block for the popup
  EXPECT_EQ(hides, 0);
  // The first hiding used up that mark, so the block is shown again and hidden a second time to
  // take the other path.
  holder->SetActive(true);
  holder->SetActive(false);  // closed with the user info popup: the status popup goes too
  EXPECT_EQ(hides, 1);
}

}  // namespace
