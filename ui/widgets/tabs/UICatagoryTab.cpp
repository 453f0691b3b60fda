/*
 * Keeps a row of tab items in step with their toggles and reports which one is selected. The
 * setters store values, and Apply then collects the items, fills in their captions and icons,
 * hooks each toggle to OnChangeValue and switches on the start tab. From then on a toggle change
 * updates that tab's look, runs the change callback when the selection moves, and ends at the
 * click listeners. Both the silent start and ordinary changes draw a tab through
 * SetWithoutNotifyActiveTab, which raises no event.
 */
#include "ui/widgets/tabs/UICatagoryTab.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextBase.h"
#include "engine/ui/Toggle.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "ui/widgets/tabs/UICatagoryTabItem.h"
#include "util/ExtensionSceneObject.h"
#include "util/EngineEventExtensions.h"

namespace {

// An all-zero label colour means "not set": Apply then leaves each item's own LabelColor alone.
bool AllZero(const engine::Color& c) { return c.r == 0.0f && c.g == 0.0f && c.b == 0.0f && c.a == 0.0f; }

}  // namespace

UICatagoryTab* UICatagoryTab::SetTabNames(std::vector<std::string> names) {
  _tabNames = std::move(names);
  _hasTabNames = true;
  return this;
}
// Literal names win over keys for the caption text, but a tab has to fall inside both lists when
// both are set. With three names and two keys, tab 2 stays hidden.
UICatagoryTab* UICatagoryTab::SetTabNamesKey(std::vector<std::string> nameKeys) {
  _tabNamesStringKey = std::move(nameKeys);
  _hasTabNamesKey = true;
  return this;
}
UICatagoryTab* UICatagoryTab::SetIsShowTabNames(const std::vector<bool>& values) {
  // An empty list is ignored, so the flags set earlier stay in force.
  if (!values.empty()) _isShowTabNames = values;
  return this;
}
UICatagoryTab* UICatagoryTab::SetValueChangedEvent(std::function<void(int)> eventValue) {
  _onValueChanged = std::move(eventValue);
  return this;
}
UICatagoryTab* UICatagoryTab::SetCheckTextColor(const engine::Color& color) {
  _checkTextColor = color;
  return this;
}
UICatagoryTab* UICatagoryTab::SetUnCheckTextColor(const engine::Color& color) {
  _unCheckTextColor = color;
  return this;
}
UICatagoryTab* UICatagoryTab::SetSpriteColor(const engine::Color& color) {
  _CheckSpriteColor = color;
  return this;
}
UICatagoryTab* UICatagoryTab::SetLabelColor(const engine::Color& color) {
  _labelColor = color;
  return this;
}
UICatagoryTab* UICatagoryTab::SetTabIconPath(std::vector<std::string> iconPaths) {
  _tabIconPaths = std::move(iconPaths);
  return this;
}
UICatagoryTab* UICatagoryTab::SetCheckIconPath(std::vector<std::string> iconPaths) {
  _checkIconPaths = std::move(iconPaths);
  return this;
}
UICatagoryTab* UICatagoryTab::SetCheckIconSprites(std::vector<engine::Sprite*> sprites) {
  _checkIconSprites = std::move(sprites);
  return this;
}
UICatagoryTab* UICatagoryTab::SetCheckIconNativeSize(bool value) {
  _isCheckIconNativeSize = value;
  return this;
}
UICatagoryTab* UICatagoryTab::SetStartToggleOnWithoutNotify(bool value) {
  _isStartToggleOnWithoutNotify = value;
  return this;
}
UICatagoryTab* UICatagoryTab::SetToggleOnIndex(int index) {
  _toggleOnIndex = index;
  return this;
}

// The items are collected once, hidden ones included, and their order gives the tab indices. Items
// added below this object afterwards are not picked up.
void UICatagoryTab::InitControl() {
  if (_found) return;
  _found = true;
  for (UICatagoryTabItem* item : sceneObject()->GetComponentsInChildren<UICatagoryTabItem>(true))
    _categoryTabs.emplace_back(item);
  _tabCnt = static_cast<int>(_categoryTabs.size());
}

UICatagoryTabItem* UICatagoryTab::TabItem(int index) const {
  return InRange(index) ? _categoryTabs[static_cast<std::size_t>(index)].Get() : nullptr;
}

bool UICatagoryTab::IsShownTab(int index) const {
  // With neither list set no tab is shown, and a list that was set but is empty hides them all.
  if (!_hasTabNames && !_hasTabNamesKey) return false;
  const auto i = static_cast<std::size_t>(index);
  if (_hasTabNames && i >= _tabNames.size()) return false;
  if (_hasTabNamesKey && i >= _tabNamesStringKey.size()) return false;
  return true;
}

void UICatagoryTab::Apply() {
  InitControl();
  // Forgetting the last selection lets a repeated Apply report the start tab again, even if it is
  // the same one.
  _currentSelectedTab = -1;
  _isInit = false;
  for (int i = 0; i < _tabCnt; ++i) {
    UICatagoryTabItem* item = TabItem(i);
    if (!item) continue;
    if (!IsShownTab(i)) {
      Core::ExtensionSceneObject::SetShown(item->sceneObject(), false);
      continue;
    }
    Core::ExtensionSceneObject::SetShown(item->sceneObject(), true);
    // The first call runs the one-time setup if Awake has not done so, and the second stores the
    // index that the lock event reports. Setup blanks the labels and backs up the icon colours, so
    // it has to come before the texts and colours set below.
    item->Init(-1);
    item->Init(i);
    Core::ExtensionSceneObject::SetShown(item->acUnCheckShow.Get(), true);
    Core::ExtensionSceneObject::SetShown(item->acCheckShow.Get(), false);
    if (!AllZero(_labelColor)) item->LabelColor = _labelColor;
    if (engine::TextBase* caption = item->CaptionLabel()) {
      caption->SetColor(_unCheckTextColor);
    } else if (item->acTabIcon) {
      item->acTabIcon->SetColor(_unCheckSpriteColor);
    }
    // The toggle goes off silently, so the reset itself reaches no listener left from an earlier
    // Apply.
    if (item->toggle) item->toggle->SetIsOnWithoutNotify(false);

    const auto si = static_cast<std::size_t>(i);
    const std::string caption = _hasTabNames ? _tabNames[si] : StringsFace::Text(_tabNamesStringKey[si]);
    for (engine::TextBase* label : {item->Label.Get(), item->unCheckLabel.Get(), item->checkLabel.Get()})
      if (label) label->SetText(caption);
    // Order matters for Label: it is hidden when separate check or uncheck labels carry the
    // caption, then an explicit show flag overrides that, and finally SetTabIcon may show or hide
    // it again for an inventory name.
    if (item->Label && (item->unCheckLabel || item->checkLabel)) Core::ExtensionSceneObject::SetShown(item->Label->sceneObject(), false);
    if (si < _isShowTabNames.size() && item->Label) Core::ExtensionSceneObject::SetShown(item->Label->sceneObject(), _isShowTabNames[si]);
    if (si < _tabIconPaths.size() && item->acTabIcon) item->SetTabIcon(_tabIconPaths[si]);
    if (si < _checkIconPaths.size() && item->acCheckImage) item->SetCheckImage(_checkIconPaths[si], _isCheckIconNativeSize);
    if (si < _checkIconSprites.size()) item->SetItemIconSprite(_checkIconSprites[si], _isCheckIconNativeSize);

    if (engine::Toggle* t = item->toggle.Get()) {
      // Clearing first keeps a second Apply from hooking the toggle twice. It also removes
      // listeners that others put on this toggle, so those have to be added after Apply.
      t->onValueChanged.Clear();
      // The toggle can call back after this component is gone, so the listener holds a reference
      // it can test instead of a bare this.
      engine::Ref<UICatagoryTab> self(this);
      t->onValueChanged.Add([self, i](bool isOn) {
        if (self) self->OnChangeValue(i, isOn);
      });
    }
  }

  const int s = _toggleOnIndex;
  if (_isStartToggleOnWithoutNotify) {
    // A silent start sets the looks and the toggle directly. No callback or listener runs and
    // _currentSelectedTab stays -1, so the start tab still counts as unreported.
    for (int i = 0; i < _tabCnt; ++i) SetWithoutNotifyActiveTab(i == s, i);
    if (UICatagoryTabItem* item = TabItem(s)) {
      if (item->toggle) item->toggle->SetIsOnWithoutNotify(true);
    }
  } else if (UICatagoryTabItem* item = TabItem(s)) {
    if (engine::Toggle* t = item->toggle.Get()) {
      // A toggle that is already on would raise no change, so it is switched off first.
      if (t->isOn()) t->SetIsOn(false);
      t->SetIsOn(true);
    }
  }
  // Set last, so that the start selection above plays no tab sound.
  _isInit = true;
}

// The callback runs only when the index differs from the last one recorded. With tab 0 recorded,
// switching tab 2 on runs it with 2, while an off change on tab 0 reaches just the click
// listeners, as (0, false).
void UICatagoryTab::OnChangeValue(int index, bool isOn) {
  if (!isOn) {
    SetWithoutNotifyActiveTab(false, index);
  } else if (index != _currentSelectedTab) {
    // Recorded before the callback, so a callback that causes another on change for this tab does
    // not run itself again.
    _currentSelectedTab = index;
    if (_onValueChanged) _onValueChanged(index);
    UICatagoryTabItem* item = TabItem(index);
    // This has to be tested before the look is switched below, since that makes acCheckShow active
    // and the sound would never play.
    if (item && item->acCheckShow && _isInit && sceneObject()->activeInHierarchy() && !item->acCheckShow->activeSelf()) {
      EngineEventExtensions::Play(UISoundType::SelectTab);
    }
    SetWithoutNotifyActiveTab(true, index);
  }
  _onClickTab.Invoke(index, isOn);
}

void UICatagoryTab::SetWithoutNotifyActiveTab(bool active, int index) {
  UICatagoryTabItem* item = TabItem(index);
  if (!item) return;
  Core::ExtensionSceneObject::SetShown(item->acCheckShow.Get(), active);
  Core::ExtensionSceneObject::SetShown(item->acUnCheckShow.Get(), !active);
  if (engine::TextBase* caption = item->CaptionLabel()) {
    caption->SetColor(active ? _checkTextColor : _unCheckTextColor);
  } else if (item->acTabIcon) {
    item->acTabIcon->SetColor(active ? _CheckSpriteColor : _unCheckSpriteColor);
  }
}

// A forced update on a tab that is on runs the change callback directly: the click listeners hear
// nothing and the look is not redrawn. Without bForceUpdate such a tab is just set on again.
void UICatagoryTab::SetToggleOn(int index, bool bForceUpdate) {
  if (index < 0) return;
  UICatagoryTabItem* item = TabItem(index);
  if (!item || !item->toggle) return;
  // A tab already on (a silent start's too, which reported nothing yet)
  // is reported again; switching it on would raise no change.
  if (bForceUpdate && item->toggle->isOn() && _onValueChanged) {
    _onValueChanged(index);
    return;
  }
  item->toggle->SetIsOn(true);
}

bool UICatagoryTab::IsToggleOn(int index) const {
  UICatagoryTabItem* item = TabItem(index);
  return item && item->toggle && item->toggle->isOn();
}

// The lowest index wins if several toggles are on. The result is -1 when none is on, and also
// before the items are collected, since the count is still 0.
int UICatagoryTab::GetSelectedToggleOn() const {
  for (int i = 0; i < _tabCnt; ++i)
    if (IsToggleOn(i)) return i;
  return -1;
}

void UICatagoryTab::SetToggleInteractable(int index, bool value) {
  if (UICatagoryTabItem* item = TabItem(index)) item->SetToggleInteractable(value);
}

void UICatagoryTab::SetAllToggleInteractable(bool value) {
  for (int i = 0; i < _tabCnt; ++i) SetToggleInteractable(i, value);
}

bool UICatagoryTab::IsInteractableTabItem(int index) const {
  UICatagoryTabItem* item = TabItem(index);
  return item && item->toggle && item->toggle->interactable();
}

// This holds until the next Apply, which decides from the name lists again which tabs are shown.
void UICatagoryTab::SetActiveTabItem(int index, bool active) {
  if (UICatagoryTabItem* item = TabItem(index)) Core::ExtensionSceneObject::SetShown(item->sceneObject(), active);
}

void UICatagoryTab::SetToggleOutlineColor(int index, bool active) {
  if (UICatagoryTabItem* item = TabItem(index)) item->SetToggleOutlineColor(active);
}

void UICatagoryTab::SetNoticeIcon(int index, bool bShow) {
  // Collecting here lets a panel set a notice before Apply or Start has run.
  InitControl();
  if (UICatagoryTabItem* item = TabItem(index)) item->ShowNotice(bShow);
}

void UICatagoryTab::SetHideAllTabNewIcon() {
  for (int i = 0; i < _tabCnt; ++i)
    if (UICatagoryTabItem* item = TabItem(i)) item->ShowNotice(false);
}

engine::EventToken UICatagoryTab::AddOnClickTabListener(ClickListener listener) {
  return _onClickTab.Add(std::move(listener));
}

void UICatagoryTab::RemoveOnClickTabListener(engine::EventToken listener) { _onClickTab.Remove(listener); }

void UICatagoryTab::AllRemoveClickTabListener() { _onClickTab.Clear(); }
