#include "features/enchant/window/UIEnchantSystemPanel.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>

#include "data/rows/GameItemData.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/RectTransform.h"
#include "features/enchant/enchant/EnchantContext.h"
#include "features/enchant/enchant/UIEnchantPanel.h"
#include "features/enchant/list/UIEnchantInventoryControl.h"
#include "features/items/testing/InvenItemRecords.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingSettings.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingTooltips.h"
#include "services/testing/RecordingUIFramework.h"
#include "tools/tablebuilder/FixtureTables.h"

namespace {

constexpr std::int64_t kSwordId = 7, kPotionId = 8, kVestId = 9;

class EnchantWindow : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    GameItemData::CachedData.clear();
    tables.Add("GameItemData", R"([{"Key": 1, "sort": "weapon", "equipItemSortType": 1, "tier": 3},
                                    {"Key": 2, "sort": "potion"},
                                    {"Key": 3, "sort": "armor", "equipItemSortType": 2, "tier": 3}])")
        .Add("GameItemEnchantData", R"([{"uniqueId": "weapon_3_none_1", "price": 0}])")
        .Open();
    items.hasItemQueryManager = true;
    for (auto [id, key] : {std::pair{kSwordId, 1}, std::pair{kPotionId, 2}, std::pair{kVestId, 3}}) {
      KVNF::InvenItem record = InvenItemRecords::Record(id, key);
      record.add_enable(2);
      bag.push_back(std::make_shared<KVNF::InvenItem>(record));
      items.items[{2, id}] = bag.back();
    }
    items.invenLists[2] = bag;
    Make();
  }
  void TearDown() override {
    EnchantContext::ReleaseDefault();
    GameItemData::CachedData.clear();
    EngineTest::TearDown();
  }
  void Make() {
    engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>("UIEnchantSystemPanel");
    UIEnchantSystemPanel::BuildTemplate(*object);
    window = object->GetComponent<UIEnchantSystemPanel>();
    frames.Step();
  }
  UIEnchantInventoryControl& List() { return *window->InventoryControl(); }

  tablebuilder::FixtureTables tables;
  RecordingItems items;
  ScopedFace<ItemsFace> itemsFace{&items};
  RecordingHud hud;
  ScopedFace<HudFace> hudFace{&hud};
  RecordingTooltips tooltips;
  ScopedFace<TooltipsFace> tooltipsFace{&tooltips};
  RecordingUIFramework ui;
  ScopedFace<UIFrameworkFace> uiFace{&ui};
  RecordingSettings settings;
  ScopedFace<SettingsFace> settingsFace{&settings};
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  std::vector<std::shared_ptr<KVNF::InvenItem>> bag;
  UIEnchantSystemPanel* window = nullptr;
};

TEST_F(EnchantWindow, TheTabArgumentPicksTheTabAndTheTooltipsBackdrop) {
  const struct {
    const char* tab;
    UIEnchantSystemPanel::TabAttribute picked;
  } cases[] = {{"enchant", UIEnchantSystemPanel::TabAttribute::Enchant},
               {"option_success", UIEnchantSystemPanel::TabAttribute::OptionSuccession},
               {"enchantSuccession", UIEnchantSystemPanel::TabAttribute::EnchantSuccession},
               {"enchant_ui", UIEnchantSystemPanel::TabAttribute::Enchant},
               {"other", UIEnchantSystemPanel::TabAttribute::Enchant}};
  for (const auto& c : cases) EXPECT_EQ(UIEnchantSystemPanel::TabOf(c.tab), c.picked) << c.tab;
  window->OnShow(nullptr, {std::any(std::string("enchant_ui"))});
  EXPECT_TRUE(window->background_panel->activeSelf());
  window->OnShow(nullptr, {std::any(std::string("enchant"))});
  EXPECT_FALSE(window->background_panel->activeSelf());
  EXPECT_EQ(settings.skipEnchantBox, window->skipEnchantCutsceneOption.Get()) << "the cut-scene skip box";
  EXPECT_EQ(UIEnchantSystemPanel::uiEnchantSystemPanel.Get(), window);
}

TEST_F(EnchantWindow, TheListShowsTheEquipmentAndATouchAttachesOrTakesOff) {
  window->OnShow(nullptr, {});
  EXPECT_EQ(List().ListedIds(), (std::vector<std::int64_t>{kSwordId, kVestId}));
  ASSERT_TRUE(List().Touch(kSwordId));
  ASSERT_EQ(items.itemInfos.size(), 1u);
  EXPECT_EQ(window->EnchantPanel()->GetAttachItem()->Id(), kSwordId);
  EXPECT_TRUE(EnchantContext::getDefault()->IsContainEnchantItem(kSwordId));
  EXPECT_FALSE(List().Touch(kPotionId));
  ASSERT_TRUE(List().Touch(kSwordId));
  EXPECT_EQ(window->EnchantPanel()->GetAttachItem(), nullptr);
  EXPECT_FALSE(EnchantContext::getDefault()->IsContainEnchantItem(kSwordId));
}

TEST_F(EnchantWindow, ClosingAndOpeningAgainStartsWithNothingAttached) {
  window->OnShow(nullptr, {});
  List().Touch(kSwordId);
  window->OnHide(nullptr);
  EXPECT_FALSE(window->sceneObject()->activeSelf());
  // The top bar made the window as its default instance and drops it.
  engine::Lifecycle::Destroy(*window->sceneObject());
  frames.Step();
  EXPECT_FALSE(EnchantContext::IsDefault());
  EXPECT_EQ(UIEnchantSystemPanel::uiEnchantSystemPanel.Get(), nullptr);
  Make();
  window->OnShow(nullptr, {});
  EXPECT_EQ(window->EnchantPanel()->GetAttachItem(), nullptr);
  EXPECT_FALSE(EnchantContext::getDefault()->IsContainEnchantItem(kSwordId));
}

}  // namespace
