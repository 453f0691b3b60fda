// The cut-scene clips that reach into the field, played by the cut-scene
// player on the manual clock: the boss-clear names and reward box, the action
// menu, the root's anchor at the dialog's NPC, the panels closed at the start,
// the in-game cut scene on the player's capsule, the bindings of the field
// actors and the sound tracks.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/FrameDriver.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/ui/Text.h"
#include "input/testing/CutSceneFieldClipsBed.h"
#include "input/cutscene/AudioActiveControlPlayableBehaviour.h"
#include "input/cutscene/BossClearNickNamePlayableBehaviour.h"
#include "input/cutscene/ExcuteActionMenuPlayableBehaviour.h"
#include "input/cutscene/FMODEventPlayableBehaviour.h"
#include "input/cutscene/MirelFMODEventTrack.h"
#include "input/cutscene/MirelVirtualCameraTimeLine.h"
#include "input/cutscene/PlayBossClearRewardPlayableBehaviour.h"
#include "input/cutscene/PositionActorPlayableBehaviour.h"
#include "input/cutscene/PositionPlayableBehaviour.h"
#include "services/FaceSlot.h"

namespace {

TEST_F(CutSceneFieldClipsTest, TheBossClearNamesFillTheFirstThreeLabelsOfPlayersStillThere) {
  actors.spawned.at(kMe).displayName = "Aria";
  actors.spawned.at(kOther).displayName = "<b>Bo</b>";
  actors.AddActor(10).displayName = "Cy";
  // Id 99 has no actor and comes second, so the second label must stay off. Id 10 does have a name
  // but is fourth in the list, beyond the three labels.
  dungeons.bossChallengeHud = std::vector<std::int64_t>{kMe, 99, kOther, 10};
  std::vector<engine::Text*> labels;
  std::shared_ptr<BossClearNickNamePlayableBehaviour> names;
  // The callback gets the template's root and adds to it. It keeps the labels in the test's vector
  // so that they can be checked after playing; the size check below shows that it ran exactly
  // once.
  Template({}, 3.0, [&](engine::SceneObject& root) {
    for (int i = 0; i < 3; ++i) {
      labels.push_back(engine::SceneObject::Create("name", root.transform())->AddComponent<engine::Text>());
    }
    names = std::make_shared<BossClearNickNamePlayableBehaviour>(labels[0], labels[1], labels[2]);
    auto* director = root.GetComponentInChildren<engine::PlayableDirector>();
    // The clip begins at 0.5 s, not at 0, which leaves time to look at the labels between the
    // start of the cut scene and the start of the clip.
    director->asset()->tracks.push_back({"names", "PlayableTrack", false, {Clip("names", 0.5, 1.0, names)}});
  });
  PlayIt();
  ASSERT_EQ(labels.size(), 3u);
  EXPECT_FALSE(labels[0]->enabled());  // disabled when made
  // These frames have to carry the playhead past 0.5 s, where the clip starts and writes the
  // names.
  frames.Step(3);
  EXPECT_TRUE(labels[0]->enabled());
  EXPECT_EQ(labels[0]->text(), "Aria");
  EXPECT_FALSE(labels[1]->enabled());  // the second player has gone
  EXPECT_TRUE(labels[2]->enabled());
  // The exact escaped form is left open: the test asks that the raw tag is gone and that the name
  // itself can still be found.
  EXPECT_EQ(labels[2]->text().find("<b>"), std::string::npos);  // no markup of a player's takes effect
  EXPECT_NE(labels[2]->text().find("Bo"), std::string::npos);
}

TEST_F(CutSceneFieldClipsTest, TheRewardClipOpensAnUpgradedBoxOnly) {
  dungeons.hasBossClearStep = true;
  // The same clip is played in two states of the story boss. The calls are counted over both
  // rounds with their stops, so the single call expected below means the second state opens
  // nothing.
  for (int step : {DungeonsFace::STORY_BOSS_UPGRADE_REWARD_BOX, DungeonsFace::STORY_BOSS_NONE}) {
    dungeons.storyBossStep = step;
    Template({Clip("reward", 0.0, 1.0, std::make_shared<PlayBossClearRewardPlayableBehaviour>())});
    PlayIt();
    frames.Step();
    // Each round stops its cut scene before the next template is made, so that the two do not
    // overlap.
    Player().Stop();
  }
  EXPECT_EQ(dungeons.Count("ChangeStoryBossStep"), 1);
  EXPECT_TRUE(dungeons.Has("ChangeStoryBossStep(2)"));
}

TEST_F(CutSceneFieldClipsTest, TheActionMenuClipRunsTheButtonOfItsRow) {
  // The table has row 5 and no row 6, so the second clip finds no row and must pass by without
  // running a button.
  tables.Add("GameActionMenuData", R"([{"key": 5}])").Open();
  Template({Clip("menu", 0.0, 1.0, std::make_shared<ExcuteActionMenuPlayableBehaviour>(5, "shop")),
            Clip("missing", 1.0, 1.0, std::make_shared<ExcuteActionMenuPlayableBehaviour>(6, "shop"))});
  PlayIt();
  // The clips cover seconds 0 to 1 and 1 to 2, so 2.5 s plays both, and a count of one means that
  // the clip without a row did nothing.
  frames.StepSeconds(2.5);
  EXPECT_EQ(quests.Count("ExcuteActionMenu"), 1);
  EXPECT_TRUE(quests.Has("ExcuteActionMenu(true,0,shop)"));
}

TEST_F(CutSceneFieldClipsTest, TheRootAnchorsAtTheDialogNpcTurnedBackToItsStart) {
  quests.focusActor = kNpc;
  // Three different values keep the sources apart: the NPC stands at (3, 0, 4), is turned to 10
  // degrees, and has 90 degrees as its original direction.
  actors.spawned.at(kNpc).position = {3, 0, 4};
  actors.spawned.at(kNpc).originEuler = {0, 90, 0};
  actors.spawned.at(kNpc).rotation = engine::Quaternion::Euler({0, 10, 0});
  Template({Clip("anchor", 0.0, 1.0,
                 std::make_shared<PositionPlayableBehaviour>(
                     PositionPlayableBehaviour::VirtualCameraPositionType::INGAME_QUEST_NPC))});
  PlayIt();
  frames.Step();
  engine::SceneObject* root = Player().GetVirtualCameraObject();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->transform()->position(), engine::Vector3(3, 0, 4));
  // Both the root and the NPC end at 90 degrees. If the root copied the NPC's current direction it
  // would be at 10, and the camera would depend on where the NPC last looked.
  EXPECT_NEAR(root->transform()->eulerAngles().y, 90.0f, 0.01f);
  EXPECT_NEAR(actors.spawned.at(kNpc).rotation.EulerAngles().y, 90.0f, 0.01f);

  actors.spawned.at(kNpc).containPool = true;  // returned to its pool: no anchor
  // The NPC is also moved, so an anchor taken from a pooled actor would show up as (8, 0, 8) and
  // could not be confused with the earlier position.
  actors.spawned.at(kNpc).position = {8, 0, 8};
  Player().Stop();
  Template({Clip("anchor", 0.0, 1.0,
                 std::make_shared<PositionPlayableBehaviour>(
                     PositionPlayableBehaviour::VirtualCameraPositionType::INGAME_QUEST_NPC))});
  PlayIt();
  frames.Step();
  EXPECT_NE(Player().GetVirtualCameraObject()->transform()->position(), engine::Vector3(8, 0, 8));
}

TEST_F(CutSceneFieldClipsTest, TheStartClosesThePanelsAndPopupsAndTheStopOpensAnUpgradedRewardBox) {
  // The manager, the chat panel and the reward step are set up first, so that the start has
  // something to close and the stop has a box to open.
  ui.uiManager = true;
  chat.chattingPanelShown = true;
  dungeons.hasBossClearStep = true;
  dungeons.storyBossStep = DungeonsFace::STORY_BOSS_UPGRADE_REWARD_BOX;
  Template({});
  PlayIt();
  EXPECT_TRUE(widgets.Has("HideContentsTopbar()"));
  EXPECT_TRUE(chat.Has("ForceHideChattingPanel()"));  // at once, not with its slide
  EXPECT_TRUE(ui.Has("SetPopupWindowsVisible(false)"));
  // The start leaves the reward step alone; it changes to the open state at the stop, after the
  // cut scene.
  EXPECT_EQ(dungeons.storyBossStep, DungeonsFace::STORY_BOSS_UPGRADE_REWARD_BOX);
  Player().Stop();
  EXPECT_TRUE(ui.Has("SetPopupWindowsVisible(true)"));
  EXPECT_EQ(dungeons.storyBossStep, DungeonsFace::STORY_BOSS_OPEN_REWARD_BOX);

  // A start told to keep the content panels keeps them, once.
  widgets.calls.clear();
  // The setting holds for one start. The later PlayIt sets nothing and hides the top bar again, so
  // a caller who wants to keep the panels has to ask before each start.
  Player().SetHideContents(false);
  PlayIt();
  EXPECT_FALSE(widgets.Has("HideContentsTopbar()"));
  int extraStops = 0;
  // The handler counts its calls, and one Stop has to report exactly one stop.
  Player().SetOnStoppedEvent([&extraStops](const GameCutSceneEventData*) { ++extraStops; });
  Player().Stop();
  EXPECT_EQ(extraStops, 1);
  PlayIt();
  EXPECT_TRUE(widgets.Has("HideContentsTopbar()"));
}

TEST_F(CutSceneFieldClipsTest, AnInGameCutSceneStandsOnThePlayersCapsuleAndDrivesItsModel) {
  tables.Add("GameCutSceneEventData", R"([{"key": "1", "cutSceneName": "clips/field", "type": "cutscene"}])").Open();
  // Play below gets an empty capsule name, so the capsule must come from the player's own record,
  // which says "cap1".
  actors.spawned.at(kMe).info.inCapsule = "cap1";
  actors.klassTypes[kMe] = 8;  // humanM
  engine::SceneObject* capsule = engine::SceneObject::Create("cap1");
  // A position away from the origin and a quarter turn make it visible that the root takes both
  // from the capsule.
  capsule->transform()->SetPosition(engine::Vector3(100, 0, 50));
  capsule->transform()->SetRotation(engine::Quaternion::Euler(0, 90, 0));
  world.capsuleTransforms["cap1"] = capsule->transform();
  engine::SceneObject* model = engine::SceneObject::Create("humanM");
  actors.fieldAnimators[kMe] = model->transform();
  Template({}, 3.0, [](engine::SceneObject& root) {
    auto* director = root.GetComponentInChildren<engine::PlayableDirector>(true);
    // One track for each of two classes: the player is humanM, so the first is bound to the
    // player's model and the second must stay without a binding.
    director->asset()->tracks.push_back({"pc_humanm_anim", "AnimationTrack", false, {}});
    director->asset()->tracks.push_back({"pc_humanw_anim", "AnimationTrack", false, {}});
  });
  // READ_DATA is what makes the player use the event row and the capsule; the last part of this
  // test plays without it.
  Player().Play(kPath, std::string(), nullptr, nullptr, CutSceneOption::READ_DATA | CutSceneOption::CONTROL_UI,
                CutSceneMode::INGAME, false);
  ASSERT_NE(Player().GetVirtualCameraObject(), nullptr);
  EXPECT_EQ(Player().GetRootTransform()->position(), engine::Vector3(100, 0, 50));
  EXPECT_NEAR(Player().GetRootTransform()->eulerAngles().y, 90.0f, 0.01f);
  engine::PlayableDirector* director = Player().CurPlayableDirector();
  EXPECT_EQ(director->GetGenericBinding("pc_humanm_anim"), model);
  EXPECT_EQ(director->GetGenericBinding("pc_humanw_anim"), nullptr);
  Player().Stop();

  // Without the read-data option the root stays where the player put it.
  PlayIt();
  EXPECT_EQ(Player().GetRootTransform()->localPosition(), engine::Vector3());
}

// The field actors of a binding: each with a loaded animator and moving
// animator of its own, of the class given.
struct FieldModels {
  // Keeps both models of each actor by id, so a test can compare a track's binding with the exact
  // object it should have.
  std::map<std::int64_t, engine::SceneObject*> anim, moving;
  void Add(RecordingActors& actors, std::int64_t id, int klass) {
    // An actor that the test bed already made is kept with its values; an unknown id is added
    // first, which lets a test use extra ids such as 0.
    if (!actors.spawned.count(id)) actors.AddActor(id);
    actors.klassTypes[id] = klass;
    anim[id] = engine::SceneObject::Create("anim" + std::to_string(id));
    moving[id] = engine::SceneObject::Create("moving" + std::to_string(id));
    actors.fieldAnimators[id] = anim[id]->transform();
    actors.fieldMovingAnimators[id] = moving[id]->transform();
  }
};

// A sound clip of a sound track, boss-clear conditioned when `players` > 0.
engine::TimelineTrack SoundTrack(const std::string& name, int players) {
  auto behaviour = std::make_shared<FMODEventPlayableBehaviour>();
  behaviour->eventName = "event:/cut/" + name;
  behaviour->parameterLinks = {"pc_klass"};
  behaviour->track = std::make_shared<MirelFMODEventTrack>();
  // With 0 players the track keeps its default condition, so the same helper also serves sounds
  // that do not depend on a boss clear.
  if (players > 0) {
    behaviour->track->conditionType = MirelFMODEventTrack::BOSS_CLEAR_SOUND;
    behaviour->track->conditionValue_Int = players;
  }
  // The clip runs from 0 to 3 s, the full length of the templates these tests build.
  return {name, std::string(MirelFMODEventTrack::kTrackType), false,
          {{name, 0.0, 3.0, std::string(FMODEventPlayableBehaviour::kAssetType), behaviour}}};
}

TEST_F(CutSceneFieldClipsTest, ANextFloorCutSceneCarriesTheBossClearPlayersInClearOrder) {
  tables.Add("GameCutSceneEventData", R"([{"key": "1", "cutSceneName": "clips/field", "type": "nextfloor"}])").Open();
  FieldModels models;
  models.Add(actors, kMe, 8);      // humanM, first to clear
  models.Add(actors, kOther, 16);  // humanW, second
  world.capsuleManager = true;
  engine::SceneObject* capsule = engine::SceneObject::Create("cap9");
  // The capsule at (30, 0, 10) and the Characters object at local (1, 0, 2) add up to (31, 0, 12),
  // the place expected below for the first player. Both coordinates differ, so leaving out either
  // offset would be noticed.
  capsule->transform()->SetPosition(engine::Vector3(30, 0, 10));
  world.capsuleTransforms["cap9"] = capsule->transform();
  dungeons.bossChallengeHud = std::vector<std::int64_t>{kMe, 99, kOther};  // 99 has gone: its number stays taken
  Template({}, 3.0, [](engine::SceneObject& root) {
    engine::SceneObject::Create("Characters", root.transform())->transform()->SetLocalPosition(engine::Vector3(1, 0, 2));
    auto& tracks = root.GetComponentInChildren<engine::PlayableDirector>(true)->asset()->tracks;
    // A track name holds the class, the player's number and the stream. The second player's actor
    // is gone, so kOther is number 3 and belongs to pc_humanw3_anim, while pc_humanw2_anim stays
    // unbound.
    for (const char* name : {"pc_humanm1_anim", "pc_humanm1_moving", "pc_humanw3_anim", "pc_humanw2_anim",
                             "slow1", "slow2", "slow3"}) {
      tracks.push_back({name, "MirelAnimationTrack", true, {}});
    }
    // The two sounds lie on either side of the limit: the list has three ids, enough for a
    // condition of 3 but not for one of 4.
    tracks.push_back(SoundTrack("fanfare3", 3));
    tracks.push_back(SoundTrack("fanfare4", 4));
  });
  Player().Play(kPath, "cap9", nullptr, nullptr, CutSceneOption::READ_DATA | CutSceneOption::CONTROL_UI,
                CutSceneMode::INGAME, false);
  engine::PlayableDirector* director = Player().CurPlayableDirector();
  ASSERT_NE(director, nullptr);
  EXPECT_EQ(Player().GetRootTransform()->position(), engine::Vector3(30, 0, 10));
  EXPECT_EQ(director->GetGenericBinding("pc_humanm1_anim"), models.anim[kMe]);
  EXPECT_EQ(director->GetGenericBinding("pc_humanm1_moving"), models.moving[kMe]);
  EXPECT_EQ(director->GetGenericBinding("pc_humanw3_anim"), models.anim[kOther]);
  EXPECT_EQ(director->GetGenericBinding("pc_humanw2_anim"), nullptr);
  ASSERT_EQ(actors.cutScenePlaces.count(kMe), 1u);
  EXPECT_EQ(actors.cutScenePlaces[kMe].first, engine::Vector3(31, 0, 12));
  // Players of the list who are still there count as boss-clear actors; the NPC has an actor too,
  // but is not in the list.
  EXPECT_TRUE(Player().IsBossClearActor(kMe));
  EXPECT_TRUE(Player().IsBossClearActor(kOther));
  EXPECT_FALSE(Player().IsBossClearActor(kNpc));
  // Three players in the list: every slow track plays, the sound that
  // needs four stays muted.
  auto muted = [&](const char* name) { return director->asset()->FindTrack(name)->muted; };
  EXPECT_FALSE(muted("slow1"));
  EXPECT_FALSE(muted("slow3"));
  EXPECT_FALSE(muted("fanfare3"));
  EXPECT_TRUE(muted("fanfare4"));
}

TEST_F(CutSceneFieldClipsTest, TwoBossClearPlayersPlayTwoSlowTracksAndAZeroIdIsNoBossClearActor) {
  tables.Add("GameCutSceneEventData", R"([{"key": "1", "cutSceneName": "clips/field", "type": "nextfloor"}])").Open();
  FieldModels models;
  models.Add(actors, kMe, 8);
  // Id 0 gets an actor with models like the other, so the answer for it at the end depends on the
  // id and not on a missing model.
  models.Add(actors, 0, 8);
  world.capsuleManager = true;
  engine::SceneObject* capsule = engine::SceneObject::Create("cap9");
  world.capsuleTransforms["cap9"] = capsule->transform();
  // Two ids in the list, with 0 in first place. The count of two decides which tracks play: slow1
  // and slow2 do, slow3 does not.
  dungeons.bossChallengeHud = std::vector<std::int64_t>{0, kMe};
  Template({}, 3.0, [](engine::SceneObject& root) {
    engine::SceneObject::Create("Characters", root.transform());
    auto& tracks = root.GetComponentInChildren<engine::PlayableDirector>(true)->asset()->tracks;
    for (const char* name : {"pc_humanm1_anim", "pc_humanm2_anim", "slow1", "slow2", "slow3"}) {
      tracks.push_back({name, "MirelAnimationTrack", false, {}});
    }
    tracks.push_back(SoundTrack("fanfare3", 3));
  });
  Player().Play(kPath, "cap9", nullptr, nullptr, CutSceneOption::READ_DATA | CutSceneOption::CONTROL_UI,
                CutSceneMode::INGAME, false);
  engine::PlayableDirector* director = Player().CurPlayableDirector();
  ASSERT_NE(director, nullptr);
  EXPECT_FALSE(director->asset()->FindTrack("slow1")->muted);
  EXPECT_FALSE(director->asset()->FindTrack("slow2")->muted);
  EXPECT_TRUE(director->asset()->FindTrack("slow3")->muted);
  // The sound needs three players and the list has two, so it is muted; the test above covers the
  // case where the number is just reached.
  EXPECT_TRUE(director->asset()->FindTrack("fanfare3")->muted);
  EXPECT_TRUE(Player().IsBossClearActor(kMe));
  EXPECT_FALSE(Player().IsBossClearActor(0));  // listed, but no actor id
}

TEST_F(CutSceneFieldClipsTest, AMyActorControlCutSceneTakesThePlayerFromIdleOrAfterItsLanding) {
  tables.Add("GameCutSceneEventData", R"([{"key": "1", "cutSceneName": "clips/field", "type": "myactorcontrol"}])").Open();
  FieldModels models;
  models.Add(actors, kMe, 16);  // humanW
  world.capsuleManager = true;
  world.capsuleTransforms["cap9"] = engine::SceneObject::Create("cap9")->transform();
  Template({}, 3.0, [](engine::SceneObject& root) {
    engine::SceneObject::Create("Characters", root.transform());
    auto& tracks = root.GetComponentInChildren<engine::PlayableDirector>(true)->asset()->tracks;
    // The local player is the one character here and takes number 1, so the tracks of a humanW
    // player are pc_humanw1_anim and pc_humanw1_moving.
    tracks.push_back({"pc_humanw1_anim", "MirelAnimationTrack", false, {}});
    tracks.push_back({"pc_humanw1_moving", "MirelAnimationTrack", false, {}});
  });
  // Plays the same cut scene each time and returns the director of that run, which has to be
  // fetched again because bindings belong to the current run.
  auto play = [&] {
    Player().Play(kPath, "cap9", nullptr, nullptr, CutSceneOption::READ_DATA | CutSceneOption::CONTROL_UI,
                  CutSceneMode::INGAME, false);
    return Player().CurPlayableDirector();
  };
  engine::PlayableDirector* director = play();
  ASSERT_NE(director, nullptr);
  // A player who is not jumping is put into idle first, and both streams are bound during Play
  // itself.
  EXPECT_TRUE(actors.Has("DoIdle(7,3,false)"));
  EXPECT_EQ(director->GetGenericBinding("pc_humanw1_anim"), models.anim[kMe]);
  EXPECT_EQ(director->GetGenericBinding("pc_humanw1_moving"), models.moving[kMe]);
  EXPECT_FALSE(Player().IsBossClearActor(kMe));  // the local player is no boss-clear actor here
  Player().Stop();

  // Mid-jump: the moving stream waits for the landing.
  actors.cutScenePlaces.clear();
  // The first run already recorded a DoIdle and a place, so both records are emptied before the
  // second run is checked for them.
  actors.calls.clear();
  // Looking up a missing key in a map adds an empty entry, and the presence of that entry is what
  // marks the actor as being in a jump.
  actors.jumpFinishEvents[kMe];
  director = play();
  ASSERT_NE(director, nullptr);
  EXPECT_FALSE(actors.Has("DoIdle"));
  EXPECT_EQ(director->GetGenericBinding("pc_humanw1_moving"), nullptr);
  // Landing fires the waiting event: now the moving stream is bound and the player is put in
  // place, both of which had to wait while the jump still moved the actor.
  actors.Land(kMe);
  EXPECT_EQ(director->GetGenericBinding("pc_humanw1_moving"), models.moving[kMe]);
  EXPECT_EQ(actors.cutScenePlaces.count(kMe), 1u);
  // A landing after the cut scene went binds nothing.
  Player().Stop();
  // The jump starts again, but this time the cut scene is stopped before the landing. The places
  // are cleared after the stop, so an entry found at the end could come only from the late
  // landing.
  actors.jumpFinishEvents[kMe];
  play();
  Player().Stop();
  actors.cutScenePlaces.clear();
  actors.Land(kMe);
  EXPECT_TRUE(actors.cutScenePlaces.empty());
}

TEST_F(CutSceneFieldClipsTest, TheSoundsKlassParameterFollowsThePlayersClass) {
  tables.Add("GameCutSceneEventData", R"([{"key": "1", "cutSceneName": "clips/field", "type": "cutscene"}])").Open();
  // Holds the behaviour that is put into the template. Copying the track copies the shared pointer
  // and not the behaviour, so the test sees the parameters that playing sets.
  std::shared_ptr<FMODEventPlayableBehaviour> sound;
  Template({}, 3.0, [&sound](engine::SceneObject& root) {
    engine::TimelineTrack track = SoundTrack("voice", 0);
    sound = std::static_pointer_cast<FMODEventPlayableBehaviour>(track.clips[0].behaviour);
    root.GetComponentInChildren<engine::PlayableDirector>(true)->asset()->tracks.push_back(track);
  });
  // Class 16 has to give 1 and class 8 has to give 0. With 1 first, the second round also shows
  // that the value is set anew on each play and does not stay from the last one.
  for (const auto& [klass, value] : {std::pair{16, 1.0f}, std::pair{8, 0.0f}}) {
    actors.klassTypes[kMe] = klass;
    Player().Play(kPath, std::string(), nullptr, nullptr, CutSceneOption::READ_DATA | CutSceneOption::CONTROL_UI,
                  CutSceneMode::INGAME, false);
    ASSERT_NE(sound, nullptr);
    // The link is named "pc_klass" in SoundTrack, while the parameter it fills is "klass", without
    // the prefix.
    EXPECT_EQ(sound->parameters["klass"], value) << klass;
    Player().Stop();
  }
}

}  // namespace
