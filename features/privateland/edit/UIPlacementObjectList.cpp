#include "features/privateland/edit/UIPlacementObjectList.h"

#include <optional>
#include <string>

#include "data/rows/SceneObjectFilterData.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "features/privateland/data/DataPrivateLandOwnedObjectItem.h"
#include "features/privateland/data/PrivateLandMain.h"
#include "features/privateland/edit/UIPlacementObjectGroup.h"
#include "features/privateland/edit/UIViewObjectViewMode.h"
#include "features/privateland/ui/PrivateLandUiParts.h"

namespace UI::PrivateLand::Editing {

namespace {

using P = UI::PrivateLand::PrivateLandUiParts;
using Data::PrivateLand::Main;

constexpr float kGroupHeight = 76.0f;
constexpr float kUIPlacementObjectListRowHeight = 64.0f;

}  // namespace

UIPlacementObjectList* UIPlacementObjectList::Build(engine::Transform* parent) {
  engine::SceneObject* root = P::Node(parent, "_uiViewPlacementObjectList", {380, 520}, {-440, 20});
  root->SetActive(false);
  auto* list = root->AddComponent<UIPlacementObjectList>();
  engine::SceneObject* edge = P::Fill(root->transform(), "_elementEdgeCloseRoot", {380, 520}, {0, 0})->sceneObject();
  list->_elementEdgeCloseRoot = edge;
  list->_tabRoot = P::Node(edge->transform(), "_elementToggleGroupViewMode", {380, 50}, {0, 230});
  list->_content = P::Node(edge->transform(), "_listViewPlacementObjectList", {360, 440}, {0, 160})->transform();
  list->_emptyList = P::Text(edge->transform(), "_emptyList", {300, 40}, {0, 0})->sceneObject();
  root->SetActive(true);
  return list;
}

void UIPlacementObjectList::Awake() {
  const auto& rows = SceneObjectFilterData::Data();
  engine::Ref<UIPlacementObjectList> self(this);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    UIViewObjectViewMode* tab = UIViewObjectViewMode::Build(_tabRoot->transform(), static_cast<int>(i));
    tab->transform()->SetLocalPosition({-150.0f + static_cast<float>(i) * 60.0f, 0, 0});
    tab->Set(rows[i]);
    _tabs.emplace_back(tab);
    const int index = static_cast<int>(i);
    P::OnClick(tab->_button.Get(), "event:/es2d/ui/select_tab", [self, index] {
      if (UIPlacementObjectList* list = self.Get()) list->SetSelectFiter(index);
    });
  }
  P::Visible(_elementEdgeCloseRoot.Get(), _isOpen);
}

void UIPlacementObjectList::SetSelectFiter(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= _tabs.size() || !_tabs[index]) return;
  _selectViewMode = _tabs[index]->ViewMode();
  Refresh();
}

void UIPlacementObjectList::OnOpenClose() {
  _isOpen = !_isOpen;
  P::Visible(_elementEdgeCloseRoot.Get(), _isOpen);
}

std::vector<UIPlacementObjectGroup*> UIPlacementObjectList::Groups() const {
  std::vector<UIPlacementObjectGroup*> groups;
  for (std::size_t i = 0; i < _groups.size() && i < _viewObjects.size(); ++i) {
    if (_groups[i]) groups.push_back(_groups[i].Get());
  }
  return groups;
}

void UIPlacementObjectList::Refresh() {
  _viewObjects.clear();
  const auto& rows = SceneObjectFilterData::Data();
  if (!_selectViewMode && !rows.empty()) _selectViewMode = rows.front();
  if (_selectViewMode) {
    const std::vector<std::string> types = UIViewObjectViewMode::ItemTypes(*_selectViewMode);
    _viewObjects = _selectViewMode->IsBookMark() ? Main::GetOwnedObjectsByBookmark(std::nullopt)
                                                 : Main::GetOwnedObjectsByType(true, types);
  }
  P::Visible(_emptyList.Get(), _viewObjects.empty());
  engine::Ref<UIPlacementObjectList> self(this);
  while (_groups.size() < _viewObjects.size()) {
    UIPlacementObjectGroup* group = UIPlacementObjectGroup::Build(_content.Get());
    group->SetOnExpand([self](int) {
      if (UIPlacementObjectList* list = self.Get()) list->Layout();
    });
    _groups.emplace_back(group);
  }
  for (std::size_t i = 0; i < _groups.size(); ++i) {
    UIPlacementObjectGroup* group = _groups[i].Get();
    if (group == nullptr) continue;
    const bool shown = i < _viewObjects.size();
    group->sceneObject()->SetActive(shown);
    if (shown) group->Set(static_cast<int>(i), _viewObjects[i]);
  }
  Layout();
}

// Groups one under the other, an expanded group as tall as its rows.
void UIPlacementObjectList::Layout() {
  float y = 0.0f;
  for (std::size_t i = 0; i < _groups.size() && i < _viewObjects.size(); ++i) {
    UIPlacementObjectGroup* group = _groups[i].Get();
    if (group == nullptr) continue;
    group->transform()->SetLocalPosition({0, -y, 0});
    y += kGroupHeight + (group->IsExpand() ? kUIPlacementObjectListRowHeight * static_cast<float>(group->Rows().size()) : 0.0f);
  }
}

}  // namespace UI::PrivateLand::Editing
