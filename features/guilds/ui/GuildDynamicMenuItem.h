#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

// A page view of guild texts (the notice and the introduction): each page
// holds a menu name and a message, one page shows at a time with a
// pagination mark per page, and a click on the shown page or a change of
// page tells the listeners. Main thread only.
class GuildDynamicMenuItem : public engine::Behaviour {
 public:
  static GuildDynamicMenuItem* Build(engine::Transform* parent);

  void Add(int index, const std::string& menuName, const std::string& message);
  void UpdateInfo(int index, const std::string& menuName, const std::string& message);
  void Remove(int index);
  void SetOnClickListener(std::function<void()> callback) { _onClick = std::move(callback); }
  void RemoveClickListener() { _onClick = nullptr; }
  void SetChangedMenuListener(std::function<void()> callback) { _onPanelChanged = std::move(callback); }
  int GetScrollSnapNumberOfPanel() const { return static_cast<int>(_pages.size()); }
  int CurrentPage() const { return _curPage; }
  // Shows the page (a page turn) and tells the change listener.
  void GoToPage(int index);
  // A click on the shown page.
  void Click();
  const std::pair<std::string, std::string>* Page(int index) const;
  bool HasClickListener() const { return static_cast<bool>(_onClick); }

  engine::Ref<engine::Text> guildMenuText;
  engine::Ref<engine::Text> guildMessageText;
  engine::Ref<engine::Button> pageButton;
  engine::Ref<engine::SceneObject> pagination;

 protected:
  void Awake() override;
  void OnDestroy() override { _isDestroy = true; }

 private:
  void ShowPage();
  void SyncPagination();

  std::vector<std::pair<std::string, std::string>> _pages;
  std::vector<engine::Ref<engine::SceneObject>> _marks;
  int _curPage = 0;
  std::function<void()> _onClick;
  std::function<void()> _onPanelChanged;
  bool _isDestroy = false;
};
