// The assembled client against the local servers, on the manual clock over
// loopback: the player kills the wolf, whose loot flies out of it and lands
// in the bag, wears
// the dropped weapon, drinks a potion from its quick slot and opens the
// inventory with the keyboard's key.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "actor/MirelActor.h"
#include "actor/MirelActorManager.h"
#include "actor/MirelControlActor.h"
#include "app/ClientHost.h"
#include "combat/MirelCombat.h"
#include "combat/skill/MirelControlActorSkillSlot.h"
#include "combat/skill/MirelSkillSlotManager.h"
#include "combat/ui/hud/UISkillHUDPanel.h"
#include "combat/ui/potion/MirelUseItemSlot.h"
#include "combat/ui/potion/UIUseItemSlotItem.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/input/ManualInputSource.h"
#include "engine/testing/FrameDriver.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Text.h"
#include "features/items/MirelItems.h"
#include "features/items/drop/MirelDropItem.h"
#include "features/items/drop/MirelItemTrail.h"
#include "net/connector/DEZConnector.h"
#include "net/connector/records/channel.pb.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/ActorsFace.h"
#include "services/EquipmentMode.h"
#include "services/ItemsFace.h"
#include "tests/support/LocalClientState.h"
#include "tests/support/LocalFieldRoad.h"
#include "tests/support/LocalFieldServers.h"
#include "tools/devfield/DevFieldServer.h"
#include "ui/hud/menu/UIWealthInfoHUD.h"
#include "ui/hud/menu/UIWealthInfoItem.h"
#include "services/InvenType.h"

namespace {

constexpr int kBag = 2;           // the character inventory
using Define::Inventory::kUserInven;  // the currencies
constexpr int kFang = 2102;       // the wolf's weapon drop
constexpr int kGold = 101;
constexpr int kPotion = 5001;
constexpr std::int64_t kWolf = 3001;

class ItemsRoadTest : public ::testing::Test {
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
    if (host_) host_->Shutdown();
    DEZConnector::Destroy();
    servers_.Stop();
    LocalClientState::Reset();
  }

  bool Pump(const std::function<bool()>& done, int maxFrames = 10000) { return road_.Pump(done, maxFrames); }

  // The bag's record of an item key, none when it holds none.
  static std::shared_ptr<KVNF::InvenItem> Held(int invenType, int key) {
    const auto* list = ItemsFace::Get().GetInvenItemList(invenType);
    if (!list) return nullptr;
    for (const auto& item : *list) {
      if (item && item->item().key() == key) return item;
    }
    return nullptr;
  }
  static bool Wears(std::int64_t id) {
    MirelControlActor* self = MirelControlActor::Get();
    return self && self->PlayerData().PlayerEquipItem().GetItem(id) != nullptr;
  }
  int SkillRequests() const {
    int n = 0;
    for (const devfield::DevFieldRequest& r : servers_.field().Requests()) {
      if (r.name == "cs_channel_action_req" && r.text.find("id: 7 ") != std::string::npos) ++n;
    }
    return n;
  }

  // Two strikes of the first skill slot take the wolf's hit points.
  void KillTheWolf() {
    auto* combat = dynamic_cast<MirelCombat*>(&CombatFace::Get());
    ASSERT_NE(combat, nullptr);
    ASSERT_TRUE(Pump([] { return MirelActorManager::GetActor(kWolf) != nullptr; })) << "the wolf never came";
    ASSERT_TRUE(Pump([&] {
      return UISkillHUDPanel::Get() && UISkillHUDPanel::Get()->GetSkillKeyAtSlotIndex(1) == 1101 &&
             combat->SkillSlotManager();
    }));
    ASSERT_TRUE(ActorsFace::Get().SetTargetActor(kWolf));
    for (int strike = 1; strike <= 2; ++strike) {
      ASSERT_TRUE(Pump([&] {
        const auto slot = MirelControlActorSkillSlot::GetSlotByKey(1101);
        return slot && slot->state == 0 && slot->GetUseStatus() == SkillSlotClickStatus::None &&
               combat->SkillSlotManager()->IsPossibleUseSkill() && LocalFieldRoad::ServerSkillReady(servers_);
      }, 3000));
      road_.TapSkillSlot(1);
      ASSERT_TRUE(Pump([&] { return SkillRequests() == strike; }, 600)) << "strike " << strike;
      if (strike == 1) {
        ASSERT_TRUE(Pump([&] { return MirelActorManager::GetActor(kWolf)->PlayerData().CurHP() < 80; }, 600));
      }
    }
    ASSERT_TRUE(Pump([] {
      MirelActor* wolf = MirelActorManager::GetActor(kWolf);
      return !wolf || wolf->IsDead();
    }, 600));
  }

  // A key down for a frame, as a player presses it.
  void PressKey(engine::KeyCode key) {
    engine::Input::manualSource().PressKey(key);
    Pump([] { return false; }, 1);
    engine::Input::manualSource().ReleaseKey(key);
    Pump([] { return false; }, 1);
  }

  LocalFieldServers servers_;
  std::unique_ptr<ClientHost> host_;
  engine::testing::FrameDriver frames_;
  LocalFieldRoad road_{frames_};
};

TEST_F(ItemsRoadTest, TheKillsLootIsWornAPotionCoolsOnTheClockAndTheKeyOpensTheInventory) {
  const char* missed = road_.EnterPlay(servers_);
  ASSERT_EQ(missed, nullptr) << missed;
  missed = road_.LetTheFirstTutorialAndTheEventPageGo();
  ASSERT_EQ(missed, nullptr) << missed;
  ASSERT_TRUE(Pump([] { return Held(kBag, kPotion) != nullptr; })) << "the relay start listed no bag";
  ASSERT_TRUE(Held(kUserInven, kGold));
  const std::int64_t goldBefore = Held(kUserInven, kGold)->item().count();
  EXPECT_EQ(Held(kBag, kFang), nullptr);

  // The kill's loot: the fang and the gold reach the inventories.
  ASSERT_NO_FATAL_FAILURE(KillTheWolf());
  ASSERT_TRUE(Pump([] { return Held(kBag, kFang) != nullptr; }, 600)) << "no loot in the bag";
  // The loot flies out of the wolf: its drop objects land and send their
  // trails to the player.
  const auto dropsLanded = [] {
    const MirelDropItem::DropItemTemplate* box =
        MirelDropItem::GetDropItemTemplate(MirelDropItem::TemplateKey("FX/drop/dropitem_box"));
    return box && box->caches.size() == 2;
  };
  ASSERT_TRUE(Pump(dropsLanded, 600)) << "no drop flew";
  const auto trailFlies = [] {
    const auto& pool = MirelItemTrail::Pool();
    return std::any_of(pool.begin(), pool.end(), [](const auto& t) { return t.Get() && t.Get()->isPlay; });
  };
  ASSERT_TRUE(Pump(trailFlies, 600)) << "no trail flew";
  ASSERT_TRUE(Pump([&] { return Held(kUserInven, kGold)->item().count() == goldBefore + 40; }, 600));

  // The dropped weapon is equipped: the bag's record is worn and the
  // player's actor wears it.
  const std::shared_ptr<KVNF::InvenItem> fang = Held(kBag, kFang);
  const std::int64_t fangId = fang->item().id();
  EXPECT_FALSE(fang->equipped());
  EXPECT_FALSE(Wears(fangId));
  bool finished = false;
  ItemsFace::Get().NetSendItemEquipRequest(*fang, static_cast<int>(EquipmentMode::NORMAL), nullptr,
                                           [&] { finished = true; });
  ASSERT_TRUE(Pump([&] { return servers_.FieldCount("cs_management_item_change_req") == 1; }, 600));
  ASSERT_TRUE(Pump([&] { return Held(kBag, kFang)->equipped(); }, 600)) << "the bag's record is not worn";
  ASSERT_TRUE(Pump([&] { return Wears(fangId); }, 600)) << "the actor does not wear it";
  auto* items = dynamic_cast<MirelItems*>(&ItemsFace::Get());
  ASSERT_NE(items, nullptr);
  EXPECT_NE(items->WornEquipment().GetItem(fangId), nullptr);

  // A potion drunk from the first quick slot: the count drops and the slot
  // and the bag's potion cool for the item's three seconds.
  UISkillHUDPanel* hud = UISkillHUDPanel::Get();
  ASSERT_TRUE(hud && hud->UseItemSlot());
  UIUseItemSlotItem* slot = hud->UseItemSlot()->GetUseItemSlot(0);
  ASSERT_NE(slot, nullptr);
  ASSERT_TRUE(Pump([&] { return slot->_filledFace->activeSelf() && slot->_countText->text() == "5"; }, 600))
      << "the quick slot shows no potion";
  const auto cooling = [&] { return slot->_coolTimeImg->sceneObject()->activeSelf(); };
  EXPECT_FALSE(cooling());
  // At full health the slot drinks nothing; a bite takes half the player's
  // hit points (the field's wolf does not strike back, so the test plays
  // the bite's update on the player).
  const std::int64_t self = ActorsFace::Get().ControlActorId();
  road_.Tap(*slot);
  Pump([] { return false; }, 5);
  EXPECT_EQ(Held(kBag, kPotion)->item().count(), 5);
  ASSERT_EQ(MirelControlActor::Get()->PlayerData().MaxHP(), 100);
  KVNF::PCUpdate bite;
  bite.set_id(self);
  bite.add_hp_diff(-50);
  MirelControlActor::Get()->PlayerData().SetPlayerData(bite, 0);
  ASSERT_EQ(MirelControlActor::Get()->PlayerData().CurHP(), 50);
  road_.Tap(*slot);
  ASSERT_TRUE(Pump([&] { return Held(kBag, kPotion)->item().count() == 4; }, 600)) << "no potion was drunk";
  ASSERT_TRUE(Pump(cooling, 600)) << "the slot does not cool";
  KVNFCopyClass::InvenItem potion;
  potion.CopyEx(*Held(kBag, kPotion));
  EXPECT_TRUE(items->CoolTimeManager().IsCoolTime(potion));
  const double start = frames_.clock().Now();
  ASSERT_TRUE(Pump([&] { return !cooling(); }, 600)) << "the cool time never ends";
  const double ran = frames_.clock().Now() - start;
  EXPECT_GT(ran, 2.0);
  EXPECT_LT(ran, 3.5);
  EXPECT_FALSE(items->CoolTimeManager().IsCoolTime(potion));

  // The keyboard's inventory key opens the inventory and closes it again.
  EXPECT_FALSE(ItemsFace::Get().IsInventoryPanelShown());
  ASSERT_TRUE(ItemsFace::Get().HasInventoryPanel()) << "the play scene made no inventory screen";
  PressKey(engine::KeyCode::I);
  ASSERT_TRUE(Pump([] { return ItemsFace::Get().IsInventoryPanelShown(); }, 120)) << "the key opened nothing";
  PressKey(engine::KeyCode::I);
  ASSERT_TRUE(Pump([] { return !ItemsFace::Get().IsInventoryPanelShown(); }, 120)) << "the key closed nothing";
}

// The HUD's resource bar shows the gold the server lists at the relay
// start.
TEST_F(ItemsRoadTest, TheHudsResourceBarShowsTheListedGold) {
  const char* missed = road_.EnterPlay(servers_);
  ASSERT_EQ(missed, nullptr) << missed;
  ASSERT_TRUE(Pump([] { return Held(kUserInven, kGold) != nullptr; })) << "the relay start listed no gold";
  using UI::HUD::WealthInfo::UIWealthInfoHUD;
  using UI::HUD::WealthInfo::UIWealthInfoItem;
  const auto goldItem = []() -> UIWealthInfoItem* {
    if (!UIWealthInfoHUD::Get()) return nullptr;
    for (const auto& item : UIWealthInfoHUD::Get()->Items()) {
      if (item && item->CurItemKey() == kGold) return item.Get();
    }
    return nullptr;
  };
  ASSERT_TRUE(Pump([&] { return goldItem() != nullptr; }, 600)) << "the resource bar shows no gold";
  EXPECT_TRUE(Pump([&] { return goldItem()->_countText->text() == "500"; }, 600))
      << "the bar shows " << goldItem()->_countText->text();
}

}  // namespace
