#include "features/quests/dialog/MirelDialogEmotion.h"

#include <gtest/gtest.h>

#include "actor/presentation/BodySocketType.h"
#include "core/MirelHelper.h"
#include "core/play/MirelPlayScene.h"
#include "data/strings/NPCSceneData.h"
#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "features/quests/dialog/UINPCInteractionEmoticon.h"
#include "features/quests/testing/QuestRowTables.h"
#include "features/quests/testing/QuestsTestFaces.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingWorld.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UITemplateBehaviourManager.h"
#include "ui/framework/testing/UITestBed.h"

namespace {

constexpr std::int64_t kEmotionPlayer = 1;
constexpr std::int64_t kEmotionElder = 500;
// The table key differs from the instance id 500, so a test passes only if the key is really
// resolved to the id.
constexpr int kEmotionElderKey = 5001;

// A field scene with its main camera and HUD canvas, the player and one
// NPC (with a head socket each) on stage, and the emotion rows: a looping
// and a one-off body motion, two bubbles and one with an effect.
class DialogEmotion : public ui_test::UITestBed {
 protected:
  void SetUp() override {
    UITestBed::SetUp();
    AddTemplate(std::string(UINPCInteractionEmoticon::kTemplatePath) + ".template", "UINPCInteractionEmoticon",
                UINPCInteractionEmoticon::BuildTemplate);
    Pack();
    faces.SpawnPlayer(1);
    if (!faces.actors.Find(kEmotionPlayer)) faces.actors.AddActor(kEmotionPlayer);
    faces.actors.AddActor(kEmotionElder).info.gameActorDataKey = kEmotionElderKey;
    // Looked up by the same name the rows use, so the socket index PlayEffect finds is the one
    // filled below.
    head = BodySocketType::Find("socket_head");
    for (std::int64_t id : {kEmotionPlayer, kEmotionElder}) {
      engine::SceneObject* socket = engine::SceneObject::Create("socket");
      faces.actors.Find(id)->sockets[head] = socket->transform();
      faces.actors.dummies.try_emplace(id);  // with a model object
      faces.actors.ActorObject(id);
    }
    canvas = engine::SceneObject::Create("HUD");
    // One object serves as both canvases: AttacheEmotion plays nothing without the HUD canvas, and
    // new bubbles are parented to the contents canvas, where Bubbles counts them.
    UIManager::_HUDCanvasObject = canvas;
    UIManager::_ContentsCanvasObject = canvas;
    scene = engine::SceneObject::Create("MirelPlayScene")->AddComponent<MirelPlayScene>();
    scene->SetMainCamera(engine::SceneObject::Create("Camera"));
  }
  void TearDown() override {
    // Goes first, while the canvas and the bubbles it refers to are still there. The static
    // pointers are cleared next, so the following test can't meet objects of this one.
    emotion.reset();
    MirelHelper::mirelPlayScene = nullptr;
    UIManager::_HUDCanvasObject = nullptr;
    UIManager::_ContentsCanvasObject = nullptr;
    KVUI::UITemplateBehaviourManager::ReleaseAll();
    UITestBed::TearDown();
  }

  // The scene row, kept for the test's lifetime.
  const NPCSceneData* Row(const char* id) {
    for (const auto& row : NPCSceneData::FindAll("q1", "Accept")) {
      if (row->UniqueID.str() != id) continue;
      // Shares ownership of the row, so the raw pointer returned stays valid after the result of
      // FindAll is gone.
      keptRows.push_back(row);
      return row.get();
    }
    // AttacheEmotion ignores null, so an id must match one of the rows below or the test plays
    // nothing.
    return nullptr;
  }
  // Counts active direct children only. Pooled bubbles hang under the same canvas but are
  // inactive: after the first Pop there are two children and one of them counts.
  int Bubbles() {
    int shown = 0;
    for (int i = 0; i < canvas->transform()->childCount(); ++i)
      shown += canvas->transform()->GetChild(i)->sceneObject()->activeSelf() ? 1 : 0;
    return shown;
  }

  QuestsTestFaces faces;
  RecordingWorld world;
  // Declared after the recorder it points to, so it is destroyed before it; the same holds for the
  // assets pair.
  ScopedFace<WorldFace> worldFace{&world};
  RecordingAssets assets;
  ScopedFace<AssetsFace> assetsFace{&assets};
  // The scenes refer to emotions by key: loop uses 1, nod uses 2, and two uses 3 for the player
  // and 4 for the NPC. The row fx has no emotion, just scene effects, with the text null as its
  // NPC socket.
  QuestRowTables rows{{.actors = R"([{"key": 5001, "stringKey": "actor_elder", "type": "npc"}])",
                       .scenes = R"([
      {"UniqueID": "loop", "Quest_id": "q1", "Quest_Stat": "Accept", "NPC_key01": 5001, "NPC_Emotion01": [1]},
      {"UniqueID": "nod", "Quest_id": "q1", "Quest_Stat": "Accept", "NPC_key01": 5001, "NPC_Emotion01": [2]},
      {"UniqueID": "two", "Quest_id": "q1", "Quest_Stat": "Accept", "NPC_key01": 5001, "PC_Emotion_ID": [3],
       "NPC_Emotion01": [4]},
      {"UniqueID": "fx", "Quest_id": "q1", "Quest_Stat": "Accept", "NPC_key01": 5001,
       "PC_eff_socket01": "socket_head", "PC_eff_res01": "fx/pc", "NPC_eff_socket01": "null", "NPC_eff_res01": "fx/npc"}])",
                       .emotions = R"([
      {"key": 1, "emotionTab": "motion", "animationName": "dance", "eff_socket01": "socket_head", "eff_res01": "fx/dance"},
      {"key": 2, "emotionTab": "0", "animationName": "nod", "eff_socket01": "null", "eff_res01": "null"},
      {"key": 3, "emotionTab": "emoticon", "iconImage": "emo_a", "eff_socket01": "null", "eff_res01": "null"},
      {"key": 4, "emotionTab": "emoticon", "iconImage": "emo_b", "eff_socket01": "null", "eff_res01": "null"}])"}};
  std::vector<std::shared_ptr<NPCSceneData>> keptRows;
  engine::SceneObject* canvas = nullptr;
  MirelPlayScene* scene = nullptr;
  int head = 0;
  std::unique_ptr<MirelDialogEmotion> emotion = std::make_unique<MirelDialogEmotion>();
};

TEST_F(DialogEmotion, ABodyMotionPlaysOnTheNpcWithItsEffectAndALoopEndsOnlyWithTheDialog) {
  // Marks the clip as looping, which is why the recorded DoEmotion carries false and the NPC is
  // put on the loop list.
  faces.actors.loopClips.insert("dance");
  emotion->AttacheEmotion(Row("loop"));
  EXPECT_TRUE(faces.actors.Has("DoEmotion(500,11,false,dance)"));
  ASSERT_EQ(faces.presentation.effects.size(), 1u);
  EXPECT_EQ(faces.presentation.effects[0].effectPath, "fx/dance.template");
  EXPECT_EQ(faces.presentation.effects[0].parent, faces.actors.Find(kEmotionElder)->sockets[head]);
  EXPECT_EQ(faces.presentation.effects[0].destroyTime, MirelDialogEmotion::kEffectSeconds);
  EXPECT_EQ(emotion->LoopEmotionActors(), (std::vector<std::int64_t>{kEmotionElder}));

  // Differs from the idle state 1, so Clear doesn't skip the actor.
  faces.actors.currentStates[kEmotionElder] = 15;
  emotion->Clear();
  EXPECT_TRUE(faces.actors.Has("DoIdle(500,3,false)"));
  EXPECT_TRUE(emotion->LoopEmotionActors().empty());
}

TEST_F(DialogEmotion, AClipTheActorAlreadyPlaysNeitherRestartsNorPlaysItsEffect) {
  // Set by hand: PlayEmotion finds the clip running and returns before both the motion and the
  // effect.
  faces.actors.playingClips[kEmotionElder] = "dance";
  emotion->AttacheEmotion(Row("loop"));
  EXPECT_EQ(faces.actors.Count("DoEmotion"), 0);
  EXPECT_TRUE(faces.presentation.effects.empty());

  // The NPC is still recorded as playing dance; nod is another clip, so the check lets it through.
  emotion->AttacheEmotion(Row("nod"));  // a one-off clip goes back to idle at its end
  EXPECT_TRUE(faces.actors.Has("DoEmotion(500,11,true,nod)"));
  EXPECT_TRUE(emotion->LoopEmotionActors().empty());
}

TEST_F(DialogEmotion, OneBubbleAtATimeTheLaterReplacesTheEarlierAndTheNextRowTakesItBack) {
  // Emotion 3 shows a bubble over the player, then emotion 4 takes it back and shows one over the
  // NPC. Hence one active bubble, with the NPC as its target.
  emotion->AttacheEmotion(Row("two"));
  EXPECT_EQ(Bubbles(), 1);
  ASSERT_NE(emotion->uiEmotionPC.Get(), nullptr);
  EXPECT_EQ(emotion->uiEmotionPC->TargetActorID(), kEmotionElder);

  // This row has no emoticon of its own, so the bubble can only vanish through the reset at the
  // start of AttacheEmotion.
  emotion->AttacheEmotion(Row("nod"));
  EXPECT_EQ(Bubbles(), 0);
  EXPECT_EQ(emotion->uiEmotionPC.Get(), nullptr);
}

// The bubble stands over its actor's centre, raised by the model's height from floor to centre
// (300 screen pixels a world unit), and follows the actor as it moves.
TEST_F(DialogEmotion, TheBubbleFollowsItsActorRaisedByTheModelsHeight) {
  engine::SceneObject* eye = scene->MainCamera();
  auto* camera = eye->AddComponent<engine::Camera>();
  eye->transform()->SetPosition({0, 1, -10});
  engine::SceneObject* contents = engine::SceneObject::CreateWith<engine::RectTransform>("Contents");
  // Swapped before the first bubble is made, because a bubble gets its parent when it is created.
  UIManager::_ContentsCanvasObject = contents;
  engine::SceneObject* centre = engine::SceneObject::Create("centre");
  engine::SceneObject* floor = engine::SceneObject::Create("floor");
  faces.actors.Find(kEmotionElder)->sockets[BodySocketType::CENTER] = centre->transform();
  faces.actors.Find(kEmotionElder)->sockets[BodySocketType::FLOOR] = floor->transform();
  emotion->AttacheEmotion(Row("two"));
  UINPCInteractionEmoticon* bubble = emotion->uiEmotionPC.Get();
  ASSERT_NE(bubble, nullptr);
  // The two positions differ in depth as well as sideways, so the check also shows that the raise
  // stays the same at another distance from the camera.
  for (const engine::Vector3 at : {engine::Vector3{0, 1, 0}, engine::Vector3{2, 1, 3}}) {
    centre->transform()->SetPosition(at);
    // Half a unit below the centre: 0.5 times 300 pixels gives the 150 expected below.
    floor->transform()->SetPosition({at.x, at.y - 0.5f, at.z});
    bubble->LateUpdate();
    const engine::Vector3 screen = camera->WorldToScreenPoint(at);
    EXPECT_NEAR(bubble->transform()->position().x, screen.x, 0.01f);
    EXPECT_NEAR(bubble->transform()->position().y, screen.y + 150.0f, 0.01f);
  }
  faces.actors.Find(kEmotionElder)->sockets.erase(BodySocketType::CENTER);
  const engine::Vector3 kept = bubble->transform()->position();
  bubble->LateUpdate();
  EXPECT_EQ(bubble->transform()->position(), kept) << "without its centre the bubble stays where it was";
  // Put back before the temporary canvas is destroyed, so the static reference doesn't outlive its
  // object.
  UIManager::_ContentsCanvasObject = canvas;
  engine::Object::DestroyImmediate(contents);
}

TEST_F(DialogEmotion, SceneEffectsNeedASocketAndAResource) {
  emotion->AttacheEmotion(Row("fx"));
  // The row names two effects, but the NPC's socket is null, so the player's is the one left.
  ASSERT_EQ(faces.presentation.effects.size(), 1u);
  EXPECT_EQ(faces.presentation.effects[0].effectPath, "fx/pc.template");
  EXPECT_EQ(faces.presentation.effects[0].parent, faces.actors.Find(kEmotionPlayer)->sockets[head]);
}

TEST_F(DialogEmotion, WithoutTheCameraTheBubbleIsTakenBackButNothingPlays) {
  emotion->AttacheEmotion(Row("two"));
  ASSERT_EQ(Bubbles(), 1);
  // The scene itself remains, so AttacheEmotion gets as far as taking the bubble back and stops at
  // the camera check.
  scene->SetMainCamera(nullptr);
  emotion->AttacheEmotion(Row("loop"));
  EXPECT_EQ(Bubbles(), 0);
  EXPECT_EQ(faces.actors.Count("DoEmotion"), 0);

  MirelHelper::mirelPlayScene = nullptr;  // no field scene: nothing at all
  emotion->AttacheEmotion(Row("loop"));
  EXPECT_EQ(faces.actors.Count("DoEmotion"), 0);
}

}  // namespace
