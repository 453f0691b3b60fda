// The rank-up presentation: opened by a rank-up the server agreed to (never
// by a refusal), with the servant's element, name, new rank as stars and
// its main stats before and after; its close button closes it.
#include "features/servants/ui/UIPopupRankUpEffect.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/rows/GameSmRankData.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/LogCapture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/servants/model/DataInformation.h"
#include "features/servants/model/ServantMain.h"
#include "features/servants/testing/ServantTestBed.h"
#include "features/servants/ui/ServantDetailContext.h"
#include "features/servants/ui/UIViewDetailEvolution.h"
#include "net/connector/records/servant.pb.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingClientCore.h"
#include "services/testing/RecordingPlatform.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/framework/Manager.h"
#include "ui/framework/UIPopupOpen.h"
#include "ui/widgets/testing/WidgetsTestBed.h"
#include "util/EngineEventExtensions.h"

namespace {

constexpr int kRankUpStone = 7002;
constexpr int kRankUpServant = 40002;

// Sets up what a rank-up passes through: the tables, the popup's template and registration, the
// servant model on its test bed, and an evolution view from which the tests confirm the question.
class UIPopupRankUpEffectTest : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    // Rank 1 ends at level 10, and Fill makes a servant of level 10, so at rank 1 it stands
    // exactly at its rank's highest level.
    tables.Add("GameSmRankData", R"([{"rank": 1, "maxLv": 10}, {"rank": 2, "maxLv": 20}])")
        .Add("GameItemData", R"([{"Key": 7002, "stringIdx": "soul", "itemtype": "soulstone", "icon": "soul_icon"}])")
        .Open();
    GameSmRankData::ReadAll();
    AddTemplate(std::string(UIPopupRankUpEffect::kTemplatePath) + ".template", UIPopupRankUpEffect::kBuilder,
                UIPopupRankUpEffect::BuildTemplate);
    Core::UI::Manager::Register<UIPopupRankUpEffect>();
    Pack();
    ASSERT_NE(Core::UI::Manager::instance(), nullptr);
    bed = std::make_unique<ServantTestBed>();
    // The success line and the title of main stat 1, both read back by the first test.
    bed->strings.texts = {{"smUI_revolution_text03", "Ranked up!"}, {"smUI_revolution_result_text01", "Attack"}};
    engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("Evolution");
    view = UIViewDetailEvolution::BuildTemplate(*root);
  }
  void TearDown() override {
    {
      engine::testing::LogCapture quiet;
      // The popup is closed and a frame run before the bed is reset, so it goes while the faces it
      // may call are still in place.
      UIPopupRankUpEffect::CloseAll(true);
      frames.Step();
    }
    bed.reset();
    GameSmRankData::Clear();
    WidgetsTestBed::TearDown();
  }
  static void AddStat(google::protobuf::RepeatedPtrField<KVNF::TextItem>& stats, int id, double value) {
    KVNF::TextItem& stat = *stats.Add();
    stat.set_id(5);
    stat.set_string_id(id);
    stat.set_fvalue(value);
  }
  // The servant of the given rank, attack `attack` now and `next` after the
  // next rank, needing ten soul stones.
  static void Fill(KVNF::MonsterInfo& info, int rank, double attack, double next) {
    info.mutable_data()->set_actor_key(kRankUpServant);
    info.mutable_data()->set_rank(rank);
    info.mutable_data()->set_level(10);
    info.mutable_data()->set_nickname("Rex");
    // The stat with string id 9 is the one drawn at index 1 of the main stats. No other stat is
    // sent, so the other lines stay empty.
    AddStat(*info.mutable_before_stat(), 9, attack);
    AddStat(*info.mutable_after_stat(), 9, next);
    KVNF::ItemNeeded& need = *info.add_needed_item_amount();
    need.set_key(kRankUpStone);
    need.set_value(10);
    KVNF::ItemNeeded& owned = *info.add_owned_item_amount();
    owned.set_key(kRankUpStone);
    // The record says that none is owned; the tests supply the ten stones through the items double
    // instead.
    owned.set_value(0);
  }
  // Delivers one servant of rank 1 with attack 90 now and 115 after the next rank, then gives the
  // view whichever servant the model has selected.
  void Select() {
    KVNF::sc_get_summoned_monster_stats_res res;
    Fill(*res.add_monsterinfos(), 1, 90, 115);
    bed->Deliver(res);
    view->Set(Data::Servant::Main::SelectServant());
  }
  void Confirm() {
    const auto question = view->RankUpQuestion();
    // A failed ASSERT leaves only this helper, not the test that called it; it keeps the next line
    // from using a null question.
    ASSERT_NE(question, nullptr);
    // Button 1 is the one that agrees to the rank-up.
    question->Parameter().Buttons[1]->OnClick();
  }

  tablebuilder::FixtureTables tables;
  std::unique_ptr<ServantTestBed> bed;
  RecordingActors actors;
  // Each double stands before the scoped face that points at it, so it is made first and destroyed
  // last.
  ScopedFace<ActorsFace> actorsFace{&actors};
  RecordingClientCore clientCore;
  ScopedFace<ClientCoreFace> clientCoreFace{&clientCore};
  UIViewDetailEvolution* view = nullptr;
};

TEST_F(UIPopupRankUpEffectTest, ARankUpDoneShowsOneMoreStarAndTheStatsBeforeAndAfter) {
  bed->items.itemCounts[kRankUpStone] = 10;
  Select();
  int received = 0;
  auto context = std::make_shared<ServantDetailContext>();
  // The context is set before the question is confirmed, so the count below covers the whole
  // rank-up and must come to exactly one.
  view->SetContext(context);
  context->RankUpReceived.Add([&] { ++received; });
  Confirm();
  KVNF::sc_evolve_summoned_monster_res done;
  done.set_actor_key(kRankUpServant);
  done.set_result(0);
  // The reply carries 115 as the attack now and 140 for the rank after. The popup must set the 90
  // known from Select beside the new 115; the 140 must not appear.
  Fill(*done.mutable_update_monsterinfo(), 2, 115, 140);
  bed->Deliver(done);

  UIPopupRankUpEffect* popup = UIPopupRankUpEffect::Get();
  ASSERT_NE(popup, nullptr) << "a rank-up done opens the presentation";
  EXPECT_EQ(received, 1);
  EXPECT_EQ(popup->_nameLabel->text(), "Rex");
  EXPECT_FALSE(popup->_nameLabel->supportRichText()) << "a nickname is shown as written";
  EXPECT_EQ(popup->_successLabel->text(), "Ranked up!");
  EXPECT_EQ(popup->_statTitles[1]->text(), "Attack");
  int stars = 0;
  for (const auto& star : popup->_rankStars) stars += star->activeSelf() ? 1 : 0;
  EXPECT_EQ(stars, 2) << "rank 2";
  EXPECT_EQ(popup->_beforeLabels[1]->text(), "90");
  EXPECT_EQ(popup->_currentLabels[1]->text(), "115");
  EXPECT_EQ(popup->_currentLabels[0]->text(), "") << "no health line was sent";
  frames.Step();
  EXPECT_TRUE(platform.Played(UIPopupRankUpEffect::kEffectSound)) << "on its first frame";

  popup->_closeButton->onClick.Invoke();
  frames.Step();
  EXPECT_TRUE(platform.Played(EngineEventExtensions::PlainSoundPath(UISoundType::MessageTopSub)));
  EXPECT_FALSE(UIPopupRankUpEffect::IsOpened());
}

TEST_F(UIPopupRankUpEffectTest, ARefusedRankUpOpensNothing) {
  bed->items.itemCounts[kRankUpStone] = 10;
  Select();
  Confirm();
  KVNF::sc_evolve_summoned_monster_res refused;
  refused.set_actor_key(kRankUpServant);
  // A non-zero result and no updated servant are what set this reply apart from the one that opens
  // the popup.
  refused.set_result(655370);
  bed->Deliver(refused);
  EXPECT_FALSE(UIPopupRankUpEffect::IsOpened());
}

}  // namespace
