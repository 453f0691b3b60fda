/*
 * Shows the dungeon groups of one page as a sideways list of cards and passes a touched card on as
 * an event. Show joins the table rows with the manager's group data in _dungeonInfoList, has the
 * pool load the card templates and then sizes the list. The list calls back into UpdateDungeonItem
 * by index, which hands the cell its entry, the pool and a click handler that ends in
 * OnClickDungeon. Hide drops the entries, so cards appear again only after another Show.
 */
#include "features/dungeons/maze/UIDungeonSelect.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "features/dungeons/instant/MirelInstantDungeonManager.h"
#include "features/dungeons/maze/UIDungeonSelectItem.h"
#include "features/dungeons/maze/UIDungeonSelectItemLoader.h"
#include "features/dungeons/maze/UIInstantMazePanel.h"
#include "services/HudFace.h"
#include "ui/framework/UICommonScrollViewCore.h"
#include "ui/framework/UiParts.h"
#include "ui/framework/RecyclingRows.h"

// The root stays inactive while the component is added and its references are filled, so that
// Init, run from Awake, finds the pool container, the label and the template in place.
UIDungeonSelect* UIDungeonSelect::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "dungeonSelect", {1280, 620}, {0, -40});
  root->SetActive(false);
  auto* screen = root->AddComponent<UIDungeonSelect>();
  engine::Transform* content = nullptr;
  screen->_scrollRect =
      UiParts::ListArea(root->transform(), "scrollRect", {1240, 480}, {0, 20}, UiParts::Flow::Down, &content);
  screen->_scrollRect->SetHorizontal(true);
  screen->_scrollRect->SetVertical(false);
  screen->_cardTemplate =
      UICommonScrollViewCore::PlaceCellAtCorner(UIDungeonSelectItemLoader::Build(content)->sceneObject());
  screen->_poolContainer = UiParts::Rect(root->transform(), "pool", {0, 0}, {0, 0});
  screen->_noticeObject = UiParts::Rect(root->transform(), "notice", {1240, 40}, {0, -270});
  screen->_infoLabel = UiParts::RichLabel(screen->_noticeObject->transform(), "infoLabel", {1240, 40}, {0, 0}, 18);
  root->SetActive(true);
  return screen;
}

UIDungeonSelect::UIDungeonSelect() = default;
UIDungeonSelect::~UIDungeonSelect() = default;

void UIDungeonSelect::Awake() { Init(); }

void UIDungeonSelect::OnDestroy() {
  Hide();
  SingleInstance<UIDungeonSelect>::Release(this);
}

// Awake and Show both call this; whichever comes first does the work, and the flag turns later
// calls into no-ops.
void UIDungeonSelect::Init() {
  if (_isInit) return;
  _isInit = true;
  if (_poolContainer) {
    _poolContainer->SetActive(false);
    _pool.SetContainer(_poolContainer->transform());
  }
  UiParts::Write(_infoLabel.Get(), "instant_dungeon_noneticket");
  MakeList();
}

// Builds the list at most once. It does nothing while the scroll area or the template is missing,
// which is why RefreshList can simply call it again.
void UIDungeonSelect::MakeList() {
  if (_uiDungeonSelectList || !_scrollRect || !_cardTemplate) return;
  _cardTemplate->SetActive(false);
  // The callback holds a Ref and tests it on every call, so a row update that arrives after the
  // screen is gone does nothing.
  engine::Ref<UIDungeonSelect> self(this);
  _uiDungeonSelectList = RecyclingRows::Horizontal<UIDungeonSelectItemLoader>(
      _scrollRect.Get(), _cardTemplate.Get(),
      [self](int index, UIDungeonSelectItemLoader* cell) {
        if (UIDungeonSelect* screen = self.Get()) screen->UpdateDungeonItem(index, cell);
      },
      {});
}

// Rows of the same page order keep their table order.
void UIDungeonSelect::Show(int groupPage) {
  Init();
  sceneObject()->SetActive(true);
  SingleInstance<UIDungeonSelect>::Set(this);
  _curGroupPage = groupPage;
  _dungeonInfoList.clear();
  GameInstantPageGroupData::ConstList rows;
  GameInstantPageGroupData::FindAllByGroupPage(groupPage, &rows);
  // One copy of the group data, shared by all entries of this showing. It stays null when there is
  // no manager or no list for the page; the entries are then made from the table rows alone.
  std::shared_ptr<std::vector<DungeonTypeGroupInfo>> groups;
  if (MirelInstantDungeonManager* manager = MirelInstantDungeonManager::Get()) {
    if (const auto infos = manager->GetAllDungeonTypeGroupInfoByGroupPage(groupPage)) {
      groups = std::make_shared<std::vector<DungeonTypeGroupInfo>>();
      for (const DungeonTypeGroupInfo* info : *infos) {
        if (info) groups->push_back(*info);
      }
    }
  }
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->pageOrder < b->pageOrder; });
  for (const GameInstantPageGroupData::ConstPtr& row : rows) {
    if (row) _dungeonInfoList.push_back({row, groups});
  }
  // Enough cards of each template for every entry, made now.
  const int count = static_cast<int>(_dungeonInfoList.size());
  for (const DungeonGroupPageInfo& entry : _dungeonInfoList) {
    // With three rows naming A, A and B, both templates are asked for with a count of 3. A row
    // without a background loads nothing.
    if (!entry.row->background.str().empty()) _pool.Load(entry.row->background.str(), count);
  }
  RefreshList();
}

void UIDungeonSelect::RefreshList() {
  MakeList();
  if (!_uiDungeonSelectList) return;
  if (_dungeonInfoList.empty()) return _uiDungeonSelectList->Clear();
  _uiDungeonSelectList->MakeList(static_cast<int>(_dungeonInfoList.size()));
}

void UIDungeonSelect::UpdateDungeonItem(int index, UIDungeonSelectItemLoader* cell) {
  // The index is tested against the current entries because Hide empties _dungeonInfoList before
  // it clears the list.
  if (!cell || index < 0 || index >= static_cast<int>(_dungeonInfoList.size())) return;
  const DungeonGroupPageInfo& entry = _dungeonInfoList[static_cast<std::size_t>(index)];
  // This is only the notice of the dungeon type; the card also wants an owned ticket and an open
  // content before it shows the dot.
  const bool isReddot = HudFace::Get().IsMazeDungeonNotice(entry.row->dungeonType);
  engine::Ref<UIDungeonSelect> self(this);
  cell->SetData(
      index, isReddot, entry,
      [self](const DungeonGroupPageInfo& touched) {
        if (UIDungeonSelect* screen = self.Get()) screen->OnClickDungeon(touched);
      },
      _pool);
  engine::Log::Debug("Dungeons", "[UIDungeonSelect] UpdateDungeonItem - index:{}, dungeonType:{}, isReddot:{}", index,
                     entry.row->dungeonType, isReddot);
}

// The entry is copied before the event goes out: observers already find it in CurDungeonInfo, and
// their reference does not point into _dungeonInfoList, which an observer may empty by hiding the
// screen.
void UIDungeonSelect::OnClickDungeon(const DungeonGroupPageInfo& entry) {
  _curDungeonInfo = entry;
  DungeonSelected.Invoke(*_curDungeonInfo);
}

UIInstantMazePanel* UIDungeonSelect::GetInstantMazePanel() {
  if (!_uiInstantMazePanel) _uiInstantMazePanel = UIInstantMazePanel::GetDefault();
  return _uiInstantMazePanel.Get();
}

UIDungeonSelectItemLoader* UIDungeonSelect::Cell(int index) {
  return _uiDungeonSelectList ? _uiDungeonSelectList->Get(index) : nullptr;
}

UIDungeonSelectItem* UIDungeonSelect::Card(int index) {
  UIDungeonSelectItemLoader* cell = Cell(index);
  return cell ? cell->Card() : nullptr;
}

// Also runs from OnDestroy, hence the sceneObject test. The list is cleared before the pool, so
// the cells are dealt with before the cards they show. The entry touched last, the group page and
// the SingleInstance registration survive hiding; OnDestroy releases the registration.
void UIDungeonSelect::Hide() {
  _dungeonInfoList.clear();
  if (_uiDungeonSelectList) _uiDungeonSelectList->Clear();
  _pool.Clear();
  if (sceneObject()) sceneObject()->SetActive(false);
}
