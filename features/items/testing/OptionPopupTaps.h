#pragma once

#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/testing/FrameDriver.h"
#include "engine/testing/UiTestInput.h"
#include "engine/testing/UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "features/items/inventory/UIAutoDisassembleOption.h"

// Real taps on an inventory option popup built without a screen: its root
// goes under an overlay canvas with an event system, and a tap lands at a
// part's centre. Header-only: include it in tests of the inventory.
class OptionPopupTaps {
 public:
  OptionPopupTaps(engine::testing::FrameDriver& frames, engine::Transform* popupRoot) : input_(frames) {
    engine::testing::UiTestScene::MakeEventSystem();
    engine::Canvas* screen = engine::testing::UiTestScene::MakeCanvas("Screen");
    popupRoot->SetParent(screen->transform(), false);
    frames.Step();
  }

  void Tap(const engine::Component* part) {
    input_.Tap(engine::testing::UiTestScene::CentreOf(engine::RectTransform::Of(part->sceneObject())));
  }

  // Taps each star of each row on an unlit row; the stars whose row did not
  // light up to them, one line each (empty when every tap arrived).
  std::string TapEachStar(const std::vector<engine::Ref<UIAutoDisassembleOption>>& rows) {
    std::string missed;
    for (std::size_t row = 0; row < rows.size(); ++row) {
      UIAutoDisassembleOption* option = rows[row].Get();
      for (int star = 0; option && star < UIAutoDisassembleOption::kStarCount; ++star) {
        option->SetTier(0);
        Tap(option->_tierButtons[static_cast<std::size_t>(star)].Get());
        if (option->Tier() != star + 1) missed += fmt::format("row {} star {}\n", row, star);
      }
    }
    return missed;
  }

 private:
  engine::testing::UiTestInput input_;
};
