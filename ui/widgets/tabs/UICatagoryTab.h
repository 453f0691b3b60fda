/*
 * Holds the settings and state of a tab row. Names, icons and start options are read when Apply
 * runs, so changing them later shows nothing until it runs again. The check and uncheck colours
 * and the change callback are also read at each toggle change, so a new value there works from the
 * next change on.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class Sprite;
}
class UICatagoryTabItem;

// A row of category tabs: the UICatagoryTabItem components below it. A
// panel configures it fluently, calls Apply once, and hears the selected
// index through the change callback and every toggle change through the
// click listeners. Tabs beyond the configured names are hidden.
class UICatagoryTab : public engine::Behaviour {
 public:
  using ClickListener = std::function<void(int index, bool isOn)>;

  engine::Color _checkTextColor = engine::Color::White();
  engine::Color _unCheckTextColor{0.4f, 0.4f, 0.4f, 1.0f};

  UICatagoryTab* SetTabNames(std::vector<std::string> names);
  UICatagoryTab* SetTabNamesKey(std::vector<std::string> nameKeys);
  UICatagoryTab* SetIsShowTabNames(const std::vector<bool>& values);
  UICatagoryTab* SetValueChangedEvent(std::function<void(int)> eventValue);
  UICatagoryTab* SetCheckTextColor(const engine::Color& color);
  UICatagoryTab* SetUnCheckTextColor(const engine::Color& color);
  UICatagoryTab* SetSpriteColor(const engine::Color& color);
  UICatagoryTab* SetLabelColor(const engine::Color& color);
  UICatagoryTab* SetTabIconPath(std::vector<std::string> iconPaths);
  UICatagoryTab* SetCheckIconPath(std::vector<std::string> iconPaths);
  UICatagoryTab* SetCheckIconSprites(std::vector<engine::Sprite*> sprites);
  UICatagoryTab* SetCheckIconNativeSize(bool value);
  UICatagoryTab* SetStartToggleOnWithoutNotify(bool value);
  UICatagoryTab* SetToggleOnIndex(int index);

  // A repeated call starts over: it forgets the selection, switches the toggles off and hooks them
  // anew. The click listeners stay.
  void Apply();
  void SetToggleOn(int index, bool bForceUpdate);
  bool IsToggleOn(int index) const;
  int GetSelectedToggleOn() const;
  int GetTabCount() const { return _tabCnt; }
  bool IsInit() const { return _isInit; }
  void SetToggleInteractable(int index, bool value);
  void SetAllToggleInteractable(bool value);
  bool IsInteractableTabItem(int index) const;
  void SetActiveTabItem(int index, bool active);
  void SetToggleOutlineColor(int index, bool active);
  void SetNoticeIcon(int index, bool bShow);
  void SetHideAllTabNewIcon();
  engine::EventToken AddOnClickTabListener(ClickListener listener);
  void RemoveOnClickTabListener(engine::EventToken listener);
  void AllRemoveClickTabListener();
  UICatagoryTabItem* TabItem(int index) const;

 protected:
  // Does nothing if Apply or SetNoticeIcon has already collected the items.
  void Start() override { InitControl(); }

 private:
  void InitControl();
  bool InRange(int index) const { return index >= 0 && index < _tabCnt; }
  bool IsShownTab(int index) const;
  void OnChangeValue(int index, bool isOn);
  void SetWithoutNotifyActiveTab(bool active, int index);

  // The position in this list is the tab index used throughout, and it is fixed once the items are
  // collected.
  std::vector<engine::Ref<UICatagoryTabItem>> _categoryTabs;
  bool _found = false;
  int _tabCnt = 0;
  // The last index reported through OnChangeValue, or -1 when none has been since Apply began.
  int _currentSelectedTab = -1;
  int _toggleOnIndex = 0;
  std::vector<std::string> _tabNames;
  std::vector<std::string> _tabNamesStringKey;
  // These flags tell a list that was never set from one set empty.
  bool _hasTabNames = false;
  bool _hasTabNamesKey = false;
  std::vector<bool> _isShowTabNames;
  std::vector<std::string> _tabIconPaths;
  std::vector<std::string> _checkIconPaths;
  // Plain pointers that this class does not release, so the sprites must still exist when Apply
  // hands them to the items.
  std::vector<engine::Sprite*> _checkIconSprites;
  bool _isCheckIconNativeSize = false;
  // No setter changes this one, so an unchecked tab without a caption label gets a white icon.
  engine::Color _unCheckSpriteColor = engine::Color::White();
  engine::Color _CheckSpriteColor = engine::Color::White();
  engine::Color _labelColor = engine::Color::White();
  bool _isStartToggleOnWithoutNotify = false;
  std::function<void(int)> _onValueChanged;
  engine::Event<int, bool> _onClickTab;
  // False while Apply runs, which keeps the start selection silent.
  bool _isInit = false;
};
