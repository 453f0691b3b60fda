/*
 * Checks the strip builder against real engine objects on the test bed's canvas. The first test
 * runs a table of layouts through Build and compares names, parents, sizes and positions. The
 * others cover the shared toggle group, a second row on the same strip, and the sizes after the
 * strip wakes under a UICatagoryTab.
 */
#include "ui/widgets/tabs/UICatagoryTabStrip.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextBase.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "ui/widgets/tabs/UICatagoryTab.h"
#include "ui/widgets/tabs/UICatagoryTabItem.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

class UICatagoryTabStripTest : public widgets_test::WidgetsTestBed {
 protected:
  // Each call makes a fresh strip, so the cases in a loop do not share tabs or a toggle group.
  engine::SceneObject* NewStrip() {
    return engine::SceneObject::CreateWith<engine::RectTransform>("Strip", canvas->transform());
  }
};

struct StripCase {
  const char* what;
  std::vector<std::string> names;
  UICatagoryTabStrip::Layout layout;
  engine::Vector2 size;                     // every tab's size
  std::vector<engine::Vector2> positions;   // per tab; empty: not placed
};

TEST_F(UICatagoryTabStripTest, EachTabIsNamedSizedAndPlacedAsTheLayoutSays) {
  // Positions follow first plus step times index: the column starts at y 280 with a step of -60,
  // giving 280, 220 and 160. Cases without a size expect the template's 120 by 60.
  const std::vector<StripCase> cases = {
      {"numbered row with its own size", UICatagoryTabStrip::Numbered("Tab", 3),
       {.size = engine::Vector2{180, 60}, .first = engine::Vector2{-200, 0}, .step = {200, 0}},
       {180, 60}, {{-200, 0}, {0, 0}, {200, 0}}},
      {"alike names, the template's size", UICatagoryTabStrip::Alike("Tab", 2),
       {.size = std::nullopt, .first = engine::Vector2{-130, 0}, .step = {260, 0}}, {120, 60}, {{-130, 0}, {130, 0}}},
      {"a column", UICatagoryTabStrip::Numbered("_category", 3), {.size = std::nullopt, .first = engine::Vector2{0, 280}, .step = {0, -60}},
       {120, 60}, {{0, 280}, {0, 220}, {0, 160}}},
      {"named tabs left for a layout group", {"SingleTab", "MultiTab"}, {}, {120, 60}, {}},
  };
  for (const StripCase& c : cases) {
    SCOPED_TRACE(c.what);
    engine::SceneObject* strip = NewStrip();
    const std::vector<engine::SceneObject*> tabs = UICatagoryTabStrip::Build(*strip, c.names, c.layout);
    // Stops the test here on a wrong count, since the loop below indexes the names and positions
    // by tab.
    ASSERT_EQ(tabs.size(), c.names.size());
    for (std::size_t i = 0; i < tabs.size(); ++i) {
      EXPECT_EQ(tabs[i]->name(), c.names[i]);
      EXPECT_EQ(tabs[i]->transform()->parent(), strip->transform());
      EXPECT_NE(tabs[i]->GetComponent<UICatagoryTabItem>(), nullptr);
      const engine::RectTransform* rect = engine::RectTransform::Of(tabs[i]);
      EXPECT_EQ(rect->sizeDelta(), c.size);
      // A layout without a first position leaves the tabs where they are, so there is nothing to
      // compare.
      if (!c.positions.empty()) {
        EXPECT_EQ(rect->anchoredPosition(), c.positions[i]);
      }
    }
  }
}

TEST_F(UICatagoryTabStripTest, TheStripsTabsShareOneGroupSoOneIsOnAtATime) {
  engine::SceneObject* strip = NewStrip();
  const std::vector<engine::SceneObject*> tabs =
      UICatagoryTabStrip::Build(*strip, UICatagoryTabStrip::Numbered("Tab", 3), {});
  auto* group = strip->GetComponent<engine::ToggleGroup>();
  ASSERT_NE(group, nullptr);
  for (engine::SceneObject* tab : tabs) EXPECT_EQ(tab->GetComponent<engine::Toggle>()->group(), group);
  // Both toggles are switched on in turn without touching the first again, so only the group can
  // have switched tab 0 off.
  tabs[0]->GetComponent<engine::Toggle>()->SetIsOn(true);
  tabs[2]->GetComponent<engine::Toggle>()->SetIsOn(true);
  EXPECT_FALSE(tabs[0]->GetComponent<engine::Toggle>()->isOn());
  EXPECT_TRUE(tabs[2]->GetComponent<engine::Toggle>()->isOn());
}

TEST_F(UICatagoryTabStripTest, ASecondRowOnTheSameStripJoinsItsGroup) {
  engine::SceneObject* strip = NewStrip();
  UICatagoryTabStrip::Build(*strip, {"A"}, {});
  const std::vector<engine::SceneObject*> more = UICatagoryTabStrip::Build(*strip, {"B"}, {});
  // Build looks for a group before adding one, so two calls leave exactly one on the strip.
  EXPECT_EQ(strip->GetComponents<engine::ToggleGroup>().size(), 1u);
  EXPECT_EQ(more[0]->GetComponent<engine::Toggle>()->group(), strip->GetComponent<engine::ToggleGroup>());
  EXPECT_TRUE(UICatagoryTabStrip::Alike("Tab", 0).empty());
}

// The tab template sets its own size; a strip's asked-for size is the one a
// woken strip's tabs and their stretched captions are drawn at.
TEST_F(UICatagoryTabStripTest, TheAskedForSizeHoldsOnceTheTemplateIsBuiltAndTheStripWakes) {
  // All of these differ from the template's 120 by 60, so a template size that came back would
  // show.
  const std::vector<engine::Vector2> sizes = {{200, 54}, {280, 60}, {96, 52}};
  for (const engine::Vector2& size : sizes) {
    SCOPED_TRACE(size.x);
    engine::SceneObject* strip = NewStrip();
    // The strip sleeps while it is filled, so the tabs' components and the UICatagoryTab wake
    // together when it is switched on, with every tab already in place.
    strip->SetActive(false);
    const std::vector<engine::SceneObject*> tabs = UICatagoryTabStrip::Build(
        *strip, UICatagoryTabStrip::Alike("Tab", 2), {.size = size, .first = engine::Vector2{0, 0}, .step = {size.x, 0}});
    strip->AddComponent<UICatagoryTab>();
    strip->SetActive(true);
    // One frame lets the woken components run before the sizes are read.
    frames.Step();
    for (engine::SceneObject* tab : tabs) {
      EXPECT_EQ(engine::RectTransform::Of(tab)->sizeDelta(), size);
      const UICatagoryTabItem* item = tab->GetComponent<UICatagoryTabItem>();
      ASSERT_NE(item, nullptr);
      // The caption is stretched over its tab, so its width has to equal the tab's: 200 in the
      // first case.
      EXPECT_FLOAT_EQ(engine::RectTransform::Of(item->Label->sceneObject())->rect().width, size.x);
    }
  }
}

}  // namespace
