// The assembled client against the local servers, on the manual clock over
// loopback: the servant key opens the servant window, which lists the
// character's two servants with the higher level first and selects it;
// feeding it two servant treats raises its level from the server's answer,
// a new nickname comes back as the servant's name, and the rank-up tab
// ranks the fox up with its soul stones; the detail area's gauges follow,
// and its equipment tab opens on the gear grid. At the summon stone window
// the moss bear, whose soul stones the character has, is made for gold and
// shown in the summon result window, then joins the character's servants.
// Summoned from the servant window, the fox stands beside the player in the
// field and follows it when it walks. The wolf's frost coat is bought for
// gold at the skin carousel and put on, and the wolf is renamed.

#include <gtest/gtest.h>

#include <string>

#include <any>
#include <vector>

#include "core/MirelPlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/input/ManualInputSource.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "features/servants/model/DataInformation.h"
#include "features/servants/model/DataSkillBasic.h"
#include "features/servants/model/DataSkin.h"
#include "features/servants/model/ServantMain.h"
#include "features/servants/model/TargetInformation.h"
#include "features/servants/ui/UIServantDetailPopup.h"
#include "features/servants/ui/UIServantManagementPanel.h"
#include "features/servants/ui/UIViewDetailEvolution.h"
#include "features/servants/ui/UIViewDetailInformation.h"
#include "features/servants/ui/UIViewFoodListItem.h"
#include "features/servants/ui/UIViewServantDefaultInformation.h"
#include "features/servants/ui/UIViewServantIcon.h"
#include "features/servants/ui/UIViewServantList.h"
#include "features/servants/ui/UIViewSkillIcon.h"
#include "features/servants/ui/UIViewSkillList.h"
#include "features/servants/ui/detail/UIViewDetailItem.h"
#include "features/servants/ui/detail/UIViewEquipItems.h"
#include "features/servants/ui/detail/UIViewServantEvolution.h"
#include "features/servants/ui/detail/UIViewServantServantExperience.h"
#include "features/servants/ui/skin/UIViewSkinList.h"
#include "features/servants/ui/slots/UIServantFilter.h"
#include "features/servants/ui/summon/UISummonRewardPanel.h"
#include "features/servants/ui/summon/UISummonStoneListItem.h"
#include "features/servants/ui/summon/UISummonStoneNpcPanel.h"
#include "services/ActorsFace.h"
#include "services/ItemsFace.h"
#include "services/ServantsFace.h"
#include "tests/support/LocalRoadTest.h"
#include "ui/framework/ElementToggle.h"
#include "ui/framework/ParticleAsync.h"
#include "ui/widgets/itemicon/UIInvenItem.h"
#include "ui/widgets/modelview/UIActorModelViewPanel.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"

namespace {

using Data::Servant::DataInformation;
using Data::Servant::Main;

constexpr int kGreyWolf = 40001;
constexpr int kEmberFox = 40002;
constexpr int kTreat = 7201;
constexpr int kFoxStone = 7002;
constexpr int kWolfStone = 7001;
constexpr int kEvolveTab = 3;
constexpr int kMossBear = 40003;
constexpr int kGold = 101;
constexpr int kFrostCoat = 7311;

class ServantsRoadTest : public LocalRoadTest {
 protected:
  void PressKey(engine::KeyCode key) {
    engine::Input::manualSource().PressKey(key);
    Pump([] { return false; }, 1);
    engine::Input::manualSource().ReleaseKey(key);
    Pump([] { return false; }, 1);
  }
  // The id of the player's own servant of that actor key in the field; 0
  // while there is none.
  static std::int64_t ServantInField(int actorKey) {
    ActorsFace& actors = ActorsFace::Get();
    for (const std::int64_t id : actors.GetActorList()) {
      const auto info = actors.GetActor(id);
      if (info && info->gameActorDataKey == actorKey && info->owner_instanceId == actors.ControlActorId()) return id;
    }
    return 0;
  }
  static float FromPlayer(std::int64_t id) {
    ActorsFace& actors = ActorsFace::Get();
    return engine::Vector3::Distance(actors.Position(id), actors.Position(actors.ControlActorId()));
  }
  static DataInformation* Selected() {
    const auto* target = Main::Information();
    return target && target->SelectServant ? target->SelectServant.get() : nullptr;
  }
};

TEST_F(ServantsRoadTest, TheServantKeyOpensTheListAndFoodRaisesTheLevel) {
  const char* missed = road_.EnterPlay(servers_);
  ASSERT_EQ(missed, nullptr) << missed;
  const char* letGo = road_.LetTheFirstTutorialAndTheEventPageGo();
  ASSERT_EQ(letGo, nullptr) << letGo;
  ASSERT_TRUE(Pump([] { return ItemsFace::Get().GetHaveInvenItemCount(kTreat) == 20; })) << "no servant treats";

  PressKey(engine::KeyCode::Z);
  ASSERT_TRUE(Pump([] { return UIServantManagementPanel::IsOpened(); }, 600)) << "the servant window never opened";
  EXPECT_TRUE(ServantsFace::Get().IsServantManagementOpen());
  UIServantManagementPanel* panel = UIServantManagementPanel::Get();
  UIViewServantList* list = panel->ServantList();
  ASSERT_EQ(list->ViewServantList().size(), 2u);
  EXPECT_EQ(list->ViewServantList()[0]->ActorKey, kEmberFox) << "the higher level first";
  EXPECT_EQ(list->ViewServantList()[1]->ActorKey, kGreyWolf);
  ASSERT_TRUE(Pump([] { return Selected() && Selected()->ActorKey == kEmberFox; }, 600)) << "no details came";
  // The window redraws on the frame after the servant changed.
  EXPECT_TRUE(Pump([panel] { return panel->_nameText->text() == "Ember Fox"; }, 10)) << panel->_nameText->text();
  // The header names the fox's kind.
  EXPECT_EQ(panel->_ethnicText->text(), "Beast");
  // The card of the fox in the list reports its actor key to the tutorials.
  EXPECT_EQ(std::get<int>(list->Cell(0)->GetTutorialDynamicItemValue(1, "")), kEmberFox);

  // The wolf is chosen by a tap; its details select it.
  list->Cell(1)->Click();
  ASSERT_TRUE(Pump([] { return Selected() && Selected()->ActorKey == kGreyWolf; }, 600));
  EXPECT_EQ(Selected()->Level, 1);
  // The header shows the wolf's soul stone with the count held.
  // (The fox's showed its own before.)
  UIInvenItem* stone = nullptr;
  const std::string wolfStones = std::to_string(ItemsFace::Get().GetHaveInvenItemCount(kWolfStone));
  EXPECT_TRUE(Pump([&] {
    stone = panel->_soulStoneIcon->GetComponent<UIInvenItem>();
    return stone && stone->countText->text() == wolfStones;
  }, 10)) << "no soul stone icon of the wolf's count";

  // Two treats (120 experience) bring the wolf from level 1 to 2.
  UIViewDetailInformation* info = panel->Information();
  info->SetViewUsingFoodItem(true);
  info->SetFoodItemSelect(0);
  ASSERT_EQ(info->Foods().size(), 1u);
  // The food list binds the treat's cell, checked, with its item key for the tutorials.
  UIViewFoodListItem* treat = info->FoodList() ? info->FoodList()->Get(0) : nullptr;
  ASSERT_NE(treat, nullptr);
  EXPECT_TRUE(treat->IsSelected());
  EXPECT_EQ(std::get<int>(treat->GetTutorialDynamicItemValue(1, "")), kTreat);
  EXPECT_GT(info->MaxFoodCount(), 2);
  info->_countSlider->SetValue(2);
  info->OnClickConfirm();
  ASSERT_TRUE(Pump([] { return Selected() && Selected()->Level == 2; }, 600)) << "the level never rose";
  EXPECT_EQ(Selected()->CurrentExperience, 20);
  // The experience gauge beside the information tab follows the answer.
  UIServantDetailPopup* detail = panel->Detail();
  ASSERT_TRUE(Pump([&] { return detail->_uiViewServantLevel->ExpGauge()->value() == 20.0f; }, 60));
  EXPECT_TRUE(detail->_uiViewServantLevel->sceneObject()->activeSelf());
  EXPECT_EQ(detail->_uiViewServantLevel->ExpGauge()->maxValue(), static_cast<float>(Selected()->MaxExperience));
  ASSERT_TRUE(Pump([] { return ItemsFace::Get().GetHaveInvenItemCount(kTreat) == 18; }, 600));
  EXPECT_EQ(servers_.FieldCount("cs_summoned_monster_item_use_req"), 1u);
  EXPECT_FALSE(panel->FoodUseEffect()->Particles().empty()) << "the food effect never played";

  // A nickname with markup characters is refused by the filter; a plain one
  // comes back as the servant's name, shown as plain text.
  UIViewServantDefaultInformation* summary = panel->Summary();
  summary->OnInputChanged("Rex<b>");
  EXPECT_EQ(summary->InputText(), "Rexb");
  summary->OnInputChanged("Rex");
  summary->SendChange();
  ASSERT_TRUE(Pump([] { return Selected() && Selected()->Nickname == "Rex"; }, 600));
  EXPECT_TRUE(Pump([panel] { return panel->_nameText->text() == "Rex (Grey Wolf)"; }, 10)) << panel->_nameText->text();

  // The fox, at its rank's highest level with twelve soul stones, ranks up
  // for ten of them; the next rank then needs level 20.
  list->Cell(0)->Click();
  ASSERT_TRUE(Pump([] { return Selected() && Selected()->ActorKey == kEmberFox; }, 600));
  panel->Detail()->OnSelectTab(kEvolveTab);
  UIViewDetailEvolution* evolution = panel->Evolution();
  ASSERT_TRUE(evolution->sceneObject()->activeSelf());
  EXPECT_FALSE(panel->Information()->sceneObject()->activeSelf());
  ASSERT_EQ(evolution->Servant()->ActorKey, kEmberFox);
  EXPECT_TRUE(evolution->_rankUpButton->interactable());
  EXPECT_EQ(evolution->_soulStoneNeedText->text(), "10");
  // The rank gauge is full with twelve stones held against the ten needed
  // (the gauge stops at its end) and marks it; the experience gauge belongs
  // to the information tab only.
  UIViewServantEvolution* rankGauge = detail->_uiViewServantRank.Get();
  EXPECT_TRUE(rankGauge->sceneObject()->activeSelf());
  EXPECT_FALSE(detail->_uiViewServantLevel->sceneObject()->activeSelf());
  EXPECT_EQ(rankGauge->_gauge->maxValue(), 10.0f);
  EXPECT_EQ(rankGauge->_gauge->value(), 10.0f);
  EXPECT_TRUE(rankGauge->_maxMarker->activeSelf());
  evolution->SendRankUp();
  ASSERT_TRUE(Pump([] { return Selected() && Selected()->Rank == 2; }, 600)) << "the rank never rose";
  ASSERT_TRUE(Pump([] { return ItemsFace::Get().GetHaveInvenItemCount(kFoxStone) == 2; }, 600));
  EXPECT_EQ(evolution->_requireLevelText->text(), "<color=#bc1212>20</color>");
  EXPECT_FALSE(evolution->_rankUpButton->interactable());
  // The window redraws on the frame after the servant changed.
  EXPECT_TRUE(Pump([rankGauge] { return rankGauge->_stars[1]->activeSelf(); }, 10)) << "a second star for the second rank";

  // The equipment tab is open (its content has no lock here) and shows the
  // gear grid with the worn-gear slots beside it; the gauges step aside.
  detail->OnSelectTab(2);
  EXPECT_TRUE(detail->_elementToggleTabItem->Interactable);
  EXPECT_FALSE(detail->_buttonLockItem->sceneObject()->activeSelf());
  EXPECT_TRUE(detail->_uiViewItems->sceneObject()->activeSelf());
  EXPECT_TRUE(detail->_uiViewEquipItems->sceneObject()->activeSelf());
  EXPECT_FALSE(detail->_gaugeObject->activeSelf());

  PressKey(engine::KeyCode::Z);
  EXPECT_TRUE(Pump([] { return !UIServantManagementPanel::IsOpened(); }, 60)) << "the key closes it again";
}

TEST_F(ServantsRoadTest, TheSummonStoneWindowMakesAServantAndTheResultWindowShowsIt) {
  const char* missed = road_.EnterPlay(servers_);
  ASSERT_EQ(missed, nullptr) << missed;
  const char* letGo = road_.LetTheFirstTutorialAndTheEventPageGo();
  ASSERT_EQ(letGo, nullptr) << letGo;
  ASSERT_TRUE(Pump([] { return MirelPlayer::GetHaveCommonItem(kGold) == 500; })) << "no gold";

  // The summon stone entry of the action menu opens the window in make mode.
  UIContentsTopbar::PushContentsOfType("UISummonStoneNpcPanel", {std::any(std::string("MAKE_SMSTONE"))});
  const auto listed = [] {
    UISummonStoneNpcPanel* panel = UISummonStoneNpcPanel::GetDefault();
    return panel && panel->ServantList().size() == 1 && panel->ListView() && panel->ListView()->Get(0);
  };
  ASSERT_TRUE(Pump(listed, 600)) << "the bear was never listed";
  UISummonStoneNpcPanel* panel = UISummonStoneNpcPanel::GetDefault();
  EXPECT_EQ(panel->_titleText->text(), "Summon Stones");
  UISummonStoneListItem* row = panel->ListView()->Get(0);
  EXPECT_EQ(row->ActorKey(), kMossBear);
  EXPECT_EQ(row->_nameText->text(), "Moss Bear");
  EXPECT_EQ(row->_priceText->text(), "100");
  ASSERT_TRUE(row->GetMakeButton()->interactable());
  row->GetMakeButton()->onClick.Invoke();

  // Made: the result window shows the bear while the stone window hides.
  ASSERT_TRUE(Pump([] { return UISummonRewardPanel::IsOpened(); }, 600)) << "no result window";
  UISummonRewardPanel* window = UISummonRewardPanel::Get();
  // The bear's appear directing plays until it is tapped.
  if (window->DirectingHandle() != 0) window->OnClickSkip();
  ASSERT_TRUE(Pump([window] { return window->CurState() == UISummonRewardPanel::StepState::SummonShow; }, 60));
  EXPECT_EQ(window->ShownActorKey(), kMossBear);
  EXPECT_EQ(window->_labelServantName->text(), "Moss Bear");
  EXPECT_FALSE(panel->sceneObject()->activeSelf());
  Pump([] { return false; }, 40);
  EXPECT_FALSE(panel->sceneObject()->activeSelf()) << "the stone window stays hidden behind the show";
  EXPECT_EQ(servers_.FieldCount("cs_purchase_summoned_monster_req"), 1u);
  ASSERT_TRUE(Pump([] { return MirelPlayer::GetHaveCommonItem(kGold) == 400; }, 600)) << "the price was not taken";

  // Its show tapped, the window closes and the stone window, back, lists
  // nothing more to make: the bear is the character's now.
  window->OnClickNextSummon();
  ASSERT_TRUE(Pump([] { return !UISummonRewardPanel::IsOpened(); }, 60));
  EXPECT_TRUE(panel->sceneObject()->activeSelf());
  ASSERT_TRUE(Pump([panel] { return panel->ServantList().empty(); }, 600));
  EXPECT_TRUE(panel->_emptyText->sceneObject()->activeSelf());
  bool owned = false;
  for (const auto& servant : ServantsFace::Get().OwnedServants()) owned = owned || servant.actorKey == kMossBear;
  EXPECT_TRUE(owned);
}

TEST_F(ServantsRoadTest, ASummonedServantStandsBesideThePlayerAndFollowsItsWalk) {
  const char* missed = road_.EnterPlay(servers_);
  ASSERT_EQ(missed, nullptr) << missed;
  const char* letGo = road_.LetTheFirstTutorialAndTheEventPageGo();
  ASSERT_EQ(letGo, nullptr) << letGo;

  PressKey(engine::KeyCode::Z);
  ASSERT_TRUE(Pump([] { return UIServantManagementPanel::IsOpened(); }, 600)) << "the servant window never opened";
  UIViewServantList* list = UIServantManagementPanel::Get()->ServantList();
  ASSERT_TRUE(Pump([] { return Selected() && Selected()->ActorKey == kEmberFox; }, 600)) << "no details came";
  // The list's filter window opens under the window's filter parent.
  list->_filterButton->onClick.Invoke();
  ASSERT_TRUE(Pump([] { return UIServantFilter::IsOpened(); }, 60)) << "the filter window never opened";
  EXPECT_EQ(UIServantFilter::Get()->transform()->parent(), UIServantManagementPanel::Get()->FilterParent()->transform());
  UIServantFilter::CloseAll(true);
  ASSERT_TRUE(Pump([] { return !UIServantFilter::IsOpened(); }, 60));
  ASSERT_TRUE(Pump([list] { return list->_summonButton->sceneObject()->activeSelf(); }, 60));
  EXPECT_EQ(ServantInField(kEmberFox), 0);
  list->_summonButton->onClick.Invoke();
  EXPECT_TRUE(Pump([] { return !UIServantManagementPanel::IsOpened(); }, 60)) << "summoning closes the window";
  ASSERT_TRUE(Pump([] { return ServantInField(kEmberFox) != 0; }, 600)) << "the fox never came into the field";
  const std::int64_t fox = ServantInField(kEmberFox);
  EXPECT_LT(FromPlayer(fox), 2.5f) << "the fox stands beside the player";
  EXPECT_TRUE(ActorsFace::Get().IsEquippedSummonStoneActor(kEmberFox));

  // The player walks ahead with the move pad; the fox goes along.
  const engine::Vector3 foxFrom = ActorsFace::Get().Position(fox);
  const engine::Vector3 playerFrom = ActorsFace::Get().Position(ActorsFace::Get().ControlActorId());
  const char* stopped = road_.HoldTheMovePadUp([&] {
    ActorsFace& actors = ActorsFace::Get();
    return engine::Vector3::Distance(actors.Position(actors.ControlActorId()), playerFrom) > 3.0f;
  });
  ASSERT_EQ(stopped, nullptr) << stopped;
  ASSERT_TRUE(Pump([&] { return engine::Vector3::Distance(ActorsFace::Get().Position(fox), foxFrom) > 1.0f &&
                                FromPlayer(fox) < 2.5f; }, 600))
      << "the fox stayed " << FromPlayer(fox) << " m away";
}

TEST_F(ServantsRoadTest, TheWolfBuysAndPutsOnItsFrostCoatAndIsRenamed) {
  const char* missed = road_.EnterPlay(servers_);
  ASSERT_EQ(missed, nullptr) << missed;
  const char* letGo = road_.LetTheFirstTutorialAndTheEventPageGo();
  ASSERT_EQ(letGo, nullptr) << letGo;
  ASSERT_TRUE(Pump([] { return MirelPlayer::GetHaveCommonItem(kGold) == 500; })) << "no gold";

  PressKey(engine::KeyCode::Z);
  ASSERT_TRUE(Pump([] { return UIServantManagementPanel::IsOpened(); }, 600)) << "the servant window never opened";
  UIServantManagementPanel* panel = UIServantManagementPanel::Get();
  ASSERT_TRUE(Pump([] { return Selected() && Selected()->ActorKey == kEmberFox; }, 600)) << "no details came";
  panel->ServantList()->Cell(1)->Click();
  ASSERT_TRUE(Pump([] { return Selected() && Selected()->ActorKey == kGreyWolf; }, 600));
  // The window redraws on the next frame: the wolf's attack at level 1.
  ASSERT_TRUE(Pump([panel] { return panel->_abilityTexts[0]->text() == "10"; }, 10)) << panel->_abilityTexts[0]->text();
  EXPECT_EQ(panel->_abilityTexts[4]->text(), "300") << "its health";
  EXPECT_EQ(panel->_equipLevelText->text(), "Item Lv 0");
  // The model view shows the wolf in its worn look.
  ASSERT_TRUE(Pump([panel] { return panel->_modelView->IsCreatedModel(); }, 60)) << "no model of the wolf";

  // The carousel beside the information tab lists the wolf's own look and
  // its frost coat; settled on the coat, the window offers it for gold.
  UI::Servant::UIViewSkinList* skins = panel->_uiViewSkin.Get();
  ASSERT_TRUE(Pump([skins] { return skins->Items().size() == 2; }, 60));
  EXPECT_TRUE(skins->sceneObject()->activeSelf());
  EXPECT_FALSE(panel->_abilitiesGroup->activeSelf());
  EXPECT_FALSE(panel->_skinPurchaseGroup->activeSelf()) << "the worn default look is not for sale";
  skins->Scroller().JumpTo(1);
  ASSERT_TRUE(panel->SelectSkin());
  EXPECT_EQ(panel->SelectSkin()->ItemKey, kFrostCoat);
  EXPECT_TRUE(panel->_skinPurchaseGroup->activeSelf());
  EXPECT_EQ(panel->_skinPriceDescText->text(), "Sold for gold");
  EXPECT_EQ(panel->_skinPriceCountText->text(), "<color=green>50</color>");
  EXPECT_TRUE(panel->_skinBuyButton->interactable());
  ASSERT_NE(panel->SkinPurchaseQuestion(), nullptr);
  panel->SendSkinPurchase();
  ASSERT_TRUE(Pump([] { return ItemsFace::Get().GetHaveInvenItemCount(kFrostCoat) == 1; }, 600)) << "no coat came";
  ASSERT_TRUE(Pump([] { return MirelPlayer::GetHaveCommonItem(kGold) == 450; }, 600)) << "the price was not taken";
  EXPECT_EQ(servers_.FieldCount("cs_purchase_summoned_monster_skin_req"), 1u);

  // Owned now: settling on it again puts it on, and the server's answer
  // makes it the wolf's worn skin.
  skins->Scroller().JumpTo(0);
  skins->Scroller().JumpTo(1);
  ASSERT_TRUE(Pump([] {
    const auto worn = Main::GetEquippedSkin(kGreyWolf);
    return worn && worn->ItemKey == kFrostCoat;
  }, 600)) << "the coat was never put on";
  EXPECT_EQ(servers_.FieldCount("cs_equip_item_summoned_monster_req"), 1u);
  ASSERT_TRUE(Pump([panel] { return !panel->_skinPurchaseGroup->activeSelf(); }, 60)) << "an owned skin is not for sale";

  // The equipment tab shows the abilities in place of the carousel.
  panel->Detail()->OnSelectTab(UIServantManagementPanel::kItemTab);
  EXPECT_FALSE(skins->sceneObject()->activeSelf());
  EXPECT_TRUE(panel->_abilitiesGroup->activeSelf());
  // The skill tab shows the wolf's skill row with its first skill chosen.
  panel->Detail()->OnSelectTab(UIServantManagementPanel::kSkillTab);
  EXPECT_TRUE(panel->_uiViewSkillList->sceneObject()->activeSelf());
  EXPECT_FALSE(panel->_abilitiesGroup->activeSelf());
  std::size_t filled = 0;
  for (const auto& skill : Main::GetSkillsByActorKey(kGreyWolf)) filled += skill && skill->SkillKey != 0 ? 1 : 0;
  EXPECT_EQ(panel->_uiViewSkillList->Icons().size(), filled) << "one icon per filled skill slot";
  panel->Detail()->OnSelectTab(UIServantManagementPanel::kInformationTab);
  EXPECT_FALSE(panel->_uiViewSkillList->sceneObject()->activeSelf());

  // Renamed, the wolf shows its new name beside its own.
  UIViewServantDefaultInformation* summary = panel->Summary();
  summary->OnInputChanged("Frosty");
  summary->SendChange();
  ASSERT_TRUE(Pump([] { return Selected() && Selected()->Nickname == "Frosty"; }, 600));
  ASSERT_TRUE(Pump([panel] { return panel->_nameText->text() == "Frosty (Grey Wolf)"; }, 10));
  EXPECT_EQ(servers_.FieldCount("cs_summoned_monster_set_nickname_req"), 1u);
}

}  // namespace
