/*
 * Builds the sliding panel of placed objects and keeps its recycling list in step with the chosen
 * filter tab. A tab choice reaches OnTabOn, which stores that tab's filter row and calls Refresh.
 * Refresh rebuilds _viewObjects from Main, and groups are then bound from that vector by their
 * item index, so the two must change together. The first Refresh with a list view starts the list;
 * later ones change its count and re-bind what is shown. Callbacks hold a Ref to their target and
 * test it when they run.
 */
#include "features/privateland/edit/UIPlacementObjectList.h"

#include <optional>
#include <string>

#include "data/rows/SceneObjectFilterData.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListItem.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/RichTextLabel.h"
#include "features/privateland/data/DataPrivateLandOwnedObjectItem.h"
#include "features/privateland/data/PrivateLandMain.h"
#include "features/privateland/edit/UIPlacementObjectGroup.h"
#include "features/privateland/edit/UIViewObjectViewMode.h"
#include "ui/framework/ElementToggleGroup.h"
#include "features/privateland/ui/PrivateLandPieces.h"
#include "ui/framework/RecyclingRows.h"
#include "ui/framework/UiParts.h"
#include "ui/framework/ElementProductionEdgeClose.h"
#include "util/EngineEventExtensions.h"
#include "util/ExtensionBehaviour.h"
#include "ui/widgets/display/UITheme.h"

namespace UI::PrivateLand::Editing {

namespace {

using Core::UI::View::Element::ElementProductionEdgeClose;
using Core::UI::View::Element::PlayType;
using Data::PrivateLand::Main;
using UI::PrivateLand::PrivateLandPieces;

}  // namespace

// The root stays inactive while the parts are attached, because Awake dereferences _tabRoot and
// hooks the slide: both fields must be filled before the last SetActive(true).
UIPlacementObjectList* UIPlacementObjectList::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "_uiViewPlacementObjectList", {380, 520}, {-440, 20});
  root->SetActive(false);
  auto* list = root->AddComponent<UIPlacementObjectList>();
  engine::SceneObject* edge =
      UiParts::Panel(root->transform(), "_elementEdgeCloseRoot", {380, 520}, {0, 0}, UITheme::kLandFill)->sceneObject();
  auto* slide = edge->AddComponent<ElementProductionEdgeClose>();
  slide->SetCloseDirection(Core::UI::View::Element::CloseDirection::Left);
  // It wakes closed at once; its later slides take their time.
  slide->playTypeOnWake = PlayType::Close;
  // Zero lasts only until the first slide ends; the end handler added in Awake then sets
  // kSlideSeconds.
  slide->SetDuration(0.0f);
  list->_elementEdgeCloseRoot = slide;
  list->_tabRoot = UiParts::Rect(edge->transform(), "_elementToggleGroupViewMode", {380, 50}, {0, 230});
  engine::SceneObject* area = UiParts::Rect(edge->transform(), "_listViewPlacementObjectList", {360, 440}, {0, -15});
  list->_listViewPlacementObjectList = RecyclingRows::List(*area);
  list->_emptyList = UiParts::RichLabel(edge->transform(), "_emptyList", {300, 40}, {0, 0}, UITheme::kFontBody)->sceneObject();
  root->SetActive(true);
  return list;
}

// Makes one tab per filter row in row order, so the index the tab group reports can be used
// directly on _tabs.
void UIPlacementObjectList::Awake() {
  const auto& rows = SceneObjectFilterData::Data();
  engine::Ref<UIPlacementObjectList> self(this);
  // Slid out, the list is put away: a screen wider than the panel would
  // still show it beside the panel's edge.
  if (ElementProductionEdgeClose* slide = _elementEdgeCloseRoot.Get()) {
    engine::Ref<ElementProductionEdgeClose> edge(slide);
    slide->AddOnEnd([edge](PlayType type) {
      if (!edge) return;
      edge->SetDuration(kSlideSeconds);
      // Both tests are needed: if the panel was told to open again before the end of a close is
      // reported, LastPlayType is already Open and the edge must stay active.
      if (type == PlayType::Close && edge->LastPlayType() == PlayType::Close) edge->sceneObject()->SetActive(false);
    });
  }
  for (std::size_t i = 0; i < rows.size(); ++i) {
    UIViewObjectViewMode* tab = UIViewObjectViewMode::Build(_tabRoot->transform(), static_cast<int>(i));
    // Tabs stand 60 apart from the left: tab 0 at x = -150, tab 1 at -90, tab 3 at 30.
    tab->transform()->SetLocalPosition({-150.0f + static_cast<float>(i) * 60.0f, 0, 0});
    tab->Set(rows[i]);
    _tabs.emplace_back(tab);
  }
  _tabGroup = UIViewObjectViewMode::Group(*_tabRoot, [self](int index) {
    if (UIPlacementObjectList* list = self.Get()) list->OnTabOn(index);
  });
}

// With a tab group the choice goes through it, and its callback leads to OnTabOn. Before Awake
// there is neither group nor tab, so the direct call finds _tabs empty and changes nothing.
void UIPlacementObjectList::SetSelectFiter(int index) {
  if (_tabGroup) {
    UIViewObjectViewMode::Select(_tabGroup.Get(), index);
    return;
  }
  OnTabOn(index);
}

// An index out of range or a tab that is gone leaves the earlier filter and the shown objects as
// they were.
void UIPlacementObjectList::OnTabOn(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= _tabs.size() || !_tabs[index]) return;
  _selectViewMode = _tabs[index]->ViewMode();
  Refresh();
}

bool UIPlacementObjectList::IsOpen() const {
  const ElementProductionEdgeClose* slide = _elementEdgeCloseRoot.Get();
  return slide != nullptr && slide->LastPlayType() == PlayType::Open;
}

void UIPlacementObjectList::OnOpenClose() {
  ElementProductionEdgeClose* slide = _elementEdgeCloseRoot.Get();
  if (slide == nullptr) return;
  if (slide->LastPlayType() == PlayType::Open) {
    slide->Play(PlayType::Close);
  } else if (slide->LastPlayType() == PlayType::Close) {
    // The end of a close deactivated the edge, so it has to be active again before the opening
    // slide is played.
    slide->sceneObject()->SetActive(true);
    slide->Play(PlayType::Open);
  }
}

std::vector<UIPlacementObjectGroup*> UIPlacementObjectList::Groups() const {
  std::vector<UIPlacementObjectGroup*> groups;
  const engine::RecyclingListView* view = _listViewPlacementObjectList.Get();
  if (view == nullptr) return groups;
  for (engine::RecyclingListItem* item : view->shownItems()) {
    // Shown items without a group component are left out, so the result can be shorter than
    // shownItems.
    if (auto* group = item->sceneObject()->GetComponent<UIPlacementObjectGroup>()) groups.push_back(group);
  }
  return groups;
}

void UIPlacementObjectList::Refresh() {
  _viewObjects.clear();
  const auto& rows = SceneObjectFilterData::Data();
  // With no tab chosen yet the first filter row is taken; with no filter rows at all, _viewObjects
  // stays empty and the empty label shows.
  if (!_selectViewMode && !rows.empty()) _selectViewMode = rows.front();
  if (_selectViewMode) {
    const std::vector<std::string> types = UIViewObjectViewMode::ItemTypes(*_selectViewMode);
    // The bookmark filter ignores the item types and asks by bookmark instead; every other filter
    // asks by its types.
    _viewObjects = _selectViewMode->IsBookMark() ? Main::GetOwnedObjectsByBookmark(std::nullopt)
                                                 : Main::GetOwnedObjectsByType(true, types);
  }
  UiParts::Show(_emptyList.Get(), _viewObjects.empty());
  engine::RecyclingListView* view = _listViewPlacementObjectList.Get();
  if (view == nullptr) return;
  // The first pass ends here, since Start is given the count and binds its rows through
  // RefreshObjectList.
  if (!view->isInitialized()) {
    SetUpListView();
    return;
  }
  // The groups in view are bound again where they stand, so each keeps its
  // place (and its expansion) in the list.
  view->SetListItemCount(static_cast<int>(_viewObjects.size()), false);
  // Only the shown items need binding by hand. The range test covers an item whose index no longer
  // exists: if five objects become three, items 3 and 4 are skipped.
  for (engine::RecyclingListItem* item : view->shownItems()) {
    const int index = item->itemIndex();
    auto* group = item->sceneObject()->GetComponent<UIPlacementObjectGroup>();
    if (group != nullptr && index >= 0 && static_cast<std::size_t>(index) < _viewObjects.size())
      group->Set(index, _viewObjects[static_cast<std::size_t>(index)]);
  }
}

// Called from Refresh once _viewObjects is filled, because Start takes the number of items from
// it.
void UIPlacementObjectList::SetUpListView() {
  engine::RecyclingListView* view = _listViewPlacementObjectList.Get();
  if (view == nullptr) return;
  view->SetArrangement(engine::RecyclingListView::Arrangement::TopToBottom);
  engine::Ref<UIPlacementObjectList> self(this);
  RecyclingRows::Start(
      *view, kGroupTemplate,
      [](engine::Transform* parent) { return UIPlacementObjectGroup::Build(parent)->sceneObject(); },
      static_cast<int>(_viewObjects.size()), [self](engine::RecyclingListItem* item, int index) {
        if (UIPlacementObjectList* owner = self.Get()) owner->RefreshObjectList(item, index);
      });
}

void UIPlacementObjectList::RefreshObjectList(engine::RecyclingListItem* item, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= _viewObjects.size()) return;
  auto* group = item ? item->sceneObject()->GetComponent<UIPlacementObjectGroup>() : nullptr;
  if (group == nullptr) return;
  // A new group is measured as it is made; one taken back from the pool
  // is measured again once it is bound.
  group->Set(index, _viewObjects[static_cast<std::size_t>(index)]);
  engine::Ref<UIPlacementObjectList> self(this);
  // The handler uses the index the group passes, not the one bound here, so it does not depend on
  // which index the group held when the handler was given.
  group->SetOnExpand([self](int changed) {
    if (UIPlacementObjectList* owner = self.Get()) owner->OnGroupSizeChanged(changed);
  });
}

// A frame later, once the group has its new height.
void UIPlacementObjectList::OnGroupSizeChanged(int index) {
  if (IsDestroying()) return;  // the panel is closing
  engine::Ref<UIPlacementObjectList> self(this);
  // The panel and its view are looked up again when the frame comes, as either may be gone by
  // then.
  Core::ExtensionBehaviour::RunNextFrame(this, [self, index] {
    UIPlacementObjectList* owner = self.Get();
    engine::RecyclingListView* view = owner ? owner->_listViewPlacementObjectList.Get() : nullptr;
    if (view != nullptr) view->OnItemSizeChanged(index);
  });
}

}  // namespace UI::PrivateLand::Editing
