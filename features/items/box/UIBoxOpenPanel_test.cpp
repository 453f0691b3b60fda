/*
 * Runs the box panel through its own handlers against small fixture tables and compares the count,
 * the maximum, the label text, the confirm callback and the button sounds. A test calls Open once
 * with the system rows it needs, then ShowStack for each stack, since the panel pointer is null
 * until Open has built it. The last test stands apart: it checks which effect children
 * UIItemAttributeFX turns on and off.
 */
#include "features/items/box/UIBoxOpenPanel.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <utility>
#include <vector>

#include "data/rows/GameItemData.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Slider.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "engine/ui/Button.h"
#include "services/testing/RecordingInputCamera.h"
#include "services/testing/RecordingPlatform.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/widgets/itemicon/UIItemAttributeFX.h"
#include "ui/widgets/testing/InvenItemRecords.h"

namespace {

class BoxOpenPanel : public engine::testing::EngineTest {
 protected:
  void Open(const std::string& systemRows) {
    // The cache is static and outlives a test, so it is emptied before the new rows are opened and
    // again in TearDown.
    GameItemData::CachedData.clear();
    tables.Add("GameItemData", R"([{"Key": 50, "sort": "package", "icon": "box"}])")
        .Add("GameSystemValueData", systemRows)
        .Open();
    engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>("UIBoxOpenPanel");
    UIBoxOpenPanel::BuildTemplate(*object);
    // BuildTemplate puts the panel component on the object, so the lookup has to follow it.
    panel = object->GetComponent<UIBoxOpenPanel>();
  }
  void TearDown() override {
    GameItemData::CachedData.clear();
    EngineTest::TearDown();
  }
  void ShowStack(std::int64_t count, std::function<void(std::int64_t)> use = nullptr) {
    KVNFCopyClass::InvenItem box;
    // The 50 matches the Key of the package row added in Open.
    box.CopyEx(InvenItemRecords::Record(1, 50, count));
    panel->Show(box, std::move(use));
  }
  static std::string Max(int value) {
    return R"([{"id": 1, "keyString": "Stack_Box_Use_Max", "value": )" + std::to_string(value) + "}]";
  }

  tablebuilder::FixtureTables tables;
  RecordingInputCamera camera;
  // Holds the address of camera, so it is declared after it: members are destroyed in reverse
  // order, and the face goes before the recorder.
  ScopedFace<InputCameraFace> cameraFace{&camera};
  UIBoxOpenPanel* panel = nullptr;
};

TEST_F(BoxOpenPanel, OffersTheStackUpToTheSystemMaximum) {
  Open(Max(50));
  ShowStack(7);
  EXPECT_EQ(panel->MaxCount(), 7);
  EXPECT_EQ(panel->GetOpenCount(), 1);
  EXPECT_EQ(panel->_countText->text(), "1/7");
  EXPECT_FLOAT_EQ(panel->_SliderCount->maxValue(), 7.0f);
  ShowStack(300);
  EXPECT_EQ(panel->MaxCount(), 50);
}

TEST_F(BoxOpenPanel, WithoutASystemMaximumTheStackIsOfferedAndNeverLessThanOne) {
  // The table has a row, but under another keyString, so no maximum is found and the stack count
  // alone decides.
  Open(R"([{"id": 1, "keyString": "other", "value": 3}])");
  ShowStack(5);
  EXPECT_EQ(panel->MaxCount(), 5);
  EXPECT_EQ(panel->_countText->text(), "1/5");
  ShowStack(0);
  EXPECT_EQ(panel->MaxCount(), 1);
  // The low 32 bits of this count are all zero, so plain narrowing would give 0; the expected
  // result is the largest int.
  ShowStack(std::int64_t{1} << 40);  // past a 32-bit count
  EXPECT_EQ(panel->MaxCount(), std::numeric_limits<int>::max());
}

TEST_F(BoxOpenPanel, TapsStopAtTheLimitsAndTheSliderSetsTheCount) {
  Open(Max(100));
  ShowStack(3);
  panel->OnClickMinusButton();
  EXPECT_EQ(panel->GetOpenCount(), 1);
  panel->OnClickPlusButton();
  panel->OnClickPlusButton();
  // The third tap has no room left: the count goes 1, 2, 3 and stays at 3.
  panel->OnClickPlusButton();
  EXPECT_EQ(panel->GetOpenCount(), 3);
  // A fraction is cut off, not rounded: 2.7 gives 2.
  panel->OnValueChangedSlider(2.7f);
  EXPECT_EQ(panel->GetOpenCount(), 2);
  EXPECT_EQ(panel->_countText->text(), "2/3");
}

TEST_F(BoxOpenPanel, HoldingPlusStepsByOneThenByTenUpToTheMaximum) {
  Open(Max(100));
  ShowStack(300);
  panel->OnLongClickPlusButton(0.1f);  // step 0, already the last one handled
  EXPECT_EQ(panel->GetOpenCount(), 1);
  float t = 0.2f;
  // The extra 0.01 keeps each sample clear of a step boundary, where float rounding could put it
  // in the step before. The count of 15 is the first box plus 14 single steps.
  for (; t <= 3.0f; t += 0.2f) panel->OnLongClickPlusButton(t + 0.01f);
  EXPECT_EQ(panel->GetOpenCount(), 15);
  // Goes on with the same t, as one unbroken hold, and long enough that the result shows the cap
  // and not an exact number of steps.
  for (; t <= 6.0f; t += 0.2f) panel->OnLongClickPlusButton(t + 0.01f);
  EXPECT_EQ(panel->GetOpenCount(), 100);
  panel->OnLongClickMinusButton(5.81f);  // a new step, still of ten
  EXPECT_EQ(panel->GetOpenCount(), 90);
}

TEST_F(BoxOpenPanel, ConfirmRunsTheOpenersCallbackWithTheCount) {
  Open(Max(100));
  std::vector<std::int64_t> used;
  ShowStack(9, [&](std::int64_t count) { used.push_back(count); });
  panel->OnClickPlusButton();
  panel->OnClickConfirmButton();
  // One entry proves a single run, and its value is the starting 1 plus one tap.
  EXPECT_EQ(used, std::vector<std::int64_t>{2});
}

// Cancel and close each play their own sound.
TEST_F(BoxOpenPanel, CancelAndClosePlayTheirOwnSounds) {
  RecordingPlatform platform;
  ScopedFace<PlatformFace> platformFace{&platform};
  Open(Max(100));
  struct Case {
    engine::Button* button;
    const char* sound;
  };
  for (const Case& c : {Case{panel->_ButtonCancel.Get(), "event:/es2d/ui/cancel"},
                        Case{panel->_closeButton.Get(), "event:/es2d/ui/UI_window_close"}}) {
    ShowStack(9);
    ASSERT_NE(c.button, nullptr);
    // Cleared after the panel is opened, so only sounds caused by the click are compared.
    platform.played.clear();
    c.button->onClick.Invoke();
    EXPECT_EQ(platform.played, std::vector<std::string>{c.sound});
  }
}

TEST(ItemAttributeFX, ALoopForAnotherAttributeHidesTheFirst) {
  // This test has no fixture, so it resets the engine itself, here and at the end.
  engine::Engine::Reset();
  engine::SceneObject* root = engine::SceneObject::Create("fx");
  // The order fixes the first index of child(): 0 is acGlowBackFX, 1 acBorderFX, 2 acGlowFX and 3
  // acLoopFX.
  for (const char* name : {"acGlowBackFX", "acBorderFX", "acGlowFX", "acLoopFX"}) {
    engine::SceneObject* effects = engine::SceneObject::Create(name, root->transform());
    // The children start inactive, so one found active was turned on by the component.
    for (int i = 0; i < 6; ++i) engine::SceneObject::Create("fx", effects->transform())->SetActive(false);
  }
  auto* fx = root->AddComponent<UIItemAttributeFX>();
  auto child = [&](int root_, int i) { return root->transform()->GetChild(root_)->GetChild(i)->sceneObject()->activeSelf(); };
  fx->PlayLoopFX(2);
  EXPECT_TRUE(child(1, 2) && child(3, 2));
  fx->PlayLoopFX(3);
  EXPECT_FALSE(child(1, 2) || child(3, 2));
  EXPECT_TRUE(child(1, 3) && child(3, 3));
  fx->PlayGlowFX(1);
  EXPECT_TRUE(child(0, 1) && child(2, 1));
  fx->StopGlowFX();
  EXPECT_FALSE(child(0, 1) || child(2, 1));
  engine::Engine::Reset();
}

}  // namespace
