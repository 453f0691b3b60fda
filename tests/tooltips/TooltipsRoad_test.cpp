// The assembled client's item tooltips against the local servers, on the
// manual clock over loopback: bag items open the single and the twin
// tooltip through an item grid's tooltip service, the twin's equip button
// sends the equip request whose answer wears the weapon, and the single
// tooltip's sources button opens the item source panel.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "actor/MirelActor.h"
#include "actor/MirelActorManager.h"
#include "actor/MirelControlActor.h"
#include "app/ClientHost.h"
#include "combat/MirelCombat.h"
#include "combat/skill/MirelSkillSlotManager.h"
#include "combat/ui/hud/UISkillHUDPanel.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/FrameDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "features/tooltips/detail/UIIconTextButton.h"
#include "features/tooltips/detail/UIItemDetailTooltipAbilities.h"
#include "features/tooltips/detail/UIItemDetailTooltipInvenPanel.h"
#include "features/tooltips/detail/UIItemTooltipAbilityItem.h"
#include "features/tooltips/single/UIItemSingleTooltip.h"
#include "features/tooltips/source/UIItemDropInfomationPanel.h"
#include "features/tooltips/twin/UIItemDetailTwinTooltip.h"
#include "net/connector/DEZConnector.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/ActorsFace.h"
#include "services/InventoryControlType.h"
#include "services/ItemsFace.h"
#include "services/TooltipsFace.h"
#include "tests/support/LocalClientState.h"
#include "tests/support/LocalFieldRoad.h"
#include "tests/support/LocalFieldServers.h"
#include "tools/devfield/DevFieldServer.h"

namespace {

constexpr int kBag = 2;
constexpr int kBlade = 2101;
constexpr int kPotion = 5001;
constexpr int kFang = 2102;
constexpr std::int64_t kWolf = 3001;

class TooltipsRoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LocalClientState::Reset();
    std::string error;
    ASSERT_TRUE(servers_.Start(&error)) << error;
    host_ = std::make_unique<ClientHost>(servers_.ClientOptions(
        R"("options": "on")", getenv("MAINROAD_LOG") ? engine::LogLevel::Info : engine::LogLevel::Warning));
    ASSERT_TRUE(host_->Start(error)) << error;
  }
  void TearDown() override {
    if (grid_) TooltipsFace::Get().CleanupGridTooltip(*grid_);
    grid_.reset();
    if (host_) host_->Shutdown();
    DEZConnector::Destroy();
    servers_.Stop();
    LocalClientState::Reset();
  }

  bool Pump(const std::function<bool()>& done, int maxFrames = 10000) { return road_.Pump(done, maxFrames); }

  static std::shared_ptr<KVNF::InvenItem> Held(int key) {
    const auto* list = ItemsFace::Get().GetInvenItemList(kBag);
    if (!list) return nullptr;
    for (const auto& item : *list) {
      if (item && item->item().key() == key) return item;
    }
    return nullptr;
  }
  static std::shared_ptr<KVNFCopyClass::InvenItem> Copy(int key) {
    auto copy = std::make_shared<KVNFCopyClass::InvenItem>();
    copy->CopyEx(*Held(key));
    return copy;
  }
  // The bag item's tooltip, as a touch in the inventory's item grid opens
  // it, compared with the worn item of that key when one is given.
  bool Touch(int key, int wornKey = 0) {
    GridTooltipRequest request;
    request.item = Copy(key);
    if (wornKey) request.equippedItem = Copy(wornKey);
    return TooltipsFace::Get().OpenGridTooltip(*grid_, request);
  }
  int SkillRequests() const {
    int n = 0;
    for (const devfield::DevFieldRequest& r : servers_.field().Requests()) {
      if (r.name == "cs_channel_action_req" && r.text.find("id: 7 ") != std::string::npos) ++n;
    }
    return n;
  }
  // Strikes of the first skill slot until the wolf is dead.
  void KillTheWolf() {
    auto* combat = dynamic_cast<MirelCombat*>(&CombatFace::Get());
    ASSERT_NE(combat, nullptr);
    ASSERT_TRUE(Pump([] { return MirelActorManager::GetActor(kWolf) != nullptr; })) << "the wolf never came";
    ASSERT_TRUE(Pump([&] {
      return UISkillHUDPanel::Get() && UISkillHUDPanel::Get()->GetSkillKeyAtSlotIndex(1) == 1101 &&
             combat->SkillSlotManager();
    }));
    ASSERT_TRUE(ActorsFace::Get().SetTargetActor(kWolf));
    const auto dead = [] {
      MirelActor* wolf = MirelActorManager::GetActor(kWolf);
      return !wolf || wolf->IsDead();
    };
    for (int strike = 1; strike <= 4 && !dead(); ++strike) {
      ASSERT_TRUE(Pump([&] {
        return combat->SkillSlotManager()->IsPossibleUseSkill() && LocalFieldRoad::ServerSkillReady(servers_);
      }, 3000));
      road_.TapSkillSlot(1);
      ASSERT_TRUE(Pump([&] { return SkillRequests() == strike; }, 600)) << "strike " << strike;
      Pump(dead, 60);
    }
    ASSERT_TRUE(Pump(dead, 600));
  }

  LocalFieldServers servers_;
  std::unique_ptr<ClientHost> host_;
  engine::testing::FrameDriver frames_;
  LocalFieldRoad road_{frames_};
  std::shared_ptr<InventoryTooltipManager> grid_;
  int togglesOff_ = 0;
};

TEST_F(TooltipsRoadTest, BagItemsOpenTheirTooltipsAndTheEquipButtonWearsTheWeapon) {
  const char* missed = road_.EnterPlay(servers_);
  ASSERT_EQ(missed, nullptr) << missed;
  // The forced first tutorial's overlay covers the HUD until it goes.
  missed = road_.LetTheFirstTutorialAndTheEventPageGo();
  ASSERT_EQ(missed, nullptr) << missed;
  ASSERT_TRUE(Pump([] { return Held(kPotion) && Held(kBlade); })) << "the relay start listed no bag";
  grid_ = TooltipsFace::Get().CreateGridTooltipManager(static_cast<int>(InventoryControlType::Inventory),
                                                       [this] { ++togglesOff_; });
  ASSERT_NE(grid_, nullptr);

  // The potion: the single tooltip with its name, description and use.
  ASSERT_TRUE(Touch(kPotion));
  Pump([] { return false; }, 3);
  UIItemSingleTooltip* single = UIItemSingleTooltip::Get();
  ASSERT_NE(single, nullptr);
  EXPECT_TRUE(TooltipsFace::Get().IsSingleTooltipShow());
  EXPECT_FALSE(single->acNameText->text().empty());
  EXPECT_EQ(single->acNameText->text().find("item_dev_potion"), std::string::npos) << "a raw key shows";
  EXPECT_TRUE(single->acUseButton->sceneObject()->activeInHierarchy());

  // Its sources button opens the item source panel over the closed tooltip.
  single->acDropItemButton->onClick.Invoke();
  Pump([] { return false; }, 3);
  UIItemDropInfomationPanel* sources = UIItemDropInfomationPanel::Get();
  ASSERT_NE(sources, nullptr);
  EXPECT_TRUE(sources->IsShow());
  EXPECT_FALSE(TooltipsFace::Get().IsSingleTooltipShow());
  sources->Hide();

  // The blade: the twin tooltip, its right panel with the equip button,
  // which goes to the field server; the answer wears the blade.
  const std::int64_t bladeId = Held(kBlade)->item().id();
  ASSERT_FALSE(Held(kBlade)->equipped());
  ASSERT_TRUE(Touch(kBlade));
  Pump([] { return false; }, 3);
  ASSERT_TRUE(TooltipsFace::Get().IsTwinTooltipShow());
  EXPECT_FALSE(TooltipsFace::Get().IsSingleTooltipShow()) << "one tooltip at a time";
  UIItemDetailTooltipInvenPanel* right = UIItemDetailTwinTooltip::Get()->RightPanel();
  ASSERT_NE(right, nullptr);
  EXPECT_EQ(right->itemInstanceID(), bladeId);
  const std::size_t before = servers_.FieldCount("cs_management_item_change_req");
  TooltipsFace::Get().InputTwinTooltipEquipButton();
  ASSERT_TRUE(Pump([&] { return servers_.FieldCount("cs_management_item_change_req") == before + 1; }, 600))
      << "the equip request never reached the field server";
  ASSERT_TRUE(Pump([] { return Held(kBlade)->equipped(); }, 600)) << "the answer did not wear the blade";
  ASSERT_TRUE(Pump([&] {
    MirelControlActor* self = MirelControlActor::Get();
    return self && self->PlayerData().PlayerEquipItem().GetItem(bladeId) != nullptr;
  }, 600)) << "the player does not wear it";
  EXPECT_FALSE(TooltipsFace::Get().IsTwinTooltipShow()) << "the button closes its tooltip";
  EXPECT_GE(togglesOff_, 1);

  // The wolf's fang, touched while the blade is worn: the twin tooltip
  // compares them, its attack row showing the fang's 14 against the
  // blade's 10.
  ASSERT_NO_FATAL_FAILURE(KillTheWolf());
  ASSERT_TRUE(Pump([] { return Held(kFang) != nullptr; }, 600)) << "no fang in the bag";
  ASSERT_TRUE(Touch(kFang, kBlade));
  Pump([] { return false; }, 3);
  ASSERT_TRUE(TooltipsFace::Get().IsTwinTooltipShow());
  UIItemDetailTwinTooltip* twin = UIItemDetailTwinTooltip::Get();
  EXPECT_TRUE(twin->LeftPanel()->IsShow()) << "the worn blade beside it";
  EXPECT_EQ(twin->LeftPanel()->itemInstanceID(), bladeId);
  const auto& rows = twin->RightPanel()->Abilities().MainOptions();
  ASSERT_FALSE(rows.empty());
  UIItemTooltipAbilityItem* attack = rows.front().Get();
  ASSERT_NE(attack, nullptr);
  EXPECT_EQ(attack->AbilityName->text(), "Attack");
  EXPECT_EQ(attack->LeftValue->text(), "14");
  EXPECT_DOUBLE_EQ(attack->DiffItemValue, 10);
  EXPECT_TRUE(attack->RightValue->enabled()) << "the difference shows";
  EXPECT_EQ(attack->RightValue->text(), "4");
}

}  // namespace
