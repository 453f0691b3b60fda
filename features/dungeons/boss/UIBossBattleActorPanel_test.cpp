/*
 * Feeds the panel made-up tower states and checks its merged list, the drawn rows and the
 * listeners it holds. Table rows, strings, vitals and name colours come from fixtures and
 * recorders, so each expected text can be traced to a value set here. Rows are read through the
 * panel by list position, and HP or target changes are sent through the actors recorder.
 */
#include "features/dungeons/boss/UIBossBattleActorPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/RectTransform.h"
#include "net/connector/records/control.pb.h"
#include "net/connector/records/control_content.pb.h"
#include "services/testing/RecordingActorPresentation.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingStrings.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

// The first two are keys into the actor table that SetUp builds, while the ids below name single
// actors; the three players share one table row.
constexpr int kPlayerRow = 10001, kBossRow = 40001;
constexpr std::int64_t kBoss = 90, kAnna = 11, kBen = 12, kCid = 13;

class BossBattleActorPanelTest : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    tables.Add("GameActorData", R"([
          {"key": 10001, "stringKey": "human", "type": "pc", "klass": "humanM"},
          {"key": 40001, "stringKey": "ogre", "type": "monster", "Attribute": "fire"}])")
        .Add("GameItemData", R"([{"Key": 7001, "itemTypeIcon": "ingame_weapon_sword_icon"}])")
        .Open();
    // The boss gets no display name in its vitals, so "Ogre" in its row can only come from this
    // string. The players' names come from their vitals.
    strings.texts = {{"ogre_name", "Ogre"}};
    object = engine::SceneObject::Create("bossBattleActorPanel");
    // The transform is replaced before Of runs, because Of builds the list area and the row
    // template under it.
    object->ReplaceTransform<engine::RectTransform>();
    panel = UIBossBattleActorPanel::Of(*object);
  }
  void TearDown() override {
    // The panel is destroyed while the recorders still exist, since it gives its listeners back to
    // them. A test may have destroyed it already, in which case the Ref yields null.
    if (engine::SceneObject* o = object.Get()) engine::Object::DestroyImmediate(o);
    WidgetsTestBed::TearDown();
  }
  void Player(std::int64_t id, const std::string& name, int level, std::int64_t hp = 100) {
    actors.AddActor(id).info.gameActorDataKey = kPlayerRow;
    MirelActorVitals& v = actors.vitals[id];
    v.displayName = name;
    v.level = level;
    v.curHp = hp;
    v.maxHp = 100;
    // Anna alone holds a weapon from the item table; a key of 0 stands for empty hands and leads
    // to the fist icon.
    v.weaponItemKey = id == kAnna ? 7001 : 0;
  }
  void Boss() {
    RecordingActors::Actor& a = actors.AddActor(kBoss);
    a.info.gameActorDataKey = kBossRow;
    // Player leaves the type as AddActor sets it. This different value is what sorts the boss
    // ahead of the players.
    a.info.actorTypeValue = 2;  // a monster
    MirelActorVitals& v = actors.vitals[kBoss];
    v.level = 30;
    v.curHp = v.maxHp = 5000;
    v.npcSearchListTab = "mob";
    v.npcBossOn = true;
  }
  static KVNF::PCControlTTowerDungeon Fighters(const std::vector<std::int64_t>& ids) {
    KVNF::PCControlTTowerDungeon state;
    for (const std::int64_t id : ids) state.add_selected_players(id);
    return state;
  }
  static std::vector<KVNF::PCControlFixActor> Bosses(const std::vector<std::int64_t>& ids) {
    std::vector<KVNF::PCControlFixActor> list(ids.size());
    for (std::size_t i = 0; i < ids.size(); ++i) list[i].set_aid(ids[i]);
    return list;
  }
  void Fight(const std::vector<std::int64_t>& ids) {
    const KVNF::PCControlTTowerDungeon state = Fighters(ids);
    // The state lives only as long as this call, which is enough because the panel copies the ids
    // out of it.
    panel->SetDungeonPlayerStatus(&state);
  }
  // These three readers need a row in view, since Row returns null for a position that has none.
  std::string Order(int position) { return panel->Row(position)->orderText->text(); }
  std::string Name(int position) { return panel->Row(position)->nameText->text(); }
  float Fill(int position) { return panel->Row(position)->hpFillImage->fillAmount(); }

  tablebuilder::FixtureTables tables;
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingAssets assets;
  ScopedFace<AssetsFace> assetsFace{&assets};
  RecordingActors actors;
  ScopedFace<ActorsFace> actorsFace{&actors};
  RecordingActorPresentation presentation;
  ScopedFace<ActorPresentationFace> presentationFace{&presentation};
  engine::Ref<engine::SceneObject> object;
  UIBossBattleActorPanel* panel = nullptr;
};

TEST_F(BossBattleActorPanelTest, OneBossWithoutNumberThenThePlayersNumberedFromOne) {
  Boss();
  Player(kAnna, "Anna", 20);
  Player(kBen, "Ben", 21);
  Player(kCid, "Cid", 22);
  Fight({kAnna, kBen, kCid, 404});  // 404 is not in the field
  // The players are set first and the boss second, yet the boss must come out on top, which shifts
  // each player one position down.
  panel->SetDungeonBossStatus(Bosses({kBoss}));
  ASSERT_EQ(panel->ActorList(), (std::vector<std::int64_t>{kBoss, kAnna, kBen, kCid}));
  ASSERT_NE(panel->Row(0), nullptr);
  // Position 0 has display number 0, which the row shows as no text. The players at positions 1 to
  // 3 then count from 1.
  EXPECT_EQ(Order(0), "") << "the boss row carries its mark in place of a number";
  EXPECT_TRUE(panel->Row(0)->bossImage->sceneObject()->activeSelf());
  EXPECT_EQ(Name(0), "[Lv.30]Ogre");
  EXPECT_EQ(Order(1), "1");
  EXPECT_EQ(Order(3), "3");
  EXPECT_EQ(Name(1), "[Lv.20]Anna");
  EXPECT_EQ(panel->Row(1)->WeaponIcon(), "ingame_weapon_sword_icon");
  EXPECT_EQ(panel->Row(2)->WeaponIcon(), UIBossBattleListItem::kFistIcon);
  EXPECT_FALSE(panel->Row(1)->bossImage->sceneObject()->activeSelf());
}

TEST_F(BossBattleActorPanelTest, WithoutBossesThePlayersCountFromOneAndTheirBarsFollowTheirHp) {
  Player(kAnna, "Anna", 20);
  Player(kBen, "Ben", 21, 50);
  Fight({kAnna, kBen});
  // No boss was known before, so the empty list leaves none, and the numbers are position plus
  // one.
  panel->SetDungeonBossStatus({});
  EXPECT_EQ(Order(0), "1");
  EXPECT_EQ(Order(1), "2");
  EXPECT_FLOAT_EQ(Fill(1), 0.5f);
  actors.ChangeHp(kBen, 25, 100);
  EXPECT_FLOAT_EQ(Fill(1), 0.25f);
  // Hidden, the list does not follow.
  panel->Hide();
  // The bar would read 0.75 if the hidden panel still followed this change.
  actors.ChangeHp(kBen, 75, 100);
  EXPECT_FLOAT_EQ(Fill(1), 0.25f);
}

TEST_F(BossBattleActorPanelTest, TheListListensBesideOtherHoldersAndLetsGoOnRebuild) {
  Player(kAnna, "Anna", 20);
  Player(kBen, "Ben", 21);
  int otherHolder = 0;
  actors.ListenHp(kAnna, [&](std::int64_t, std::int64_t, std::int64_t, std::int64_t) { ++otherHolder; });
  Fight({kAnna, kBen});
  EXPECT_EQ(actors.HpListenerCount(kAnna), 2u);
  actors.ChangeHp(kAnna, 10, 100);
  EXPECT_EQ(otherHolder, 1) << "the list does not take the HP callback from its other holder";
  // Ben is in both the old and the new list. His old listener is released before a new one is
  // made, so his count stays at one.
  Fight({kBen});
  EXPECT_EQ(actors.HpListenerCount(kAnna), 1u) << "only the other holder is left";
  EXPECT_EQ(actors.HpListenerCount(kBen), 1u);
  // The panel's own cleanup has to release Ben here; TearDown then finds the object gone and skips
  // it.
  engine::Object::DestroyImmediate(object.Get());
  EXPECT_EQ(actors.HpListenerCount(kBen), 0u) << "a destroyed list listens no more";
}

TEST_F(BossBattleActorPanelTest, AnEmptyBossListKeepsTheBossesAndAResetKeepsTheRows) {
  Boss();
  Player(kAnna, "Anna", 20);
  panel->SetDungeonBossStatus(Bosses({kBoss}));
  Fight({kAnna});
  panel->SetDungeonBossStatus({});
  EXPECT_EQ(panel->ActorList(), (std::vector<std::int64_t>{kBoss, kAnna}));
  panel->ResetDungeonPlayerData();
  // After the reset both source lists are empty, and this empty status adds nothing, so the
  // rebuild returns before touching the merged list.
  panel->SetDungeonBossStatus({});
  EXPECT_EQ(panel->ActorList(), (std::vector<std::int64_t>{kBoss, kAnna})) << "both maps empty: the old rows stay";
}

TEST_F(BossBattleActorPanelTest, APlayersNameIsShownAsTextNotMarkup) {
  Player(kAnna, "<color=red>Anna", 20);
  Fight({kAnna});
  // Only the absence of the raw tag is checked, which leaves open how the label text keeps it from
  // acting as markup.
  EXPECT_EQ(Name(0).find("<color"), std::string::npos) << Name(0);
}

TEST_F(BossBattleActorPanelTest, ANameTakesItsHeadPlatesTargetColourAndKeepsItsOwnWithoutAPlate) {
  Player(kAnna, "Anna", 20);
  Player(kBen, "Ben", 21);
  const engine::Color pk{1.0f, 0.2f, 0.2f, 1.0f};
  // The colour is set before Fight, because the rows take it while they are being filled.
  presentation.targetNameColors[kAnna] = pk;
  Fight({kAnna, kBen});
  EXPECT_EQ(panel->Row(0)->nameText->color(), pk);
  const engine::Color own = panel->Row(1)->nameText->color();
  EXPECT_NE(own, pk) << "no plate: the label keeps its own colour";
  // Position 0 was drawn in the plate's colour. With the plate gone, the refill must bring back
  // the label's own colour, read from Ben's row before.
  presentation.targetNameColors.clear();
  Fight({kAnna});
  EXPECT_EQ(panel->Row(0)->nameText->color(), own) << "a reused row does not keep the last actor's colour";
}


TEST_F(BossBattleActorPanelTest, TheSelectionFrameFollowsTargetChangesWhileThePanelIsEnabled) {
  Player(kAnna, "Anna", 20);
  Player(kBen, "Ben", 21);
  // The selection is set by hand before the rows are filled, so the frame comes from FillRow and
  // not from a target change.
  panel->SelectedInstanceId = kBen;
  Fight({kAnna, kBen});
  ASSERT_NE(panel->Row(1), nullptr);
  EXPECT_TRUE(panel->Row(1)->selectedFrame->activeSelf());
  EXPECT_FALSE(panel->Row(0)->selectedFrame->activeSelf());
  EXPECT_EQ(panel->SelectedItem.Get(), panel->Row(1));

  // The id has to change before the event, because the panel compares rows with SelectedInstanceId
  // and not with the id the event carries.
  panel->SelectedInstanceId = kAnna;
  actors.selectedTargetListeners.Invoke(kAnna);
  EXPECT_TRUE(panel->Row(0)->selectedFrame->activeSelf());
  EXPECT_FALSE(panel->Row(1)->selectedFrame->activeSelf());
  EXPECT_EQ(panel->SelectedItem.Get(), panel->Row(0));

  actors.selectedTargetListeners.Invoke(-1);
  EXPECT_FALSE(panel->Row(0)->selectedFrame->activeSelf()) << "a reset takes the frame from the selected row";

  panel->Hide();
  EXPECT_EQ(actors.selectedTargetListeners.Count(), 0u) << "a hidden panel stops listening";
  panel->Show();
  EXPECT_EQ(actors.selectedTargetListeners.Count(), 1u);
  // The reset took only the frame away. SelectedInstanceId still names Anna, so the next target
  // change draws her frame again.
  actors.selectedTargetListeners.Invoke(kAnna);
  EXPECT_TRUE(panel->Row(0)->selectedFrame->activeSelf());
}

}  // namespace
