/*
 * Checks the ripple effect for turn order, lifetime, which presses count and when its canvas is
 * on. The fixture builds a button and a bare effect without the canvas that Create adds. The first
 * test feeds presses straight in through Touch, while the others tap through simulated input, so
 * that the check for UI under the pointer takes part. Lifetimes are counted in frames of a fixed
 * length.
 */
#include "ui/framework/UITouchEffect.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/UiTestInput.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::SceneObject;
using engine::Vector2;
using engine::testing::UiTestInput;
using engine::testing::UiTestScene;

class TouchEffectTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    UiTestScene::MakeEventSystem();
    canvas = UiTestScene::MakeCanvas("Canvas");
    button = UiTestScene::MakeImage("Button", canvas->transform(), {0, 0}, {200, 200});
    SceneObject* holder = SceneObject::CreateWith<engine::RectTransform>("TouchEffect", canvas->transform());
    // Kept inactive until the ripples are listed, because waking sizes the state list from them.
    holder->SetActive(false);
    effect = holder->AddComponent<UITouchEffect>();
    for (int i = 0; i < 3; ++i) {
      SceneObject* ripple = SceneObject::CreateWith<engine::RectTransform>("Ripple" + std::to_string(i), holder->transform());
      ripple->SetActive(false);
      ripples.push_back(ripple);
      effect->_TouchEffectResources.emplace_back(ripple);
    }
    holder->SetActive(true);
  }

  // One flag per ripple in index order, so a whole frame's picture is compared at once.
  std::vector<bool> Shown() const {
    std::vector<bool> out;
    for (const SceneObject* r : ripples) out.push_back(r->activeSelf());
    return out;
  }

  engine::Canvas* canvas = nullptr;
  engine::Image* button = nullptr;
  UITouchEffect* effect = nullptr;
  std::vector<SceneObject*> ripples;
};

TEST_F(TouchEffectTest, PressesTakeTheEffectsInTurnAndEachFadesTwoSecondsAfterItsPress) {
  // 0.25 is exact in binary, so eight steps sum to exactly 2.0 and no rounding shifts the last
  // frame.
  frames.SetFrameDelta(0.25);  // 8 frames make the 2 s of an effect
  struct Press {
    Vector2 at;
    int index;               // the effect it takes
    std::vector<bool> shown;  // after its frame
  };
  const std::vector<Press> presses = {
      {{100, 120}, 1, {false, true, false}},
      {{300, 140}, 2, {false, true, true}},
      {{500, 160}, 0, {true, true, true}},
      // The first press's effect starts over from its new press.
      {{700, 180}, 1, {true, true, true}},
  };
  for (const Press& p : presses) {
    SCOPED_TRACE(p.index);
    // Touch only stores the point; the effect starts in the Update of the next step.
    effect->Touch(p.at);
    frames.Step();
    EXPECT_EQ(effect->TouchIndex(), p.index);
    EXPECT_EQ(Shown(), p.shown);
    const engine::Vector3 placed = ripples[static_cast<std::size_t>(p.index)]->transform()->position();
    EXPECT_FLOAT_EQ(placed.x, p.at.x);
    EXPECT_FLOAT_EQ(placed.y, p.at.y);
    // Index 2 is the last of the three siblings, where a restarted ripple is moved.
    EXPECT_EQ(ripples[static_cast<std::size_t>(p.index)]->transform()->GetSiblingIndex(), 2);
  }
  // Without presses each effect goes out 2 s after its own press.
  // Pressed on frames 2, 3 and 4, they go out on frames 9, 10 and 11.
  frames.Step(4);
  // This is frame 8. Effect 1 would go out now had its age from frame 1 been kept; effect 2,
  // pressed on frame 2, stands at 7 x 0.25 = 1.75 s.
  EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true}));
  frames.Step();
  EXPECT_EQ(Shown(), (std::vector<bool>{true, true, false}));
  frames.Step();
  EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false}));
  EXPECT_TRUE(effect->IsPlaying());
  frames.Step();
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false}));
  EXPECT_FALSE(effect->IsPlaying());
}

TEST_F(TouchEffectTest, OnlyAPressOverTheInterfaceStartsAnEffect) {
  UiTestInput input(frames);
  input.Tap({1800, 1000});  // nothing of the interface there
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false}));
  const Vector2 centre = UiTestScene::CentreOf(engine::RectTransform::Of(button));
  input.Tap(centre);
  // The tap beside the button did not use up a turn: this first press on the UI takes effect 1,
  // not 2.
  EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false}));
  EXPECT_FLOAT_EQ(ripples[1]->transform()->position().x, centre.x);
  EXPECT_FLOAT_EQ(ripples[1]->transform()->position().y, centre.y);
}

// The scene's own ripple layer: its canvas is on only while a ripple plays,
// and the ripples never count as interface under a later press.
TEST_F(TouchEffectTest, TheBuiltLayerLightsItsCanvasOnlyWhileARipplePlays) {
  // Without a parent the layer stands outside the fixture's canvas, so the test destroys it itself
  // at the end.
  UITouchEffect* layer = UITouchEffect::Create(nullptr);
  engine::Canvas* layerCanvas = layer->sceneObject()->GetComponent<engine::Canvas>();
  ASSERT_NE(layerCanvas, nullptr);
  EXPECT_EQ(layerCanvas->sortingOrder(), UITouchEffect::kSortingOrder);
  EXPECT_FALSE(layerCanvas->enabled());
  UiTestInput input(frames);
  const Vector2 centre = UiTestScene::CentreOf(engine::RectTransform::Of(button));
  input.Tap(centre);
  EXPECT_TRUE(layer->IsPlaying());
  EXPECT_TRUE(layerCanvas->enabled());
  ASSERT_EQ(layer->_TouchEffectResources.size(), static_cast<std::size_t>(UITouchEffect::kEffectCount));
  const SceneObject* ripple = layer->_TouchEffectResources[1].Get();
  EXPECT_TRUE(ripple->activeSelf());
  // A press beside the button, where only a ripple lies, starts nothing.
  layer->_TouchEffectResources[1]->transform()->SetPosition({1800, 1000, 0});
  input.Tap({1800, 1000});
  // The index would be 2 if the ripple moved to the tap point had counted as UI.
  EXPECT_EQ(layer->TouchIndex(), 1);
  frames.SetFrameDelta(0.25);
  // Nine frames are 2.25 s, enough for the 2 s life whatever time the taps themselves took.
  frames.Step(9);
  EXPECT_FALSE(layer->IsPlaying());
  EXPECT_FALSE(layerCanvas->enabled());
  engine::Object::DestroyImmediate(layer->sceneObject());
}

}  // namespace
