/*
 * Checks when a target reports a change, using an element of 100 by 60 that is stepped frame by
 * frame. The fixture counts the change reports and records the enable values, and its set-up
 * already steps one frame, so each test starts after the first report.
 */
#include "features/tutorials/overlay/Target.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBehaviour.h"

namespace {

class TargetTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    element = engine::SceneObject::CreateWith<engine::RectTransform>("element");
    engine::RectTransform::Of(element)->SetSizeDelta({100, 60});
    target = element->AddComponent<UI::Tutorial::Target>();
    target->SetOnRectFrameDimensionsChange([this] { ++changes; });
    // Set after the component was added, so the enabling that came with adding it is not recorded.
    target->SetOnEnable([this](bool value) { enables.push_back(value); });
    frames.Step();
  }
  void TearDown() override {
    // Destroyed while the fixture's members still live, because the target's callbacks capture the
    // fixture.
    engine::Object::DestroyImmediate(element);
    EngineTest::TearDown();
  }

  engine::SceneObject* element = nullptr;
  UI::Tutorial::Target* target = nullptr;
  int changes = 0;
  std::vector<bool> enables;
};

TEST_F(TargetTest, TheFirstFrameReportsAChangeAndAStillElementNoMore) {
  EXPECT_EQ(changes, 1);
  frames.Step();
  frames.Step();
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(target->IsMatchedConers());
}

TEST_F(TargetTest, MovingOrResizingTheElementReportsOneChangeOnTheNextFrame) {
  const struct {
    const char* name;
    std::function<void(engine::SceneObject&)> act;
  } cases[] = {
      {"moved", [](engine::SceneObject& e) { e.transform()->SetPosition({40, 0, 0}); }},
      {"moved by a hair", [](engine::SceneObject& e) {
         // A move of 1e-6 lies under the corner tolerance of about 1e-5, so no report is expected.
         const engine::Vector3 at = e.transform()->position();
         e.transform()->SetPosition({at.x + 1e-6f, at.y, at.z});
       }},
      {"resized", [](engine::SceneObject& e) { engine::RectTransform::Of(&e)->SetSizeDelta({180, 60}); }},
      {"dimensions reported", [](engine::SceneObject& e) { engine::UIBehaviour::NotifyDimensionsChanged(e); }},
  };
  // Matched to the cases by index. The cases share one element, so each starts where the one
  // before left it.
  const int expected[] = {1, 0, 1, 1};
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    changes = 0;
    cases[i].act(*element);
    frames.Step();
    EXPECT_EQ(changes, expected[i]) << cases[i].name;
    // A second frame without a change shows that the report cleared its mark.
    frames.Step();
    EXPECT_EQ(changes, expected[i]) << cases[i].name << ": once only";
  }
}

TEST_F(TargetTest, DisablingTellsTheEnableCallbackAndForgetsTheChangeCallback) {
  ASSERT_EQ(enables, std::vector<bool>{});
  target->SetEnabled(false);
  EXPECT_EQ(enables, std::vector<bool>{false});
  target->SetEnabled(true);
  EXPECT_EQ(enables, (std::vector<bool>{false, true}));
  // Enabling marked a change, so the next frame would count one if the callback were still set.
  changes = 0;
  frames.Step();
  EXPECT_EQ(changes, 0) << "the change callback went with the disable";
}

}  // namespace
