/*
 * Checks which part paths an actor asks for from its worn items, and what the portrait is told
 * about the local player. Each test puts on items from a small item table, calls
 * LoadAsyncModelParts and reads the wanted paths back, or the calls recorded by the HUD face.
 * Wearing an item does not by itself update the paths in these tests; the load call or the changed
 * helmet option does.
 */
#include "actor/MirelActor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actor/testing/ActorTestFixture.h"
#include "net/connector/records/channel.pb.h"
#include "net/connector/records/shared_character.pb.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingSettings.h"
#include "actor/MirelActorManager.h"
#include "actor/MirelActorSpawnManager.h"
#include "actor/MirelControlActor.h"

namespace {

using namespace actortest;

// Items of the tests: a helmet that hides hair, a hood that lets it show,
// hair, a sword and an armour.
constexpr int kHelmet = 801, kHood = 802, kHair = 803, kSword = 804, kArmour = 805;

class ActorPartsTest : public ActorTest {
 protected:
  // The Key values must match the constants above, since Wear finds the rows through them.
  void AddTables(tablebuilder::FixtureTables& t) override {
    t.Add("GameItemData", R"([
        {"Key": 801, "equipItemType": 0, "model_pc": "Parts/Head/helmet01", "hairEnable": false},
        {"Key": 802, "equipItemType": 1, "model_pc": "Parts/Head/hood01", "hairEnable": true},
        {"Key": 803, "equipItemType": 10, "model_pc": "Parts/Hair/hair01"},
        {"Key": 804, "equipItemType": 14, "equipItemSortType": 1, "model_pc": "Parts/Weapon/sword01",
         "itemTypeIcon": "it_sword"},
        {"Key": 805, "equipItemType": 2, "model_pc": "Parts/Body/armor01"}])");
  }

  static void Wear(MirelActor& actor, const std::vector<int>& keys) {
    for (int key : keys) actor.PlayerData().PlayerEquipItem().Updatetem(key, key, nullptr);
  }

  // The path the actor last asked for a part (the wanted paths run in part
  // order, without BONE).
  static std::string PathOf(const MirelActor& actor, int partsType) {
    const std::vector<std::string>& paths = actor.Model().PartPaths();
    // The list has no entry for BONE, so part types after it sit one place lower than their value.
    const std::size_t at = static_cast<std::size_t>(partsType - (partsType > ModelPartsType::BONE ? 1 : 0));
    return at < paths.size() ? paths[at] : "<none>";
  }

  RecordingSettings settings;
  ScopedFace<SettingsFace> settingsFace{&settings};
};

TEST_F(ActorPartsTest, TheHelmetSettingChoosesTheHeadAndHairParts) {
  struct Case {
    const char* name;
    bool showHelmet;
    std::vector<int> worn;
    std::string head, hair;
  };
  // In the third case the hood is put on first and the helmet still wins, so the slot decides and
  // not the order of wearing.
  const std::vector<Case> cases = {
      {"a helmet that hides hair", true, {kHelmet, kHair}, "Parts/Head/helmet01", ""},
      {"a hood that lets hair show", true, {kHood, kHair}, "Parts/Head/hood01", "Parts/Hair/hair01"},
      {"the first helmet slot wins", true, {kHood, kHelmet, kHair}, "Parts/Head/helmet01", ""},
      {"helmets hidden: the hair shows", false, {kHelmet, kHair}, "", "Parts/Hair/hair01"},
      {"no helmet", true, {kHair, kArmour}, "", "Parts/Hair/hair01"},
  };
  for (const Case& c : cases) {
    MirelControlActor* self = SpawnSelf();
    // Set before the load, because the parts are chosen while it runs.
    settings.isShowHelmetModel = c.showHelmet;
    Wear(*self, c.worn);
    self->LoadAsyncModelParts(false, false);
    EXPECT_EQ(PathOf(*self, ModelPartsType::HEAD), c.head) << c.name;
    EXPECT_EQ(PathOf(*self, ModelPartsType::HAIR), c.hair) << c.name;
    // Removes the player so that the next case can spawn it again without the items of this one.
    MirelActorManager::Clear(true);
  }
}

TEST_F(ActorPartsTest, TurningTheSettingReloadsThePlayersParts) {
  MirelControlActor* self = SpawnSelf();
  MirelActor* monster = SpawnOther(5, kMonsterKey, kUncullType, {3, 0, 0});
  monster->RunPendingModelLoad();
  Wear(*self, {kHelmet, kHair, kArmour});
  // The monster wears a helmet too, so a reload that wrongly included it would have a head part to
  // change.
  Wear(*monster, {kHelmet});
  self->LoadAsyncModelParts(false, false);
  monster->LoadAsyncModelParts(false, false);
  ASSERT_EQ(PathOf(*self, ModelPartsType::HEAD), "Parts/Head/helmet01");
  // A copy on purpose: PartPaths returns a reference, and comparing that with itself later would
  // prove nothing.
  const std::vector<std::string> monsterParts = monster->Model().PartPaths();
  settings.isShowHelmetModel = false;
  ActorsFace::Get().UpdateShowHelmetOption();
  EXPECT_EQ(PathOf(*self, ModelPartsType::HEAD), "");
  EXPECT_EQ(PathOf(*self, ModelPartsType::HAIR), "Parts/Hair/hair01");
  EXPECT_EQ(PathOf(*self, ModelPartsType::BODY), "Parts/Body/armor01");
  EXPECT_EQ(monster->Model().PartPaths(), monsterParts) << "only players reload";
}

TEST_F(ActorPartsTest, ATestLoadLeavesTheWeaponOut) {
  MirelControlActor* self = SpawnSelf();
  Wear(*self, {kSword, kArmour});
  self->LoadAsyncModelParts(false, false);
  EXPECT_EQ(PathOf(*self, ModelPartsType::WEAPON), "Parts/Weapon/sword01");
  // The second argument marks the test load. The sword is still worn, yet its path becomes empty
  // while the armour's stays.
  self->LoadAsyncModelParts(false, true);
  EXPECT_EQ(PathOf(*self, ModelPartsType::WEAPON), "");
  EXPECT_EQ(PathOf(*self, ModelPartsType::BODY), "Parts/Body/armor01");
}

TEST_F(ActorPartsTest, ThePortraitShowsTheLocalPlayersWeaponAndTendency) {
  RecordingHud hud;
  ScopedFace<HudFace> hudFace{&hud};
  KVNF::PC pc = Record(1, kPlayerKey, kPlayerType);
  pc.set_tendency_level(3);
  // The control actor is created first; the spawn call then fills it from the same record.
  MirelControlActor* self = MirelActorManager::CreateControlActor(pc.key(), pc.type(), pc.name(), pc.id(), pc.guid());
  MirelActorSpawnManager::SpawnControlActor(pc, {}, {}, 0.0f, 5.0f, nullptr);
  EXPECT_TRUE(hud.Has("SetCharacterTendencyState(3)"));
  EXPECT_TRUE(hud.Has("SetCharacterWeaponType(256,)")) << "no weapon: fists and the empty icon";
  // A second spawn of the same player hooks the tendency once.
  MirelActorSpawnManager::SpawnControlActor(pc, {}, {}, 0.0f, 5.0f, nullptr);
  hud.calls.clear();
  KVNF::PCUpdate update;
  update.add_tendency_level(5);
  self->PlayerData().SetPlayerData(update, 0);
  // Compares the whole list, so a tendency hooked twice would show up as a second identical call.
  EXPECT_EQ(hud.calls, std::vector<std::string>{"SetCharacterTendencyState(5)"});
  hud.calls.clear();
  Wear(*self, {kSword});
  self->LoadAsyncModelParts(false, false);
  EXPECT_TRUE(hud.Has("SetCharacterWeaponType(16,it_sword)"));
  // Other players' weapons stay off the portrait.
  MirelActor* other = SpawnOther(5, kPlayerKey, kPlayerType, {2, 0, 0});
  other->RunPendingModelLoad();
  // Cleared after the spawn and model load, so the count below covers just the other player's
  // weapon change.
  hud.calls.clear();
  Wear(*other, {kSword});
  other->LoadAsyncModelParts(false, false);
  EXPECT_EQ(hud.Count("SetCharacterWeaponType"), 0);
}

}  // namespace
