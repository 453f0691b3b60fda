// The rank-up tab: the main stats now and after the next rank, the costs in
// red where the player is short, the highest rank without next column or
// costs, and the question (with the nickname as plain text) whose
// confirmation sends the rank-up.
#include "features/servants/ui/UIViewDetailEvolution.h"

#include <gtest/gtest.h>

#include <memory>

#include "data/rows/GameSmRankData.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/servants/model/DataInformation.h"
#include "features/servants/model/ServantMain.h"
#include "features/servants/testing/ServantTestBed.h"
#include "features/servants/ui/ServantDetailContext.h"
#include "features/servants/ui/rankup/ContextPopupRankup.h"
#include "net/connector/records/servant.pb.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/framework/ContextPopupText.h"
#include "ui/framework/UIPopupOpen.h"

namespace {

// The same key goes into the reply's costs and into the bed's item counts, so that the two meet in
// the view.
constexpr int kStone = 7002;

class UIViewDetailEvolutionTest : public engine::testing::EngineTest {
 protected:
  // The rank rows are read before the view exists. Rank 1 ends at level 10, the boundary that the
  // tests sit on with levels 9 and 10.
  void SetUp() override {
    EngineTest::SetUp();
    tables.Add("GameSmRankData", R"([{"rank": 1, "maxLv": 10}, {"rank": 2, "maxLv": 20}])").Open();
    GameSmRankData::ReadAll();
    bed = std::make_unique<ServantTestBed>();
    bed->strings.texts = {{"smUI_revolution_msg01", "Rank up {0}?"}};
    engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("Evolution");
    view = UIViewDetailEvolution::BuildTemplate(*root);
  }
  // The rows read by ReadAll are static and outlive the fixture object, so they are cleared here;
  // otherwise the next test would start with them.
  void TearDown() override {
    bed.reset();
    GameSmRankData::Clear();
    EngineTest::TearDown();
  }
  static void AddStat(google::protobuf::RepeatedPtrField<KVNF::TextItem>& stats, int id, double value) {
    KVNF::TextItem& stat = *stats.Add();
    // Each stat gets id 5, the one MainStatLine accepts, so a line's string id alone decides
    // whether it is a main stat.
    stat.set_id(5);
    stat.set_string_id(id);
    stat.set_fvalue(value);
  }
  // A servant of rank 1 with its details: attack 90 now and 115 next
  // unless at the highest rank, needing ten soul stones.
  std::shared_ptr<Data::Servant::DataInformation> Select(int level, bool highest, const std::string& nickname = "") {
    KVNF::sc_get_summoned_monster_stats_res res;
    KVNF::MonsterInfo& info = *res.add_monsterinfos();
    info.mutable_data()->set_actor_key(40002);
    info.mutable_data()->set_rank(1);
    info.mutable_data()->set_level(level);
    info.mutable_data()->set_nickname(nickname);
    AddStat(*info.mutable_before_stat(), 9, 90);
    AddStat(*info.mutable_before_stat(), 10002, 1);  // not a main stat
    // The highest rank is told by omission: the reply then carries neither next stats nor costs.
    if (!highest) {
      AddStat(*info.mutable_after_stat(), 9, 115);
      KVNF::ItemNeeded& need = *info.add_needed_item_amount();
      need.set_key(kStone);
      need.set_value(10);
      KVNF::ItemNeeded& owned = *info.add_owned_item_amount();
      owned.set_key(kStone);
      // The reply says none are owned, while the tests put their stones into the bed's item
      // counts. The first test expects a plain 10 with ten stones there, so the counts decide the
      // colour and not this field.
      owned.set_value(0);
    }
    // The reply has to arrive first: SelectServant is read right after it and must already name
    // this servant with the new details.
    bed->Deliver(res);
    view->Set(Data::Servant::Main::SelectServant());
    return Data::Servant::Main::SelectServant();
  }

  tablebuilder::FixtureTables tables;
  std::unique_ptr<ServantTestBed> bed;
  UIViewDetailEvolution* view = nullptr;
};

// One view goes through three selections in a row, so each step also checks that nothing of the
// step before stays on screen.
TEST_F(UIViewDetailEvolutionTest, TheComparisonAndTheCostsShowWhatIsMissing) {
  bed->items.itemCounts[kStone] = 10;
  Select(9, false);
  EXPECT_EQ(view->_currentTexts[1]->text(), "90") << "attack is the second line";
  EXPECT_EQ(view->_nextTexts[1]->text(), "115");
  EXPECT_EQ(view->_currentTexts[0]->text(), "") << "no health line was sent";
  EXPECT_EQ(view->_soulStoneNeedText->text(), "10") << "exactly the stones needed: plain";
  EXPECT_FALSE(view->_attributeStoneIcon->sceneObject()->activeSelf()) << "no attribute stone: no blank icon";
  EXPECT_EQ(view->_requireLevelText->text(), "<color=#bc1212>10</color>") << "level 9 of a rank that ends at 10";
  EXPECT_FALSE(view->_rankUpButton->interactable()) << "the level is missing, whatever the stones";
  EXPECT_EQ(bed->hud.Count("SetNotice(summon_notice_evolvable#40002"), 1) << "its red dot goes out";

  // The opposite case: level 10 is reached but one stone of ten is missing. With the first
  // selection this shows that either shortage alone disables the button.
  bed->items.itemCounts[kStone] = 9;
  Select(10, false);
  EXPECT_EQ(view->_soulStoneNeedText->text(), "<color=#bc1212>10</color>");
  EXPECT_EQ(view->_requireLevelText->text(), "10");
  EXPECT_FALSE(view->_rankUpButton->interactable());
  EXPECT_TRUE(view->_resourceGroup->activeSelf());
  for (const auto& arrow : view->_arrowObjects) EXPECT_TRUE(arrow->activeSelf());
  EXPECT_FALSE(view->_maxRankText->sceneObject()->activeSelf());

  // The next attack of 115 was drawn by the selection before, so the empty text expected below
  // proves that it is cleared and not merely hidden with its column.
  Select(10, true);
  EXPECT_TRUE(view->_maxRankText->sceneObject()->activeSelf());
  EXPECT_FALSE(view->_nextColumn->activeSelf());
  for (const auto& arrow : view->_arrowObjects) EXPECT_FALSE(arrow->activeSelf());
  EXPECT_FALSE(view->_resourceGroup->activeSelf());
  EXPECT_FALSE(view->_rankUpButton->interactable());
  EXPECT_EQ(view->_nextTexts[1]->text(), "");
}

TEST_F(UIViewDetailEvolutionTest, TheQuestionShowsTheNicknameAsTextAndItsConfirmationSendsTheRankUp) {
  // Twelve stones for a cost of ten, and level 10 of 10: both conditions hold, which the rest of
  // the test needs to get a question.
  bed->items.itemCounts[kStone] = 12;
  // The tag is left open on purpose: inserted raw into a markup label, it would turn bold whatever
  // follows the name.
  Select(10, false, "<b>Rex");
  ASSERT_TRUE(view->_rankUpButton->interactable());
  int received = 0;
  auto context = std::make_shared<ServantDetailContext>();
  view->SetContext(context);
  context->RankUpReceived.Add([&] { ++received; });
  const auto question = view->RankUpQuestion();
  ASSERT_NE(question, nullptr);
  const auto& param = question->Parameter();
  ASSERT_EQ(param.Contents.size(), 2u);
  // The contents are held by a base pointer, so the cast both checks the kind of section and gives
  // access to its fields. It yields null for another kind, hence the assertion before the first
  // use.
  const auto* ranks = dynamic_cast<const UI::Common::PopupWindow::ContextPopupRankup*>(param.Contents[0].get());
  ASSERT_NE(ranks, nullptr) << "the rank section comes first";
  EXPECT_EQ(ranks->CurrentRank, 1);
  const auto* text = dynamic_cast<const UI::Common::PopupWindow::ContextPopupText*>(param.Contents[1].get());
  ASSERT_NE(text, nullptr);
  EXPECT_NE(text->Text.find("Rex"), std::string::npos) << text->Text;
  EXPECT_EQ(text->Text.find("<b>"), std::string::npos) << "no tag forms from the nickname: " << text->Text;
  ASSERT_EQ(param.Buttons.size(), 2u);
  EXPECT_EQ(param.Buttons[0]->ButtonType, Shortcut::Popup::UIPopupOpen::ButtonType::Cancel);
  EXPECT_EQ(param.Buttons[1]->ButtonType, Shortcut::Popup::UIPopupOpen::ButtonType::Confirm);
  // Pressing the button may only ask. The confirmation run below belongs to the question fetched
  // above, so exactly one request is expected in the end.
  view->_rankUpButton->onClick.Invoke();
  EXPECT_TRUE(bed->connector.SentOf<KVNF::cs_evolve_summoned_monster_req>().empty()) << "nothing before the answer";
  param.Buttons[1]->OnClick();
  const auto sent = bed->connector.SentOf<KVNF::cs_evolve_summoned_monster_req>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->actor_key(), 40002);

  // The refusal names the same servant as the request, so only its non-zero result can keep
  // RankUpReceived from running.
  KVNF::sc_evolve_summoned_monster_res failed;
  failed.set_actor_key(40002);
  failed.set_result(655370);
  bed->Deliver(failed);
  EXPECT_EQ(received, 0) << "a refusal runs nothing";
}

TEST_F(UIViewDetailEvolutionTest, OnlyCharacterAbilitiesOfTheFiveStringIdsAreMainStats) {
  struct Case {
    int id, stringId, line;
  };
  // The last two cases each break one condition: string id 11 is unlisted under the right id 5,
  // and string id 9 is listed but comes with id 4.
  for (const Case c : {Case{5, 8, 0}, Case{5, 9, 1}, Case{5, 10, 2}, Case{5, 46, 3}, Case{5, 47, 4}, Case{5, 11, -1},
                       Case{4, 9, -1}}) {
    KVNF::TextItem item;
    item.set_id(c.id);
    item.set_string_id(c.stringId);
    Data::StatText stat;
    stat.Set(item);
    EXPECT_EQ(UIViewDetailEvolution::MainStatLine(stat), c.line) << c.id << " " << c.stringId;
  }
}

}  // namespace
