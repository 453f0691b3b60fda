/*
 * Drives the assembled client through its own enchant buttons and checks each outcome twice, on
 * the screen and in the bag. The blade is chosen in the window's list, then one helper presses
 * enchant and sees the answer through to its end, with or without the result screen. The bag has
 * to show the new level before the next press, so each attempt starts from a known level. The
 * multi-level run comes last, because it needs the +2 that the failed attempt leaves.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "tests/mainroad/ClientMainRoadTest.h"
#include "core/lobby/UILobbyMain.h"
#include "core/play/MirelPlayScene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "features/enchant/enchant/EnchantContext.h"
#include "features/enchant/enchant/UIEnchantPanel.h"
#include "features/enchant/list/UIEnchantInventoryControl.h"
#include "features/enchant/multi/UIMultipleEnchantPanel.h"
#include "features/enchant/multi/UIMultipleEnchantProcessPopup.h"
#include "features/enchant/result/UIEnchantResultPanel.h"
#include "features/enchant/window/UIEnchantGroupPanel.h"
#include "features/enchant/window/UIEnchantMainPanel.h"
#include "features/enchant/window/UIEnchantSystemPanel.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/CraftingFace.h"
#include "services/ItemsFace.h"
#include "services/StringsFace.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"

// In play the equipped blade is enchanted to +3 one level at a time: the
// first two levels play on the enchant panel, the third (the sample's high
// level) on the full-screen result. The fourth level never succeeds: its
// result screen shows the failure and the blade falls back to +2. The
// multi-level enchant then takes it to +3 again; each result reaches the
// bag.
TEST_F(ClientMainRoadTest, TheBladeIsEnchantedToThreeLevelByLevelAndWithTheMultiLevelEnchant) {
  ASSERT_NO_FATAL_FAILURE(SignInToTheLobby());
  Lobby()->OnClickedConnectButton();
  ASSERT_TRUE(Pump([] { return MirelPlayScene::Current() && MirelPlayScene::Current()->IsInit(); }));
  ASSERT_TRUE(Pump([this] { return servers_.FieldCount("cs_channel_playstart_req") == 1; }));
  // Searches the bag afresh on every call, so no caller holds on to an old item. Null means the
  // list or the blade is not there yet, which the waits below allow for.
  const auto blade = []() -> std::shared_ptr<KVNF::InvenItem> {
    const auto* bag = ItemsFace::Get().GetInvenItemList(2);
    if (!bag) return nullptr;
    for (const auto& item : *bag) {
      if (item && item->item().key() == 2101) return item;
    }
    return nullptr;
  };
  ASSERT_TRUE(Pump([&] { return blade() != nullptr; }));
  // The list is touched by item id, not by the key 2101. The same id must still find the blade
  // after four enchants.
  const std::int64_t bladeId = blade()->item().id();
  const auto levelOf = [&] {
    KVNFCopyClass::InvenItem copy;
    if (const auto item = blade()) copy.CopyEx(*item);
    return static_cast<int>(copy.elv());
  };
  CraftingFace::Get().OpenEnchant("enchant");
  ASSERT_TRUE(Pump([] {
    UIEnchantSystemPanel* window = UIEnchantSystemPanel::uiEnchantSystemPanel.Get();
    return window && window->IsShow();
  }));
  UIEnchantSystemPanel* window = UIEnchantSystemPanel::uiEnchantSystemPanel.Get();
  int frames = 0;
  // The condition turns true on its third call, which gives the opened window a few frames before
  // its list is touched.
  ASSERT_TRUE(Pump([&frames] { return ++frames > 2; }));
  ASSERT_TRUE(PressEnchantListTooltip(bladeId, true));
  UIEnchantPanel* panel = window->EnchantPanel();
  // A failed ASSERT leaves only this lambda, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop
  // the test.
  const auto enchantOnce = [&](int result, bool fullScreen) {
    ASSERT_TRUE(Pump([panel] { return panel->Stage() == UIEnchantPanel::UpgradeValueStage::VIEW && panel->CanPressEnchant(); }));
    panel->EnchantButton->onClick.Invoke();
    if (fullScreen) {
      ASSERT_TRUE(Pump([] {
        UIEnchantResultPanel* screen = UIEnchantResultPanel::GetDefault();
        return screen && screen->CurrentState() == UIEnchantResultPanel::EnchantState::Ready;
      }));
      UIEnchantResultPanel* screen = UIEnchantResultPanel::GetDefault();
      screen->_screenTouchButton->onClick.Invoke();
      // The touch moves the screen from Ready to the outcome. The comparison relies on
      // EnchantState and the panel's result constants sharing their numbers.
      EXPECT_EQ(static_cast<int>(screen->CurrentState()), result);
      ASSERT_TRUE(Pump([screen] { return !screen->IsItemMoving() && !screen->_skipButton->sceneObject()->activeSelf(); }));
      screen->_okButton->onClick.Invoke();
      // The screen is gone from here on, so its pointer must not be used again.
      ASSERT_TRUE(Pump([] { return UIEnchantResultPanel::GetDefault() == nullptr; }));
    }
    ASSERT_TRUE(Pump([panel] { return !panel->IsEnchantEffectPlay(); }));
    EXPECT_EQ(panel->ResultPacket().result, result);
  };
  // With a high level of 3, rounds 1 and 2 stay on the panel and round 3 passes true for the full
  // screen.
  for (int level = 1; level <= 3; ++level) {
    // From the high level on the answer plays on the result screen.
    ASSERT_NO_FATAL_FAILURE(enchantOnce(UIEnchantPanel::kUpgrade, level >= panel->HighLevel())) << level;
    ASSERT_TRUE(Pump([&] { return levelOf() == level; })) << "level " << level << " never reached the bag";
  }
  ASSERT_EQ(panel->HighLevel(), 3);
  ASSERT_NO_FATAL_FAILURE(enchantOnce(UIEnchantPanel::kDowngrade, true));
  ASSERT_TRUE(Pump([&] { return levelOf() == 2; })) << "the failure's lower level never reached the bag";
  // The multi-level enchant from +2 to +3.
  window->MainPanel()->EnchantGroupPanel()->OnValueChangedEnchantTab(1);
  UIMultipleEnchantPanel* multi = window->MultipleEnchantPanel();
  ASSERT_TRUE(Pump([multi] { return multi->Control() != nullptr; }));
  // The multi-level tab has its own selection, so the blade is chosen again.
  ASSERT_TRUE(PressEnchantListTooltip(bladeId, true));
  ASSERT_EQ(EnchantContext::getDefault()->AddMultiEnchantItemCount(), 1);
  EXPECT_EQ(EnchantContext::getDefault()->MultiEnchantTargetLevel(), 3);
  ASSERT_TRUE(multi->_enchantBtn->interactable());
  multi->_enchantBtn->onClick.Invoke();
  ASSERT_TRUE(Pump([] { return UIMultipleEnchantProcessPopup::Get() != nullptr; }));
  UIMultipleEnchantProcessPopup* run = UIMultipleEnchantProcessPopup::Get();
  ASSERT_TRUE(Pump([run] { return run->_closeBtn->sceneObject()->activeSelf(); }));
  EXPECT_EQ(run->ProgressText(), StringsFace::Text("multi_enchant_desc_stop_complete"));
  // Three upgrades, one failure and one multi-level run make five requests.
  EXPECT_EQ(servers_.FieldCount("cs_management_item_change_req"), 5);
  ASSERT_TRUE(Pump([&] { return levelOf() == 3; })) << "the multi-level enchant never reached the bag";
  run->_closeBtn->onClick.Invoke();
  ASSERT_TRUE(Pump([] { return !UIMultipleEnchantProcessPopup::IsOpened(); }));
  // Closing the popup keeps the blade selected, so index 0 is valid below and must carry the new
  // level.
  ASSERT_EQ(EnchantContext::getDefault()->AddMultiEnchantItemCount(), 1);
  EXPECT_EQ(EnchantContext::getDefault()->MultiEnchantItems()[0]->elv(), 3);
  UIContentsTopbar::PopContent<UIEnchantSystemPanel>();
  ASSERT_TRUE(Pump([] { return UIEnchantSystemPanel::uiEnchantSystemPanel.Get() == nullptr; }));
}
