/*
 * Plays whole actors through the actor manager, the model loader and the play scene's frames, then
 * checks what reaches their head plates: visibility, place at the head, name and colours, gauges
 * and quest marks. The fixture starts the play scene, which builds the piece pools, before a test
 * spawns an actor, and ends it before the actors are cleared. Tests spawn actors, set their row
 * flags and camera culling, run frames until a condition holds, and then read the plate. Plate
 * data is mostly changed through the same player data updates and face calls that the game uses.
 */
#include <gtest/gtest.h>

#include "actor/presentation/ActorModelTemplates.h"
#include "actor/MirelActorManager.h"
#include "actor/presentation/BodySocketType.h"
#include "actor/presentation/MirelActorAssetAsyncLoader.h"
#include "actor/presentation/MirelActorBoneBinder.h"
#include "actor/presentation/MirelActorPresentation.h"
#include "actor/presentation/MirelModelAssets.h"
#include "actor/presentation/headinfo/MirelActorHeadInfo.h"
#include "actor/presentation/headinfo/MirelActorHeadInfoAssetPool.h"
#include "actor/presentation/headinfo/MirelActorHeadInfoCalculate.h"
#include "actor/presentation/headinfo/MirelActorHeadQuestIcon.h"
#include "actor/presentation/headinfo/NicknameColorType.h"
#include "actor/presentation/headinfo/UIActorHeadNickname.h"
#include "actor/presentation/headinfo/testing/HeadInfoTestBed.h"
#include "data/rows/GameNpcType.h"
#include "net/connector/records/channel.pb.h"
#include "services/SceneLifecycle.h"
#include "services/testing/RecordingGuildsParties.h"
#include "services/testing/RecordingQuests.h"
#include "ui/framework/UIRichText.h"
#include "services/testing/RecordingContentRows.h"
#include "actor/MirelControlActor.h"

namespace headinfo_test {
namespace {

// Whole actors: their models load from the sample bundle through the
// presentation, which gives each its plate, and the play scene's frames
// refresh the plates; the billboard pass is the play camera's, through the
// presentation's face.
class MirelActorHeadInfosTest : public HeadInfoTestBed {
 protected:
  bool PacksActorModels() const override { return true; }

  // The play scene starts last because its start builds the piece pools from what the base set-up
  // prepared. Model templates are registered before it, so the first actor a test spawns can
  // already load its model.
  void SetUp() override {
    HeadInfoTestBed::SetUp();
    ActorModelTemplates::Register();
    SceneLifecycle::Start(LifecycleScene::Play);
  }

  // Undoes the set-up from the outside in: the scene ends while the test bed still stands, the
  // actors go next, and the loader's and bone binder's static state is cleared last. Without those
  // two clears, state from one test would carry over into the next, since statics outlive the
  // fixture.
  void TearDown() override {
    SceneLifecycle::End(LifecycleScene::Play);
    MirelActorManager::Clear(true);
    HeadInfoTestBed::TearDown();
    MirelActorAssetAsyncLoader::ClearVariablesSingleton();
    MirelActorBoneBinder::ClearBoneCache();
  }

  // Actor frames with the play scene's update after each.
  void PlayFrame(int frames = 1) {
    // The actors' frame comes first, so the plates refresh from what the actors became in that
    // same frame. Both use the driver's frame delta, which keeps timers on the plate in step with
    // the actors.
    for (int i = 0; i < frames; ++i) {
      Frame();
      SceneLifecycle::Update(LifecycleScene::Play, static_cast<float>(driver.frameDelta()));
    }
  }

  // Asks the condition before each frame, so one that already holds costs no frame, and once more
  // after the last, so a result that arrives in the final frame still counts. Loads answer over
  // several frames, which is why tests wait this way; the limit turns a load that never comes into
  // a failure instead of a hang.
  bool PlayFramesUntil(const std::function<bool()>& done, int frames = 90) {
    for (int i = 0; i < frames && !done(); ++i) PlayFrame();
    return done();
  }

  // Members are destroyed in reverse order, so each face registration must be declared after the
  // object it points to. Swapping a pair would leave the face pointing at a destroyed object for a
  // moment during teardown.
  MirelActorPresentation presentation;
  ScopedFace<ActorPresentationFace> presentationFace{&presentation};
  RecordingContentRows contentRowsDouble_;
  ScopedFace<ContentRowsFace> contentRowsDoubleFace{&contentRowsDouble_};
};

// Follows two plates from the model request to the screen. The plates must exist right after the
// spawn, before any frame, yet show only once the models are in.
TEST_F(MirelActorHeadInfosTest, TheLocalPlayerAndANeighbourShowTheirPlatesAtTheirHeadsOnceTheirModelsAreIn) {
  MirelControlActor* self = SpawnSelf();
  ASSERT_TRUE(self);
  self->PlayerData().nickName = "Tester";
  self->PlayerData().displayName = "Tester";
  MirelActor* neighbour = SpawnOther(7, actortest::kPlayerKey, actortest::kPlayerType, {1.0f, 0.0f, 3.0f});
  ASSERT_TRUE(neighbour);
  neighbour->NpcType()->nameOn = true;
  neighbour->PlayerData().nickName = "Neighbour";
  // The display name differs from the nickname and holds a markup tag, so the last check proves
  // two things at once: the plate writes the display name, and it escapes it, so the tag appears
  // as text instead of making the name bold.
  neighbour->PlayerData().displayName = "<b>Neighbour";
  MirelActorHeadInfo* selfPlate = MirelActorHeadInfo::Find(*self);
  MirelActorHeadInfo* neighbourPlate = MirelActorHeadInfo::Find(*neighbour);
  ASSERT_TRUE(selfPlate && neighbourPlate) << "plates come with the model request";
  EXPECT_EQ(selfPlate->Actor(), self);
  neighbour->Context().SetCameraCulling(true);  // the culling group sees it
  ASSERT_TRUE(PlayFramesUntil([&] { return selfPlate->IsShow() && neighbourPlate->IsShow(); }));
  // Each stands where its model's head socket is.
  for (MirelActor* actor : {static_cast<MirelActor*>(self), neighbour}) {
    // The head socket is read from the loaded model itself, not from the plate, so the distance
    // check compares two independent sources. The small tolerance only absorbs float rounding.
    MirelModelAssets* model = MirelActorPresentation::FindModel(*actor);
    ASSERT_TRUE(model);
    const engine::Transform* head = model->GetSocketTransform(BodySocketType::HEAD, true);
    ASSERT_TRUE(head);
    EXPECT_LT(engine::Vector3::Distance(MirelActorHeadInfo::Find(*actor)->transform()->position(), head->position()),
              1e-3f);
  }
  EXPECT_TRUE(MirelActorHeadInfo::HeadInfoCalculate().Contains(selfPlate));
  // The play camera's late pass turns the plates through the face.
  EXPECT_EQ(selfPlate->FromCameraDistance(), 0.0f) << "the plates' own update leaves the billboards alone";
  // The distance is still zero after many plate updates and becomes positive through this one
  // call, which shows that the billboard pass alone writes it.
  presentation.ApplyActiveBillboard();
  EXPECT_GT(selfPlate->FromCameraDistance(), 0.0f) << "the billboard pass ran";
  UIActorHeadNickname* name = neighbourPlate->HeadInfoAsset().HeadNickName().Get().Get();
  ASSERT_TRUE(name);
  EXPECT_EQ(name->Text(), UIRichText::Escape("<b>Neighbour"));
}

// Removing an actor must hide and disable its plate, hand its pieces back to the pool and take it
// out of the shared calculation. Otherwise a later actor that reuses the pooled object would start
// with the old name.
TEST_F(MirelActorHeadInfosTest, APooledActorsPlateIsResetAndItsPiecesGoBack) {
  SpawnSelf();
  MirelActor* neighbour = SpawnOther(7, actortest::kPlayerKey, actortest::kPlayerType, {1.0f, 0.0f, 3.0f});
  ASSERT_TRUE(neighbour);
  neighbour->NpcType()->nameOn = true;
  neighbour->Context().SetCameraCulling(true);
  MirelActorHeadInfo* plate = MirelActorHeadInfo::Find(*neighbour);
  ASSERT_TRUE(plate);
  ASSERT_TRUE(PlayFramesUntil([&] { return plate->IsShow(); }));
  // The name piece is fetched while the plate still holds it. After the reset the plate no longer
  // leads to it, and the pool has to be asked about this very piece.
  UIActorHeadNickname* name = plate->HeadInfoAsset().HeadNickName().Get().Get();
  ASSERT_TRUE(name);
  MirelActorManager::RemoveActor(7, 0.0f, 0, 0);
  // One frame lets the removal and the plate's reset run their course before the plate is read.
  PlayFrame();
  EXPECT_FALSE(plate->IsShow());
  EXPECT_FALSE(plate->IsEnable());
  EXPECT_TRUE(MirelActorHeadInfoAssetPool::IsPooled(name));
  EXPECT_FALSE(MirelActorHeadInfo::HeadInfoCalculate().Contains(plate));
}

// A later update of a player's data reaches its plate: the PK flag turns
// its name to the PK colour in a toggle-PK capsule.
TEST_F(MirelActorHeadInfosTest, APlayersPkUpdateReachesItsPlate) {
  MirelControlActor* self = SpawnSelf();
  // The capsule's PK type is set on the local player, because how another player's flag is shown
  // depends on the capsule the local player is in.
  self->SetCapsulePKType(MirelControlActor::PKType::TogglePK);
  MirelActor* other = SpawnOther(9, actortest::kPlayerKey, actortest::kPlayerType, {1.0f, 0.0f, 3.0f});
  ASSERT_TRUE(other);
  other->NpcType()->nameOn = true;
  other->Context().SetCameraCulling(true);
  MirelActorHeadInfo* plate = MirelActorHeadInfo::Find(*other);
  ASSERT_TRUE(plate);
  ASSERT_TRUE(PlayFramesUntil([&] { return plate->IsShow(); }));
  EXPECT_FALSE(plate->IsPK());
  KVNF::PCUpdate pk;
  pk.set_id(9);
  pk.add_pk(true);
  // No frame runs between this update and the check below, so the flag has to reach the plate
  // directly from the data update and not through the next refresh.
  other->PlayerData().SetPlayerData(pk, 1);
  EXPECT_TRUE(plate->IsPK());
}

// Sends three kinds of state to one plate: hit points through the actor's own data, shield and
// groggy time through the presentation face, which finds the actor by its id.
TEST_F(MirelActorHeadInfosTest, TheFacesGroggyAndShieldCallsAndTheActorsHpReachItsPlate) {
  SpawnSelf();
  MirelActor* monster = SpawnOther(8, actortest::kPlayerKey, actortest::kPlayerType, {1.0f, 0.0f, 3.0f});
  ASSERT_TRUE(monster);
  monster->NpcType()->hpGaugeOn = true;
  monster->NpcType()->stringKey = "other";  // not a player type: its HP shows
  monster->Context().SetCameraCulling(true);
  MirelActorHeadInfo* plate = MirelActorHeadInfo::Find(*monster);
  ASSERT_TRUE(plate);
  ASSERT_TRUE(PlayFramesUntil([&] { return plate->IsShow(); }));
  EXPECT_FALSE(plate->HeadInfoAsset().HeadGauge().IsValidation()) << "full health: no gauge yet";
  KVNF::PCUpdate hurt;
  hurt.set_id(8);
  // The expected fraction is 40 / 100 = 0.4, so the sample actor's full health is 100. The gauge
  // piece is taken from the pool by this first loss of health; before it, the plate held none.
  hurt.add_hp(40);
  monster->PlayerData().SetPlayerData(hurt, 1);
  ASSERT_TRUE(plate->HeadInfoAsset().HeadGauge().Get().Get());
  EXPECT_FLOAT_EQ(plate->EnergyGaugeFraction(), 0.4f);
  ActorPresentationFace& face = ActorPresentationFace::Get();
  // One of four shield points gives 1 / 4 = 0.25. After the stop the value reads -1, which tells
  // \"no shield\" apart from an empty shield at 0.
  face.ShowShieldSlider(8, 1, 4);
  EXPECT_FLOAT_EQ(plate->ShieldSliderValue(), 0.25f);
  face.StopShieldSlider(8);
  EXPECT_EQ(plate->ShieldSliderValue(), -1.0f);
  // The time goes in as milliseconds and is kept in seconds: 20000 becomes 20.0.
  face.SetGroggy(8, 20000, 1, true);
  EXPECT_TRUE(plate->IsPossibleRescue());
  EXPECT_FLOAT_EQ(plate->RemainGroggyTime(), 20.0f);
  face.SetGroggy(404, 20000, 1, true);  // no such actor: nothing
}

// A monster whose name is coloured by level dims its name while its item
// owners leave the local player out, and brightens again once they take
// the player in: the plate follows each update of the monster's data.
TEST_F(MirelActorHeadInfosTest, ALevelColouredNameFollowsTheMonstersItemOwners) {
  MirelControlActor* self = SpawnSelf();
  ASSERT_TRUE(self);
  MirelActor* monster = SpawnOther(11, actortest::kPlayerKey, actortest::kPlayerType, {1.0f, 0.0f, 3.0f});
  ASSERT_TRUE(monster);
  monster->NpcType()->nameOn = true;
  monster->NpcType()->levelNickNameColor = true;
  monster->NpcType()->stringKey = "other";
  monster->Context().SetCameraCulling(true);
  MirelActorHeadInfo* plate = MirelActorHeadInfo::Find(*monster);
  ASSERT_TRUE(plate);
  ASSERT_TRUE(PlayFramesUntil([&] { return plate->IsShow(); }));
  // The level colour is taken from the plate instead of being written out here, so the test holds
  // whatever colour the level difference gives.
  const engine::Color level = plate->NickNameColor();
  // Sends the monster one data update that carries a new list of item owners. The plate is read
  // straight after each call, with no frame in between.
  auto owners = [&](std::vector<std::int64_t> ids) {
    KVNF::PCUpdate update;
    update.set_id(11);
    update.set_item_ownership_change(1);
    for (std::int64_t id : ids) update.add_item_ownership_members(id);
    monster->PlayerData().SetPlayerData(update, 1);
  };
  owners({4242});
  const engine::Color dimmed = plate->NickNameColor();
  // Compares the sums of the three channels, so any darker shade passes and the exact dimming
  // factor stays free to change.
  EXPECT_LT(dimmed.r + dimmed.g + dimmed.b, level.r + level.g + level.b) << "another's loot: the name dims";
  owners({4242, self->InstanceID()});
  EXPECT_EQ(plate->NickNameColor(), level) << "the player shares the loot: the level colour again";
  // A reset plate (its actor pooled for another kind) follows the data no more.
  plate->Reset();
  const engine::Color reset = plate->NickNameColor();
  owners({4242});
  EXPECT_EQ(plate->NickNameColor(), reset) << "a reset plate still recoloured by the item owners";
}

TEST_F(MirelActorHeadInfosTest, ThePlaySceneBuildsThePoolsAtItsStartAndDestroysThemAtItsEnd) {
  // The fixture has already started the scene, so the test ends it first and starts it again. That
  // also leaves a running scene for the teardown to end.
  SceneLifecycle::End(LifecycleScene::Play);
  EXPECT_FALSE(MirelActorHeadInfoAssetPool::IsInit());
  EXPECT_TRUE(MirelActorHeadInfoAssetPool::ReleasePool().empty());
  SceneLifecycle::Start(LifecycleScene::Play);
  EXPECT_TRUE(MirelActorHeadInfoAssetPool::IsInit());
  // The count covers all the pieces the pools make at the start, so a change to any pool's size
  // must be matched here.
  EXPECT_EQ(MirelActorHeadInfoAssetPool::ReleasePool().size(), 37u);
}


// Effect templates of the sample bundle standing in for quest marks.
constexpr const char* kMarkA = "FX/common00_mirel/eff_levelup.template";
constexpr const char* kMarkB = "FX/common00_mirel/eff_fxspawn_common.template";
constexpr const char* kMarkC = "FX/common00/com_land_move/com_land_move.template";

// A quest-giving NPC is marked on the open minimap's compass where it stands.
TEST_F(MirelActorHeadInfosTest, AQuestMarkOfAnNpcAddsItsCompassItemWhileTheMinimapIsOpen) {
  SpawnSelf();
  MirelActor* npc = SpawnOther(41, actortest::kPlayerKey, actortest::kPlayerType, {1.0f, 0.0f, 3.0f});
  MirelActorHeadInfo* plate = MirelActorHeadInfo::Find(*npc);
  ASSERT_TRUE(plate);
  QuestActorTopIconData data;
  data.actorKey = 77;
  data.templateName = kMarkA;
  // The model isn't in yet, so the icon itself is dropped both times. The compass item is added
  // before that check, which is why the second call still records it.
  plate->SetQuestIcon(data, 0);
  EXPECT_EQ(fieldHud.Count("AddQuestAcceptNaviItem("), 0) << "no minimap open";
  fieldHud.hasMinimapNavigation = true;
  plate->SetQuestIcon(data, 0);
  // The recorded call holds the quest giver's key 77, then the NPC's position 1, 0, 3. The key
  // comes from the icon data and differs from the actor's id 41.
  EXPECT_TRUE(fieldHud.Has("AddQuestAcceptNaviItem(77,1,0,3)"));
}

// Walks one icon through the replacement rule with orders 2, 3, 2 and 1, and then through removal
// by file name.
TEST_F(MirelActorHeadInfosTest, AQuestIconYieldsOnlyToAnEqualOrLowerOrderAndSitsAtTheHead) {
  SpawnSelf();  // the loader serves the neighbours nearest the player first
  MirelActor* npc = SpawnOther(41, actortest::kPlayerKey, actortest::kPlayerType, {1.0f, 0.0f, 3.0f});
  MirelActorHeadInfo* plate = MirelActorHeadInfo::Find(*npc);
  ASSERT_TRUE(plate);
  plate->SetQuestIcon(kMarkA, 2);
  // The plate makes its icon object on the first request, even when that request is dropped, so
  // the pointer can be followed here without a check.
  EXPECT_FALSE(plate->HeadInfoAsset().HeadQuestIcon().Get()->HasQuestIcon()) << "dropped before the model is in";
  npc->Context().SetCameraCulling(true);
  // Waits for the base model and not for the plate to show, because the icon needs only the model
  // and its head socket.
  ASSERT_TRUE(PlayFramesUntil([&] { return MirelActorPresentation::FindModel(*npc)->ModelAssetBundle().IsLoadedBaseModel(); }));
  const engine::Transform* head =
      MirelActorPresentation::FindModel(*npc)->GetSocketTransform(BodySocketType::HEAD, true);
  ASSERT_TRUE(head);
  // Reads the effect afresh on each call. It is null between the removal of one mark and the
  // arrival of the next, which the waits below rely on.
  const auto shownMark = [&] { return plate->AttachedEffect().GetEffect(MirelActorAttatchedEffect::ActorEffectType::QUEST); };
  plate->SetQuestIcon(kMarkA, 2);
  ASSERT_TRUE(PlayFramesUntil([&] { return shownMark() != nullptr; }));
  // The reference reads null once the object is destroyed, so later checks can tell that this
  // particular mark is gone. A plain pointer would dangle instead.
  engine::Ref<engine::SceneObject> markA(shownMark());
  EXPECT_EQ(markA->transform()->parent(), head);
  EXPECT_EQ(camera.Count("AddSceneObjectHideControl(" + markA->name() + ",12,false)"), 1)
      << "the mark hides during cut scenes and NPC talk";
  auto icon = plate->HeadInfoAsset().HeadQuestIcon().Get();
  ASSERT_TRUE(icon);

  // The wanted order is 2: 2 < 3 turns this request away, while the equal order below passes
  // because 2 < 2 is false.
  plate->SetQuestIcon(kMarkB, 3);  // a higher order never replaces
  plate->SetQuestIcon(kMarkA, 2);  // the same file changes nothing
  // Five frames give a wrongly started load time to answer and replace the mark, so the unchanged
  // pointer below means something.
  PlayFrame(5);
  EXPECT_EQ(icon->QuestIconFileName(), kMarkA);
  EXPECT_EQ(shownMark(), markA.Get()) << "not reloaded";

  plate->SetQuestIcon(kMarkB, 2);  // an equal order replaces
  PlayFrame();
  // The old mark is destroyed when the new file is accepted, not when it has loaded, so for a
  // while the head carries no mark at all.
  EXPECT_EQ(markA.Get(), nullptr) << "the earlier mark goes at once";
  ASSERT_TRUE(PlayFramesUntil([&] { return shownMark() != nullptr; }));
  EXPECT_EQ(icon->QuestIconFileName(), kMarkB);
  plate->SetQuestIcon(kMarkC, 1);  // and so does a lower one
  // File and order are taken over at the request itself, so they can be read before the effect has
  // loaded.
  EXPECT_EQ(icon->QuestTabOrder(), 1);

  plate->RemoveQuestIconByIconName(kMarkA);  // not the wanted file: kept
  EXPECT_TRUE(icon->HasQuestIcon());
  ASSERT_TRUE(PlayFramesUntil([&] { return shownMark() != nullptr; }));
  engine::Ref<engine::SceneObject> markC(shownMark());
  // The wanted state is cleared within the call; the effect object needs the following frame to be
  // gone, hence the frame before the last check.
  plate->RemoveQuestIconByIconName(kMarkC);
  EXPECT_FALSE(icon->HasQuestIcon());
  EXPECT_EQ(icon->QuestTabOrder(), 0);
  PlayFrame();
  EXPECT_EQ(markC.Get(), nullptr);
}

// A party member's plate takes the party colour when its model comes in,
// and so does the local player's while the party has other members.
TEST_F(MirelActorHeadInfosTest, APartyMembersPlateTakesThePartyColourWhenItsModelLoads) {
  parties.hasPartyManager = true;
  // Actor 5 is in the party and actor 6 is not. The entry in the list without the local player is
  // what gives the local player the party colour too; with no other member the plate would keep
  // its usual colour.
  parties.partyMembers = {5};
  parties.membersWithoutMe.emplace_back();
  MirelControlActor* self = SpawnSelf();
  MirelActor* member = SpawnOther(5, actortest::kPlayerKey, actortest::kPlayerType, {2, 0, 0});
  MirelActor* stranger = SpawnOther(6, actortest::kPlayerKey, actortest::kPlayerType, {2, 0, 1});
  const auto loaded = [](MirelActor* a) { return MirelActorPresentation::FindModel(*a)->ModelAssetBundle().IsLoadedBaseModel(); };
  // The colour is set when the base model comes in, so loading is enough here and the neighbours
  // need no camera culling or visible plate.
  ASSERT_TRUE(PlayFramesUntil([&] { return loaded(self) && loaded(member) && loaded(stranger); }));
  EXPECT_TRUE(MirelActorHeadInfo::Find(*member)->IsNicnameColorType(NicknameColorType::PARTY));
  EXPECT_TRUE(MirelActorHeadInfo::Find(*self)->IsNicnameColorType(NicknameColorType::PARTY));
  EXPECT_FALSE(MirelActorHeadInfo::Find(*stranger)->IsNicnameColorType(NicknameColorType::PARTY));
}

// Two loads are in flight for one icon. The order in which they answer is open, so the plate has
// to recognise the outdated one by its file name.
TEST_F(MirelActorHeadInfosTest, AQuestMarkThatLoadsAfterItWasReplacedIsDestroyed) {
  MirelControlActor* self = SpawnSelf();
  MirelActorHeadInfo* plate = MirelActorHeadInfo::Find(*self);
  ASSERT_TRUE(PlayFramesUntil([&] { return MirelActorPresentation::FindModel(*self)->ModelAssetBundle().IsLoadedBaseModel(); }));
  plate->SetQuestIcon(kMarkA, 1);
  plate->SetQuestIcon(kMarkB, 1);  // before the first has loaded
  // A fixed number of frames, not a wait for the first mark: both loads must have had time to
  // answer, or a late second mark would go unseen.
  PlayFrame(30);
  engine::SceneObject* shown = plate->AttachedEffect().GetEffect(MirelActorAttatchedEffect::ActorEffectType::QUEST);
  ASSERT_TRUE(shown);
  const engine::Transform* head =
      MirelActorPresentation::FindModel(*self)->GetSocketTransform(BodySocketType::HEAD, true);
  int marks = 0;
  for (int i = 0; i < head->childCount(); ++i) {
    // Objects already marked for destruction can still hang under the socket until the frame ends,
    // so they don't count. The test assumes that nothing else is attached to the head socket.
    if (!head->GetChild(i)->sceneObject()->IsDestroying()) ++marks;
  }
  EXPECT_EQ(marks, 1) << "only the mark last wanted stays";
  EXPECT_EQ(plate->HeadInfoAsset().HeadQuestIcon().Get()->QuestIconFileName(), kMarkB);
}

TEST_F(MirelActorHeadInfosTest, AnNpcsPlateAsksTheQuestsForItsMarkWhenItIsSetUp) {
  RecordingQuests quests;
  ScopedFace<QuestsFace> questsFace{&quests};
  quests.hasQuestManager = true;
  // The 5 in the icon data is not the order the icon ends up with: the plate's set-up asks with
  // order 0, as the last check shows.
  quests.actorQuestIcons[actortest::kPlayerKey] = QuestActorTopIconData{actortest::kPlayerKey, kMarkA, 5};
  // A neighbour with the player's model stands in for the NPC: once its
  // model is in, its plate is set up as an NPC's.
  SpawnSelf();
  MirelActor* npc = SpawnOther(40, actortest::kPlayerKey, actortest::kPlayerType, {1.0f, 0.0f, 3.0f});
  npc->NpcType()->nameOn = true;
  npc->Context().SetCameraCulling(true);
  ASSERT_TRUE(PlayFramesUntil([&] { return MirelActorPresentation::FindModel(*npc)->ModelAssetBundle().IsLoadedBaseModel(); }));
  MirelActorHeadInfo* plate = MirelActorHeadInfo::Find(*npc);
  EXPECT_FALSE(plate->HeadInfoAsset().HeadQuestIcon().Get()) << "a player's plate asks for no quest mark";
  // The first set-up ran as a player's and asked for nothing. Changing the type alone does nothing
  // either; the set-up has to run again, so it is called by hand as the presentation would when
  // the model is in.
  npc->SetActorTypeValue(ActorType::NPC);
  MirelActorHeadInfos::OnBaseModelLoaded(
      *npc, MirelActorPresentation::FindModel(*npc)->GetSocketTransform(BodySocketType::HEAD, true));
  ASSERT_TRUE(PlayFramesUntil(
      [&] { return plate->AttachedEffect().GetEffect(MirelActorAttatchedEffect::ActorEffectType::QUEST) != nullptr; }));
  EXPECT_EQ(plate->HeadInfoAsset().HeadQuestIcon().Get()->QuestIconFileName(), kMarkA);
  EXPECT_EQ(plate->HeadInfoAsset().HeadQuestIcon().Get()->QuestTabOrder(), 0);
}

}  // namespace
}  // namespace headinfo_test
