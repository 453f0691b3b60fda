/*
 * Shows the player's owned housing items as a sliding strip of recycled slots, narrowed by a tab
 * and by themes. Choosing a tab or changing the theme filter stores the choice and calls Refresh,
 * which rebuilds _viewObjects and has the scroll view lay out that many cells; BindSlot then fills
 * a cell from the same vector by index. Refresh also decides whether the strip is up or down, and
 * the camera buttons move in and out of it with the slide. Tabs and scroll view are built on first
 * need, since the panel may call before Awake.
 */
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
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "features/privateland/data/DataPrivateLandOwnedObjectItem.h"
#include "features/privateland/data/PrivateLandMain.h"
#include "features/privateland/edit/UIViewCameraController.h"
#include "features/privateland/edit/UIViewObjectViewMode.h"
#include "ui/framework/ElementToggleGroup.h"
#include "features/privateland/edit/UIViewOwnedObject.h"
#include "features/privateland/ui/PrivateLandPieces.h"
#include "ui/framework/RecyclingRows.h"
#include "ui/framework/UiParts.h"
#include "features/privateland/ui/UIPrivateLandObjectFilter.h"
#include "services/TutorialsFace.h"
#include "ui/framework/ElementProductionEdgeClose.h"
#include "ui/framework/UICommonScrollView.h"
#include "util/EngineEventExtensions.h"
#include "ui/widgets/display/UITheme.h"

namespace UI::PrivateLand::Editing {

namespace {

using Core::UI::View::Element::ElementProductionEdgeClose;
using Core::UI::View::Element::PlayType;
using Data::PrivateLand::Main;
using UI::PrivateLand::PrivateLandPieces;

// Serves as the scroll view's clone hook, so every added cell is built with its own parts and
// listeners by UIViewOwnedObject::Build.
engine::SceneObject* MakeOwnedSlot(engine::Transform* parent) {
  // The list places each cell it makes at its contents' corner.
  return UIViewOwnedObject::Build(parent, 0)->sceneObject();
}

}  // namespace

UIViewOwnedObjectList::UIViewOwnedObjectList() = default;
UIViewOwnedObjectList::~UIViewOwnedObjectList() = default;

// Everything that slides hangs under the edge object: tabs, filter button, cells and the empty
// label. The root above it holds the list component and is not moved by the slide.
UIViewOwnedObjectList* UIViewOwnedObjectList::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "_uiViewOwnedObjectList", {1280, 240}, {0, -240});
  auto* list = root->AddComponent<UIViewOwnedObjectList>();
  engine::SceneObject* edge =
      UiParts::Panel(root->transform(), "_elementEdgeCloseRoot", {1280, 240}, {0, 0}, UITheme::kLandFill)->sceneObject();
  auto* slide = edge->AddComponent<ElementProductionEdgeClose>();
  slide->SetCloseDirection(Core::UI::View::Element::CloseDirection::Bottom);
  list->_elementEdgeCloseRoot = slide;
  list->_tabRoot = UiParts::Rect(edge->transform(), "_elementToggleGroupViewMode", {1280, 50}, {0, 90});
  engine::SceneObject* area = UiParts::Rect(edge->transform(), "_scrollRect", {1280, 160}, {0, -25});
  list->_scrollRect = RecyclingRows::ScrollOver(*area, RecyclingRows::Axis::Across);
  list->_uiViewOwnedObject = UIViewOwnedObject::Build(list->_scrollRect->content(), 0);
  UICommonScrollViewCore::PlaceCellAtCorner(list->_uiViewOwnedObject->sceneObject());
  list->_emptyList = UiParts::RichLabel(edge->transform(), "_emptyList", {400, 40}, {0, -25}, UITheme::kFontBody)->sceneObject();
  list->_buttonFilter = UiParts::CaptionButton(list->_tabRoot->transform(), "_buttonFilter", {70, 50}, {560, 0}, UITheme::kLandPress, "_buttonFilterLabel", UITheme::kFontBody);
  return list;
}

void UIViewOwnedObjectList::Awake() {
  // SetViewMode may have built the tabs already; building them again would throw away the tab it
  // turned on.
  if (!_tabGroup) BuildTabs();
  BuildStrip();
  engine::Ref<UIViewOwnedObjectList> self(this);
  EngineEventExtensions::AddListener(_buttonFilter.Get(), [self] {
    if (UIViewOwnedObjectList* list = self.Get()) list->OpenFilter();
  }, UISoundType::ButtonClick);
  if (ElementProductionEdgeClose* slide = _elementEdgeCloseRoot.Get()) {
    // Where the open strip sits in the space of the list's parent, read here before the slide is
    // first played from this point on. PlaceCameraButtons uses it to convert between the two
    // parents.
    _stripOpenPosition = transform()->localPosition() + slide->transform()->localPosition();
    slide->AddOnEnd([self](PlayType type) {
      if (UIViewOwnedObjectList* list = self.Get()) list->OnSlideEnd(type);
    });
  }
}

// Can be called repeatedly: it does nothing once the scroll view exists or while its parts are
// missing. Awake and Refresh both call it, and whichever comes first builds the view.
void UIViewOwnedObjectList::BuildStrip() {
  if (_scrollView || !_scrollRect || !_uiViewOwnedObject) return;
  engine::Ref<UIViewOwnedObjectList> self(this);
  _scrollView = RecyclingRows::Horizontal<UIViewOwnedObject>(
      _scrollRect.Get(), _uiViewOwnedObject->sceneObject(),
      [self](int index, UIViewOwnedObject* slot) {
        if (UIViewOwnedObjectList* list = self.Get()) list->BindSlot(index, slot);
      },
      {.spacing = kSlotSpacing, .clone = &MakeOwnedSlot});
}

// Called for each cell the scroll view fills. An index outside the current items binds an empty
// item, which makes the cell ignore taps. Requests for information leave through
// InformationRequested.
void UIViewOwnedObjectList::BindSlot(int index, UIViewOwnedObject* slot) {
  if (slot == nullptr) return;
  const bool inList = index >= 0 && static_cast<std::size_t>(index) < _viewObjects.size();
  const engine::Ref<UIViewOwnedObjectList> self(this);
  slot->Set(inList ? _viewObjects[static_cast<std::size_t>(index)] : OwnedItem(), [self](const OwnedItem& item) {
    if (self) self->InformationRequested.Invoke(item);
  });
}

void UIViewOwnedObjectList::BuildTabs() {
  for (auto& tab : _tabs) {
    // The old tabs must be gone at once, because Group below searches the tab root and would
    // otherwise still find them.
    if (tab) engine::Object::DestroyImmediate(tab->sceneObject());
  }
  _tabs.clear();
  const auto& rows = SceneObjectFilterData::Data();
  // One tab per filter row, in table order, so a tab's index is also its row's index.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    UIViewObjectViewMode* tab = UIViewObjectViewMode::Build(_tabRoot->transform(), static_cast<int>(i));
    tab->Set(rows[i]);
    _tabs.emplace_back(tab);
  }
  engine::Ref<UIViewOwnedObjectList> self(this);
  // Grouping comes last, when all the tabs it has to find are in place.
  _tabGroup = UIViewObjectViewMode::Group(*_tabRoot, [self](int index) {
    if (UIViewOwnedObjectList* list = self.Get()) list->OnTabOn(index);
  });
}

void UIViewOwnedObjectList::SetViewMode(int index) {
  // The panel may choose a tab before this list woke: the tabs come first.
  if (!_tabGroup) BuildTabs();
  // Turning the tab on raises its change, which comes back through OnTabOn and refreshes the list.
  UIViewObjectViewMode::Select(_tabGroup.Get(), index);
}

void UIViewOwnedObjectList::OnTabOn(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= _tabs.size() || !_tabs[index]) return;
  _selectViewMode = _tabs[index]->ViewMode();
  Refresh();
}

void UIViewOwnedObjectList::OpenFilter() {
  auto* filter = UI::PrivateLand::UIPrivateLandObjectFilter::OpenAndGet();
  if (filter == nullptr) return;
  // Removing first keeps a single subscription however often the filter is opened; otherwise one
  // change would refresh the list several times.
  filter->Changed.Remove(this, &UIViewOwnedObjectList::SetFilter);
  filter->Changed.Add(this, &UIViewOwnedObjectList::SetFilter);
}

// Holds the chosen theme keys until the next change; an empty list means no theme filtering.
void UIViewOwnedObjectList::SetFilter(const std::vector<int>& themeKeys) {
  _filterList = themeKeys;
  Refresh();
}

// Not the exact opposite of IsOutOfView: while the strip slides down, _isOpen is already false but
// the strip is still active, so both answer false.
bool UIViewOwnedObjectList::IsOpen() const {
  return _isOpen && _elementEdgeCloseRoot && _elementEdgeCloseRoot->sceneObject()->activeSelf();
}

bool UIViewOwnedObjectList::IsOutOfView() const {
  return !_isOpen && (!_elementEdgeCloseRoot || !_elementEdgeCloseRoot->sceneObject()->activeSelf());
}

// The slots now showing an item of the list, in list order. Cells are recycled, so each one is
// checked to be active and still bound to the very item at its index.
std::vector<UIViewOwnedObject*> UIViewOwnedObjectList::Slots() const {
  std::vector<UIViewOwnedObject*> slots;
  if (!_scrollView) return slots;
  for (std::size_t i = 0; i < _viewObjects.size(); ++i) {
    UIViewOwnedObject* slot = _scrollView->Get(static_cast<int>(i));
    if (slot && slot->sceneObject()->activeSelf() && slot->OwnedObject() == _viewObjects[i]) slots.push_back(slot);
  }
  return slots;
}

// Where the strip starts scrolling: at the first item the running tutorial points to, so that its
// slot gets built and can be found, otherwise at 0.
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

// In: the camera buttons ride with the strip, which comes up from the
// bottom edge. Out: the strip goes down; the buttons come back at its end.
void UIViewOwnedObjectList::Slide(bool open) {
  // Set before the animation starts, so OnSlideEnd can tell whether a close that ends is still
  // wanted.
  _isOpen = open;
  ElementProductionEdgeClose* slide = _elementEdgeCloseRoot.Get();
  if (slide == nullptr) return;
  if (open) {
    PlaceCameraButtons(true);
    // The strip was switched off when its last close ended, so it is switched on before the
    // opening plays.
    slide->sceneObject()->SetActive(true);
    slide->Play(PlayType::Open);
  } else {
    slide->Play(PlayType::Close);
  }
}

void UIViewOwnedObjectList::OnSlideEnd(PlayType type) {
  // A close that ends after the strip was asked to open again is ignored; otherwise it would hide
  // the strip that is coming up.
  if (type != PlayType::Close || _isOpen) return;
  PlaceCameraButtons(false);
  // The buttons have left the strip by now, so switching it off does not hide them too.
  if (_elementEdgeCloseRoot) _elementEdgeCloseRoot->sceneObject()->SetActive(false);
}

// The buttons keep their place on screen beside the open strip either way.
void UIViewOwnedObjectList::PlaceCameraButtons(bool inStrip) {
  UIViewCameraController* buttons = _uiViewCameraController.Get();
  engine::Transform* strip = _elementEdgeCloseRoot ? _elementEdgeCloseRoot->transform() : nullptr;
  engine::Transform* home = transform()->parent();
  if (buttons == nullptr || strip == nullptr || home == nullptr) return;
  engine::Transform* t = buttons->transform();
  // Checking the present parent makes a repeated call harmless: the offset is applied once per
  // move.
  if (inStrip && t->parent() == home) {
    const engine::Vector3 onScreen = t->localPosition();
    t->SetParent(strip, false);
    // With the open strip at (0, -240), a button at (500, -100) becomes (500, 140) inside it;
    // moving back adds the same offset and restores (500, -100).
    t->SetLocalPosition(onScreen - _stripOpenPosition);
  } else if (!inStrip && t->parent() == strip) {
    const engine::Vector3 inStripPlace = t->localPosition();
    t->SetParent(home, false);
    t->SetLocalPosition(inStripPlace + _stripOpenPosition);
  }
}

// The steps depend on their order: choose the tab's items, drop those outside the theme filter,
// and only then size the list, because StartIndex and BindSlot both read the finished vector.
void UIViewOwnedObjectList::Refresh() {
  if (sceneObject() == nullptr) return;
  // While a placement is selected the strip goes down to clear the screen; without one it comes
  // up.
  Slide(!Main::SelectPlacement());
  _viewObjects.clear();
  const auto& rows = SceneObjectFilterData::Data();
  // Before any tab has been turned on, the first filter row stands in.
  if (!_selectViewMode && !rows.empty()) _selectViewMode = rows.front();
  if (_selectViewMode) {
    _viewObjects = _selectViewMode->IsBookMark() ? Main::GetOwnedObjectsByBookmark(std::nullopt)
                                                 : Main::GetOwnedObjectsByType(std::nullopt, UIViewObjectViewMode::ItemTypes(*_selectViewMode));
  }
  if (!_filterList.empty()) {
    std::erase_if(_viewObjects, [this](const OwnedItem& item) {
      // An item without table data counts as theme 0. With the filter {3, 5}, theme 5 stays, while
      // themes 2 and 0 are dropped.
      const std::int32_t theme = item->ObjectTable ? item->ObjectTable->theme_key : 0;
      return std::find(_filterList.begin(), _filterList.end(), theme) == _filterList.end();
    });
  }
  UiParts::Show(_emptyList.Get(), _viewObjects.empty());
  BuildStrip();  // the panel may ask before this list woke
  if (!_scrollView) return;
  _scrollView->MakeList(static_cast<int>(_viewObjects.size()), StartIndex());
  _scrollView->ResizeViewPort();
}

}  // namespace UI::PrivateLand::Editing
