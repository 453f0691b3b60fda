/*
 * Runs the option window in a test as a player would meet it. SetUp registers the templates, packs
 * them, sets known levels and makes the top bar; Open and Close then push and pop the panel
 * through that bar, stepping frames so the change takes effect. Taps go in as screen points
 * through the input, and LastPopup reads what the window asked for. TearDown empties the bar
 * before the canvas it used is let go.
 */
#include "settings/testing/OptionWindowTestBed.h"

#include <string>

#include "engine/testing/UiTestScene.h"
#include "engine/ui/RectTransform.h"
#include "services/testing/RecordingCombat.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingSettings.h"
#include "services/testing/RecordingStrings.h"
#include "settings/options/UIGameOptionSettingPanel.h"
#include "settings/store/MirelSetting.h"
#include "settings/testing/SettingsUITestBed.h"
#include "ui/framework/PopupDataContext.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPopupManager.h"
#include "ui/widgets/tabs/UICatagoryTabItem.h"
#include "ui/widgets/topbar/ShowUIContentsParam.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"

namespace settings_test {

// Each face is declared after the double it points at. Members are destroyed in reverse order, so
// the face goes first and is never left with a dead pointer.
struct OptionWindowTestBed::Doubles {
  RecordingItems items_;
  ScopedFace<ItemsFace> itemsFace_{&items_};
  RecordingCombat combat;
  ScopedFace<CombatFace> combatFace_{&combat};
};

OptionWindowTestBed::OptionWindowTestBed()
    : doubles_(std::make_unique<Doubles>()),
      items_(doubles_->items_),
      combat(doubles_->combat) {}

// Defaulted here because the unique_ptr needs the complete Doubles to delete it.
OptionWindowTestBed::~OptionWindowTestBed() = default;

void OptionWindowTestBed::SetUp() {
  SettingsUITestBed::SetUp();
  strings.texts["setting_popupTitle"] = "Settings";
  AddContentsTopbarTemplate();
  AddTemplate(std::string(Panel::kTemplatePath) + ".template", "UIGameOptionSettingPanel", Panel::BuildTemplate);
  AddTemplates();
  // Packing comes after AddTemplates, so a test's own templates land beside the window's.
  Pack();
  settings.hasSetting = true;
  platform.hasAudioManager = true;
  Setting().SetGraphicsLevel(MirelSetting::QualityLevel::HIGH);
  Setting().SetFrameLevel(MirelSetting::QualityLevel::LOW);
  // The contents canvas, where the view layer puts the window.
  UIManager::_ContentsCanvasObject = engine::Ref<engine::SceneObject>(canvas->sceneObject());
  bar = MakeContentsTopbar();
  ASSERT_NE(bar, nullptr);
  frames.Step();
}

void OptionWindowTestBed::TearDown() {
  UIContentsTopbar::PopContents();
  frames.Step(3);
  // A static reference outlives the fixture, so it is cleared before the base bed goes down.
  UIManager::_ContentsCanvasObject = nullptr;
  SettingsUITestBed::TearDown();
  ShowUIContentsParam::ClearPool();
}

OptionWindowTestBed::Panel* OptionWindowTestBed::Open() {
  Panel::CreateOrGetDefault(canvas->transform());
  UIContentsTopbar::PushContents<Panel>();
  frames.Step(3);
  return Panel::GetDefault();
}

void OptionWindowTestBed::Close() {
  UIContentsTopbar::PopContent<Panel>();
  frames.Step(3);
}

void OptionWindowTestBed::Tap(engine::Component* c) {
  input.Tap(engine::testing::UiTestScene::CentreOf(engine::RectTransform::Of(c->sceneObject())));
}

void OptionWindowTestBed::Tap(engine::SceneObject* object) {
  input.Tap(engine::testing::UiTestScene::CentreOf(engine::RectTransform::Of(object)));
}

PopupDataContext* OptionWindowTestBed::LastPopup() {
  const auto& waiting = UIPopupManager::PreLoad();
  // The pointer is borrowed: the queue's entry keeps ownership.
  return waiting.empty() ? nullptr : waiting.back().get();
}

void OptionWindowTestBed::TapTab(Panel* panel, int index) {
  // The index counts from 0 and must be below the number of tabs.
  Tap(panel->_categoryTabs[static_cast<std::size_t>(index)].Get());
}

}  // namespace settings_test
