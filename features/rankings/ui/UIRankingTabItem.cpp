/*
 * Builds a ranking tab and passes presses of its two buttons to replaceable callbacks. Build makes
 * the child widgets while the root is inactive and activates it last, at which point Awake
 * attaches one listener per button. Those listeners look up _onTab and _onSearch at press time, so
 * the callbacks can be set or changed later without wiring again. The selected look and the lock
 * images are switched separately, by SetSelected and SetLock.
 */
#include "features/rankings/ui/UIRankingTabItem.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "util/EngineEventExtensions.h"

UIRankingTabItem* UIRankingTabItem::Build(engine::Transform* parent, const std::string& name, float x, float y) {
  engine::SceneObject* root = UiParts::Rect(parent, name.c_str(), {200, 50}, {x, y});
  // Built asleep, so that the tab wakes with its buttons set and hears them.
  root->SetActive(false);
  auto* tab = root->AddComponent<UIRankingTabItem>();
  engine::Image* look = UiParts::Panel(root->transform(), "_activeLook", {204, 54}, {0, 0}, UITheme::VioletPanel());
  look->SetColor({0.9f, 0.75f, 0.3f, 0.9f});
  tab->_activeLook = look->sceneObject();
  engine::RichTextLabel* caption = nullptr;
  tab->_button = UiParts::CaptionButton(root->transform(), "_button", {196, 46}, {0, 0}, UITheme::kWineButton,
                                        "_buttonLabel", UITheme::kFontBody, &caption);
  tab->_label = caption;
  tab->_searchButton = UiParts::CaptionButton(root->transform(), "_searchButton", {36, 36}, {80, 0},
                                              UITheme::kWineButton, "_searchButtonLabel", UITheme::kFontBody);
  // This lock hangs under the selected look and is hidden along with it; the other hangs under the
  // button.
  tab->_activeLock = UiParts::Panel(look->transform(), "_activeLock", {24, 24}, {-80, 0}, UITheme::kLockIcon)
                         ->sceneObject();
  tab->_inactiveLock = UiParts::Panel(tab->_button->sceneObject()->transform(), "_inactiveLock", {24, 24}, {-80, 0},
                                      UITheme::kLockIcon)
                           ->sceneObject();
  tab->SetLock(false);
  root->SetActive(true);
  return tab;
}

void UIRankingTabItem::Awake() {
  engine::Ref<UIRankingTabItem> self(this);
  EngineEventExtensions::AddListener(
      _button.Get(),
      [self] {
        if (UIRankingTabItem* tab = self.Get(); tab && tab->_onTab) tab->_onTab();
      },
      UISoundType::SelectTab);
  EngineEventExtensions::AddListener(
      _searchButton.Get(),
      [self] {
        if (UIRankingTabItem* tab = self.Get(); tab && tab->_onSearch) tab->_onSearch();
      },
      UISoundType::ButtonClick);
}

void UIRankingTabItem::SetLabel(const std::string& label) {
  if (engine::RichTextLabel* text = _label.Get()) {
    // Turned off before the text is set, so that markup characters in a label show as plain text.
    text->SetSupportRichText(false);
    text->SetText(label);
  }
}

std::string UIRankingTabItem::Label() const { return _label.Get() ? _label->text() : std::string(); }

void UIRankingTabItem::SetSelected(bool selected) {
  _selected = selected;
  UiParts::Show(_activeLook.Get(), selected);
}

void UIRankingTabItem::SetLock(bool isLock) {
  UiParts::Show(_activeLock.Get(), isLock);
  UiParts::Show(_inactiveLock.Get(), isLock);
}

// Reads the lock image's own flag, so there is no separate lock field to keep in step; without the
// image it answers false.
bool UIRankingTabItem::IsLocked() const { return _inactiveLock.Get() && _inactiveLock->activeSelf(); }

void UIRankingTabItem::SetSearchClickButton(bool isActive, std::function<void()> listener) {
  // Replaces the former callback even when the button is hidden; an empty one removes it.
  _onSearch = std::move(listener);
  if (engine::Button* button = _searchButton.Get()) UiParts::Show(button->sceneObject(), isActive);
}

void UIRankingTabItem::SetTabClickListener(std::function<void()> listener) { _onTab = std::move(listener); }
