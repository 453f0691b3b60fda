// The summon stone NPC's window: the make list with its piece counts,
// prices and the quest price, a made servant shown by the summon result
// window, the revive list with its prices, and the tutorial's start row.
#include "features/servants/ui/summon/UISummonStoneNpcPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/MirelPlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/BaseEventData.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/PngBytes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "features/servants/model/DataInformation.h"
#include "features/servants/model/ServantClasses.h"
#include "features/servants/testing/ServantTestBed.h"
#include "features/servants/ui/slots/UIServantFilter.h"
#include "features/servants/ui/slots/UIViewFilterGroup.h"
#include "features/servants/ui/slots/UIViewFilterItem.h"
#include "features/servants/ui/summon/UISummonRewardPanel.h"
#include "features/servants/ui/summon/UISummonStoneListItem.h"
#include "net/connector/records/servant.pb.h"
#include "net/session/model/DataObserver.h"
#include "net/session/model/DataObserverRegistry.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingClientCore.h"
#include "services/testing/RecordingCollections.h"
#include "services/testing/RecordingTutorials.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/framework/ElementToggle.h"
#include "ui/framework/Manager.h"
#include "ui/widgets/rewards/RewardManager.h"
#include "ui/widgets/rewards/TargetRewardItem.h"
#include "ui/widgets/testing/RewardPanelFaces.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

using Mode = UISummonStoneNpcPanel::SmStoneMode;
// The item key that both price tables name, smSummonItem in kStones and itemkey in kRevive. The
// amount held under it is what a price is compared with.
constexpr int kGold = 101;

constexpr const char* kUISummonStoneNpcPanelTestActors = R"([
  {"key": 40001, "stringKey": "wolf", "rarity": "hero", "Attribute": "fire"},
  {"key": 40002, "stringKey": "fox", "rarity": "magic", "Attribute": "water"},
  {"key": 40003, "stringKey": "bear", "rarity": "normal", "Attribute": "wind"}
])";
// The wolf costs 5000 and the fox 100, both in item 101. The bear has no row and so no summon
// stone, which the icon test relies on. A row's own key is the stone item, 7101 for the wolf,
// while stonePieceKey 7001 names its pieces.
constexpr const char* kStones = R"([
  {"key": 7101, "stonePieceKey": 7001, "smRequirePieceNum": 10, "smSummonItem": 101, "smSummonItemValue": 5000,
   "actorKey": 40001},
  {"key": 7102, "stonePieceKey": 7002, "smRequirePieceNum": 10, "smSummonItem": 101, "smSummonItemValue": 100,
   "actorKey": 40002}
])";
// The row is picked by the servant's level and the column by its rank: the bear at level 5 and
// rank 2 costs 80, the fox at level 9 and rank 1 costs 90.
constexpr const char* kRevive = R"([
  {"key": 5, "itemkey": 101, "Rank1": 50, "Rank2": 80, "Rank3": 0, "Rank4": 0, "Rank5": 0, "Rank6": 0, "Rank7": 0},
  {"key": 9, "itemkey": 101, "Rank1": 90, "Rank2": 0, "Rank3": 0, "Rank4": 0, "Rank5": 0, "Rank6": 0, "Rank7": 0}
])";

// Runs the real window on fixture tables. Server replies go in through bed->Deliver, and what the
// window sends or opens is read back from the recorders.
class UISummonStoneNpcPanelTest : public widgets_test::WidgetsTestBed, public widgets_test::RewardPanelFaces {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    // The quest row asks for the fox, 40002, under the id q_make at a price of 0, which a row
    // shows as the free text. Only stone item 7101 has an item row, so the fox's stone 7102 has no
    // icon to look up.
    tables.Add("GameActorData", kUISummonStoneNpcPanelTestActors)
        .Add("GameSmStoneData", kStones)
        .Add("GameSmReviveData", kRevive)
        .Add("GameItemData", R"([{"Key": 7101, "sort": "etc", "icon": "UI/Item/wolf_stone"}])")
        .Add("GameSmQuestContents",
             R"([{"contentsType": "smstone_get", "typeValue01": "q_make", "actorKey": 40002, "smRequireValue": 0}])")
        .Open();
    bed = std::make_unique<ServantTestBed>();
    // The servant classes with the reward classes the result window follows.
    auto registry = std::make_shared<Core::DataObserver::DataObserverRegistry>();
    ServantClasses::AddDataObserverClasses(*registry);
    using namespace Data::RewardItem;
    registry->AddSource<SourceRewardItem>().AddSource<SourceRewardExchangeItem>().AddTarget<TargetRewardItem>();
    Core::DataObserver::DataObserverRegistry::Install(registry);
    Core::DataObserver::DataObserver::Reset();
    // The three stone texts end in ready, short and quest, so an assertion shows which one a row
    // chose as well as the numbers put in. The quest text has a single slot: it gives the pieces
    // held and not the pieces needed.
    bed->strings.texts = {{"smUI_create_title", "Make"},
                          {"smUI_revive_title", "Revive"},
                          {"smUI_noneSummon", "Nothing to make"},
                          {"smUI_noneRivive", "Nothing to revive"},
                          {"smUI_create_stone_text01", "{0}/{1} ready"},
                          {"smUI_create_stone_text02", "{0}/{1} short"},
                          {"smUI_create_stone_text03", "{0} quest"},
                          {"popUp_btn_free", "Free"},
                          {"smUI_revive_msg01", "{0} lives"},
                          {"smUI_revive_msg02", "{0} stays"},
                          {"wolf_name", "Wolf"},
                          {"fox_name", "Fox"},
                          {"bear_name", "Bear"}};
    AddTemplate(std::string(UISummonStoneNpcPanel::kTemplatePath) + ".template", UISummonStoneNpcPanel::kBuilder,
                [](engine::SceneObject& root) { UISummonStoneNpcPanel::BuildTemplate(root); });
    AddTemplate(std::string(UISummonRewardPanel::kTemplatePath) + ".template", UISummonRewardPanel::kBuilder,
                UISummonRewardPanel::BuildTemplate);
    AddAsset("UI/Item/wolf_stone.png", engine::AssetKind::Sprite, engine::testing::Png(8, 8));
    Pack();
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs without the UI
    // manager; TearDown still runs.
    ASSERT_NE(Core::UI::Manager::instance(), nullptr);
    RewardManager::MakeInstance();
    // Held amounts are static state of MirelPlayer and outlive the fixture, so they are cleared
    // here and again in TearDown. A test that sets no gold starts with none.
    MirelPlayer::ClearCommonItems();
  }
  // Takes things down in reverse: the windows go first, while the tables, the bed and the UI are
  // still there, then the held items, then the bed, and the base class last.
  void TearDown() override {
    {
      engine::testing::LogCapture quiet;
      UISummonRewardPanel::CloseAll(true);
      UISummonStoneNpcPanel::ReleaseDefault();
      frames.Step();
    }
    MirelPlayer::ClearCommonItems();
    bed.reset();
    WidgetsTestBed::TearDown();
  }

  // The servants the list reply names: owned ones (level, rank, dead) and
  // the pieces of ones not owned.
  void Servants() {
    // One reply feeds both modes: the wolf, not owned and with 10 of 10 pieces, makes up the make
    // list, and the dead bear and fox the revive list. It can be delivered before the window opens
    // or, as in the revive test, while it is open.
    KVNF::sc_get_monster_book_list_res res;
    const auto owned = [&](int key, int level, int rank, bool dead, const std::string& nickname) {
      KVNF::ThumbnailMonster& t = *res.add_pc_owned_sm();
      t.set_actor_key(key);
      t.set_level(level);
      t.set_rank(rank);
      // Status 1 marks a dead servant and 0 a living one; the revive reply further down uses the
      // same 0.
      t.set_status(dead ? 1 : 0);
      t.set_nickname(nickname);
    };
    owned(40003, 5, 2, true, "<b>Bruno</b>");
    owned(40002, 9, 1, true, "");
    // Alive and absent from the actor table, so it belongs in neither list. The expected sizes, 1
    // for making and 2 for reviving, count on it being left out.
    owned(40099, 5, 1, false, "");
    const auto stones = [&](int key, int amount, int need) {
      KVNF::PreSummonedMonster& s = *res.add_pc_notowned_sm();
      s.set_actor_key(key);
      s.set_stone_amount(amount);
      s.set_summonable_stone_amount(need);
    };
    stones(40001, 10, 10);
    bed->Deliver(res);
  }
  UISummonStoneNpcPanel* Show(Mode mode) {
    UISummonStoneNpcPanel* panel = UISummonStoneNpcPanel::CreateOrGetDefault();
    EXPECT_NE(panel, nullptr);
    // The window takes its mode as text inside a std::any. The std::string is spelled out because
    // an any built from a bare literal would hold a const char pointer, which is a different type
    // to any_cast.
    panel->OnShow(nullptr, {std::any(std::string(mode == Mode::MAKE_SMSTONE ? "MAKE_SMSTONE" : "REVIVE_SMSTONE"))});
    frames.Step();
    return panel;
  }
  // A missing label reads as an empty string, so it shows up as a failed comparison and not as a
  // null access.
  static std::string Text(const engine::Ref<engine::Text>& label) { return label ? label->text() : std::string(); }

  tablebuilder::FixtureTables tables;
  std::unique_ptr<ServantTestBed> bed;
  // Members are destroyed in reverse order, so each ScopedFace goes before the recorder it points
  // at. Keep every face declared after its recorder.
  RecordingActors actors;
  ScopedFace<ActorsFace> actorsFace{&actors};
  RecordingClientCore clientCore;
  ScopedFace<ClientCoreFace> clientCoreFace{&clientCore};
  RecordingCollections collections;
  ScopedFace<CollectionsFace> collectionsFace{&collections};
};

TEST_F(UISummonStoneNpcPanelTest, AServantShortOfItsPriceCannotBeMadeAndOneCoveredIsMadeAndShown) {
  Servants();
  // One below the wolf's price of 5000; the later step to exactly 5000 proves that an equal amount
  // is enough.
  MirelPlayer::UpdateHaveCommonItems(kGold, 4999);
  UISummonStoneNpcPanel* panel = Show(Mode::MAKE_SMSTONE);
  ASSERT_EQ(panel->ServantList().size(), 1u);  // the wolf: pieces, not owned
  EXPECT_FALSE(bed->connector.SentOf<KVNF::cs_get_monster_book_list_req>().empty());
  EXPECT_EQ(Text(panel->_titleText), "Make");
  UISummonStoneListItem* row = panel->ListView()->Get(0);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(Text(row->_nameText), "Wolf");
  // All 10 pieces are there, yet the short text is chosen because only 4999 gold is held: the
  // price decides this text too, not the pieces alone.
  EXPECT_EQ(Text(row->_stoneValueText), "10/10 short");
  EXPECT_EQ(Text(row->_priceText), "<color=#e9877a>5000</color>");
  EXPECT_FALSE(row->GetMakeButton()->interactable());
  EXPECT_EQ(row->GetStonePieceKey(), 7001);
  ITutorialDynamicItem* target = dynamic_cast<ITutorialDynamicItem*>(row);
  ASSERT_NE(target, nullptr) << "the tutorial's target lookup finds the row";
  EXPECT_EQ(std::get<int>(target->GetTutorialDynamicItemValue(ITutorialDynamicItem::kKeyString, "")), -1);
  const int wolf = std::get<int>(target->GetTutorialDynamicItemValue(ITutorialDynamicItem::kKeyInt, ""));
  EXPECT_EQ(tutorials.FindTarget(UISummonStoneListItem::kTutorialTag, 0, wolf), row->GetMakeButton()->sceneObject())
      << "a step finds the row by its servant's actor key";

  // Enough gold: the row can make the wolf.
  MirelPlayer::UpdateHaveCommonItems(kGold, 5000);
  panel->ListView()->Refresh();
  EXPECT_EQ(Text(row->_stoneValueText), "10/10 ready");
  EXPECT_EQ(Text(row->_priceText), "5000");
  ASSERT_TRUE(row->GetMakeButton()->interactable());
  row->GetMakeButton()->onClick.Invoke();
  const auto sent = bed->connector.SentOf<KVNF::cs_purchase_summoned_monster_req>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->actor_key(), 40001);

  // A refusal opens nothing; the server's making hides the window behind
  // the wolf's show, and the show's end brings it back.
  KVNF::sc_purchase_summoned_monster_res refused;
  // A result that is not 0 is the refusal here; the accepted reply below carries 0.
  refused.set_result(655370);
  bed->Deliver(refused);
  EXPECT_FALSE(UISummonRewardPanel::IsOpened());
  row->GetMakeButton()->onClick.Invoke();
  KVNF::sc_purchase_summoned_monster_res made;
  made.set_result(0);
  bed->Deliver(made);
  frames.Step();
  ASSERT_TRUE(UISummonRewardPanel::IsOpened());
  EXPECT_FALSE(panel->sceneObject()->activeSelf());
  UISummonRewardPanel* window = UISummonRewardPanel::Get();
  EXPECT_EQ(window->SummonActorKeys(), (std::vector<int>{40001}));
  EXPECT_EQ(window->SummonDirectingData().path, UISummonRewardPanel::kSummonEffectPath);
  // The summon effect is ended by hand through its handle, so the test need not wait for it to
  // play. With one servant in SummonActorKeys there is no next one to show, and the click that
  // follows closes the window.
  tutorials.Finish(window->DirectingHandle());
  window->OnClickNextSummon();
  frames.Step();
  EXPECT_FALSE(UISummonRewardPanel::IsOpened());
  EXPECT_TRUE(panel->sceneObject()->activeSelf());
}

// A row's information button opens the servant's pictorial information.
TEST_F(UISummonStoneNpcPanelTest, ARowsInformationButtonOpensTheServantsPictorialInformation) {
  Servants();
  UISummonStoneNpcPanel* panel = Show(Mode::MAKE_SMSTONE);
  ASSERT_EQ(panel->ServantList().size(), 1u);
  UISummonStoneListItem* row = panel->ListView()->Get(0);
  ASSERT_NE(row, nullptr);
  ASSERT_NE(row->ActorKey(), 0);
  row->OnClickBookButton();
  EXPECT_TRUE(collections.Has("AddPictorialServantSection(true," + std::to_string(row->ActorKey()) + ",-1,-1)"));
}

TEST_F(UISummonStoneNpcPanelTest, ARowHandsOnTheSummonStoneIconOfAServantThatHasAStone) {
  Servants();
  UISummonStoneNpcPanel* panel = Show(Mode::MAKE_SMSTONE);
  UISummonStoneListItem* row = panel->ListView()->Get(0);
  ASSERT_NE(row, nullptr);
  engine::Sprite* wolf = nullptr;
  int calls = 0;
  row->GetSmStonePortraitAsync(40001, [&](engine::Sprite* sprite) {
    wolf = sprite;
    ++calls;
  });
  // The fox's stone has no item row, the bear has no stone: nothing to hand on.
  row->GetSmStonePortraitAsync(40002, [&](engine::Sprite*) { ++calls; });
  row->GetSmStonePortraitAsync(40003, [&](engine::Sprite*) { ++calls; });
  for (int frame = 0; frame < 3; ++frame) frames.Step();
  // One call in all: the wolf's callback ran once, and the other two were not called at all, not
  // even with a null sprite.
  EXPECT_EQ(calls, 1);
  ASSERT_NE(wolf, nullptr) << "the icon of the wolf's summon stone item 7101";
}

TEST_F(UISummonStoneNpcPanelTest, AQuestAskingForTheServantPricesItAtTheQuestsPrice) {
  // The matching id comes second, so the lookup has to go through the accepted quests and not stop
  // at the first.
  bed->quests.acceptedQuestIds = {"q_other", "q_make"};
  // Builds its own reply because Servants() delivers the fox as owned, which would keep it off the
  // make list.
  KVNF::sc_get_monster_book_list_res res;
  KVNF::PreSummonedMonster& fox = *res.add_pc_notowned_sm();
  fox.set_actor_key(40002);
  // With 2 of 10 pieces and no gold held the fox could not be made otherwise, so its enabled
  // button can only come from the quest.
  fox.set_stone_amount(2);
  fox.set_summonable_stone_amount(10);
  KVNF::PreSummonedMonster& wolf = *res.add_pc_notowned_sm();
  wolf.set_actor_key(40001);
  wolf.set_stone_amount(3);
  wolf.set_summonable_stone_amount(10);
  bed->Deliver(res);
  UISummonStoneNpcPanel* panel = Show(Mode::MAKE_SMSTONE);
  ASSERT_EQ(panel->ServantList().size(), 2u);
  EXPECT_EQ(panel->ServantList()[0]->ActorKey, 40002);  // highest actor key first
  UISummonStoneListItem* foxRow = panel->ListView()->Get(0);
  UISummonStoneListItem* wolfRow = panel->ListView()->Get(1);
  // The fox is what the quest asks for: free, made whatever is held.
  EXPECT_EQ(Text(foxRow->_stoneValueText), "2 quest");
  EXPECT_EQ(Text(foxRow->_priceText), "Free");
  ASSERT_TRUE(foxRow->GetMakeButton()->interactable());
  // The wolf's row was filled after the fox's: the fox's click is its own.
  EXPECT_FALSE(wolfRow->GetMakeButton()->interactable());
  foxRow->GetMakeButton()->onClick.Invoke();
  const auto sent = bed->connector.SentOf<KVNF::cs_purchase_summoned_monster_req>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->actor_key(), 40002);
}

TEST_F(UISummonStoneNpcPanelTest, TheReviveListHoldsOwnedDeadServantsAndRevivesForTheirPrice) {
  UISummonStoneNpcPanel* panel = Show(Mode::REVIVE_SMSTONE);
  EXPECT_TRUE(panel->ServantList().empty());
  EXPECT_EQ(Text(panel->_titleText), "Revive");
  EXPECT_TRUE(panel->_emptyText->sceneObject()->activeSelf());
  EXPECT_EQ(Text(panel->_emptyText), "Nothing to revive");

  // Above 32 bits the held gold still covers the price.
  MirelPlayer::UpdateHaveCommonItems(kGold, (std::int64_t{1} << 32) + 60);
  Servants();
  ASSERT_EQ(panel->ServantList().size(), 2u);
  EXPECT_FALSE(panel->_emptyText->sceneObject()->activeSelf());
  UISummonStoneListItem* bear = panel->ListView()->Get(0);
  UISummonStoneListItem* fox = panel->ListView()->Get(1);
  EXPECT_EQ(bear->ActorKey(), 40003);
  EXPECT_EQ(Text(bear->_nameText), "<b>Bruno</b>");
  EXPECT_FALSE(bear->_nameText->supportRichText()) << "the nickname is plain text";
  EXPECT_EQ(Text(bear->_priceText), "80");  // level 5, rank 2
  EXPECT_FALSE(bear->_infoButton->sceneObject()->activeSelf());
  // Held are 4294967296 + 60. Cut to 32 bits that would be 60, less than the bear's 80, so the
  // button is enabled only if the amount stays 64 bits wide up to the comparison.
  ASSERT_TRUE(bear->GetMakeButton()->interactable());
  bear->GetMakeButton()->onClick.Invoke();
  const auto sent = bed->connector.SentOf<KVNF::cs_status_change_summoned_monster_req>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->revive_type(), 0);
  ASSERT_EQ(sent[0]->actor_key_size(), 1);
  EXPECT_EQ(sent[0]->actor_key(0), 40003);
  KVNF::sc_status_change_summoned_monster_res revived;
  revived.add_actor_key(40003);
  revived.set_status(0);
  bed->Deliver(revived);
  const std::string message = bed->hud.calls.empty() ? "" : bed->hud.calls.back();
  EXPECT_NE(message.find("lives"), std::string::npos) << message;
  EXPECT_EQ(message.find("<b>"), std::string::npos) << "no tag from the nickname: " << message;
  // The revived bear leaves the list.
  ASSERT_EQ(panel->ServantList().size(), 1u);
  EXPECT_EQ(panel->ServantList()[0]->ActorKey, 40002);

  // Gold spent elsewhere: the click asks for gold and sends nothing.
  MirelPlayer::UpdateHaveCommonItems(kGold, 10);
  panel->ListView()->Refresh();
  // Fetched again because the fox moved from index 1 to 0 when the bear left.
  fox = panel->ListView()->Get(0);
  EXPECT_EQ(Text(fox->_priceText), "<color=#BE4545>90</color>");
  EXPECT_FALSE(fox->GetMakeButton()->interactable());
  // Invoke runs the handlers although the button is not interactable, so the click handler has to
  // check the gold itself: 10 held against a price of 90.
  fox->GetMakeButton()->onClick.Invoke();
  EXPECT_EQ(bed->connector.SentOf<KVNF::cs_status_change_summoned_monster_req>().size(), 1u);
  EXPECT_TRUE(bed->ui.Has("OpenTextPopupWindow(pocket_UI_smstone_nogold)"));
}

TEST_F(UISummonStoneNpcPanelTest, ANormalTutorialOpensTheListAtItsServant) {
  Servants();
  tutorials.isPlayingNormal = true;
  tutorials.normalTutorialTargetKey = 40002;
  UISummonStoneNpcPanel* panel = Show(Mode::REVIVE_SMSTONE);
  // The list is the bear, then the fox, so key 40002 is found at index 1.
  EXPECT_EQ(panel->GetTutorialTargetIndex(), 1);
  EXPECT_EQ(panel->StartIndex(), 1);
  tutorials.normalTutorialTargetKey = 40001;  // not listed
  EXPECT_EQ(panel->GetTutorialTargetIndex(), 0);
  tutorials.isPlayingNormal = false;
  tutorials.normalTutorialTargetKey = 40002;
  EXPECT_EQ(panel->GetTutorialTargetIndex(), 0);
}

TEST_F(UISummonStoneNpcPanelTest, HidingSlidesTheWindowOutAndReleasesIt) {
  UISummonStoneNpcPanel* panel = Show(Mode::MAKE_SMSTONE);
  frames.StepSeconds(0.5);
  EXPECT_EQ(panel->_root->transform()->position(), panel->_targetFrame->position());
  panel->OnHide(nullptr);
  // Checked before any frame is stepped: OnHide starts the slide, and the window has to exist
  // until that is over. It is gone only after another half second and one more frame.
  EXPECT_NE(UISummonStoneNpcPanel::GetDefault(), nullptr);
  frames.StepSeconds(0.5);
  frames.Step();
  EXPECT_EQ(UISummonStoneNpcPanel::GetDefault(), nullptr);
}

TEST_F(UISummonStoneNpcPanelTest, AFilterChoiceThatExcludesEveryServantShowsTheModesEmptyText) {
  Servants();
  UISummonStoneNpcPanel* panel = Show(Mode::REVIVE_SMSTONE);
  ASSERT_EQ(panel->ServantList().size(), 2u);  // the wind bear and the water fox
  UIServantFilter* filter = panel->_filter.Get();
  ASSERT_NE(filter, nullptr);
  const auto groups = filter->Groups();
  ASSERT_FALSE(groups.empty());
  ASSERT_EQ(groups[0]->FilterType(), UIServantFilter::Attribute);
  engine::BaseEventData tap;
  groups[0]->Items()[0]->_toggle->OnSubmit(tap);  // fire: neither
  EXPECT_TRUE(panel->ServantList().empty());
  EXPECT_TRUE(panel->_emptyText->sceneObject()->activeSelf());
  EXPECT_EQ(Text(panel->_emptyText), "Nothing to revive");
  // Choices within the group add up: fire stays on, so a servant of either fire or wind passes. No
  // frame is stepped before the check, so the list has to be filtered at once.
  groups[0]->Items()[2]->_toggle->OnSubmit(tap);  // and wind: the bear
  ASSERT_EQ(panel->ServantList().size(), 1u);
  EXPECT_EQ(panel->ServantList()[0]->ActorKey, 40003);
}

}  // namespace
