/*
 * Shows a sideways scrolling row of portraits, one for each monster record. SetData copies and
 * sorts the records and hands the scroll view only their number; OnUpdateItem then looks a record
 * up by its index and draws it into the cell. The sorted copy must therefore be complete before
 * the list is made. Init creates the scroll view once, from Awake or from SetData, whichever comes
 * first.
 */
#include "features/dungeons/maze/UIInstantMazeInfoDungeonAppearMonsterInfo.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "services/ServantsFace.h"
#include "ui/framework/UICommonScrollViewCore.h"
#include "ui/framework/UiParts.h"
#include "ui/framework/RecyclingRows.h"

namespace {
constexpr engine::Vector2 kSize{440, 130};
// At 90 high, a cell fits the 96 high list area with 6 to spare.
constexpr engine::Vector2 kCellSize{90, 90};

// Makes the template as well as its clones, so a cell has its servant slot built before
// OnUpdateItem draws into it.
engine::SceneObject* MakeCell(engine::Transform* parent) {
  engine::SceneObject* object = UiParts::Rect(parent, "UIServantItem", kCellSize, {0, 0});
  ServantsFace::Get().BuildServantSlot(*object);
  return object;
}
}  // namespace

UIInstantMazeInfoDungeonAppearMonsterInfo* UIInstantMazeInfoDungeonAppearMonsterInfo::Build(
    engine::Transform* parent, engine::Vector2 position) {
  engine::SceneObject* root = UiParts::Rect(parent, "appearMonsterInfo", kSize, position);
  // Awake comes once the widgets are in place.
  root->SetActive(false);
  auto* view = root->AddComponent<UIInstantMazeInfoDungeonAppearMonsterInfo>();
  view->_titleLabel = UiParts::RichLabel(root->transform(), "titleLabel", {kSize.x, 26}, {0, 50}, 18);
  engine::Transform* content = nullptr;
  view->_scrollRect =
      UiParts::ListArea(root->transform(), "scrollRect", {kSize.x, 96}, {0, -14}, UiParts::Flow::Down, &content);
  // The area is requested with Flow::Down, so the scroll directions are set here to match the
  // horizontal row that Init makes.
  view->_scrollRect->SetHorizontal(true);
  view->_scrollRect->SetVertical(false);
  view->_servantItemTemplate = UICommonScrollViewCore::PlaceCellAtCorner(MakeCell(content));
  root->SetActive(true);
  return view;
}

UIInstantMazeInfoDungeonAppearMonsterInfo::UIInstantMazeInfoDungeonAppearMonsterInfo() = default;
UIInstantMazeInfoDungeonAppearMonsterInfo::~UIInstantMazeInfoDungeonAppearMonsterInfo() = default;

void UIInstantMazeInfoDungeonAppearMonsterInfo::Awake() { Init(); }

// The flag is set before the widgets are checked, so a view without them does not try again. Its
// scroll view stays null, which SetData and Cell both check for.
void UIInstantMazeInfoDungeonAppearMonsterInfo::Init() {
  if (_isInit) return;
  _isInit = true;
  UiParts::Write(_titleLabel.Get(), "instant_dungeon_monster_Info_string");
  if (!_scrollRect || !_servantItemTemplate) return;
  // The template is only a pattern for cells; left active it would show as an extra portrait.
  _servantItemTemplate->SetActive(false);
  engine::Ref<UIInstantMazeInfoDungeonAppearMonsterInfo> self(this);
  // The clone hook makes new cells through MakeCell, and the update callback reaches the view
  // through a Ref that it checks on every call.
  _uiAppearMonsterScrollView = RecyclingRows::Horizontal<engine::RectTransform>(
      _scrollRect.Get(), _servantItemTemplate.Get(),
      [self](int index, engine::RectTransform* cell) {
        if (UIInstantMazeInfoDungeonAppearMonsterInfo* view = self.Get()) view->OnUpdateItem(index, cell);
      },
      {.clone = [](engine::Transform* parent) { return MakeCell(parent); }});
}

// Equal grades keep the server's order, so that a floor shows the same
// row each time.
void UIInstantMazeInfoDungeonAppearMonsterInfo::SetData(const google::protobuf::RepeatedPtrField<KVNF::NPCStat>* list) {
  // Data may arrive before Awake has run, and the scroll view has to exist by then.
  Init();
  if (!list) return;
  // A copy can be sorted without changing the caller's message and does not depend on how long
  // that message lives.
  _appearMonsterList.assign(list->begin(), list->end());
  // Grades 1, 3, 2, 3 become 3, 3, 2, 1, and the two 3s stay in the order they came.
  std::stable_sort(_appearMonsterList.begin(), _appearMonsterList.end(),
                   [](const KVNF::NPCStat& a, const KVNF::NPCStat& b) { return a.grade() > b.grade(); });
  if (!_uiAppearMonsterScrollView) return;
  // Zero monsters take the Clear path, so MakeList is called with 1 or more.
  if (_appearMonsterList.empty()) return _uiAppearMonsterScrollView->Clear();
  _uiAppearMonsterScrollView->MakeList(static_cast<int>(_appearMonsterList.size()));
}

void UIInstantMazeInfoDungeonAppearMonsterInfo::OnUpdateItem(int index, engine::RectTransform* cell) {
  // The index comes from the scroll view, not from the vector, so one outside the current records
  // is ignored instead of read out of range.
  if (!cell || index < 0 || index >= static_cast<int>(_appearMonsterList.size())) return;
  ServantsFace::Get().ShowServantSlotOfActor(*cell->sceneObject(),
                                             _appearMonsterList[static_cast<std::size_t>(index)].key());
}

engine::RectTransform* UIInstantMazeInfoDungeonAppearMonsterInfo::Cell(int index) {
  return _uiAppearMonsterScrollView ? _uiAppearMonsterScrollView->Get(index) : nullptr;
}
