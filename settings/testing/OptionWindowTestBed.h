#pragma once

// Shared set-up of the option window's tests: the settings screens' test
// bed with the contents top bar and the window's template packed (and any
// further templates a test adds before SetUp packs them), a settings store
// at known levels, and the window opened and closed through the top bar as
// the menus do. Header-only.

#include <string>

#include "engine/testing/UiTestScene.h"
#include "engine/ui/RectTransform.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingSettings.h"
#include "settings/options/UIGameOptionSettingPanel.h"
#include "services/testing/RecordingItems.h"
#include "settings/testing/SettingsUITestBed.h"
#include "ui/framework/PopupDataContext.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPopupManager.h"
#include "ui/widgets/tabs/UICatagoryTabItem.h"
#include "ui/widgets/topbar/ShowUIContentsParam.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"

namespace settings_test {

class OptionWindowTestBed : public SettingsUITestBed {
 protected:
  using Panel = UIGameOptionSettingPanel;

  void SetUp() override {
    SettingsUITestBed::SetUp();
    strings.texts["setting_popupTitle"] = "Settings";
    AddTemplate(std::string(UIContentsTopbar::kTemplatePath) + ".template", "UIContentsTopbar",
                UIContentsTopbar::BuildTemplate);
    AddTemplate(std::string(Panel::kTemplatePath) + ".template", "UIGameOptionSettingPanel", Panel::BuildTemplate);
    AddTemplates();
    Pack();
    settings.hasSetting = true;
    platform.hasAudioManager = true;
    Setting().SetGraphicsLevel(MirelSetting::QualityLevel::HIGH);
    Setting().SetFrameLevel(MirelSetting::QualityLevel::LOW);
    UIContentsTopbar::ShowDelay = 0.0f;
    UIContentsTopbar::OldFrameRate = 0;
    // The contents canvas, where the view layer puts the window.
    UIManager::_ContentsCanvasObject = engine::Ref<engine::SceneObject>(canvas->sceneObject());
    bar = UIContentsTopbar::CreateOrGetDefault(canvas->transform());
    ASSERT_NE(bar, nullptr);
    frames.Step();
  }
  void TearDown() override {
    UIContentsTopbar::PopContents();
    frames.Step(3);
    UIManager::_ContentsCanvasObject = nullptr;
    SettingsUITestBed::TearDown();
    ShowUIContentsParam::ClearPool();
  }
  // Further templates of a test, packed with the window's.
  virtual void AddTemplates() {}

  // Opens the window as the menus do, on the canvas.
  Panel* Open() {
    Panel::CreateOrGetDefault(canvas->transform());
    UIContentsTopbar::PushContents<Panel>();
    frames.Step(3);
    return Panel::GetDefault();
  }
  void Close() {
    UIContentsTopbar::PopContent<Panel>();
    frames.Step(3);
  }
  void Tap(engine::Component* c) {
    input.Tap(engine::testing::UiTestScene::CentreOf(engine::RectTransform::Of(c->sceneObject())));
  }
  void Tap(engine::SceneObject* object) {
    input.Tap(engine::testing::UiTestScene::CentreOf(engine::RectTransform::Of(object)));
  }
  // The last popup request, waiting while no popup view is loaded.
  static PopupDataContext* LastPopup() {
    const auto& waiting = UIPopupManager::PreLoad();
    return waiting.empty() ? nullptr : waiting.back().get();
  }
  void TapTab(Panel* panel, int index) { Tap(panel->_categoryTabs[static_cast<std::size_t>(index)].Get()); }

  // The contents top bar asks the items about the inventory screen.
  RecordingItems items_;
  ScopedFace<ItemsFace> itemsFace_{&items_};
  UIContentsTopbar* bar = nullptr;
};

}  // namespace settings_test
