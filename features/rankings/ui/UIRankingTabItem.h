#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

// One rank-key tab of the ranking window: its label, a selected and an
// unselected look (each with a lock image, shown on a locked tab), and a
// small info button (the guild search) shown only where the window asks
// for it. A missing callback does nothing.
class UIRankingTabItem : public engine::Behaviour {
 public:
  static UIRankingTabItem* Build(engine::Transform* parent, const std::string& name, float x, float y);

  void SetLabel(const std::string& label);
  void SetSelected(bool selected);
  bool IsSelected() const { return _selected; }
  void SetLock(bool isLock);
  bool IsLocked() const;
  void SetSearchClickButton(bool isActive, std::function<void()> listener);
  void SetTabClickListener(std::function<void()> listener);
  engine::Button* GetButton() const { return _button.Get(); }
  engine::Button* GetSearchButton() const { return _searchButton.Get(); }
  std::string Label() const;

  engine::Ref<engine::Button> _button, _searchButton;
  engine::Ref<engine::RichTextLabel> _label;
  engine::Ref<engine::SceneObject> _activeLook;
  // The lock images of the selected and the unselected look.
  engine::Ref<engine::SceneObject> _activeLock, _inactiveLock;

 protected:
  void Awake() override;

 private:
  std::function<void()> _onTab, _onSearch;
  bool _selected = false;
};
