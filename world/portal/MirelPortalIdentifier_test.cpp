/*
 * Drives portals in capsules loaded by the test bed, with recording services in place of actors,
 * HUD, input and sound. Some tests put a player body into a trigger and step frames, covering the
 * whole path from contact to channel request; others call DoPortal or SetIsOpen directly to check
 * one route. Results are read from the requests sent and the service calls recorded.
 */
#include "world/portal/MirelPortalIdentifier.h"

#include <gtest/gtest.h>

#include "core/play/MirelPlayScene.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Template.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/SphereCollider.h"
#include "net/connector/records/channel.pb.h"
#include "net/session/MirelEnterPacketContext.h"
#include "net/session/testing/RecordingSessionPlatform.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingInputCamera.h"
#include "world/capsule/MirelCapsule.h"
#include "world/portal/MirelPortal.h"
#include "world/testing/WorldTestBed.h"

namespace world_test {
namespace {

// Network mode is a static flag, so TearDown has to put it back or it would carry over into later
// tests.
class MirelPortalTest : public WorldTestBed {
 protected:
  void SetUp() override {
    WorldTestBed::SetUp();
    ASSERT_NO_FATAL_FAILURE(LoadFields());
    MirelPlayScene::IsNetworkMode = true;
  }
  void TearDown() override {
    MirelPlayScene::IsNetworkMode = false;
    WorldTestBed::TearDown();
  }
  // The local player as an object with a body, standing at `at`.
  engine::SceneObject* Player(const engine::Vector3& at) {
    engine::SceneObject* body = engine::SceneObject::Create("player");
    body->AddComponent<engine::SphereCollider>()->radius = 0.5f;
    // The position is given twice on purpose: the body is what touches the trigger, while
    // OnTriggerStay reads the recorded position to see whether the player is placed.
    body->transform()->SetPosition(at);
    services.actors.controlActorId = 1001;
    services.actors.spawned[1001].position = at;
    services.actors.controlActorObject = body;
    return body;
  }
  // The requests add up over a test, so an unchanged count shows that a step sent nothing.
  std::vector<const KVNF::cs_channel_enter_req*> Enters() { return port.SentOf<KVNF::cs_channel_enter_req>(); }

};

TEST_F(MirelPortalTest, EachTypeTakesItsTemplateAndASecondSourceStartsAgain) {
  // Loading the fields in SetUp has already brought in the full set, so the lookups below need no
  // frames.
  EXPECT_EQ(MirelPortalIdentifier::LoadedPortalCount(), MirelPortalIdentifier::kTemplateCount);
  const engine::Template* gate = MirelPortalIdentifier::FindSourceByType(PortalType::A_AND_B);
  ASSERT_NE(gate, nullptr);
  EXPECT_EQ(gate->rootName(), "portal_gate");
  EXPECT_EQ(MirelPortalIdentifier::FindSourceByType(PortalType::JUMP)->rootName(), "portal_jump");
  // The same type as the gate above, but from the world map table, which holds a different
  // template for it.
  EXPECT_EQ(MirelPortalIdentifier::FindWorldMapSourceByType(PortalType::A_AND_B)->rootName(), "portal_gate_worldmap");
  // CIRCLE2 appears in no key list.
  EXPECT_EQ(MirelPortalIdentifier::FindSourceByType(PortalType::CIRCLE2), nullptr);
  EXPECT_EQ(MirelPortalIdentifier::FindSourceByType(SummonedPortalType::InvadePocketDungeon)->rootName(),
            "portal_summoned_invade");
  EXPECT_EQ(MirelPortalIdentifier::FindSourceByType(SummonedPortalType::ExitPocketDungeon)->rootName(),
            "portal_summoned");

  // No frame is stepped after this, so the new requests are counted while none has arrived: 14
  // loading, 0 loaded, and the old tables are already empty.
  MirelPortalIdentifier::CreatePortalSource();
  EXPECT_EQ(MirelPortalIdentifier::LoadingPortalCount(), MirelPortalIdentifier::kTemplateCount);
  EXPECT_EQ(MirelPortalIdentifier::LoadedPortalCount(), 0);
  EXPECT_EQ(MirelPortalIdentifier::FindSourceByType(PortalType::JUMP), nullptr);
}

TEST_F(MirelPortalTest, PortalsComeFromTheirTypeAndAnInvisibleOneStaysOff) {
  // The arguments 2 and 4 come back below as PORTAL02_2 and A_AND_B; the last one, 1, makes the
  // portal invisible.
  engine::SceneObject* hidden = cap1->AddPortal({5, 0, 5}, "cap1", 2, "cap2", 1, 4, "", 1);
  ASSERT_NE(hidden, nullptr);
  EXPECT_FALSE(hidden->activeSelf());
  EXPECT_EQ(cap1->GetPortalIdent(PORTAL02_2)->portalForm, PortalForm::invisible);
  EXPECT_EQ(cap1->GetPortalIdent(PortalType::A_AND_B)->portalIndex, PORTAL02_2);
  EXPECT_EQ(cap1->AddPortal({5, 0, 5}, "cap1", 3, "", 0, 19, "", 0), nullptr);  // no template for its type
  // Portal 1, which the capsule came with, plus the hidden one; the refused portal left no entry
  // behind.
  EXPECT_EQ(cap1->Portals().size(), 2u);
  // An empty list neither removes nor adds portals.
  cap1->RefreshPortal({});
  EXPECT_EQ(cap1->Portals().size(), 2u);
  EXPECT_EQ(cap1->GetPortalIdent(NONE_0), nullptr);
  // A missing portal gives the zero vector, which a caller cannot tell from a portal at the
  // origin.
  EXPECT_EQ(cap1->GetPortalPoint(PORTAL08_8), engine::Vector3());
}

TEST_F(MirelPortalTest, OpeningAndClosingSoundsAndTheDoorFollowTheState) {
  services.platform.hasAudioManager = true;
  engine::SceneObject* gateObject = cap1->AddPortal({5, 0, 5}, "cap1", 2, "cap2", 1, 4, "", 0);
  MirelPortalIdentifier* gate = gateObject->GetComponent<MirelPortalIdentifier>();
  frames.Step();  // the door's animator initialises
  gate->SetIsOpen(true);  // already open: no sound
  EXPECT_EQ(services.platform.Count("Play3dShot"), 0);
  engine::Animator* door = gateObject->transform()->Find("portal")->sceneObject()->GetComponent<engine::Animator>();
  gate->SetIsOpen(false);
  // The gate stands at (5, 0, 5), so the sound is played at the portal's own position.
  EXPECT_EQ(services.platform.Count("Play3dShot(event:/se3d/effect/portal_jump_gate_close,5,0,5,1,20)"), 1);
  EXPECT_FALSE(gate->IsOpen());
  if (door->isInitialized()) {
    EXPECT_FALSE(door->GetBool("isOpen"));
  }

  // A jump portal with index 1 has the sound manager make the town gate
  // loop under it, once, when it first closes or opens; later changes only
  // start and stop that loop.
  MirelPortalIdentifier* jump = cap1->GetPortalIdent(PORTAL01_1);
  ASSERT_NE(jump, nullptr);
  // Drops the gate's sounds, so the counts below belong to the jump portal alone.
  services.platform.calls.clear();
  // Closing comes first because a new portal is already open, and opening it would change nothing.
  jump->SetIsOpen(false);
  jump->SetIsOpen(true);
  EXPECT_EQ(services.platform.Count("CreateAmbienceSound(openedAmbience,event:/se3d/effect/portal_town_gate,0,20)"),
            1);
  // Counted by name alone, this also rules out a second loop made with a different event.
  EXPECT_EQ(services.platform.Count("CreateAmbienceSound"), 1);
  engine::Transform* loop = jump->transform()->FindDeep(MirelPortalIdentifier::kAmbienceName);
  ASSERT_NE(loop, nullptr);
  EXPECT_EQ(loop->parent(), jump->transform());
  // Index 9 is just past PORTAL08_8, so this jump portal takes the dungeon loop.
  engine::SceneObject* far = cap1->AddPortal({1, 0, 1}, "cap1", 9, "cap2", 1, 1, "", 0);
  MirelPortalIdentifier* dungeon = far->GetComponent<MirelPortalIdentifier>();
  dungeon->SetIsOpen(false);
  dungeon->SetIsOpen(true);
  EXPECT_TRUE(services.platform.Has("CreateAmbienceSound(openedAmbience,event:/se3d/effect/portal_dungeon_gate,0,20)"));
  EXPECT_NE(dungeon->transform()->FindDeep(MirelPortalIdentifier::kAmbienceName), nullptr);

  // Without a sound manager no loop is made.
  services.platform.hasAudioManager = false;
  // A fresh portal is needed here: the earlier ones already have their loop child and would find
  // it without the manager.
  engine::SceneObject* quiet = cap1->AddPortal({2, 0, 2}, "cap1", 10, "cap2", 1, 1, "", 0);
  ASSERT_NE(quiet, nullptr);
  MirelPortalIdentifier* silent = quiet->GetComponent<MirelPortalIdentifier>();
  silent->SetIsOpen(false);
  silent->SetIsOpen(true);
  EXPECT_EQ(silent->transform()->FindDeep(MirelPortalIdentifier::kAmbienceName), nullptr);
}

TEST_F(MirelPortalTest, WalkingIntoAJumpPortalAsksForTheChannelEntryOnce) {
  Player({18, 0, 10});  // inside portal 1 of cap1
  // No direct call is made; the request must come from the body touching the trigger within the
  // frames allowed.
  ASSERT_TRUE(StepUntilReady([&] { return !Enters().empty(); }, 30));
  const auto enters = Enters();
  ASSERT_EQ(enters.size(), 1u);
  EXPECT_EQ(enters[0]->portalidx(), 1);
  EXPECT_EQ(enters[0]->current_cuid(), "cap1");
  // The index where the player is to arrive, not the portal entered; both happen to be 1 here.
  EXPECT_EQ(MirelEnterPacketContext::getDefault()->arrive_portalIdex, 1);
  // Still inside: the tracker holds it back until the player walks out.
  MirelEnterPacketContext::getDefault()->SetIsReqChannelEnter(false);
  frames.Step(10);
  EXPECT_EQ(Enters().size(), 1u);
}

TEST_F(MirelPortalTest, AnEntryUnderWayAPlayerNotPlacedOrAPvpWaitHoldThePortalBack) {
  engine::SceneObject* body = Player({18, 0, 10});
  // Set before the first frame is stepped, so the portal has no chance to fire beforehand.
  MirelEnterPacketContext::getDefault()->SetIsReqChannelEnter(true);
  frames.Step(5);
  EXPECT_TRUE(Enters().empty());
  MirelEnterPacketContext::getDefault()->SetIsReqChannelEnter(false);

  // The body stays in the trigger and only the recorded position moves to the origin, with
  // magnitude 0 and so under the 0.01 limit.
  services.actors.spawned[1001].position = engine::Vector3();  // not placed yet
  frames.Step(5);
  EXPECT_TRUE(Enters().empty());
  services.actors.spawned[1001].position = body->transform()->position();

  // No frame runs between restoring the position and adding the wait; otherwise the portal would
  // fire.
  services.actors.waittingEntryTypes.insert(MirelPortalIdentifier::kWaittingEntryPvp);
  frames.Step(5);
  EXPECT_TRUE(Enters().empty());
  EXPECT_TRUE(services.hud.Has("OpenTopMessageByKey(pvpUI_matching_standby)"));
  // The walk-out state was recalculated before the PvP wait refused the entry, so this visit is
  // used up.
  EXPECT_FALSE(services.actors.portalOuted);  // it has to walk out first
}

TEST_F(MirelPortalTest, AGateWalkNeedsTheLoadedDestinationPortal) {
  engine::SceneObject* gate = cap1->AddPortal({5, 0, 15}, "cap1", 3, "cap2", 1, 4, "", 0);
  MirelPortalIdentifier* ident = gate->GetComponent<MirelPortalIdentifier>();
  // Called directly with no player set up: in network mode the gate walk needs only the loaded
  // destination portal.
  ident->DoPortal();
  ASSERT_EQ(Enters().size(), 1u);
  EXPECT_EQ(Enters()[0]->portalidx(), 3);
  ident->destPortalIndex = PORTAL05_5;  // no such portal in cap2
  ident->DoPortal();
  // Now the capsule itself is not loaded, whereas in the call before it was loaded but lacked the
  // portal. Neither sends anything, so the total stays at 1.
  ident->destCapsuleUid = "elsewhere";
  ident->DoPortal();
  EXPECT_EQ(Enters().size(), 1u);

  // Without a connection the player jumps there at once.
  MirelPlayScene::IsNetworkMode = false;
  services.actors.controlActorId = 1001;
  // Indexing creates a default entry for the player, enough for the local jump.
  services.actors.spawned[1001];
  ident->destCapsuleUid = "cap2";
  ident->destPortalIndex = PORTAL01_1;
  ident->DoPortal();
  // The recording service keeps the completion instead of running it, so the test can look at the
  // state before and after arrival.
  ASSERT_EQ(services.actors.jumpCompletions.size(), 1u);
  EXPECT_EQ(Enters().size(), 1u);
  // Its arrival finds the player's capsule again from where it stands.
  EXPECT_FALSE(services.actors.Has("SetupCurrentCapsuleFromPosition(1001)"));
  services.actors.jumpCompletions[0](true, "");
  EXPECT_TRUE(services.actors.Has("SetupCurrentCapsuleFromPosition(1001)"));
}

// A same-capsule portal walks the player to its other portal as a tap on
// the ground there would, the d-pad held off for a moment; it does nothing
// when the player may not cut its walk, is already on a cut path, or the
// other portal is not in the loaded capsule.
TEST_F(MirelPortalTest, ASameCapsulePortalWalksThePlayerToItsOtherPortal) {
  struct Case {
    const char* name;
    bool canCut;
    bool cutNaviMoving;
    const char* capsule;
    PortalIndex dest;
    bool walks;
  };
  // Each row after the first changes one field of the walking case, so a failure points to the
  // condition behind it.
  const Case cases[] = {
      {"walks", true, false, "cap1", PORTAL01_1, true},
      {"may not cut its walk", false, false, "cap1", PORTAL01_1, false},
      {"already on a cut path", true, true, "cap1", PORTAL01_1, false},
      {"no such portal", true, false, "cap1", PORTAL05_5, false},
      {"capsule not loaded", true, false, "elsewhere", PORTAL01_1, false},
  };
  engine::SceneObject* walkObject = cap1->AddPortal({5, 0, 15}, "cap1", 4, "cap1", 1, 12, "Portal/portal_gate", 0);
  ASSERT_NE(walkObject, nullptr);
  MirelPortalIdentifier* walk = walkObject->GetComponent<MirelPortalIdentifier>();
  const engine::Vector3 far = cap1->GetPortalIdent(PORTAL01_1)->Position();
  RecordingInputCamera& input = services.inputCamera;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    input.calls.clear();
    input.pickedTerrain.clear();
    services.actors.canCutNaviPortalJump = c.canCut;
    services.actors.cutNaviMoving = c.cutNaviMoving;
    // The lookup goes by the portal's own capsule, so this field, not destCapsuleUid, makes the
    // capsule count as not loaded.
    walk->capsuleUid = c.capsule;
    walk->destPortalIndex = c.dest;
    walk->DoPortal();
    if (c.walks) {
      // The whole list is compared, so the order counts too: the d-pad is held off before the tap
      // is made.
      EXPECT_EQ(input.calls, (std::vector<std::string>{"SetDpadShortTimeDisable(true)", "PickTerrainAction()",
                                                       "HideMoveCursor()"}));
      ASSERT_EQ(input.pickedTerrain.size(), 1u);
      EXPECT_EQ(input.pickedTerrain[0], far);
    } else {
      // The d-pad must stay untouched as well when the walk is refused.
      EXPECT_TRUE(input.calls.empty());
    }
  }
  // The walk stays local even though network mode is on.
  EXPECT_TRUE(Enters().empty());
}

TEST_F(MirelPortalTest, PortalsThatLeadNowhereDoNothing) {
  // None of these types reaches a branch in DoPortal. Type 19 was refused earlier with an empty
  // template name; here a template is named, so the portal is created.
  for (int type : {0, 2, 5, 11, 19}) {
    engine::SceneObject* p = cap1->AddPortal({5, 0, 15}, "cap1", 4, "cap2", 1, type, "Portal/portal_gate", 0);
    ASSERT_NE(p, nullptr) << type;
    p->GetComponent<MirelPortalIdentifier>()->DoPortal();
  }
  EXPECT_TRUE(Enters().empty());
}

// A portal instance carries its template's data with empty lists; a scene
// marker takes its child "portal" as its effect when it starts, and a
// marker without one keeps none.
TEST_F(MirelPortalTest, APortalCarriesItsTemplateDataAndAMarkerFindsItsEffect) {
  engine::SceneObject* p = cap1->AddPortal({5, 0, 15}, "cap1", 4, "cap2", 1, 1, "Portal/portal_gate", 0);
  ASSERT_NE(p, nullptr);
  const MirelPortalIdentifier* ident = p->GetComponent<MirelPortalIdentifier>();
  EXPECT_FALSE(ident->isHidePortalInWorldmap);
  EXPECT_EQ(ident->arrivePortalSkill, 0);
  EXPECT_TRUE(ident->destCapsuleList.empty());
  EXPECT_TRUE(ident->lstNaviPath.empty());
  EXPECT_EQ(MultiDestCapsule{}.rate, 1);

  engine::SceneObject* withEffect = engine::SceneObject::Create("marker");
  engine::SceneObject* effect = engine::SceneObject::Create(MirelPortal::kEffectName, withEffect->transform());
  engine::SceneObject* bare = engine::SceneObject::Create("bare marker");
  MirelPortal* marked = withEffect->AddComponent<MirelPortal>();
  MirelPortal* unmarked = bare->AddComponent<MirelPortal>();
  // Start runs during this step, after the effect child was attached, so the marker can find it.
  frames.Step();
  EXPECT_EQ(marked->portalEffect.Get(), effect);
  EXPECT_EQ(unmarked->portalEffect.Get(), nullptr);
  EXPECT_EQ(marked->portalIndex, NONE_0);
  // These objects were made outside any capsule, so the test destroys them itself.
  engine::Object::Destroy(withEffect);
  engine::Object::Destroy(bare);
}

}  // namespace
}  // namespace world_test
