/*
 * Drives the selected-target panel's controller with spawned actors and party records, then reads
 * the outcome off the view's own widgets. The tests share a control actor and two monsters,
 * spawned before each one, and add bosses, NPCs or players as they need them. Changes arrive by
 * the routes the game uses: direct Show and Hide calls, the HUD face, the control actor's target,
 * the buff manager and the actor manager's removal event. Setting a target moves the panel by
 * itself, so where shown actor and target must differ, Show is called after SetTarget. Fixtures
 * that need more templates or pictures add them by overriding AddTemplates.
 */
#include "ui/hud/target/MirelSelectActorInfo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/testing/PngBytes.h"
#include "data/rows/WeaponItemType.h"
#include "engine/assets/Sprite.h"
#include "services/testing/RecordingAssets.h"

#include "actor/MirelActor.h"
#include "actor/MirelActorManager.h"
#include "actor/MirelActorSpawnManager.h"
#include "actor/MirelControlActor.h"
#include "actor/presentation/headinfo/MirelActorHeadInfo.h"
#include "combat/buff/MirelBuffManager.h"
#include "engine/ui/Button.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "ui/hud/target/UISelectedBossActorInfo.h"
#include "ui/widgets/controls/UICommonGauge.h"
#include "net/connector/records/shared_content.pb.h"
#include "net/connector/records/shared_items.pb.h"
#include "services/testing/RecordingPvp.h"
#include "services/testing/RecordingQuests.h"
#include "ui/hud/MirelHud.h"
#include "ui/hud/menu/UIWealthInfoHUD.h"
#include "ui/hud/target/UIBuffIcon.h"
#include "ui/hud/target/UIBuffState.h"
#include "ui/hud/target/UIHPGauge.h"
#include "ui/hud/target/UISelectedNPCActorInfo.h"
#include "ui/hud/target/testing/TargetTestBed.h"
#include "services/testing/RecordingWidgets.h"

namespace {

using target_test::kBossKey;
using target_test::kBossType;
using target_test::kHiddenType;
using target_test::kMonsterKey;
using target_test::kMonsterType;
using Kind = MirelSelectActorInfo::ShowType;

class MirelSelectActorInfoTest : public target_test::TargetTestBed {
 protected:
  // The wolf starts at 80 of 100 HP so that a gauge mixing up current and maximum would fail. The
  // ids 7 and 8 given here are the ones the tests expect back from ActorID().
  void SetUp() override {
    TargetTestBed::SetUp();
    self = SpawnSelf();
    wolf = SpawnOther(7, kMonsterKey, kMonsterType, 80, 100, "Grey Wolf");
    other = SpawnOther(8, kMonsterKey, kMonsterType, 100, 100, "Red Wolf");
  }

  // Reads through View() with no null check, so a panel must have been shown first; the same holds
  // for Gauge().
  static std::string Name() { return View()->_nameText->text(); }
  static UIHPGauge* Gauge() { return View()->_uiHPGauge.Get(); }

  // The HUD under test behind its face, as the client has it.
  MirelHud hud;
  // Declared after hud and therefore destroyed before it, so the hud outlives the object that was
  // given its address.
  ScopedFace<HudFace> mirelHudFace{&hud};
  MirelControlActor* self = nullptr;
  MirelActor* wolf = nullptr;
  MirelActor* other = nullptr;
};

// Follows one plain Show from controller state to widgets. The gauge is checked both as numbers
// and as text, where 80 of 100 reads "80/100".
TEST_F(MirelSelectActorInfoTest, ShowsTheSelectedMonstersNameLevelAndHp) {
  ASSERT_NE(wolf, nullptr);
  Info().Show(wolf);
  ASSERT_TRUE(Info().IsShow());
  EXPECT_EQ(Info().ActorID(), 7);
  EXPECT_EQ(Info()._showType(), Kind::NORMAL);
  ASSERT_NE(View(), nullptr);
  EXPECT_TRUE(View()->sceneObject()->activeInHierarchy());
  EXPECT_EQ(Name(), "Grey Wolf");
  EXPECT_EQ(View()->_levelText->text(), "Lv.5");
  EXPECT_EQ(Gauge()->Type(), GAUGE_TYPE::NORMAL);
  EXPECT_EQ(Gauge()->MaxHP(), 100);
  EXPECT_EQ(Gauge()->CurHP(), 80);
  EXPECT_EQ(Gauge()->acGaugeText->text(), "80/100");
}

// Comparing the view pointers shows that the second Show reused the view instead of building
// another. The final check makes sure that the reused view was not left switched off by the change
// of actor.
TEST_F(MirelSelectActorInfoTest, TheViewGoesUnderTheHudLayerAndIsReusedForTheNextActorOfItsKind) {
  Info().Show(wolf);
  UISelectedActorInfo* first = View();
  Info().Show(other);
  EXPECT_EQ(View(), first);
  EXPECT_EQ(Info().ActorID(), 8);
  EXPECT_EQ(Name(), "Red Wolf");
  EXPECT_TRUE(first->sceneObject()->activeSelf());
}

// The new name is written straight into the player data with no event raised, so the old name
// staying on the panel shows that a second Show of the same actor does not refill it. The HP
// change then arrives without any Show, through the listener the first Show set up.
TEST_F(MirelSelectActorInfoTest, ShowingTheShownActorAgainChangesNothingWhileItsDataEventKeepsThePanelCurrent) {
  Info().Show(wolf);
  wolf->PlayerData().displayName = "Renamed";
  Info().Show(wolf);
  EXPECT_EQ(Name(), "Grey Wolf");
  SetHp(*wolf, 40);
  EXPECT_EQ(Gauge()->CurHP(), 40);
}

// The letters of the tag must survive while the sequence that would open it must not, so a name
// cannot style the label. The line break has to go too, which keeps the name on one line.
TEST_F(MirelSelectActorInfoTest, ANameWithMarkupShowsAsWritten) {
  MirelActor* rogue = SpawnOther(9, kMonsterKey, kMonsterType, 100, 100, "<color=red>Boss</color>\nWolf");
  Info().Show(rogue);
  const std::string shown = Name();
  EXPECT_EQ(shown.find("<color"), std::string::npos) << shown;
  EXPECT_NE(shown.find("color=red>Boss"), std::string::npos) << shown;
  EXPECT_EQ(shown.find('\n'), std::string::npos) << shown;
}

// The step is 100 HP per line, so 400 HP gives 400 / 100 = 4 lines. Changing kind switches the
// normal view off without destroying it, which is why its pointer can still be read here.
TEST_F(MirelSelectActorInfoTest, ABossGetsTheBossPanelWithItsHpInLines) {
  MirelActor* boss = SpawnOther(20, kBossKey, kBossType, 400, 400, "Ogre");
  Info().Show(wolf);
  UISelectedActorInfo* normal = View();
  Info().Show(boss);
  EXPECT_EQ(Info()._showType(), Kind::BOSS);
  ASSERT_NE(dynamic_cast<UISelectedBossActorInfo*>(View()), nullptr);
  EXPECT_FALSE(normal->sceneObject()->activeSelf());
  EXPECT_EQ(Gauge()->Type(), GAUGE_TYPE::BOSS);
  EXPECT_FLOAT_EQ(Gauge()->GaugeStepValue(), 100.0f);
  EXPECT_EQ(Gauge()->GaugeCount(), 4);
}

// The resource bar makes way for a boss's panel, and comes back when the
// panel closes or a target of another kind takes its place.
class MirelSelectActorInfoWealthTest : public MirelSelectActorInfoTest {
 protected:
  // The template has to be registered before the test opens the bar, since OpenAndGet must find
  // something to build it from.
  void AddTemplates() override {
    using UI::HUD::WealthInfo::UIWealthInfoHUD;
    AddTemplate(std::string(UIWealthInfoHUD::kTemplatePath) + ".template", "UIWealthInfoHUD",
                [](engine::SceneObject& root) { UIWealthInfoHUD::BuildTemplate(root); });
  }
  // The resource bar asks the widgets whether a contents screen shows.
  RecordingWidgets widgets;
  ScopedFace<WidgetsFace> widgetsFace{&widgets};
};

// Leaves the boss panel in both possible ways: first by a monster taking its place, then by a
// forced hide. The bar has to return each time, so its state must follow the panel's kind and its
// closing alike.
TEST_F(MirelSelectActorInfoWealthTest, TheResourceBarHidesWhileABossPanelShows) {
  using UI::HUD::WealthInfo::UIWealthInfoHUD;
  UIWealthInfoHUD* bar = UIWealthInfoHUD::OpenAndGet();
  ASSERT_NE(bar, nullptr);
  // The root is held directly so that its own active flag can be read while the bar is hidden.
  engine::SceneObject* barRoot = bar->_root.Get();
  ASSERT_TRUE(barRoot->activeSelf());
  MirelActor* boss = SpawnOther(20, kBossKey, kBossType, 400, 400, "Ogre");
  Info().Show(wolf);
  EXPECT_TRUE(barRoot->activeSelf()) << "a monster's panel leaves the bar";
  Info().Show(boss);
  EXPECT_FALSE(barRoot->activeSelf());
  Info().Show(other);
  EXPECT_TRUE(barRoot->activeSelf());
  Info().Show(boss);
  EXPECT_FALSE(barRoot->activeSelf());
  Info().Hide(true);
  EXPECT_TRUE(barRoot->activeSelf());
}

// Both NPCs have the same type and differ only in key, so the mark is decided by the key's row and
// not by the type. The guard is shown second, in the same view, so a mark request left over from
// the smith would be noticed.
TEST_F(MirelSelectActorInfoTest, AnNpcGetsTheNpcPanelWithTheMarkOfItsActionMenu) {
  MirelActor* smith = SpawnOther(50, target_test::kSmithKey, target_test::kNpcType, 100, 100, "Smith");
  MirelActor* guard = SpawnOther(51, target_test::kGuardKey, target_test::kNpcType, 100, 100, "Guard");
  Info().Show(smith);
  EXPECT_EQ(Info()._showType(), Kind::NPC);
  auto* view = dynamic_cast<UISelectedNPCActorInfo*>(View());
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->RequestedIconPath(), "UI/Mirel/Npc_Icon/ingame_npc_shop.png");
  EXPECT_EQ(Name(), "Smith");
  // An NPC without an action-menu row shows no mark.
  Info().Show(guard);
  EXPECT_EQ(View(), view);
  EXPECT_FALSE(view->IsMarkShown());
}

// The mark of an NPC asked for before the current one, landing late, does
// not take the current NPC's place.
class MirelSelectActorInfoNpcMarkTest : public MirelSelectActorInfoTest {
 protected:
  // Registers a small picture under the path the smith's mark asks for, so that this load can
  // succeed. The other path used in the test is left unregistered on purpose.
  void AddTemplates() override {
    AddAsset("UI/Mirel/Npc_Icon/ingame_npc_shop.png", engine::AssetKind::Sprite, engine::testing::Png(8, 8));
  }
};

// The first three frames prove that this wait is long enough for a mark to land, so the later "not
// shown" cannot be blamed on waiting too briefly. The two requests then go out with no frame
// between them, which leaves both open at once: the first has a picture, the second has none. A
// view that applied each result as it landed could end up showing the first.
TEST_F(MirelSelectActorInfoNpcMarkTest, AnEarlierNpcsMarkLandingLateIsNotShown) {
  MirelActor* smith = SpawnOther(50, target_test::kSmithKey, target_test::kNpcType, 100, 100, "Smith");
  Info().Show(smith);
  auto* view = dynamic_cast<UISelectedNPCActorInfo*>(View());
  ASSERT_NE(view, nullptr);
  Frame(3);
  ASSERT_TRUE(view->IsMarkShown()) << "the smith's own mark lands";
  view->LoadNpcIcon("UI/Mirel/Npc_Icon/ingame_npc_shop.png");
  view->LoadNpcIcon("UI/Mirel/Npc_Icon/no_such_mark.png");
  Frame(3);
  EXPECT_FALSE(view->IsMarkShown()) << "the later request, which has no picture, decides";
}

// A weapon icon still loading when the panel turns to a target without a
// weapon stays off the panel when it lands.
TEST_F(MirelSelectActorInfoTest, AWeaponIconLandingAfterTheNextTargetIsNotShown) {
  // The recorder keeps requests pending until the test answers them, which lets the test pick the
  // moment the icon lands. It is installed before Show so that the view's requests go to it.
  RecordingAssets assets;
  ScopedFace<AssetsFace> assetsFace{&assets};
  Info().Show(wolf);
  UISelectedActorInfo* view = View();
  ASSERT_NE(view, nullptr);
  ASSERT_NE(view->_weaponTypeImgType.Get(), nullptr);
  view->UpdateWeaponType(static_cast<int>(WeaponItemType::Bow), "icon_late_bow");
  // Turning to no weapon while the bow's request is still open is the situation under test.
  view->UpdateWeaponType(static_cast<int>(WeaponItemType::None), "");
  // The icon name is searched for inside the path because the view may add a folder or an
  // extension around it.
  const auto request = std::find_if(assets.pending.begin(), assets.pending.end(),
                                    [](const RecordingAssets::Request& r) { return r.path.find("icon_late_bow") != std::string::npos; });
  ASSERT_NE(request, assets.pending.end());
  // The callback receives a bare pointer, so the test keeps the sprite alive until the last
  // expectation has compared against it.
  const auto bow = std::make_unique<engine::Sprite>("bow", 8, 8);
  request->onSprite(bow.get());
  // Visibility and sprite are checked separately: an image that is hidden but already holds the
  // bow would show it as soon as something switched the image on.
  EXPECT_FALSE(view->_weaponTypeImgType->sceneObject()->activeSelf());
  EXPECT_NE(view->_weaponTypeImgType->sprite(), bow.get());
}

// The wolf is no player, so the click must not reach the quests face at all. For the bard the
// recorded call carries the guid, the nickname and the actor id, in that order.
TEST_F(MirelSelectActorInfoTest, TheActionMenuButtonOpensThePlayersActionMenuAndNothingForOthers) {
  RecordingQuests quests;
  ScopedFace<QuestsFace> questsFace{&quests};
  MirelActor* bard = SpawnOther(60, target_test::kPlayerKey, target_test::kPlayerType, 100, 100, "Bard");
  Info().Show(wolf);
  Info().OnClickActionMenuBtn();
  EXPECT_EQ(quests.Count("ShowActionMenu"), 0);
  Info().Show(bard);
  Info().OnClickActionMenuBtn();
  EXPECT_TRUE(quests.Has("ShowActionMenu(g60," + bard->NickName() + ",60)"));
  // The panel's own button reaches the same menu.
  Frame(1);
  ASSERT_NE(View()->_showActionMenuBtn.Get(), nullptr);
  View()->_showActionMenuBtn->onClick.Invoke();
  // The count is two: one call made directly on the controller and one through the view's button.
  EXPECT_EQ(quests.Count("ShowActionMenu(g60," + bard->NickName() + ",60)"), 2);
}

// The gauge gets 300 of 1000, a fill of 0.3, a start at 0 and 2 seconds in total. After 30 frames
// the countdown must still be visible, and 120 frames later it must have run out. The end has to
// hide the gauge, its timer gauge and the text, with no call to HideSkillCancelGauge.
TEST_F(MirelSelectActorInfoTest, TheBossPanelsSkillCancelGaugeCountsDownAndHidesAtTheEnd) {
  MirelActor* boss = SpawnOther(20, kBossKey, kBossType, 400, 400, "Ogre");
  Info().Show(boss);
  auto* view = dynamic_cast<UISelectedBossActorInfo*>(View());
  ASSERT_NE(view, nullptr);
  Info().ShowSkillCancelGauge(300, 1000, 0.3f, 0.0f, 2.0f);
  EXPECT_TRUE(view->_skillCancelGaugeObj->activeSelf());
  EXPECT_TRUE(view->_skillCancelRemainTimerGaugeObj->activeSelf());
  EXPECT_EQ(view->_skillCancleGaugeText->text(), "300 / 1000");
  Frame(30);
  const std::string left = view->_skillCancelRemainTimerText->text();
  EXPECT_NE(left.find(" Sec"), std::string::npos) << left;
  EXPECT_TRUE(view->_skillCancelRemainTimerText->sceneObject()->activeSelf());
  Frame(120);
  EXPECT_FALSE(view->_skillCancelRemainTimerText->sceneObject()->activeSelf());
  EXPECT_FALSE(view->_skillCancelGaugeObj->activeSelf());
  EXPECT_FALSE(view->_skillCancelRemainTimerGaugeObj->activeSelf());
}

// A negative value means no shield and must leave the effect off. For 0.5 the same number is
// passed on as the particles' start lifetime.
TEST_F(MirelSelectActorInfoTest, TheShieldGaugeShowsOnlyForAValueAndHidesWithThePanel) {
  Info().Show(wolf);
  Info().ShowShieldGauge(-1.0f);
  EXPECT_FALSE(View()->_shieldEffect->activeSelf());
  Info().ShowShieldGauge(0.5f);
  EXPECT_TRUE(View()->_shieldEffect->activeSelf());
  EXPECT_FLOAT_EQ(View()->_shieldEffectPaticleSystem->startLifetime.constant(), 0.5f);
  EXPECT_TRUE(View()->_shieldGauge->sceneObject()->activeSelf());
  // The view is fetched before the hide so that its objects can be inspected whatever View()
  // returns once the panel is closed.
  UISelectedActorInfo* view = View();
  Info().Hide(true);
  EXPECT_FALSE(view->_shieldEffect->activeSelf());
  EXPECT_FALSE(view->sceneObject()->activeSelf());
}

// The head-info plate's gauge changes reach the shown panel through the HUD
// (the plate asks only for the actor the panel shows).
TEST_F(MirelSelectActorInfoTest, TheShownActorsLaterShieldAndCancelGaugesReachThePanel) {
  // These calls go through the hud and not the controller, so they also check its forwarding. None
  // of them names an actor: they act on whichever view is current.
  Info().Show(wolf);
  ASSERT_FALSE(View()->_shieldEffect->activeSelf());
  hud.ShowSelectActorShieldGauge(0.5f);
  EXPECT_TRUE(View()->_shieldEffect->activeSelf());
  hud.HideSelectActorShieldGauge();
  EXPECT_FALSE(View()->_shieldEffect->activeSelf());
  hud.ShowSelectActorSkillCancelGauge(50, 100, 0.5f, 0.0f, 5.0f);
  EXPECT_TRUE(View()->_skillCancelGauge->sceneObject()->activeSelf());
  hud.HideSelectActorSkillCancelGauge();
  EXPECT_FALSE(View()->_skillCancelGauge->sceneObject()->activeSelf());
}

// One refused actor: plate says whether it gets a head-info plate, and name serves as the test's
// name.
struct Refusal {
  const char* name;
  int npcType;
  bool plate;
};

class MirelSelectActorInfoRefusalTest : public MirelSelectActorInfoTest,
                                        public ::testing::WithParamInterface<Refusal> {};

// The actor is spawned through the spawn manager directly, so that the test itself decides whether
// a plate is attached. An actor id of -1 means that the refused actor left no trace in the
// controller.
TEST_P(MirelSelectActorInfoRefusalTest, NothingShows) {
  const Refusal& r = GetParam();
  KVNF::PC pc = Record(30, kMonsterKey, r.npcType);
  MirelActor* actor = MirelActorSpawnManager::SpawnActor(pc, {}, {}, 0.0f, 0.0f, target_test::kCapsule, "", 0, -1, 0);
  ASSERT_NE(actor, nullptr);
  if (r.plate) {
    // The plate is a child object of the actor carrying both the expected object name and the
    // component.
    engine::SceneObject::Create(MirelActorHeadInfo::kObjectName, actor->transform())->AddComponent<MirelActorHeadInfo>();
  }
  Info().Show(actor);
  EXPECT_FALSE(Info().IsShow()) << r.name;
  EXPECT_EQ(Info().ActorID(), -1) << r.name;
}

// Each case breaks a single condition: a hidden type that does have a plate, and a normal monster
// type without one. A refusal can thus be traced to its cause. GoogleTest accepts only letters,
// digits and underscores in these names.
INSTANTIATE_TEST_SUITE_P(Cases, MirelSelectActorInfoRefusalTest,
                         ::testing::Values(Refusal{"never_shown_kind", kHiddenType, true},
                                           Refusal{"without_a_plate", kMonsterType, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The room flag is the only difference from showing the wolf normally, so the refusal comes from
// it.
TEST_F(MirelSelectActorInfoTest, InsideAPvpRoomNothingShows) {
  RecordingPvp pvp;
  pvp.isPvpRoom = true;
  ScopedFace<PvpFace> pvpFace{&pvp};
  Info().Show(wolf);
  EXPECT_FALSE(Info().IsShow());
}

// The same wolf shows once the flag is back on, which proves that the flag alone held it back. The
// refused Show is simply called again.
TEST_F(MirelSelectActorInfoTest, WhileDisabledNothingShows) {
  Info().SetEnable(false);
  Info().Show(wolf);
  EXPECT_FALSE(Info().IsShow());
  Info().SetEnable(true);
  Info().Show(wolf);
  EXPECT_TRUE(Info().IsShow());
}

// Death is handled when the HP change arrives, and the outcome depends on the control actor's
// target at that moment: it is the dead actor, it is another actor, or there is none.
TEST_F(MirelSelectActorInfoTest, ADeadShownActorGivesWayToTheTargetOrClosesThePanel) {
  Info().Show(wolf);
  // While the control actor targets the dead actor, the panel stays.
  self->SetTarget(wolf);
  SetHp(*wolf, 0);
  EXPECT_TRUE(Info().IsShow());
  EXPECT_EQ(Info().ActorID(), 7);
  // Targeting another: the panel switches to it when the shown one dies.
  Info().Show(other);
  MirelActor* third = SpawnOther(9, kMonsterKey, kMonsterType, 100, 100, "Third");
  self->SetTarget(third);
  ASSERT_EQ(Info().ActorID(), 9);
  // SetTarget has just moved the panel to the third wolf, so the other one is shown again to make
  // shown actor and target differ before it dies.
  Info().Show(other);
  ASSERT_EQ(Info().ActorID(), 8);
  SetHp(*other, 0);
  EXPECT_EQ(Info().ActorID(), 9);
  // Without a target the panel closes.
  self->UnTarget();
  EXPECT_FALSE(Info().IsShow());
}

// Ends a target twice: once while the panel shows a different actor, which must leave it open, and
// once while the panel shows that very target, which must close it.
TEST_F(MirelSelectActorInfoTest, TheControlActorsTargetDrivesThePanelThroughTheFace) {
  self->SetTarget(wolf);
  EXPECT_TRUE(hud.IsSelectActorInfoShow());
  EXPECT_EQ(hud.SelectActorInfoActorID(), 7);
  self->SetTarget(other);
  EXPECT_EQ(hud.SelectActorInfoActorID(), 8);
  // Untargeting hides only the panel that shows the target.
  Info().Show(wolf);
  self->UnTarget();
  EXPECT_TRUE(hud.IsSelectActorInfoShow());
  self->SetTarget(other);
  self->UnTarget();
  EXPECT_FALSE(hud.IsSelectActorInfoShow());
}

// Fixing holds the panel against another Show and an unforced Hide. The forced Hide must also put
// the type back to NORMAL, or the next actor would still be refused.
TEST_F(MirelSelectActorInfoTest, AFixedPanelIgnoresOtherShowsAndUnforcedHidesWhileItsActorIsThere) {
  Info().Show(wolf);
  Info().SetFixed();
  Info().Show(other);
  EXPECT_EQ(Info().ActorID(), 7);
  Info().Hide(false);
  EXPECT_TRUE(Info().IsShow());
  Info().Hide(true);
  EXPECT_FALSE(Info().IsShow());
  EXPECT_EQ(Info().SelectType(), MirelSelectActorInfo::Type::NORMAL);
}

TEST_F(MirelSelectActorInfoTest, MovingAwayFromAShownActorThatIsNotTheTargetGivesThePanelUp) {
  // At x 1 the actor counts as in reach, at x 10 as out of reach.
  MirelActor* nearWolf = SpawnOther(30, kMonsterKey, kMonsterType, 100, 100, "Near", {1, 0, 0});
  MirelActor* farWolf = SpawnOther(31, kMonsterKey, kMonsterType, 100, 100, "Far", {10, 0, 0});
  struct Case {
    const char* what;
    MirelActor* shown;
    MirelActor* target;
    std::int64_t after;  // -1: the panel closed
  };
  // Reach is decided first: a shown actor in reach stays even without a target. Out of reach, the
  // panel goes to the target, which may be the same actor, and closes when there is none.
  const Case cases[] = {{"in reach", nearWolf, nullptr, 30},
                        {"out of reach but the target", farWolf, farWolf, 31},
                        {"out of reach, another target", farWolf, other, 8},
                        {"out of reach, no target", farWolf, nullptr, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.target) {
      self->SetTarget(c.target);
    } else {
      self->UnTarget();
    }
    // Setting the target has already moved the panel, so it is closed by force and the case's
    // actor shown last. Otherwise a case would start from the target or from what the previous
    // case left.
    Info().Hide(true);
    Info().Show(c.shown);
    ASSERT_EQ(Info().ActorID(), c.shown->InstanceID());
    HudFace::Get().CheckDPadChangeToCurrentTarget();
    EXPECT_EQ(Info().IsShow(), c.after >= 0);
    if (c.after >= 0) {
      EXPECT_EQ(Info().ActorID(), c.after);
    }
  }
}

// The event is raised by hand, so the wolf itself stays alive and can be shown a second time. The
// first removal finds a target to switch to, the second finds none.
TEST_F(MirelSelectActorInfoTest, TheShownActorsRemovalShowsTheTargetOrCloses) {
  self->SetTarget(other);
  Info().Show(wolf);
  MirelActorManager::OnRemoveActorEvent()(*wolf, 0);
  EXPECT_EQ(Info().ActorID(), 8);
  self->UnTarget();
  Info().Show(wolf);
  MirelActorManager::OnRemoveActorEvent()(*wolf, 0);
  EXPECT_FALSE(Info().IsShow());
  // Hidden, the controller no longer listens.
  EXPECT_FALSE(static_cast<bool>(MirelActorManager::OnRemoveActorEvent()));
}

// Both wolves get a buff, and a count of 1 shows that the listener filters by the shown actor.
TEST_F(MirelSelectActorInfoTest, TheShownActorsBuffsComeAndGoWithTheBuffManager) {
  Info().Show(wolf);
  UIBuffState* row = View()->_buffState.Get();
  ASSERT_NE(row, nullptr);
  MirelBuffManager::AddBuffIcon(*wolf, 2101, 501, 10.0f, 0, MirelPlayerOpposition::None);
  MirelBuffManager::AddBuffIcon(*other, 2102, 502, 10.0f, 0, MirelPlayerOpposition::None);
  EXPECT_EQ(row->GetBuffCount(), 1);
  EXPECT_EQ(row->GetOwnerAid(), 7);
  // A target's buff takes a tap, which shows its small tooltip.
  int tappable = 0;
  for (UIBuffIcon* icon : row->sceneObject()->GetComponentsInChildren<UIBuffIcon>(false))
    if (icon->acClickViewBuffIconToolTipBtn && icon->acClickViewBuffIconToolTipBtn->interactable()) ++tappable;
  EXPECT_EQ(tappable, 1);
  EXPECT_FALSE(row->bShowBuffDetailWnd);
  // The update takes the time before the buff id, unlike the add, which takes key and id first.
  // The row stores its buffs by id (501), not by key (2101).
  MirelBuffManager::UpdateBuffIcon(*wolf, 4.0f, 501, 2);
  EXPECT_FLOAT_EQ(row->Buffs().at(501).time_out, 4.0f);
  MirelBuffManager::RemoveBuffIcon(*wolf, 501);
  EXPECT_EQ(row->GetBuffCount(), 0);
}

// No actor with id 40 is spawned, so everything on the panel comes from the record. The record
// sets only the maximum HP, hence 900 of 900, and the line break in the name turns into a space.
TEST_F(MirelSelectActorInfoTest, APartyMemberShowsAFullGaugeItsLevelAndItsNameWithoutAPrefix) {
  KVNF::PartyMember member;
  member.set_id(40);
  member.set_guid("member-40");
  member.set_name("Ally\nOne");
  member.set_level(12);
  member.set_hp_max(900);
  Info().Show(member);
  ASSERT_TRUE(Info().IsShow());
  EXPECT_EQ(Info().SelectType(), MirelSelectActorInfo::Type::PARTY_MEMBER);
  EXPECT_EQ(Name(), "Ally One");
  EXPECT_EQ(View()->_levelText->text(), "Lv.12");
  EXPECT_EQ(Gauge()->CurHP(), 900);
  EXPECT_EQ(Gauge()->MaxHP(), 900);
  member.set_level(13);
  // The changed record carries the same guid as the shown member, and the panel must follow it
  // without another Show.
  Info().OnChangedPartymemberData(member);
  EXPECT_EQ(View()->_levelText->text(), "Lv.13");
}

// The record's 5000 milliseconds become 5000 / 1000 = 5 seconds in the row. The owner id passed
// with the list is the shown member's own id, 40.
TEST_F(MirelSelectActorInfoTest, APartyRecordsBuffTimeOutsAreMillisecondsAndTheIconsCountSeconds) {
  KVNF::PartyMember member;
  member.set_id(40);
  member.set_guid("member-40");
  member.set_hp_max(900);
  Info().Show(member);
  KVNF::Buff buff;
  buff.set_id(601);
  buff.set_key(2103);
  buff.set_timeout(5000);
  Info().SetBuffIconList(40, std::vector<const KVNF::Buff*>{&buff});
  const UIBuffState* row = View()->_buffState.Get();
  ASSERT_EQ(row->GetBuffCount(), 1);
  EXPECT_FLOAT_EQ(row->Buffs().at(601).time_out, 5.0f);
}

// Hide runs on purpose while there is no view, since a released controller must still accept it.
// The next Show then has to build a new view.
TEST_F(MirelSelectActorInfoTest, ReleaseDropsTheViewsAndTheNextShowMakesThemAgain) {
  Info().Show(wolf);
  Info().Release();
  EXPECT_FALSE(Info().IsShow());
  EXPECT_EQ(View(), nullptr);
  Info().Hide(true);
  Info().Show(other);
  ASSERT_NE(View(), nullptr);
  EXPECT_EQ(Name(), "Red Wolf");
}

}  // namespace
