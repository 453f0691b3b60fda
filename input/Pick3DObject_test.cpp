// A tap in the field: the touch processes on a game camera over a little
// ground, the action chosen for a picked actor, the sprite buttons and the
// world cursors, against recorded neighbours.
#include "input/Pick3DObject.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Paths.h"
#include "engine/io/Prefs.h"
#include "engine/physics/BoxCollider.h"
#include "engine/testing/FrameDriver.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/Canvas.h"
#include "services/ISpriteRendererTouchEvent.h"
#include "input/MirelInputCamera.h"
#include "input/MirelPlay.h"
#include "input/MirelPlayCursor.h"
#include "input/MirelTouchInput.h"
#include "input/Pick3DToucheProcess.h"
#include "input/PlayToucheControl.h"
#include "input/camera/MirelCamera.h"
#include "input/camera/MirelCameraManager.h"
#include "input/camera/MirelMainVirtualCamera.h"
#include "actor/presentation/BodySocketType.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingActorPresentation.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingCombat.h"
#include "services/testing/RecordingDungeons.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingInputCamera.h"
#include "services/testing/RecordingPrivateLand.h"
#include "services/testing/RecordingPvp.h"
#include "services/testing/RecordingQuests.h"
#include "services/testing/RecordingSettings.h"
#include "services/testing/RecordingTutorials.h"
#include "services/testing/RecordingWorld.h"
#include "services/testing/RecordingWorldMap.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "input/camera/MirelInstantMazeCameraState.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIViewState.h"

namespace {

using Mirel::Pick3DObject;
using Group = Pick3DObject;

constexpr std::int64_t kSelf = 1;

// Counts presses and keeps the result of each release in order, so a test can tell a release on
// the sprite (true) from one off it (false).
class SpriteButton : public engine::Behaviour, public Mirel::ISpriteRendererTouchEvent {
 public:
  void OnTouchDown() override { ++downs; }
  void OnTouchUp(bool isSuccess) override { ups.push_back(isSuccess); }
  int downs = 0;
  std::vector<bool> ups;
};

// The effect player of the cursors: a template it can load arrives at
// once as a fresh object at the origin; any other fails.
class CursorEffects : public RecordingActorPresentation {
 public:
  using RecordingActorPresentation::PlayAsync;
  void PlayAsync(EffectRequest request) override {
    // Recorded before the outcome is decided, so a request that fails still shows in the call
    // count.
    RecordingActorPresentation::PlayAsync(request);
    if (!loadable.count(request.effectPath)) {
      if (request.failed) request.failed();
      return;
    }
    engine::SceneObject* go = engine::SceneObject::Create(request.effectPath);
    go->transform()->SetPosition(request.pos);
    if (request.loaded) request.loaded(go);
  }
  std::set<std::string> loadable;
};

// Puts the real cursor, touch input and touch control on one camera object and replaces the
// services around them with recorders. A test casts a ray or sends touches, then reads which calls
// the recorders noted and what the cursor shows. Recorded walks do not move the player, so
// distances stay measured from where the test placed it.
class PickTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Engine::Reset();
    engine::Log::SetLevel(engine::LogLevel::Fatal);
    // The picks look layers up by name, while the boxes below are given numbers: 9 for ground, 10
    // for characters and 12 for sprites must agree with these names.
    engine::Layers::SetLayerName(9, "WalkableGround");
    engine::Layers::SetLayerName(10, "Character");
    engine::Layers::SetLayerName(12, "2DSprite");
    // With the player at the origin, a tap's x and z are also its offset from the player, which
    // makes the 0.5 near-ground limit easy to work out.
    actors.SetControlActor(kSelf).position = engine::Vector3(0, 0, 0);
    presentation.loadable = {std::string(MirelPlayCursor::kMovingCursor),
                             std::string(MirelPlayCursor::kSelectFriendCursor),
                             std::string(MirelPlayCursor::kSelectEnemyCursor)};
    engine::SceneObject* main = engine::SceneObject::Create("Main Camera");
    cursor = main->AddComponent<MirelPlayCursor>();
    touchInput = main->AddComponent<MirelTouchInput>();
    control = main->AddComponent<Mirel::PlayToucheControl>();
    play = engine::SceneObject::Create("MirelPlay")->AddComponent<MirelPlay>();
    // Centred at -0.5 with height 1, the box has its top face at y = 0, so ground hits have height
    // 0. It reaches 50 units from the origin along x and z.
    ground = Box("ground", 9, {0, -0.5f, 0}, {100, 1, 100});
  }
  void TearDown() override {
    // The pressed sprite is a static reference and would carry over into the next test; it is
    // dropped before the reset takes the scene objects away.
    Pick3DObject::Clear();
    MirelPlay::ClearVariables();
    engine::Engine::Reset();
  }

  // Position is the box's centre, so a box meant to stand on the ground needs a y of half its
  // height.
  engine::SceneObject* Box(const char* name, int layer, engine::Vector3 at, engine::Vector3 size) {
    engine::SceneObject* o = engine::SceneObject::Create(name);
    o->SetLayer(layer);
    o->transform()->SetPosition(at);
    o->AddComponent<engine::BoxCollider>()->size = size;
    return o;
  }
  // A housing chair whose using box (a trigger two levels below it) stands
  // at `at` on the character layer.
  engine::SceneObject* Chair(engine::Vector3 at) {
    engine::SceneObject* chair = engine::SceneObject::Create("chair");
    engine::SceneObject* space = engine::SceneObject::Create("space", chair->transform());
    engine::SceneObject* usingBox = Box("usingSpace", 10, at, {1, 0.5f, 1});
    usingBox->transform()->SetParent(space->transform(), true);
    usingBox->SetTag("PickableObject_Housing");
    // The seat's box is a trigger, so the character cast has to meet triggers as well for a chair
    // to be tapped.
    usingBox->GetComponent<engine::BoxCollider>()->isTrigger = true;
    return chair;
  }
  // An actor of an NPC type group, picked by the action choice.
  MirelPickData Actor(std::int64_t id, std::optional<int> group, bool attackAble = true) {
    // The record is reached by id, so a second call with the same id rewrites the fields set here
    // and leaves others, such as the capsule, as an earlier line set them.
    MirelPickActor& a = actors.pickActors[id];
    a.instanceId = id;
    a.npcTypeGroup = group;
    a.isInit = true;
    a.isAttackAble = attackAble;
    a.actorType = 2;  // a monster unless a test says otherwise
    RecordingActors::Actor& added = actors.AddActor(id);
    // Every actor made here is placed at this spot, whatever box a test gives it later; only the
    // tap's ray depends on the box.
    added.position = engine::Vector3(3, 0, 3);
    // The model's floor socket, which the select cursor follows.
    engine::SceneObject* floor = engine::SceneObject::Create("floor");
    floor->transform()->SetPosition(engine::Vector3(3, 0.1f, 3));
    // Without this socket the cursor refuses the actor, so tests that expect a select cursor
    // depend on it.
    added.sockets[BodySocketType::FLOOR] = floor->transform();
    MirelPickData data;
    data.isActor = true;
    data.hasActor = true;
    data.actorId = id;
    return data;
  }
  // A vertical ray from height 10: the arguments are the x and z of the point it meets, and
  // anything lower than 10 above the ground is met first.
  static engine::Ray Down(float x, float z) { return engine::Ray({x, 10, z}, {0, -1, 0}); }
  static MirelTouch Tap(engine::TouchPhase phase) {
    MirelTouch t;
    t.phase = phase;
    return t;
  }

  // Each recorder is declared before the ScopedFace that takes its address. Members are destroyed
  // in reverse order, so no face outlives the object it points to; keep this order when adding
  // one.
  RecordingActors actors;
  RecordingAssets assets;
  RecordingCombat combat;
  RecordingHud hud;
  RecordingPvp pvp;
  RecordingQuests quests;
  RecordingTutorials tutorials;
  ScopedFace<ActorsFace> actorsFace{&actors};
  CursorEffects presentation;
  ScopedFace<ActorPresentationFace> presentationFace{&presentation};
  RecordingWorld world;
  ScopedFace<WorldFace> worldFace{&world};
  ScopedFace<AssetsFace> assetsFace{&assets};
  ScopedFace<CombatFace> combatFace{&combat};
  ScopedFace<HudFace> hudFace{&hud};
  ScopedFace<PvpFace> pvpFace{&pvp};
  ScopedFace<QuestsFace> questsFace{&quests};
  ScopedFace<TutorialsFace> tutorialsFace{&tutorials};
  RecordingPrivateLand privateLand;
  ScopedFace<PrivateLandFace> privateLandFace{&privateLand};
  RecordingSettings settings;
  ScopedFace<SettingsFace> settingsFace{&settings};
  engine::testing::FrameDriver frames;
  MirelPlayCursor* cursor = nullptr;
  MirelTouchInput* touchInput = nullptr;
  Mirel::PlayToucheControl* control = nullptr;
  MirelPlay* play = nullptr;
  engine::SceneObject* ground = nullptr;
};

// The tap at (4, 2) is about 4.5 from the player, well over the 0.5 limit, so it becomes a walk.
// The second tap has to move the cursor object that is already loaded instead of asking for
// another.
TEST_F(PickTest, AGroundTapWalksThereAndShowsTheOneMoveCursor) {
  ASSERT_TRUE(Pick3DObject::PickTerrain(Down(4, 2), Tap(engine::TouchPhase::Ended)));
  EXPECT_TRUE(actors.Has("DoMoveHitPoint(4,0,2)"));
  EXPECT_TRUE(actors.Has("ResetTarget()"));
  EXPECT_TRUE(pvp.Has("ClearPKTarget()"));
  EXPECT_TRUE(hud.Has("ChangeToTargetOrHide(false)"));
  ASSERT_NE(cursor->MoveCursor(), nullptr);
  EXPECT_TRUE(cursor->MoveCursor()->activeSelf());
  EXPECT_EQ(cursor->MoveCursor()->transform()->position(), engine::Vector3(4, 0, 2));
  engine::SceneObject* first = cursor->MoveCursor();
  ASSERT_TRUE(Pick3DObject::PickTerrain(Down(-6, 1), Tap(engine::TouchPhase::Ended)));
  EXPECT_EQ(cursor->MoveCursor(), first);  // one instance, loaded once
  // One instance, played outside the effect cap and never timed out.
  EXPECT_EQ(presentation.Count("PlayAsync(fx/common00/common_movingcursor/movingcursor.template,true,0)"), 1);
  EXPECT_EQ(first->transform()->position(), engine::Vector3(-6, 0, 1));
}

// The first tap is about 0.36 from the player: the ground is marked, which loads the cursor, and
// then the near-ground rule hides it. That is why the cursor exists but is inactive.
TEST_F(PickTest, AGroundTapNextToThePlayerOnlyHidesTheCursorAndABlockedPlayerPicksNothing) {
  ASSERT_TRUE(Pick3DObject::PickTerrain(Down(0.3f, 0.2f), Tap(engine::TouchPhase::Ended)));
  EXPECT_FALSE(actors.Has("DoMoveHitPoint(0.3,0,0.2)"));
  ASSERT_NE(cursor->MoveCursor(), nullptr);
  EXPECT_FALSE(cursor->MoveCursor()->activeSelf());
  actors.readyToPick = false;
  EXPECT_FALSE(Pick3DObject::PickTerrain(Down(5, 5), Tap(engine::TouchPhase::Ended)));
  EXPECT_TRUE(hud.Has("ChangeToTargetOrHide(false)"));  // before the readiness test
  // A bare name counts the calls whatever their arguments, so this rules out a walk to any point,
  // for both taps.
  EXPECT_EQ(actors.Count("DoMoveHitPoint"), 0);
}

// The pick answers true at once although nothing has moved, because the walk waits in the stored
// event. Calling that event by hand stands for the end of the jump.
TEST_F(PickTest, AGroundTapDuringAJumpRunsWhenTheJumpEnds) {
  actors.jumpActionAfterMove = true;
  ASSERT_TRUE(Pick3DObject::PickTerrain(Down(4, 4), Tap(engine::TouchPhase::Ended)));
  EXPECT_EQ(actors.Count("DoMoveHitPoint"), 0);
  ASSERT_TRUE(actors.jumpAfterEvent);
  actors.jumpAfterEvent();
  EXPECT_TRUE(actors.Has("DoMoveHitPoint(4,0,4)"));
}

// Each row gives a group, whether the actor may be attacked, the expected result and the recorded
// walk. The second number in a walk is the action on arrival: 0 attack, 1 gather, 3 talk. A false
// result with no walk leaves the tap for the ground; true with no walk consumes it.
TEST_F(PickTest, TheActionFollowsTheNpcTypeGroup) {
  struct Case {
    std::optional<int> group;
    bool attackAble;
    bool handled;
    const char* move;  // the walk asked for, or null
  } cases[] = {
      {Group::TYPE_GROUP_GATHER, false, true, "DoMoveTargetActor(7,1,false)"},
      {Group::TYPE_GROUP_NPC, false, true, "DoMoveTargetActor(7,3,false)"},
      {Group::TYPE_GROUP_WAYPOINT, false, true, "DoMoveTargetActor(7,3,false)"},
      {Group::TYPE_GROUP_STONE_MONSTER, true, true, "DoMoveTargetActor(7,0,false)"},
      {Group::TYPE_GROUP_STONE_MONSTER, false, false, nullptr},
      {Group::TYPE_GROUP_OBJECT, true, true, "DoMoveTargetActor(7,0,false)"},
      {Group::TYPE_GROUP_OBJECT, false, false, nullptr},
      {std::nullopt, true, true, "DoMoveTargetActor(7,0,false)"},   // no row: a plain object
      {12, true, true, "DoMoveTargetActor(7,0,false)"},             // a monster
      {12, false, true, nullptr},                                    // one that may not be attacked
  };
  for (const Case& c : cases) {
    // All rows use actor 7, so calls kept from an earlier row could satisfy or spoil the check of
    // this one.
    actors.calls.clear();
    const MirelPickData picked = Actor(7, c.group, c.attackAble);
    EXPECT_EQ(Pick3DObject::PickActorProcess(picked, false), c.handled) << c.group.value_or(-1);
    if (c.move) {
      EXPECT_TRUE(actors.Has(c.move)) << c.group.value_or(-1);
    } else {
      EXPECT_EQ(actors.Count("DoMoveTargetActor"), 0) << c.group.value_or(-1);
    }
  }
}

// The monster is attackable, so only its server state 3 can make the pick answer false. For the
// object the emotion is already being played on it, which consumes the tap: true, and still no
// walk.
TEST_F(PickTest, AnInvincibleMonsterFallsThroughAndAnEmotionAlreadyPlayedDoesNothing) {
  MirelPickData monster = Actor(8, 12);
  actors.pickActors[8].serverActorState = 3;
  EXPECT_FALSE(Pick3DObject::PickActorProcess(monster, false));
  MirelPickData object = Actor(9, Group::TYPE_GROUP_OBJECT);
  actors.pickActors[9].isEmotionNpcType = true;
  actors.emotionPlayedOn.insert(9);
  EXPECT_TRUE(Pick3DObject::PickActorProcess(object, false));
  EXPECT_EQ(actors.Count("DoMoveTargetActor"), 0);
}

// The same pick data is sent twice. The first call finds another target id, stores 20 and stops;
// the second finds 20 stored and goes on to the walk with action 0.
TEST_F(PickTest, TheFirstTapOnAPlayerMarksItAndTheSecondAttacks) {
  const MirelPickData other = Actor(20, Group::TYPE_GROUP_PLAYER);
  EXPECT_TRUE(Pick3DObject::PickActorProcess(other, false));
  EXPECT_TRUE(pvp.Has("SetPKTarget(20)"));
  EXPECT_EQ(actors.Count("DoMoveTargetActor"), 0);
  EXPECT_TRUE(Pick3DObject::PickActorProcess(other, false));
  EXPECT_TRUE(actors.Has("DoMoveTargetActor(20,0,false)"));
}

// The rescue test comes before the target test, so a player who can be rescued never becomes the
// PK target through this tap.
TEST_F(PickTest, ATapOnARescuablePlayerPressesItsRescueButtonInsteadOfTargetingIt) {
  const MirelPickData groggy = Actor(21, Group::TYPE_GROUP_PLAYER);
  presentation.rescuable.insert(21);
  EXPECT_TRUE(Pick3DObject::PickActorProcess(groggy, false));
  EXPECT_TRUE(presentation.Has("OnClickRescueOnBtn(21)"));
  EXPECT_FALSE(pvp.Has("SetPKTarget(21)"));
  EXPECT_EQ(actors.Count("DoMoveTargetActor"), 0);
}

// The room check returns before the HUD is told of the selection, which is why the actor's info
// must not appear either. The result is still true, so the tap does not turn into a ground walk.
TEST_F(PickTest, InAPvpRoomBeforeTheMatchEveryActorTapIsSwallowed) {
  pvp.isPvpRoom = true;
  const MirelPickData monster = Actor(8, 12);
  EXPECT_TRUE(Pick3DObject::PickActorProcess(monster, false));
  EXPECT_EQ(actors.Count("DoMoveTargetActor"), 0);
  EXPECT_FALSE(hud.Has("ShowSelectActorInfo(8)"));
}

// In a running match the target is stored before the action is chosen, so the player case already
// finds id 22 and attacks. In the field the same single tap would only set the target.
TEST_F(PickTest, OnceAPvpMatchHasStartedTheFirstTapOnAPlayerAttacksIt) {
  pvp.isPvpRoom = true;
  pvp.isPvpStart = true;
  const MirelPickData rival = Actor(22, Group::TYPE_GROUP_PLAYER);
  EXPECT_TRUE(Pick3DObject::PickActorProcess(rival, false));
  EXPECT_TRUE(pvp.Has("SetPKTarget(22)"));
  EXPECT_TRUE(hud.Has("ShowSelectActorInfo(22)"));
  EXPECT_TRUE(actors.Has("DoMoveTargetActor(22,0,false)"));
}

// The cursor is asked for with no kind given, and an NPC that may not be attacked gets the friend
// cursor. The walk is replaced by the message, so no move call may be recorded.
TEST_F(PickTest, AnNpcTapDuringAutoQuestShowsTheHintAndTheCursorWithoutWalking) {
  tutorials.aiModeState = TutorialsFace::kAIModeAutoQuest;
  actors.pickActors[30].npcTypeGroup = Group::TYPE_GROUP_NPC;
  const MirelPickData npc = Actor(30, Group::TYPE_GROUP_NPC, false);
  EXPECT_TRUE(Pick3DObject::PickActorProcess(npc, false));
  EXPECT_TRUE(hud.Has("QuestProgressMessageAdd(System_autoQuest_npctouch,2)"));
  EXPECT_EQ(actors.Count("DoMoveTargetActor"), 0);
  ASSERT_NE(cursor->FriendCursor(), nullptr);
  EXPECT_TRUE(cursor->FriendCursor()->activeSelf());
  EXPECT_EQ(cursor->SelectCursorActorID(), 30);
}

// With no kind given, the attackable monster gets the enemy cursor and the NPC the friend one, and
// showing one hides the other. The selected actor is looked at again each frame, so changes to its
// socket or state show only after a step.
TEST_F(PickTest, TheSelectCursorSwitchesKindAndLeavesADeadMonsterButNotAGroggyPlayer) {
  Actor(40, 12, true);
  Actor(41, Group::TYPE_GROUP_NPC, false);
  cursor->ShowSelectCursor(40, MirelPlayCursor::SelectActorType::None);
  ASSERT_NE(cursor->EnemyCursor(), nullptr);
  EXPECT_TRUE(cursor->EnemyCursor()->activeSelf());
  cursor->ShowSelectCursor(41, MirelPlayCursor::SelectActorType::None);
  EXPECT_TRUE(cursor->FriendCursor()->activeSelf());
  EXPECT_FALSE(cursor->EnemyCursor()->activeSelf());
  frames.Step();
  EXPECT_EQ(cursor->FriendCursor()->transform()->position(), engine::Vector3(3, 0.1f, 3));  // on its floor socket
  // Adding an id that exists gives back its present record, so this moves the very socket the
  // cursor is following.
  actors.AddActor(41).sockets[BodySocketType::FLOOR]->SetPosition(engine::Vector3(5, 0.1f, 3));
  frames.Step();
  EXPECT_EQ(cursor->FriendCursor()->transform()->position(), engine::Vector3(5, 0.1f, 3));  // and follows it

  actors.pickActors[41].actorType = 1;  // an NPC
  actors.pickActors[41].isDeadOrGroggy = true;
  frames.Step();
  // A dead or groggy actor that is no player loses the cursor, and -1 stands for no selection.
  EXPECT_EQ(cursor->SelectCursorActorID(), -1);
  EXPECT_FALSE(cursor->FriendCursor()->activeSelf());

  Actor(42, Group::TYPE_GROUP_PLAYER, false);
  actors.pickActors[42].actorType = 0;  // PC
  cursor->ShowSelectCursor(42, MirelPlayCursor::SelectActorType::Party);
  actors.pickActors[42].isDeadOrGroggy = true;
  frames.Step();
  EXPECT_EQ(cursor->SelectCursorActorID(), 42);  // kept, so that it can be rescued
}

// The refusal comes before anything is loaded, so the friend cursor does not exist at all and is
// not merely hidden.
TEST_F(PickTest, AnActorWithTheNoCursorInteractionGetsNoSelectCursor) {
  Actor(50, Group::TYPE_GROUP_NPC, false);
  actors.pickActors[50].interactionNpcType = 2;
  cursor->ShowSelectCursor(50, MirelPlayCursor::SelectActorType::Npc);
  EXPECT_EQ(cursor->FriendCursor(), nullptr);
  EXPECT_NE(cursor->SelectCursorActorID(), 50);
}

// The attack cursor was never shown here. Hiding it must not clear the selection, which would take
// the enemy cursor off actor 40.
TEST_F(PickTest, HidingTheUnshownAttackCursorLeavesTheSelectCursorAlone) {
  Actor(40, 12, true);
  cursor->ShowSelectCursor(40, MirelPlayCursor::SelectActorType::Enemy);
  cursor->HideAttackCursor();
  EXPECT_EQ(cursor->SelectCursorActorID(), 40);
  EXPECT_TRUE(cursor->EnemyCursor()->activeSelf());
}

// A failed load leaves no cursor object behind, so the next show asks again. Both requests are
// recorded, the failed one included, which gives the count of 2; the cursor then appears at the
// second point, not the first.
TEST_F(PickTest, ACursorThatFailsToLoadIsAskedForAgainOnTheNextShow) {
  presentation.loadable.clear();
  cursor->ShowMoveCursor({1, 0, 1});
  EXPECT_EQ(cursor->MoveCursor(), nullptr);
  presentation.loadable.insert(std::string(MirelPlayCursor::kMovingCursor));
  cursor->ShowMoveCursor({2, 0, 2});
  ASSERT_NE(cursor->MoveCursor(), nullptr);
  EXPECT_EQ(cursor->MoveCursor()->transform()->position(), engine::Vector3(2, 0, 2));
  EXPECT_EQ(presentation.Count("PlayAsync"), 2);
}

TEST_F(PickTest, AnActorWithoutAFloorSocketGetsNoSelectCursor) {
  Actor(52, 12, true);
  // Takes away the floor socket that the helper added; with nothing to follow, the cursor is not
  // even requested.
  actors.AddActor(52).sockets.clear();
  cursor->ShowSelectCursor(52, MirelPlayCursor::SelectActorType::Enemy);
  EXPECT_EQ(cursor->EnemyCursor(), nullptr);
  EXPECT_EQ(presentation.Count("PlayAsync"), 0);
}

// The sprite sits at height 5, between the ray's start at 10 and the ground. The move over it
// answers false but keeps it as the current sprite, so the end at (20, 20), which meets no sprite,
// is reported to it as a failed release.
TEST_F(PickTest, ASpriteButtonIsPressedAndReleasedOffItWithAFailedRelease) {
  engine::SceneObject* sprite = Box("sprite", 12, {0, 5, 0}, {1, 1, 1});
  auto* button = sprite->AddComponent<SpriteButton>();
  EXPECT_TRUE(Pick3DObject::Pick2DSprite(Down(0, 0), Tap(engine::TouchPhase::Began)));
  EXPECT_EQ(button->downs, 1);
  EXPECT_FALSE(Pick3DObject::Pick2DSprite(Down(0, 0), Tap(engine::TouchPhase::Moved)));
  EXPECT_TRUE(Pick3DObject::Pick2DSprite(Down(20, 20), Tap(engine::TouchPhase::Ended)));
  EXPECT_EQ(button->ups, std::vector<bool>{false});
  // A release over a sprite is reported as a success even without a press just before it: the
  // previous end had already cleared the stored sprite.
  EXPECT_TRUE(Pick3DObject::Pick2DSprite(Down(0, 0), Tap(engine::TouchPhase::Ended)));
  EXPECT_EQ(button->ups, (std::vector<bool>{false, true}));
}

// ---- the instant maze ----

class MazePickTest : public PickTest {
 protected:
  void SetUp() override {
    // The base set-up resets the engine and builds the scene, so it has to run before anything
    // specific to the maze.
    PickTest::SetUp();
    inputCamera.gameCamera = engine::Vector3(0, 10, -10);
    UI::Util::UIViewState::SetIsInstantMazePlay(true);
  }
  void TearDown() override {
    // The view state is static; left on, it would put later tests into the maze.
    UI::Util::UIViewState::SetIsInstantMazePlay(false);
    PickTest::TearDown();
  }
  // An actor standing at (x, 0, z) with its pickable box on the character layer.
  void Standing(std::int64_t id, std::optional<int> group, const char* listTab, float x, float z) {
    // The actor record keeps the helper's fixed position. Only the box and the target position
    // follow x and z, and those are what a tap uses.
    MirelPickData data = Actor(id, group);
    actors.pickActors[id].searchListTab = listTab;
    data.actorPickable = true;
    data.actorEnabledAll = true;
    data.targetPosition = engine::Vector3(x, 1, z);
    engine::SceneObject* box = Box("actor", 10, {x, 1, z}, {1, 2, 1});
    // Keyed by the box's own object, so the pick data is found on the hit collider itself without
    // climbing to a parent.
    actors.pickData[box] = data;
  }
  static MirelTouch Ended() { return Tap(engine::TouchPhase::Ended); }

  RecordingDungeons maze;
  ScopedFace<DungeonsFace> mazeFace{&maze};
  RecordingInputCamera inputCamera;
  ScopedFace<InputCameraFace> inputCameraFace{&inputCamera};
};

// Both boxes lie under the vertical ray, so the nearer point on screen decides. The chair's point
// is 0.1 to the side against the monster's 0.4 and wins; moved to 0.6 it loses. A chair has no
// actor pick data, so winning shows as the tap being offered to the private land's seats.
TEST_F(MazePickTest, AHousingSeatNearerTheTapOnScreenThanAnActorTakesTheTap) {
  inputCamera.gameCamera = engine::Vector3();
  // A monster under the finger whose centre lies 0.4 from the touched point
  // (the recording camera's viewport is the world's x and y).
  MirelPickData monster = Actor(7, 2);
  monster.actorPickable = monster.actorEnabledAll = true;
  monster.targetPosition = engine::Vector3(0.4f, 2, 0);
  actors.pickData[Box("monster", 10, {0, 1, 0}, {1, 2, 1})] = monster;
  // A chair under it whose using box (a trigger two levels below the chair)
  // is met 0.1 from the chair's own point.
  engine::SceneObject* chair = Chair({0, 0.25f, 0});
  privateLand.housingTargets[chair] = engine::Vector3(0.1f, 0.5f, 0);
  privateLand.seatTakesTaps = true;
  ASSERT_TRUE(Pick3DObject::PickActors(Down(0, 0), Ended()));
  EXPECT_EQ(privateLand.Count("PickInteractionObject"), 1) << "the seat walk takes the tap";
  EXPECT_EQ(actors.Count("DoMoveTargetActor"), 0);
  // With the chair's point farther than the monster's, the monster wins.
  privateLand.housingTargets[chair] = engine::Vector3(0.6f, 0.5f, 0);
  ASSERT_TRUE(Pick3DObject::PickActors(Down(0, 0), Ended()));
  // The count is still the 1 from the first tap: the monster was picked, so the seats were not
  // asked again.
  EXPECT_EQ(privateLand.Count("PickInteractionObject"), 1);
  EXPECT_TRUE(actors.Has("DoMoveTargetActor(7,0,false)"));
}

// Outside the maze: the field's own actor pick.
TEST_F(MazePickTest, AnActorInAnotherCapsuleIsNotPickedAndAPlacementDummyOnlyGetsTheNpcCursor) {
  UI::Util::UIViewState::SetIsInstantMazePlay(false);
  actors.spawned[kSelf].info.curCUID = "capsule_a";
  Standing(7, 12, "mob", 3, 3);
  // Differs from the player's capsule, so the pick must answer false; once the two match, the same
  // tap walks to the actor.
  actors.pickActors[7].curCUID = "capsule_b";
  EXPECT_FALSE(Pick3DObject::PickActors(Down(3, 3), Ended()));
  EXPECT_EQ(actors.Count("DoMoveTargetActor"), 0);
  actors.pickActors[7].curCUID = "capsule_a";
  EXPECT_TRUE(Pick3DObject::PickActors(Down(3, 3), Ended()));
  EXPECT_TRUE(actors.Has("DoMoveTargetActor(7,0,false)"));

  // Drops the walk to actor 7, so the zero count below speaks for the dummy alone.
  actors.calls.clear();
  Standing(8, 12, "mob", -3, 3);
  // The dummy is given a foreign capsule on purpose: it is handled before capsules are compared,
  // so the tap is still consumed and the friend cursor shown.
  actors.pickActors[8].curCUID = "capsule_b";
  actors.pickActors[8].isPlacementDummy = true;
  EXPECT_TRUE(Pick3DObject::PickActors(Down(-3, 3), Ended()));
  EXPECT_EQ(actors.Count("DoMoveTargetActor"), 0);
  EXPECT_FALSE(hud.Has("ShowSelectActorInfo(8)"));
  ASSERT_NE(cursor->FriendCursor(), nullptr);
  EXPECT_TRUE(cursor->FriendCursor()->activeSelf());
}

// The conditions are switched on one at a time: no slot selected, then slot and mode without a
// joker, then all of them. The ground is marked before they are checked, so the cursor appears
// even on the refused first tap.
TEST_F(MazePickTest, AGroundTapMovesTheJokerOnlyInSummonChangeWithASlotSelected) {
  // Without a selected slot the ground only shows the cursor.
  EXPECT_FALSE(Pick3DObject::PickTerrainProcessForInstantMaze(Down(4, 2), Ended()));
  ASSERT_NE(cursor->MoveCursor(), nullptr);
  EXPECT_EQ(maze.Count("SetChangeJockerPosition"), 0);
  maze.selectSummonSlotIndex = 0;
  maze.changeSummonMode = true;
  EXPECT_FALSE(Pick3DObject::PickTerrainProcessForInstantMaze(Down(4, 2), Ended()));  // no joker slot
  maze.jokerSummonSlot = true;
  EXPECT_TRUE(Pick3DObject::PickTerrainProcessForInstantMaze(Down(4, 2), Ended()));
  // The recorder's conversion leaves the point as it was, so the server position equals the tapped
  // ground point.
  EXPECT_TRUE(maze.Has("SetChangeJockerPosition(4,0,2)"));
  EXPECT_EQ(actors.Count("DoMoveHitPoint"), 0);  // the player stays
  // Outside the maze's play nothing happens.
  UI::Util::UIViewState::SetIsInstantMazePlay(false);
  EXPECT_FALSE(Pick3DObject::PickTerrainProcessForInstantMaze(Down(4, 2), Ended()));
  EXPECT_EQ(maze.Count("SetChangeJockerPosition"), 1);
}

// The stone monster has no list tab and passes on its group; actor 6 passes by the "mob" list;
// actor 7 has the same group as 6 but another list and is refused. With the tap on empty ground
// and the one in summon change also refused, only two picks are recorded in all.
TEST_F(MazePickTest, AStoneMonsterOrAListedMobBecomesTheMazesPick) {
  Standing(5, Group::TYPE_GROUP_STONE_MONSTER, "", 3, 3);
  Standing(6, 2, "mob", -3, 3);
  Standing(7, 2, "npc", 3, -3);
  ASSERT_TRUE(Pick3DObject::PickActorsProcessForInstantMaze(Down(3, 3), Ended()));
  EXPECT_TRUE(maze.Has("SetPickActor(5)"));
  EXPECT_TRUE(hud.Has("ShowSelectActorInfo(5)"));
  ASSERT_TRUE(Pick3DObject::PickActorsProcessForInstantMaze(Down(-3, 3), Ended()));
  EXPECT_TRUE(maze.Has("SetPickActor(6)"));
  EXPECT_FALSE(Pick3DObject::PickActorsProcessForInstantMaze(Down(3, -3), Ended()));  // not of the mob list
  EXPECT_FALSE(Pick3DObject::PickActorsProcessForInstantMaze(Down(10, 10), Ended()));  // nobody there
  maze.changeSummonMode = true;  // summon change: actors are not picked
  EXPECT_FALSE(Pick3DObject::PickActorsProcessForInstantMaze(Down(3, 3), Ended()));
  EXPECT_EQ(maze.Count("SetPickActor"), 2);
}

// ---- the touch processes over a game camera ----

class PickTouchTest : public PickTest {
 protected:
  void SetUp() override {
    PickTest::SetUp();
    engine::Prefs::Instance().Load(engine::Paths::TempDir() / "input25-pick-prefs.json");
    // Two content sets, each leading to one preset: 1 to the normal camera 101, and 26 to preset
    // 126, whose mode brings in the maze camera state.
    tables
        .Add("GameCameraContentSet", R"([{"key": 1, "cameraKeys": [101]}, {"key": 26, "cameraKeys": [126]}])")
        .Add("GameCameraPreset", R"([{"key": 101, "verticalAngle": 40, "horizonPosition": 0.5, "verticalPosition": 0,
                                      "distance": 10, "walkingFOV": 55, "mode": "normal", "cameraTransperSpeed": 2},
                                     {"key": 126, "verticalAngle": 20, "horizonPosition": 0.5, "distance": 8,
                                      "walkingFOV": 55, "mode": "instant_maze0", "cameraTransperSpeed": 2}])")
        .Open();
    // Drag limits are shares of the screen width, so the pixel distances in the tests below hold
    // only for a width of 1280.
    engine::Screen::SetResolution(1280, 720);
    engine::SceneObject* main = engine::SceneObject::Find("Main Camera");
    camera = main->AddComponent<MirelCamera>();
    camera->Setup(main->AddComponent<engine::Camera>(), nullptr, MirelMainVirtualCamera::Create(nullptr));
    manager = engine::SceneObject::Create("MirelPlayScene")->AddComponent<MirelCameraManager>();
    manager->SetGameCamera(camera);
    manager->SetContentSet(MirelCameraManager::CONTENT_SET_KEY_INGAME, false);
    UIManager::_HUDCanvas = engine::SceneObject::Create("HUD")->AddComponent<engine::Canvas>();
    UIManager::Instance();
    // One frame lets the new components start before a test sends its first touch.
    frames.Step();
  }
  void TearDown() override {
    // The canvas pointer is static and the canvas belongs to the scene, so it is cleared before
    // the base class resets the engine.
    UIManager::_HUDCanvas = nullptr;
    PickTest::TearDown();
  }
  // Hands the touches straight to the control, past the touch input and its record pool, and then
  // runs the frame. The list is taken by value, so each call owns records of its own.
  void Frame(std::vector<MirelTouch> touches) {
    control->OnTouchedScreen(touches, false);
    frames.Step();
  }
  // Position and movement are given separately and not checked against each other, so a move must
  // state a position that fits its delta, as in x 640 + 26 with dx 26.
  static MirelTouch Finger(int id, engine::TouchPhase phase, float x, float y, float dx = 0, float dy = 0) {
    MirelTouch t;
    t.fingerId = id;
    t.phase = phase;
    t.position = engine::Vector3(x, y, 0);
    t.deltaPos = engine::Vector3(dx, dy, 0);
    t.deltaTime = 1.0f / 30.0f;
    return t;
  }
  // Read from the camera object's own transform, so a turn shows only after the frame has been
  // stepped.
  float Yaw() const { return camera->transform()->eulerAngles().y; }

  tablebuilder::FixtureTables tables;
  RecordingInputCamera inputCamera;
  ScopedFace<InputCameraFace> inputCameraFace{&inputCamera};
  // Touches rest while the boss-ready cut scene plays.
  RecordingDungeons dungeons;
  ScopedFace<DungeonsFace> dungeonsFace{&dungeons};
  MirelCamera* camera = nullptr;
  MirelCameraManager* manager = nullptr;
};

// The walk starts on the end of the touch. To check the point without working out the camera's
// pose, the finger's ray is followed for the same distance as the cursor lies from its origin, and
// the two points must agree within 0.001.
TEST_F(PickTouchTest, ATapOnOpenGroundPicksTheGroundUnderTheFinger) {
  using P = engine::TouchPhase;
  Frame({Finger(0, P::Began, 640, 200)});
  Frame({Finger(0, P::Ended, 640, 200)});
  ASSERT_EQ(actors.Count("DoMoveHitPoint"), 1);
  ASSERT_NE(cursor->MoveCursor(), nullptr);
  const engine::Vector3 at = cursor->MoveCursor()->transform()->position();
  EXPECT_NEAR(at.y, 0.0f, 1e-4f);
  const engine::Ray ray = camera->ActiveCamera()->ScreenPointToRay(engine::Vector2(640, 200));
  const float along = (at - ray.origin).Magnitude();
  EXPECT_LT((ray.origin + ray.direction * along - at).Magnitude(), 1e-3f);  // on the finger's ray
}

// Shows the order in which a tap is offered: actors first, then the seats of the land, then the
// ground. The first tap is refused by the seats and walks; the second is taken by a seat, so the
// walk count stays at 1.
TEST_F(PickTouchTest, ATapThatMeetsNoActorIsOfferedToTheLandsSeatsBeforeTheGround) {
  using P = engine::TouchPhase;
  Frame({Finger(0, P::Began, 640, 200)});
  Frame({Finger(0, P::Ended, 640, 200)});
  EXPECT_EQ(privateLand.Count("PickInteractionObject"), 1);
  EXPECT_EQ(actors.Count("DoMoveHitPoint"), 1) << "no seat took it: the ground does";
  privateLand.seatTakesTaps = true;
  Frame({Finger(0, P::Began, 640, 200)});
  Frame({Finger(0, P::Ended, 640, 200)});
  EXPECT_EQ(privateLand.Count("PickInteractionObject"), 2);
  EXPECT_EQ(actors.Count("DoMoveHitPoint"), 1) << "a seat took the tap";
}

// Two percent of 1280 is 25.6 pixels, so a move of 26 just crosses the limit. That move only
// switches the status to rotating; the following move of 100 pixels is the first to turn the
// camera. Once rotating, lifting the finger does not walk.
TEST_F(PickTouchTest, ADragOfTwoPercentTurnsTheCameraFromTheNextMoveAndNeverPicks) {
  using P = engine::TouchPhase;
  combat.skillSlotManager = true;  // the play scene's control states
  const float before = Yaw();
  Frame({Finger(0, P::Began, 640, 300)});
  Frame({Finger(0, P::Moved, 640 + 26, 300, 26, 0)});  // just past 2 % of 1280
  auto* process = dynamic_cast<Mirel::Pick3DToucheProcess*>(control->Process(Mirel::PlayToucheType::PICK_3D));
  ASSERT_NE(process, nullptr);
  EXPECT_EQ(process->CurrentStatus(), Mirel::Pick3DToucheProcess::Status::CAMERA_ROTATE);
  EXPECT_NEAR(Yaw(), before, 1e-3f);  // the crossing move does not turn
  Frame({Finger(0, P::Moved, 640 + 126, 300, 100, 0)});
  EXPECT_GT(std::fabs(Yaw() - before), 1.0f);
  Frame({Finger(0, P::Ended, 640 + 126, 300)});
  EXPECT_EQ(actors.Count("DoMoveHitPoint"), 0);
}

// The end of a tap goes to the running skill aiming and also picks the ground, so both are
// recorded once. The later drag passes the 2 % limit and becomes a camera turn, so neither count
// may grow.
TEST_F(PickTouchTest, AWorldTapReachesTheRunningSkillAimingAndStillPicks) {
  using P = engine::TouchPhase;
  combat.skillControlEnabled = true;  // an aimed skill is running
  Frame({Finger(0, P::Began, 640, 200)});
  Frame({Finger(0, P::Ended, 640, 200)});
  EXPECT_EQ(combat.Count("SkillControlMoveEnd"), 1);
  EXPECT_TRUE(combat.Has("SkillControlMoveEnd(3)"));  // the tap's end
  EXPECT_EQ(actors.Count("DoMoveHitPoint"), 1);

  // A camera drag is no pick: the aiming does not hear of it.
  combat.skillSlotManager = true;
  Frame({Finger(1, P::Began, 640, 300)});
  Frame({Finger(1, P::Moved, 640 + 26, 300, 26, 0)});
  Frame({Finger(1, P::Ended, 640 + 26, 300)});
  EXPECT_EQ(combat.Count("SkillControlMoveEnd"), 1);
}

// The same 26-pixel drag as above, but without the skill slot manager. The status has to stay at
// its default, which shows that the limit alone does not start a turn.
TEST_F(PickTouchTest, WithoutThePlaySceneControlStatesADragDoesNotTurnTheCamera) {
  using P = engine::TouchPhase;
  Frame({Finger(0, P::Began, 640, 300)});
  Frame({Finger(0, P::Moved, 640 + 26, 300, 26, 0)});
  auto* process = dynamic_cast<Mirel::Pick3DToucheProcess*>(control->Process(Mirel::PlayToucheType::PICK_3D));
  ASSERT_NE(process, nullptr);
  EXPECT_EQ(process->CurrentStatus(), Mirel::Pick3DToucheProcess::Status::DEFAULT);
}

// The move of 12 pixels is below the limit of 25.6, so the touch is still a tap when it ends. The
// second touch is cancelled instead of ended, and the count stays at the one walk from before.
TEST_F(PickTouchTest, ASmallDragStillPicksAndACancelledTapPicksNothing) {
  using P = engine::TouchPhase;
  Frame({Finger(0, P::Began, 640, 200)});
  Frame({Finger(0, P::Moved, 640 + 12, 200, 12, 0)});  // 1 % of the width
  Frame({Finger(0, P::Ended, 640 + 12, 200)});
  EXPECT_EQ(actors.Count("DoMoveHitPoint"), 1);
  Frame({Finger(1, P::Began, 640, 200)});
  Frame({Finger(1, P::Canceled, 640, 200)});
  EXPECT_EQ(actors.Count("DoMoveHitPoint"), 1);
}

// In the maze a tap that meets no character keeps the maze camera's
// selected actor; one met without an actor's pickable object lets it go.
TEST_F(PickTouchTest, AMazeTapOnNoCharacterKeepsTheMazeCamerasSelectedActor) {
  UI::Util::UIViewState::SetIsInstantMazePlay(true);
  inputCamera.gameCamera = engine::Vector3(0, 10, -10);
  // Set 26 leads to the maze preset, so the manager's current state becomes the maze camera that
  // holds the selected actor.
  manager->SetContentSet(26, false);
  frames.Step();
  auto* maze = dynamic_cast<MirelInstantMazeCameraState*>(manager->GetCurrentState());
  ASSERT_NE(maze, nullptr);
  maze->SelectActor = 8;
  // Only the ground lies at (30, 30), so the character cast meets nothing and actor 8 stays
  // selected.
  EXPECT_FALSE(Pick3DObject::PickActorsProcessForInstantMaze(Down(30, 30), Tap(engine::TouchPhase::Ended)));
  EXPECT_EQ(maze->SelectActor, std::optional<std::int64_t>(8));
  // A housing object's using box is met, but it is no actor's pickable.
  engine::SceneObject* chair = Chair({30, 0.25f, 30});
  privateLand.housingTargets[chair] = engine::Vector3(30, 0.5f, 30);
  // The same ray now meets the chair's box on the character layer. No pick data is found for it,
  // so the answer is still false, but the selection is cleared.
  EXPECT_FALSE(Pick3DObject::PickActorsProcessForInstantMaze(Down(30, 30), Tap(engine::TouchPhase::Ended)));
  EXPECT_FALSE(maze->SelectActor.has_value());
  // This fixture's tear-down does not reset the flag, so the test has to do it.
  UI::Util::UIViewState::SetIsInstantMazePlay(false);
}

// The second finger gets a touch process type of its own while the first keeps the world pick. The
// fingers then move from 200 to 300 pixels apart, which the first one's process treats as a zoom,
// and lifting both must not be taken as a tap.
TEST_F(PickTouchTest, TwoFingersZoomWithTheSecondHeldAndLiftingPicksNothing) {
  using P = engine::TouchPhase;
  Frame({Finger(0, P::Began, 500, 360)});
  Frame({Finger(0, P::Stationary, 500, 360), Finger(1, P::Began, 700, 360)});
  EXPECT_TRUE(control->IsContainActive(Mirel::PlayToucheType::PICK_3D));
  EXPECT_TRUE(control->IsContainActive(Mirel::PlayToucheType::PICK_3D_TWO_TOUCHE));
  Frame({Finger(0, P::Moved, 450, 360, -50, 0), Finger(1, P::Moved, 750, 360, 50, 0)});
  auto* process = dynamic_cast<Mirel::Pick3DToucheProcess*>(control->Process(Mirel::PlayToucheType::PICK_3D));
  EXPECT_EQ(process->CurrentStatus(), Mirel::Pick3DToucheProcess::Status::CAMERA_ZOOM);
  Frame({Finger(0, P::Ended, 450, 360), Finger(1, P::Ended, 750, 360)});
  EXPECT_EQ(actors.Count("DoMoveHitPoint"), 0);
}

// A finger that began over other UI is held, so no tap or drag reaches the
// world; the next finger on open screen is the world's.
TEST_F(PickTouchTest, AFingerThatBeganOverUiIsHeldAndReachesNothingElse) {
  using P = engine::TouchPhase;
  RecordingWorldMap worldMap;
  ScopedFace<WorldMapFace> worldMapFace{&worldMap};
  // With the control states present a drag could turn the camera, so the unchanged yaw below
  // really shows that the finger was held.
  combat.skillSlotManager = true;
  engine::testing::UiTestScene::MakeEventSystem();
  engine::Canvas* canvas = engine::testing::UiTestScene::MakeCanvas("Panel");
  engine::Image* panel = engine::testing::UiTestScene::MakeImage("Button", canvas->transform(), {0, 160}, {300, 200});
  const engine::Vector2 on = engine::testing::UiTestScene::CentreOf(engine::RectTransform::Of(panel));
  const float before = Yaw();
  Frame({Finger(0, P::Began, on.x, on.y)});
  EXPECT_TRUE(control->IsContainActive(Mirel::PlayToucheType::UI));
  EXPECT_FALSE(control->IsContainActive(Mirel::PlayToucheType::PICK_3D));
  // Both moves are far beyond the 2 % limit and carry the finger sideways off its starting point;
  // it stays with the UI because of where it began.
  Frame({Finger(0, P::Moved, on.x + 100, on.y, 100, 0)});
  Frame({Finger(0, P::Moved, on.x + 200, on.y, 100, 0)});
  Frame({Finger(0, P::Ended, on.x + 200, on.y)});
  EXPECT_NEAR(Yaw(), before, 1e-3f);
  EXPECT_EQ(actors.Count("DoMoveHitPoint"), 0);
  EXPECT_FALSE(control->IsContainActive(Mirel::PlayToucheType::UI));
  // Another finger on open screen is judged afresh once the held one has been lifted.
  Frame({Finger(1, P::Began, 640, 100)});
  EXPECT_TRUE(control->IsContainActive(Mirel::PlayToucheType::PICK_3D));
}

// Lifting the fingers of a pinch forgets its pan point, so the next
// two-finger gesture, wherever it is, starts without a pan jump.
TEST_F(PickTouchTest, LiftingAPinchForgetsItsPanPoint) {
  using P = engine::TouchPhase;
  // The fingers spread evenly about (300, 200), so the pinch has a pan point to remember. The zero
  // vector stands for no point, which is what must be left after both fingers lift.
  Frame({Finger(0, P::Began, 200, 200)});
  Frame({Finger(0, P::Stationary, 200, 200), Finger(1, P::Began, 400, 200)});
  Frame({Finger(0, P::Moved, 180, 200, -20, 0), Finger(1, P::Moved, 420, 200, 20, 0)});
  auto* process = dynamic_cast<Mirel::Pick3DToucheProcess*>(control->Process(Mirel::PlayToucheType::PICK_3D));
  ASSERT_NE(process, nullptr);
  EXPECT_NE(process->PanReference(), engine::Vector3());
  Frame({Finger(0, P::Ended, 180, 200), Finger(1, P::Ended, 420, 200)});
  EXPECT_EQ(process->PanReference(), engine::Vector3());
}

TEST_F(PickTouchTest, AFingerOnASkillSlotDrivesTheSkillPadAndAThirdFingerEndsEverything) {
  using P = engine::TouchPhase;
  combat.skillHudPanelOpen = true;
  combat.slotAreaMinX = 1100;
  combat.slotAreaMaxX = 1280;
  combat.skillControlEnabled = true;
  MirelTouch onSlot = Finger(0, P::Began, 1200, 100);
  // Marked as over UI, the touch could also go to the UI process; the skill pad is offered it
  // first and the UI must not become active.
  onSlot.isUITouched = true;  // the slot is UI, the skill pad takes it first
  Frame({onSlot});
  EXPECT_TRUE(control->IsContainActive(Mirel::PlayToucheType::SKILL_DPAD));
  EXPECT_FALSE(control->IsContainActive(Mirel::PlayToucheType::UI));
  EXPECT_TRUE(combat.Has("OpenSkillDPad()"));
  // The first number is the phase: 0 for the begin here and 1 for the move in the next frame,
  // followed by the screen position.
  EXPECT_TRUE(combat.Has("SkillDPadTouche(0,1200,100)"));
  EXPECT_TRUE(combat.Has("SkillControlMoveEnd(0)"));
  // The pad and the world pick can run side by side, each with its own finger.
  Frame({Finger(0, P::Moved, 1190, 110, -10, 10), Finger(1, P::Began, 400, 400)});
  EXPECT_TRUE(combat.Has("SkillDPadTouche(1,1190,110)"));
  EXPECT_TRUE(control->IsContainActive(Mirel::PlayToucheType::PICK_3D));
  // A third finger ends both processes in the same frame, and the pad's skill control is stopped
  // and hidden with them.
  Frame({Finger(0, P::Moved, 1190, 110), Finger(1, P::Moved, 400, 400), Finger(2, P::Began, 600, 600)});
  EXPECT_FALSE(control->IsContainActive(Mirel::PlayToucheType::SKILL_DPAD));
  EXPECT_FALSE(control->IsContainActive(Mirel::PlayToucheType::PICK_3D));
  EXPECT_TRUE(combat.Has("StopSkillControlState()"));
  EXPECT_TRUE(combat.Has("HideSkillDPad()"));
}

// The yaw the actors' walk snaps to is the game camera's stored rotation,
// what the camera state last gave it, not the rendered camera's.
TEST_F(PickTouchTest, TheFacesCameraYawIsTheGameCamerasStoredRotation) {
  MirelInputCamera input;
  camera->SetRotation(engine::Quaternion::Euler(0, 90, 0), true);
  // The two rotations are set apart on purpose, 90 degrees stored and 10 on the rendered camera,
  // so the result tells which one was read.
  camera->MainCamera()->transform()->SetRotation(engine::Quaternion::Euler(0, 10, 0));
  const std::optional<float> yaw = input.GameCameraYaw();
  ASSERT_TRUE(yaw.has_value());
  EXPECT_NEAR(*yaw, 90.0f, 1e-3f);
}

// The two calls search in opposite directions: picking looks below the given object for pick data,
// and the sprite release looks above it for a button. Both first run with nothing to find and must
// answer false; then the data is put on the lowest object and the button on the topmost.
TEST_F(PickTest, TheInputFacePicksTheActorUnderAnObjectAndReleasesTheSpriteAboveIt) {
  MirelInputCamera input;
  engine::SceneObject* root = engine::SceneObject::Create("target");
  engine::SceneObject* model = engine::SceneObject::Create("model", root->transform());
  engine::SceneObject* body = engine::SceneObject::Create("body", model->transform());
  EXPECT_FALSE(input.PickActorProcessUnder(root, false)) << "nothing pickable under it";
  EXPECT_FALSE(input.TouchUpSprite(body)) << "no sprite button above it";
  actors.pickData[body] = Actor(7, Group::TYPE_GROUP_NPC);
  EXPECT_TRUE(input.PickActorProcessUnder(root, false));
  EXPECT_TRUE(actors.Has("DoMoveTargetActor(7,3,false)"));
  auto* sprite = root->AddComponent<SpriteButton>();
  EXPECT_TRUE(input.TouchUpSprite(body));
  // A release through the input face counts as successful, and the single entry shows that the
  // button was told once.
  EXPECT_EQ(sprite->ups, std::vector<bool>{true});
  engine::Object::DestroyImmediate(root);
}

}  // namespace
