#include <gtest/gtest.h>

#include "tests/mainroad/ClientMainRoadTest.h"
#include "core/lobby/UILobbyMain.h"
#include "core/play/MirelPlayScene.h"
#include "engine/ui/Button.h"
#include "features/enchant/crafting/UIMakingCraftPanel.h"
#include "features/enchant/crafting/UIMakingPanel.h"
#include "features/enchant/crafting/UIMakingPanelMaking.h"
#include "features/enchant/enchant/UIEnchantPanel.h"
#include "features/enchant/list/UIEnchantInventoryControl.h"
#include "features/enchant/window/UIEnchantSystemPanel.h"
#include "services/ActorsFace.h"
#include "services/CraftingFace.h"
#include "services/ItemsFace.h"
#include "services/WidgetsFace.h"
#include "ui/widgets/modelview/UIActorModelViewPanel.h"
#include "ui/widgets/rewards/UICostumeRewardPanel.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"

namespace {

namespace fs = std::filesystem;

// In play the enchant window opens through the crafting face and lists the
// equipped blade; touched, the blade is previewed one level up, and the
// enchant raises it: the server's pushed record reaches the bag with the
// new level, and the panel takes the blade again for the next try.
TEST_F(ClientMainRoadTest, TheEnchantWindowRaisesTheBladesLevelInTheBag) {
  ASSERT_NO_FATAL_FAILURE(SignInToTheLobby());
  Lobby()->OnClickedConnectButton();
  ASSERT_TRUE(Pump([] { return MirelPlayScene::Current() && MirelPlayScene::Current()->IsInit(); }));
  ASSERT_TRUE(Pump([this] { return servers_.FieldCount("cs_channel_playstart_req") == 1; }));
  const auto blade = [] () -> std::shared_ptr<KVNF::InvenItem> {
    const auto* bag = ItemsFace::Get().GetInvenItemList(2);
    if (!bag) return nullptr;
    for (const auto& item : *bag) {
      if (item && item->item().key() == 2101) return item;
    }
    return nullptr;
  };
  ASSERT_TRUE(Pump([&] { return blade() != nullptr; }));
  const std::int64_t bladeId = blade()->item().id();
  const auto levelOf = [&] {
    KVNFCopyClass::InvenItem copy;
    if (const auto item = blade()) copy.CopyEx(*item);
    return static_cast<int>(copy.elv());
  };
  EXPECT_EQ(levelOf(), 0);
  CraftingFace::Get().OpenEnchant("enchant");
  ASSERT_TRUE(Pump([] {
    UIEnchantSystemPanel* window = UIEnchantSystemPanel::uiEnchantSystemPanel.Get();
    return window && window->IsShow();
  }));
  UIEnchantSystemPanel* window = UIEnchantSystemPanel::uiEnchantSystemPanel.Get();
  int frames = 0;
  ASSERT_TRUE(Pump([&frames] { return ++frames > 2; }));  // the panel has started
  ASSERT_TRUE(PressEnchantListTooltip(bladeId, true));
  UIEnchantPanel* panel = window->EnchantPanel();
  ASSERT_TRUE(Pump([panel] { return panel->Stage() == UIEnchantPanel::UpgradeValueStage::VIEW; }));
  EXPECT_EQ(CraftingFace::Get().EnchantAttachItemId(), bladeId);
  EXPECT_TRUE(panel->CanPressEnchant()) << "500 gold cover the first step";
  panel->EnchantButton->onClick.Invoke();
  ASSERT_TRUE(Pump([&] { return levelOf() == 1; })) << "the enchanted blade never reached the bag";
  ASSERT_TRUE(Pump([panel] { return !panel->IsEnchantEffectPlay(); }));
  EXPECT_EQ(panel->ResultPacket().result, UIEnchantPanel::kUpgrade);
  ASSERT_TRUE(Pump([panel] { return panel->Stage() == UIEnchantPanel::UpgradeValueStage::VIEW; }));
  ASSERT_NE(panel->GetAttachItem(), nullptr);
  EXPECT_EQ(panel->GetAttachItem()->elv(), 1);
  UIContentsTopbar::PopContent<UIEnchantSystemPanel>();
  ASSERT_TRUE(Pump([] { return UIEnchantSystemPanel::uiEnchantSystemPanel.Get() == nullptr; }));
}

// In play a costume purchase opens the costume reward panel through the
// widgets' face: its steps go on as the directings of the box and the
// costume end, the player's own character wears the costume, and the
// result grid closes on its confirm button.
TEST_F(ClientMainRoadTest, ACostumePurchaseInPlayShowsThePlayerWearingItAndEndsInTheGrid) {
  ASSERT_NO_FATAL_FAILURE(SignInToTheLobby());
  Lobby()->OnClickedConnectButton();
  ASSERT_TRUE(Pump([] { return MirelPlayScene::Current() && MirelPlayScene::Current()->IsInit(); }));
  KVNF::InvenItem costume;
  costume.mutable_item()->set_key(4001);
  costume.mutable_item()->set_id(400100);
  costume.mutable_item()->set_count(1);
  WidgetsFace::Get().SetCashShopCostumeRewardData({costume});
  UICostumeRewardPanel* panel = UICostumeRewardPanel::Get();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(Pump([panel] { return panel->CurState() == UICostumeRewardPanel::StepState::PickUpShow; }, 300))
      << "the directings never ended";
  const std::int64_t dummy = panel->_actorModelView->Actor();
  EXPECT_NE(dummy, 0);
  EXPECT_TRUE(ActorsFace::Get().HasActor(dummy));
  panel->OnClickNextPickUp();
  EXPECT_EQ(panel->CurState(), UICostumeRewardPanel::StepState::Result);
  ASSERT_TRUE(Pump([panel] { return panel->_buttonOk->interactable(); }));
  panel->OnClickOkButton();
  ASSERT_TRUE(Pump([] { return !UICostumeRewardPanel::IsOpened(); }));
}

// In play the equip tab's crafting window shows the sample recipe, makeable
// twice from the two boxes in the bag; making both takes the boxes and the
// gold, the run lists both daggers and they reach the bag.
TEST_F(ClientMainRoadTest, ARecipeCraftedInPlayPutsItsItemsInTheBag) {
  ASSERT_NO_FATAL_FAILURE(StartClient());
  ASSERT_EQ(road_.EnterPlay(servers_), nullptr);
  ItemsFace& items = ItemsFace::Get();
  ASSERT_TRUE(Pump([&items] { return items.GetHaveInvenItemTotalCount(6001) == 2; }));
  const std::int64_t daggers = items.GetHaveInvenItemTotalCount(2102);
  const std::int64_t gold = items.GetHaveInvenItemTotalCount(101);
  CraftingFace::Get().OpenMaking("equip", 0);
  UIMakingPanel* panel = UIMakingPanel::GetDefault();
  ASSERT_NE(panel, nullptr);
  UIMakingPanelMaking* making = panel->GetMaking();
  ASSERT_TRUE(Pump([making] { return making->RecipeData() != nullptr; }));
  EXPECT_EQ(making->RecipeData()->Key, 1);
  EXPECT_EQ(making->MakableCount(), 2);
  making->OnClickMax();
  making->OnClickMakeButton();
  ASSERT_TRUE(Pump([] { return UIMakingCraftPanel::GetDefault() != nullptr; }));
  UIMakingCraftPanel* craft = UIMakingCraftPanel::GetDefault();
  craft->OnClickSkip();
  EXPECT_TRUE(craft->ResultPartShown());
  EXPECT_EQ(craft->ResultItemList().size(), 2u);
  ASSERT_TRUE(Pump([&] { return items.GetHaveInvenItemTotalCount(2102) == daggers + 2; }));
  EXPECT_EQ(items.GetHaveInvenItemTotalCount(6001), 0);
  EXPECT_EQ(items.GetHaveInvenItemTotalCount(101), gold - 200);
  craft->Hide();
  panel->OnHide();
}

}  // namespace
