#pragma once

// Shared set-up of the option window's tests: the settings screens' test
// bed with the contents top bar and the window's template packed (and any
// further templates a test adds before SetUp packs them), a settings store
// at known levels, and the window opened and closed through the top bar as
// the menus do. Bodies in OptionWindowTestBed.cpp.

#include <memory>

#include "settings/testing/SettingsUITestBed.h"

class PopupDataContext;
class RecordingCombat;
class RecordingItems;
class UIContentsTopbar;
class UIGameOptionSettingPanel;

namespace settings_test {

class OptionWindowTestBed : public SettingsUITestBed {
 protected:
  using Panel = UIGameOptionSettingPanel;

  OptionWindowTestBed();
  ~OptionWindowTestBed() override;

  void SetUp() override;
  void TearDown() override;
  // Further templates of a test, packed with the window's.
  virtual void AddTemplates() {}

  // Opens the window as the menus do, on the canvas.
  Panel* Open();
  void Close();
  void Tap(engine::Component* c);
  void Tap(engine::SceneObject* object);
  // The last popup request, waiting while no popup view is loaded.
  static PopupDataContext* LastPopup();
  void TapTab(Panel* panel, int index);

 private:
  struct Doubles;
  std::unique_ptr<Doubles> doubles_;

 protected:
  // The contents top bar asks the items about the inventory screen.
  RecordingItems& items_;
  // The skill HUD's potion alert, run again on close.
  RecordingCombat& combat;
  UIContentsTopbar* bar = nullptr;
};

}  // namespace settings_test
