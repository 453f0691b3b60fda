#include "features/guilds/ui/GuildDynamicMenuItem.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/guilds/ui/GuildUiParts.h"
#include "ui/framework/UiParts.h"
#include "util/EngineEventExtensions.h"

namespace {
constexpr float kMarkWidth = 24;
}  // namespace

GuildDynamicMenuItem* GuildDynamicMenuItem::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "GuildDynamicMenuItem", {560, 220});
  // Set up while inactive: the parts are in place before the component wakes.
  root->SetActive(false);
  auto* item = root->AddComponent<GuildDynamicMenuItem>();
  engine::Transform* t = root->transform();
  item->pageButton = UiParts::TextButton(t, "Page", {560, 190}, {0, 15});
  item->guildMenuText = UiParts::Label(item->pageButton->sceneObject()->transform(), "Menu", {520, 36}, {0, 70});
  item->guildMessageText =
      UiParts::Label(item->pageButton->sceneObject()->transform(), "Message", {520, 130}, {0, -20});
  item->pagination = UiParts::Rect(t, "Pagination", {200, 20}, {0, -100});
  root->SetActive(true);
  return item;
}

void GuildDynamicMenuItem::Awake() {
  engine::Ref<GuildDynamicMenuItem> self(this);
  EngineEventExtensions::ReplaceListener(pageButton.Get(), [self] {
    if (self) self->Click();
  }, UISoundType::ButtonClick);
}

void GuildDynamicMenuItem::Add(int index, const std::string& menuName, const std::string& message) {
  const auto at = static_cast<std::size_t>(std::clamp(index, 0, GetScrollSnapNumberOfPanel()));
  _pages.insert(_pages.begin() + static_cast<std::ptrdiff_t>(at), {menuName, message});
  SyncPagination();
  ShowPage();
}

void GuildDynamicMenuItem::UpdateInfo(int index, const std::string& menuName, const std::string& message) {
  if (index < 0 || index >= GetScrollSnapNumberOfPanel()) return;
  _pages[static_cast<std::size_t>(index)] = {menuName, message};
  ShowPage();
}

void GuildDynamicMenuItem::Remove(int index) {
  if (_isDestroy || index < 0 || index >= GetScrollSnapNumberOfPanel()) return;
  _pages.erase(_pages.begin() + index);
  if (_curPage >= GetScrollSnapNumberOfPanel()) _curPage = std::max(0, GetScrollSnapNumberOfPanel() - 1);
  SyncPagination();
  ShowPage();
}

void GuildDynamicMenuItem::GoToPage(int index) {
  if (index < 0 || index >= GetScrollSnapNumberOfPanel() || index == _curPage) return;
  _curPage = index;
  ShowPage();
  if (_onPanelChanged) _onPanelChanged();
}

void GuildDynamicMenuItem::Click() {
  if (_onClick) _onClick();
}

const std::pair<std::string, std::string>* GuildDynamicMenuItem::Page(int index) const {
  return index >= 0 && index < GetScrollSnapNumberOfPanel() ? &_pages[static_cast<std::size_t>(index)] : nullptr;
}

void GuildDynamicMenuItem::ShowPage() {
  const auto* page = Page(_curPage);
  UiParts::SetText(guildMenuText.Get(), page ? page->first : std::string());
  UiParts::SetText(guildMessageText.Get(), page ? page->second : std::string());
  for (std::size_t i = 0; i < _marks.size(); ++i) {
    if (auto* image = _marks[i] ? _marks[i]->GetComponent<engine::Image>() : nullptr)
      image->SetColor(static_cast<int>(i) == _curPage ? engine::Color::White() : engine::Color{0.5f, 0.5f, 0.5f, 1});
  }
}

void GuildDynamicMenuItem::SyncPagination() {
  if (!pagination) return;
  while (_marks.size() > _pages.size()) {
    if (_marks.back()) engine::SceneObject::Destroy(_marks.back().Get());
    _marks.pop_back();
  }
  while (_marks.size() < _pages.size()) {
    engine::SceneObject* mark = UiParts::Rect(pagination->transform(), "Mark", {16, 16});
    mark->AddComponent<engine::Image>();
    _marks.emplace_back(mark);
  }
  const float start = -kMarkWidth * static_cast<float>(_marks.size() - 1) / 2;
  for (std::size_t i = 0; i < _marks.size(); ++i)
    engine::RectTransform::Of(_marks[i].Get())->SetAnchoredPosition({start + kMarkWidth * static_cast<float>(i), 0});
}
