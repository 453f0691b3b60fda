/*
 * Checks the speech bubble at two levels. Some tests open the view directly with no speaker and
 * step the frames to follow its delay, fade and closing. The others go through the SpeechBubble
 * node, which opens one bubble per actor, replaces its text and asks the chat service for
 * translations. The last test adds a scene, a camera and a player to check range and screen
 * position. The fixture sets the player's language to eng, which decides when a line needs
 * translating.
 */
#include "ui/hud/menu/UISpeechBubble.h"

#include <gtest/gtest.h>

#include <string>

#include "actor/MirelActor.h"
#include "actor/MirelActorTransform.h"
#include "actor/MirelControlActor.h"
#include "core/MirelHelper.h"
#include "core/play/MirelPlayScene.h"
#include "engine/camera/Camera.h"
#include "engine/core/Transform.h"
#include "data/strings/MirelLanguageSetting.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "services/testing/RecordingActorPresentation.h"
#include "services/testing/RecordingChat.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingContentRows.h"
#include "services/testing/RecordingInputCamera.h"
#include "services/testing/RecordingUIFramework.h"
#include "services/testing/RecordingWorld.h"
#include "ui/hud/menu/MirelHudMenu.h"
#include "ui/hud/menu/SpeechBubble.h"
#include "ui/hud/menu/testing/MenuTestBed.h"

namespace hud_menu_test {
namespace {

using UI::HUD::UISpeechBubble;

class UISpeechBubbleTest : public MenuTestBed {
 protected:
  void SetUp() override {
    MenuTestBed::SetUp();
    // The view is registered under its name before Ready, so that the tests can open it.
    Add<UISpeechBubble>("UISpeechBubble");
    Ready();
    MirelLanguageSetting::_languageTrans = NullableString("eng");
  }
  void TearDown() override {
    // The language is a static value and would otherwise carry over into the next test.
    MirelLanguageSetting::_languageTrans = NullableString();
    MenuTestBed::TearDown();
  }
  // A speaker without a model: its bubble keeps its time but stays hidden.
  MirelActor* Speaker(std::int64_t id) {
    auto* actor = engine::SceneObject::Create("speaker")->AddComponent<MirelActor>();
    actor->SetInstanceID(id);
    return actor;
  }
  // Finds the bubble by the actor's id, the same way for every speaker; null means that no bubble
  // is open for it.
  static UISpeechBubble* BubbleOf(const MirelActor* actor) {
    UISpeechBubble* bubble = nullptr;
    return UISpeechBubble::TryGetOpenedUIById(UISpeechBubble::IdOf(*actor), bubble) ? bubble : nullptr;
  }
  static UISpeechBubble* Open(const std::string& text, float life, float delay) {
    // With a null actor LateUpdate keeps the bubble hidden, yet Update still counts, so timing can
    // be tested without a scene.
    UISpeechBubble* bubble = UISpeechBubble::OpenAndGet("SpeechBubble#1");
    if (bubble) bubble->Set(nullptr, text, life, delay);
    return bubble;
  }

  MirelHudMenu menu;
  RecordingChat chat;
  ScopedFace<ChatFace> chatFace{&chat};
};

TEST_F(UISpeechBubbleTest, ALifeOfThreeSecondsFadesOverItsLastTenthsAndThenCloses) {
  UISpeechBubble* bubble = Open("two words", 3.0f, 0.0f);
  ASSERT_NE(bubble, nullptr);
  EXPECT_EQ(bubble->_contents->text(), "two\xC2\xA0words");
  // About 0.4 s of life remain, just before the 0.3 s fade, so the alpha must still be full.
  frames.StepSeconds(2.6);
  EXPECT_FLOAT_EQ(bubble->_canvasGroup->alpha(), 1.0f);
  // Now about 0.2 s remain, which gives an alpha near 0.67, strictly between the two bounds.
  frames.StepSeconds(0.2);
  EXPECT_GT(bubble->_canvasGroup->alpha(), 0.0f);
  EXPECT_LT(bubble->_canvasGroup->alpha(), 1.0f);
  // This step runs past the end of the life, so the bubble must have closed itself.
  frames.StepSeconds(0.3);
  EXPECT_FALSE(UISpeechBubble::IsOpened());
}

TEST_F(UISpeechBubbleTest, ADelayWaitsAndTheSpecialLivesKeepOrCloseTheBubble) {
  UISpeechBubble* bubble = Open("wait", 0.0f, 1.0f);
  frames.StepSeconds(0.5);
  EXPECT_GT(bubble->delay(), 0.0f);
  // Together 1.1 s have passed against a delay of 1 s. The margin leaves room for the extra frame
  // that ends the delay.
  frames.StepSeconds(0.6);
  EXPECT_LE(bubble->delay(), 0.0f);
  // A life of 0 stays until closed from outside.
  frames.StepSeconds(10.0);
  EXPECT_TRUE(UISpeechBubble::IsOpened());
  // A life of -1 closes on the first frame after the delay.
  bubble->Set(nullptr, "gone", -1.0f, 0.0f);
  // The first step runs the Update that calls Close; the second gives the closing one more frame
  // before the check.
  frames.Step();
  frames.Step();
  EXPECT_FALSE(UISpeechBubble::IsOpened());
}

TEST_F(UISpeechBubbleTest, TheNodeOpensOneBubblePerActorReplacesItsTextAndClosesIt) {
  MirelActor* speaker = Speaker(42);
  // An empty language code asks for no translation, so the bubble opens within this call.
  Shortcut::HUD::SpeechBubble::Get()->AddAndSet("hello there", speaker, 5.0f, "");
  UISpeechBubble* bubble = BubbleOf(speaker);
  ASSERT_NE(bubble, nullptr);
  EXPECT_EQ(bubble->_contents->text(), "hello\xC2\xA0there");
  EXPECT_TRUE(chat.translations.empty());
  // An open bubble takes the new line at once, whatever its language.
  Shortcut::HUD::SpeechBubble::Get()->AddAndSet("again", speaker, 5.0f, "kor");
  EXPECT_EQ(bubble->_contents->text(), "again");
  // The language kor differs from the player's eng, yet no request goes out because the bubble was
  // already open.
  EXPECT_TRUE(chat.translations.empty());
  // The second line went into the same bubble instead of opening another.
  EXPECT_EQ(UISpeechBubble::OpenUICount(), 1);
  Shortcut::HUD::SpeechBubble::Get()->Close(speaker);
  // Closing is checked after a frame, not right after the call.
  frames.Step();
  EXPECT_EQ(BubbleOf(speaker), nullptr);
  // A key form shows the localised text in the player's language.
  Shortcut::HUD::SpeechBubble::Get()->AddAndSetByKey("UI_Roguelike_plzsaveme", speaker, 10, "kor");
  ASSERT_NE(BubbleOf(speaker), nullptr);
  // The expected text has a mark in front of the key, so a key passed straight through would fail
  // here. No translation is requested either, although kor is given.
  EXPECT_EQ(BubbleOf(speaker)->_contents->text(), "W!UI_Roguelike_plzsaveme");
  EXPECT_TRUE(chat.translations.empty());
}

TEST_F(UISpeechBubbleTest, ALineInAnotherLanguageShowsWithItsTranslationOverTheRequestingActor) {
  MirelActor* first = Speaker(7);
  MirelActor* second = Speaker(8);
  Shortcut::HUD::SpeechBubble::Get()->AddAndSet("annyeong", first, 4.0f, "kor");
  // The line waits for its translation, so no bubble is open yet.
  EXPECT_EQ(BubbleOf(first), nullptr);
  ASSERT_EQ(chat.translations.size(), 1u);
  EXPECT_TRUE(chat.Has("AsyncTranslate(0,kor,eng,annyeong)"));
  // A second request is pending before the first is answered. If the node remembered just the
  // latest speaker, the reply would land over the wrong actor.
  Shortcut::HUD::SpeechBubble::Get()->AddAndSet("bonjour", second, 4.0f, "fra");
  chat.translations[0]("hello");
  ASSERT_NE(BubbleOf(first), nullptr);
  // The original line stays on top and the translation follows in brackets on a new line.
  EXPECT_EQ(BubbleOf(first)->_contents->text(), "annyeong\n(hello)");
  // The second speaker's request has had no answer, so nothing may open for it.
  EXPECT_EQ(BubbleOf(second), nullptr);
}

// A speaker 30 units off stays hidden; within 25 units and in front of the
// camera the bubble stands at the head's screen point, lowered by half the
// camera state's distance rate; behind the camera it hides again.
TEST_F(UISpeechBubbleTest, TheBubbleShowsOverTheHeadOnlyNearThePlayerAndInFrontOfTheCamera) {
  RecordingInputCamera cameraState;
  ScopedFace<InputCameraFace> cameraFace{&cameraState};
  RecordingWorld world;
  ScopedFace<WorldFace> worldFace{&world};
  // The scene's own teardown reaches these.
  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  RecordingContentRows contentRows;
  ScopedFace<ContentRowsFace> contentRowsFace{&contentRows};
  RecordingUIFramework framework;
  ScopedFace<UIFrameworkFace> frameworkFace{&framework};
  // Half of this rate is the offset of 20 expected below.
  cameraState.cameraStateDistRate = 40.0f;
  MirelPlayScene* scene = engine::SceneObject::Create("MirelPlayScene")->AddComponent<MirelPlayScene>();
  engine::SceneObject* cameraObject = engine::SceneObject::Create("Main Camera");
  const engine::Camera* camera = cameraObject->AddComponent<engine::Camera>();
  scene->SetMainCamera(cameraObject);
  auto* self = engine::SceneObject::Create("self")->AddComponent<MirelControlActor>();
  MirelControlActor::SetControlActor(self);
  MirelActor* speaker = Speaker(42);
  engine::Transform* head = engine::SceneObject::Create("socket_head")->transform();
  // The actor has no model here, so the presentation double hands out this transform when the head
  // socket is asked for.
  presentation.namedSockets["socket_head"] = head;
  // Moves the actor and its head together: the range test reads the actor's position, the screen
  // point comes from the head, 2 units higher.
  auto place = [&](float z) {
    speaker->ActorTransform()->SetPosition({0.0f, 0.0f, z}, 0, true);
    head->SetPosition({0.0f, 2.0f, z});
  };
  place(30.0f);
  // A life of 0 never runs out, so a hidden bubble in the steps below is hidden by distance or
  // camera and not by time.
  Shortcut::HUD::SpeechBubble::Get()->AddAndSet("help", speaker, 0.0f, "");
  UISpeechBubble* bubble = BubbleOf(speaker);
  ASSERT_NE(bubble, nullptr);
  frames.Step();
  EXPECT_FALSE(bubble->isShown());
  place(20.0f);
  frames.Step();
  EXPECT_TRUE(bubble->isShown());
  // The expected point is computed from the same camera and head, so the check does not depend on
  // the screen size.
  const engine::Vector3 expected = camera->WorldToScreenPoint(head->position());
  const engine::Vector3 at = bubble->transform()->position();
  EXPECT_FLOAT_EQ(at.x, expected.x);
  EXPECT_FLOAT_EQ(at.y, expected.y - 20.0f);
  EXPECT_FLOAT_EQ(at.z, expected.z);
  // The distance is 20 again, within range, so it is the depth test alone that can hide the
  // bubble.
  place(-20.0f);
  frames.Step();
  EXPECT_FALSE(bubble->isShown());
  // With a life of 0 the bubble does not end by itself and has to be closed before the scene goes.
  Shortcut::HUD::SpeechBubble::Get()->Close(speaker);
  frames.Step();
  // The static links to the player and the scene are cleared before their objects are destroyed,
  // so that nothing finds them afterwards.
  MirelControlActor::ClearStaticValues();
  engine::SceneObject::DestroyImmediate(self->sceneObject());
  MirelHelper::mirelPlayScene = nullptr;
  engine::SceneObject::DestroyImmediate(scene->sceneObject());
}

}  // namespace
}  // namespace hud_menu_test
