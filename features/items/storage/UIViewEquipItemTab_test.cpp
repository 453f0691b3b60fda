#include "features/items/storage/UIViewEquipItemTab.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

class UIViewEquipItemTabTest : public widgets_test::WidgetsTestBed {};

// The toggle picks the look: the active panel while on, the inactive one
// while off, on every change after the tab was made.
TEST_F(UIViewEquipItemTabTest, TheToggleShowsTheActivePanelWhileOnAndTheInactiveOneWhileOff) {
  engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("Tab", canvas->transform());
  root->SetActive(false);
  auto* tab = root->AddComponent<UIViewEquipItemTab>();
  tab->PanelActive = engine::SceneObject::CreateWith<engine::RectTransform>("PanelActive", root->transform());
  tab->PanelInactive = engine::SceneObject::CreateWith<engine::RectTransform>("PanelInactive", root->transform());
  tab->toggle = root->AddComponent<engine::Toggle>();
  root->SetActive(true);
  for (bool on : {true, false, true}) {
    tab->toggle->SetIsOn(on);
    EXPECT_EQ(tab->PanelActive->activeSelf(), on) << on;
    EXPECT_EQ(tab->PanelInactive->activeSelf(), !on) << on;
  }
}

}  // namespace
