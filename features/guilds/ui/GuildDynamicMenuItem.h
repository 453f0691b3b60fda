#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Event.h"

namespace engine {
class SceneObject;
class Text;
class Toggle;
class ToggleGroup;
class Transform;
}  // namespace engine

class UIScrollSnapPager;

// A strip of guild text pages (the notice and the introduction) that the
// player drags sideways, snapping to one page at a time: each page holds a
// menu name and a message, an indicator toggle per page marks the page in
// view (the indicators take no touch), and a click on a page or a change
// of page tells the listeners. Main thread only.
class GuildDynamicMenuItem : public engine::Behaviour {
 public:
  static constexpr float kPageWidth = 560.0f;
  static constexpr float kToggleWidth = 24.0f;
  static GuildDynamicMenuItem* Build(engine::Transform* parent);

  void Add(int index, const std::string& menuName, const std::string& message);
  void UpdateInfo(int index, const std::string& menuName, const std::string& message);
  void Remove(int index);
  void SetOnClickListener(std::function<void()> callback) { _onClick = std::move(callback); }
  void RemoveClickListener() { _onClick = nullptr; }
  void SetChangedMenuListener(std::function<void()> callback) { _onPanelChanged = std::move(callback); }
  int GetScrollSnapNumberOfPanel() const { return static_cast<int>(_pages.size()); }
  // The page in view.
  int CurrentPage() const;
  // Turns the strip to the page, as a drag that ends there would.
  void GoToPage(int index);
  // A click on the page in view.
  void Click();
  // The menu name and the message of a page; none past the pages.
  std::pair<std::string, std::string> Page(int index) const;
  bool HasClickListener() const { return static_cast<bool>(_onClick); }
  // The indicator of a page; none past the pages.
  engine::Toggle* Indicator(int index) const;

  engine::Ref<UIScrollSnapPager> scrollSnap;
  engine::Ref<engine::SceneObject> content;
  engine::Ref<engine::SceneObject> pagination;
  engine::Ref<engine::ToggleGroup> toggleGroup;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  struct PageView {
    engine::Ref<engine::SceneObject> root;
    engine::Ref<engine::Text> menuText;
    engine::Ref<engine::Text> messageText;
  };
  PageView MakePage();
  void Layout();
  void OnPageChanged(int page);
  void MarkIndicators(int page);

  std::vector<PageView> _pages;
  std::vector<engine::Ref<engine::Toggle>> _indicators;
  std::function<void()> _onClick;
  std::function<void()> _onPanelChanged;
  engine::EventToken _pageChanged;
  bool _isDestroy = false;
};
