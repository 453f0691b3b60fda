#include "features/privateland/edit/UIViewOwnedObjectList.h"

#include <algorithm>
#include <optional>
#include <string>

#include "data/rows/GameStructureData.h"
#include "data/rows/SceneObjectFilterData.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "features/privateland/data/DataPrivateLandOwnedObjectItem.h"
#include "features/privateland/data/PrivateLandMain.h"
#include "features/privateland/edit/UIViewObjectViewMode.h"
#include "features/privateland/edit/UIViewOwnedObject.h"
#include "features/privateland/ui/PrivateLandUiParts.h"
#include "features/privateland/ui/UIPrivateLandObjectFilter.h"
#include "services/TutorialsFace.h"

namespace UI::PrivateLand::Editing {

namespace {

using P = UI::PrivateLand::PrivateLandUiParts;
using Data::PrivateLand::Main;

}  // namespace

UIViewOwnedObjectList* UIViewOwnedObjectList::Build(engine::Transform* parent) {
  engine::SceneObject* root = P::Node(parent, "_uiViewOwnedObjectList", {1280, 240}, {0, -240});
  auto* list = root->AddComponent<UIViewOwnedObjectList>();
  engine::SceneObject* edge = P::Fill(root->transform(), "_elementEdgeCloseRoot", {1280, 240}, {0, 0})->sceneObject();
  list->_elementEdgeCloseRoot = edge;
  list->_tabRoot = P::Node(edge->transform(), "_elementToggleGroupViewMode", {1280, 50}, {0, 90});
  list->_content = P::Node(edge->transform(), "_content", {1280, 160}, {0, -25});
  list->_emptyList = P::Text(edge->transform(), "_emptyList", {400, 40}, {0, -25})->sceneObject();
  list->_buttonFilter = P::Press(list->_tabRoot->transform(), "_buttonFilter", {70, 50}, {560, 0});
  return list;
}

void UIViewOwnedObjectList::Awake() {
  BuildTabs();
  engine::Ref<UIViewOwnedObjectList> self(this);
  P::OnClick(_buttonFilter.Get(), "event:/es2d/ui/UI_common_click", [self] {
    if (UIViewOwnedObjectList* list = self.Get()) list->OpenFilter();
  });
}

void UIViewOwnedObjectList::BuildTabs() {
  for (auto& tab : _tabs) {
    if (tab) engine::Object::Destroy(tab->sceneObject());
  }
  _tabs.clear();
  const auto& rows = SceneObjectFilterData::Data();
  engine::Ref<UIViewOwnedObjectList> self(this);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    UIViewObjectViewMode* tab = UIViewObjectViewMode::Build(_tabRoot->transform(), static_cast<int>(i));
    tab->Set(rows[i]);
    _tabs.emplace_back(tab);
    const int index = static_cast<int>(i);
    P::OnClick(tab->_button.Get(), "event:/es2d/ui/select_tab", [self, index] {
      if (UIViewOwnedObjectList* list = self.Get()) list->SetViewMode(index);
    });
  }
}

void UIViewOwnedObjectList::SetViewMode(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= _tabs.size() || !_tabs[index]) return;
  _selectViewMode = _tabs[index]->ViewMode();
  Refresh();
}

void UIViewOwnedObjectList::OpenFilter() {
  auto* filter = UI::PrivateLand::UIPrivateLandObjectFilter::OpenAndGet();
  if (filter == nullptr) return;
  engine::Ref<UIViewOwnedObjectList> self(this);
  filter->SetOnChange([self](const std::vector<int>& keys) {
    if (UIViewOwnedObjectList* list = self.Get()) list->SetFilter(keys);
  });
}

void UIViewOwnedObjectList::SetFilter(const std::vector<int>& themeKeys) {
  _filterList = themeKeys;
  Refresh();
}

bool UIViewOwnedObjectList::IsOpen() const { return _elementEdgeCloseRoot && _elementEdgeCloseRoot->activeSelf(); }

std::vector<UIViewOwnedObject*> UIViewOwnedObjectList::Slots() const {
  std::vector<UIViewOwnedObject*> slots;
  for (std::size_t i = 0; i < _slots.size() && i < _viewObjects.size(); ++i) {
    if (_slots[i]) slots.push_back(_slots[i].Get());
  }
  return slots;
}

UIViewOwnedObject* UIViewOwnedObjectList::TakeSlot(std::size_t index) {
  while (_slots.size() <= index) {
    _slots.emplace_back(UIViewOwnedObject::Build(_content->transform(), static_cast<int>(_slots.size())));
  }
  return _slots[index].Get();
}

int UIViewOwnedObjectList::StartIndex() const {
  TutorialsFace& tutorials = TutorialsFace::Get();
  if (!tutorials.IsPlayingNormal()) return 0;
  const std::optional<int> key = tutorials.NormalTutorialTargetKey();
  if (!key) return 0;
  for (std::size_t i = 0; i < _viewObjects.size(); ++i) {
    if (_viewObjects[i]->ItemKey() == *key) return static_cast<int>(i);
  }
  return 0;
}

void UIViewOwnedObjectList::Refresh() {
  if (sceneObject() == nullptr) return;
  P::Visible(_elementEdgeCloseRoot.Get(), !Main::SelectPlacement());
  _viewObjects.clear();
  const auto& rows = SceneObjectFilterData::Data();
  if (!_selectViewMode && !rows.empty()) _selectViewMode = rows.front();
  if (_selectViewMode) {
    _viewObjects = _selectViewMode->IsBookMark() ? Main::GetOwnedObjectsByBookmark(std::nullopt)
                                                 : Main::GetOwnedObjectsByType(std::nullopt, UIViewObjectViewMode::ItemTypes(*_selectViewMode));
  }
  if (!_filterList.empty()) {
    std::erase_if(_viewObjects, [this](const OwnedItem& item) {
      const std::int32_t theme = item->ObjectTable ? item->ObjectTable->theme_key : 0;
      return std::find(_filterList.begin(), _filterList.end(), theme) == _filterList.end();
    });
  }
  P::Visible(_emptyList.Get(), _viewObjects.empty());
  // The strip shows eight slots from the start index on.
  const std::size_t start = static_cast<std::size_t>(StartIndex());
  for (std::size_t i = 0; i < std::max(_slots.size(), _viewObjects.size()); ++i) {
    UIViewOwnedObject* slot = TakeSlot(i);
    const bool shown = i < _viewObjects.size() && i >= start && i < start + 8;
    slot->sceneObject()->SetActive(shown);
    if (shown) {
      slot->transform()->SetLocalPosition({-455.0f + static_cast<float>(i - start) * 130.0f, 0, 0});
      slot->Set(_viewObjects[i], _onClickInformation);
    }
  }
}

}  // namespace UI::PrivateLand::Editing
