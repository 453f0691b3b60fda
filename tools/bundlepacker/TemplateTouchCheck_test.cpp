/*
 * Checks the three tree checks of TemplateTouchCheck and its walk over a description. The fixture
 * lays out a cell with one button under a canvas, and each test adds parts to the cell before
 * running a check on it. Parts made later under the same parent are drawn, and hit, above earlier
 * ones, so the order of the Make calls decides what covers what.
 */
#include "tools/bundlepacker/TemplateTouchCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::testing::UiTestScene;

// A cell: a button and, beside it under the same parent, what the case
// draws over it.
class TemplateTouchCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Engine::Reset();
    // CheckTree casts with the current event system when there is one, so it uses this one and
    // makes none of its own.
    UiTestScene::MakeEventSystem();
    canvas = UiTestScene::MakeCanvas("Canvas");
    cell = UiTestScene::MakeRect("Cell", canvas->transform(), {0, 0}, {200, 100})->sceneObject();
    UiTestScene::MakeButton("Button", cell->transform(), {0, 0}, {200, 100});
  }
  void TearDown() override { engine::Engine::Reset(); }

  // Casts afresh on each call, so a test can change the cell and check again.
  std::vector<TemplateTouchCheck::Covered> Check() {
    std::vector<TemplateTouchCheck::Covered> covered;
    TemplateTouchCheck::CheckTree("Cell.template", *cell, covered);
    return covered;
  }

  // The canvas is kept so that a test can place parts outside the cell, which is the root being
  // checked.
  engine::Canvas* canvas = nullptr;
  engine::SceneObject* cell = nullptr;
};

TEST_F(TemplateTouchCheckTest, ADimDrawnOverTheButtonIsListedAsItsCover) {
  // Dim has the button's exact frame and no click handler at or above it. The ray at the centre
  // meets Dim first and the button behind it, which makes Dim the cover.
  UiTestScene::MakeImage("Dim", cell->transform(), {0, 0}, {200, 100});
  const auto covered = Check();
  ASSERT_EQ(covered.size(), 1u);
  EXPECT_EQ(covered[0].templateName, "Cell.template");
  EXPECT_EQ(covered[0].element, "Button");
  EXPECT_EQ(covered[0].cover, "Dim");
}

TEST_F(TemplateTouchCheckTest, AMarkInsideTheButtonsFrameCoversItsCentre) {
  // Here the button's frame holds the smaller one: 40x40 lies within 200x100 and over its centre,
  // where the ray is cast. IsDrawnOver accepts either frame holding the other.
  UiTestScene::MakeImage("Mark", cell->transform(), {0, 0}, {40, 40});
  const auto covered = Check();
  ASSERT_EQ(covered.size(), 1u);
  EXPECT_EQ(covered[0].cover, "Mark");
}

TEST_F(TemplateTouchCheckTest, CoversThatLetTouchesThroughAreNotListed) {
  // Two ways to let a touch through: the graphic itself takes no rays, or a group above it blocks
  // none. In both the button stays the first hit.
  UiTestScene::MakeImage("Clear", cell->transform(), {0, 0}, {200, 100})->SetRaycastTarget(false);
  engine::RectTransform* group = UiTestScene::MakeRect("Looks", cell->transform(), {0, 0}, {200, 100});
  group->sceneObject()->AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
  UiTestScene::MakeImage("Icon", group->transform(), {0, 0}, {80, 80});
  EXPECT_TRUE(Check().empty());
}

// Parts of the button itself, other controls stacked where a builder leaves
// them, and parts of another place that only overlap are not covers.
TEST_F(TemplateTouchCheckTest, OnlyAGraphicBesideTheButtonWithoutAHandlerOfItsOwnCounts) {
  // A hit on Label climbs to Button as its click handler, so the press still arrives.
  UiTestScene::MakeImage("Label", cell->transform()->Find("Button"), {0, 0}, {200, 100});
  // Other is a control beside Button, not inside it. IsDrawnOver refuses a branch that holds
  // controls, and a handler takes taps from Button only when it lies inside it.
  UiTestScene::MakeButton("Other", cell->transform(), {0, 0}, {200, 100})->SetInteractable(false);
  EXPECT_TRUE(Check().empty());
  // Elsewhere hangs from the canvas, not the cell, so IsBelow drops the hit on Overlap before a
  // first hit is chosen.
  engine::SceneObject* elsewhere = UiTestScene::MakeRect("Elsewhere", canvas->transform(), {0, 0}, {10, 10})->sceneObject();
  UiTestScene::MakeImage("Overlap", elsewhere->transform(), {0, 0}, {200, 100});
  EXPECT_TRUE(Check().empty()) << "a hit outside the checked tree is not counted";
}

// A control made inside the button takes the taps the button should hear.
TEST_F(TemplateTouchCheckTest, AControlInsideTheButtonThatTakesItsTapsIsListed) {
  engine::Transform* button = cell->transform()->Find("Button");
  // At 160x80 Inner spans the button's centre and is the handler of the first hit there. Inner's
  // own check reaches Inner, so a single entry is expected.
  UiTestScene::MakeButton("Inner", button, {0, 0}, {160, 80});
  const auto covered = Check();
  ASSERT_EQ(covered.size(), 1u);
  EXPECT_EQ(covered[0].element, "Button");
  EXPECT_EQ(covered[0].cover, "Button/Inner");
}

TEST_F(TemplateTouchCheckTest, ABackdropIsNotCoveredByAWindowWithControlsOfItsOwn) {
  // The fixture's button goes first, leaving Backdrop as the only full-size control in the cell.
  engine::Object::DestroyImmediate(cell->transform()->Find("Button")->sceneObject());
  UiTestScene::MakeButton("Backdrop", cell->transform(), {0, 0}, {200, 100});
  engine::Image* window = UiTestScene::MakeImage("Window", cell->transform(), {0, 0}, {120, 60});
  // Close sits off the centre, so the backdrop's ray meets the plain Window image. That would
  // count as a cover, but its branch holds a control, which IsDrawnOver takes for a window meant
  // to be there.
  UiTestScene::MakeButton("Close", window->transform(), {50, 20}, {20, 20});
  EXPECT_TRUE(Check().empty());
}

TEST_F(TemplateTouchCheckTest, AButtonShownInactiveOrNotInteractableIsNotChecked) {
  UiTestScene::MakeImage("Dim", cell->transform(), {0, 0}, {200, 100});
  auto* button = cell->transform()->Find("Button")->sceneObject()->GetComponent<engine::Button>();
  button->SetInteractable(false);
  EXPECT_TRUE(Check().empty());
  // Set back first, so that the second expectation rests on the inactive object alone.
  button->SetInteractable(true);
  button->sceneObject()->SetActive(false);
  EXPECT_TRUE(Check().empty());
}

// Two controls left at the default frame on one spot are listed as a stack;
// controls placed on one spot on purpose, one inside the other, or a hidden
// one are not.
TEST_F(TemplateTouchCheckTest, ControlsLeftOnTheDefaultSpotAreListedAsAStack) {
  const auto stacked = [&] {
    std::vector<TemplateTouchCheck::Covered> found;
    TemplateTouchCheck::CheckStacked("Cell.template", *cell, found);
    return found;
  };
  // Sets neither position nor size, leaving the default frame that IsUnplaced looks for; the image
  // and button make it an ordinary control.
  const auto unplaced = [&](const char* name, engine::Transform* parent) {
    engine::SceneObject* o = engine::SceneObject::CreateWith<engine::RectTransform>(name, parent);
    o->AddComponent<engine::Image>();
    return o->AddComponent<engine::Button>();
  };
  EXPECT_TRUE(stacked().empty()) << "one placed button";
  // Twin shares the button's frame, but 200x100 is not the default size, so the pair is passed
  // over.
  UiTestScene::MakeButton("Twin", cell->transform(), {0, 0}, {200, 100});
  EXPECT_TRUE(stacked().empty()) << "placed on the same spot on purpose";
  engine::Button* apply = unplaced("Apply", cell->transform());
  // Centred on Apply at the same default size, Inner has the very same corners; only the IsBelow
  // test keeps the pair out.
  unplaced("Inner", apply->transform());
  EXPECT_TRUE(stacked().empty()) << "a control inside another is its part";
  engine::Button* cancel = unplaced("Cancel", cell->transform());
  const auto found = stacked();
  // Three unplaced controls make three pairs. Apply with Inner is dropped as nested, which leaves
  // Cancel paired with each of them, in tree order.
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].templateName, "Cell.template");
  EXPECT_EQ(found[0].element, "Apply");
  EXPECT_EQ(found[0].cover, "Cancel");
  EXPECT_EQ(found[1].element, "Apply/Inner");
  EXPECT_EQ(found[1].cover, "Cancel");
  // Without Cancel the only unplaced pair left is the nested one.
  cancel->sceneObject()->SetActive(false);
  EXPECT_TRUE(stacked().empty()) << "a hidden control takes no tap";
}

// A control with no graphic that takes touches on it or under it gives the
// ray nothing to meet: listed when shown, and when made hidden for its code
// to show later; a label under it that takes touches, or one hidden with it,
// is a target.
TEST_F(TemplateTouchCheckTest, AControlWithNothingUnderItThatTakesTouchesIsListedAsUnreachable) {
  const auto unreachable = [&] {
    std::vector<TemplateTouchCheck::Covered> found;
    TemplateTouchCheck::CheckUnreachable("Cell.template", *cell, found);
    return found;
  };
  EXPECT_TRUE(unreachable().empty()) << "a drawn button";
  // A bare rect with a button on it: a control without any graphic.
  engine::SceneObject* bare = UiTestScene::MakeRect("Bare", cell->transform(), {0, 0}, {50, 50})->sceneObject();
  bare->AddComponent<engine::Button>();
  engine::SceneObject* hidden = UiTestScene::MakeRect("Hidden", cell->transform(), {0, 0}, {50, 50})->sceneObject();
  hidden->AddComponent<engine::Button>();
  // Hidden controls are looked at too, since CheckUnreachable also collects inactive elements.
  hidden->SetActive(false);
  auto found = unreachable();
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].element, "Bare");
  EXPECT_EQ(found[1].element, "Hidden");
  engine::Image* clear = UiTestScene::MakeImage("Clear", bare->transform(), {0, 0}, {50, 50});
  clear->SetRaycastTarget(false);
  found = unreachable();
  ASSERT_EQ(found.size(), 2u) << "a graphic that lets touches through is no target";
  clear->SetRaycastTarget(true);
  // Clear takes rays again but is inactive. Bare is shown, so HasRayTarget wants a graphic that is
  // active as well as enabled.
  clear->sceneObject()->SetActive(false);
  EXPECT_EQ(unreachable().size(), 2u) << "a hidden label under a shown control is no target";
  clear->sceneObject()->SetActive(true);
  // Label is inactive itself, yet it counts: under a hidden control HasRayTarget asks only that
  // the graphic is enabled and takes touches.
  UiTestScene::MakeImage("Label", hidden->transform(), {0, 0}, {50, 50})->sceneObject()->SetActive(false);
  EXPECT_TRUE(unreachable().empty()) << "a label under each; the hidden one shows with its control";
}

// A template is built with its layout, woken and checked; one whose builder
// is not registered is reported.
TEST_F(TemplateTouchCheckTest, ADescriptionsTemplatesAreBuiltAndChecked) {
  // Done is made after Press with the same frame, so this builder yields exactly one covered
  // button.
  engine::TemplateRegistry::Register("CoveredCell", [](engine::SceneObject& root, const engine::TemplateParams&) {
    UiTestScene::MakeButton("Press", root.transform(), {0, 0}, {100, 50});
    UiTestScene::MakeImage("Done", root.transform(), {0, 0}, {100, 50});
  });
  const std::string json = R"({"bundles": [{"assets": [
      {"path": "Cell.template", "builder": "CoveredCell"},
      {"path": "Gone.template", "builder": "NoSuchBuilder"}]}]})";
  // Counts the settle calls; it runs only for a tree that was made, so two assets give one call.
  int settled = 0;
  const TemplateTouchCheck::Report report = TemplateTouchCheck::CheckDescription(json, [&] { ++settled; });
  // Done before the expectations, since a failing ASSERT leaves the test at once and would skip
  // it.
  engine::TemplateRegistry::Unregister("CoveredCell");
  EXPECT_EQ(report.checked, 1);
  EXPECT_EQ(settled, 1);
  ASSERT_EQ(report.unbuilt.size(), 1u);
  EXPECT_EQ(report.unbuilt[0], "Gone.template");
  ASSERT_EQ(report.covered.size(), 1u);
  // Paths start below the template's root, so neither the root nor the canvas made for the check
  // shows in them.
  EXPECT_EQ(report.covered[0].element, "Press");
  EXPECT_EQ(report.covered[0].cover, "Done");
}

}  // namespace
