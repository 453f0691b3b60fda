#include "features/dungeons/maze/UIDungeonSelect.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "features/dungeons/instant/MirelInstantDungeonManager.h"
#include "features/dungeons/maze/UIDungeonSelectItem.h"
#include "features/dungeons/ui/parts/InstantDungeonParts.h"
#include "services/HudFace.h"

using P = InstantDungeonParts;

UIDungeonSelect* UIDungeonSelect::Build(engine::Transform* parent) {
  engine::SceneObject* root = P::Rect(parent, "dungeonSelect", {1280, 620}, {0, -40});
  root->SetActive(false);
  auto* screen = root->AddComponent<UIDungeonSelect>();
  engine::Transform* content = nullptr;
  screen->_scrollRect = P::ScrollArea(root->transform(), "scrollRect", {1240, 480}, {0, 20}, &content);
  screen->_scrollRect->SetHorizontal(true);
  screen->_scrollRect->SetVertical(false);
  screen->_cardTemplate = P::ListCell(UIDungeonSelectItem::Build(content, "card", {0, 0})->sceneObject());
  screen->_noticeObject = P::Rect(root->transform(), "notice", {1240, 40}, {0, -270});
  screen->_infoLabel = P::Label(screen->_noticeObject->transform(), "infoLabel", {1240, 40}, {0, 0}, 18);
  root->SetActive(true);
  return screen;
}

UIDungeonSelect::UIDungeonSelect() = default;
UIDungeonSelect::~UIDungeonSelect() = default;

void UIDungeonSelect::Awake() { Init(); }

void UIDungeonSelect::Init() {
  if (_isInit) return;
  _isInit = true;
  P::Write(_infoLabel.Get(), "instant_dungeon_noneticket");
  MakeList();
}

void UIDungeonSelect::MakeList() {
  if (_uiDungeonSelectList || !_scrollRect || !_cardTemplate) return;
  _cardTemplate->SetActive(false);
  using List = UICommonScrollView<UIDungeonSelectItem>;
  engine::Ref<UIDungeonSelect> self(this);
  _uiDungeonSelectList = std::make_unique<List>(
      List::Direction::HORIZONTAL, _scrollRect.Get(), _cardTemplate.Get(),
      [self](int index, UIDungeonSelectItem* card) {
        if (UIDungeonSelect* screen = self.Get()) screen->UpdateDungeonItem(index, card);
      },
      [](engine::Transform* parent) {
        return P::ListCell(UIDungeonSelectItem::Build(parent, "card", {0, 0})->sceneObject());
      });
}

// Rows of the same page order keep their table order.
void UIDungeonSelect::Show(int groupPage) {
  Init();
  sceneObject()->SetActive(true);
  _curGroupPage = groupPage;
  _dungeonInfoList.clear();
  GameInstantPageGroupData::ConstList rows;
  GameInstantPageGroupData::FindAllByGroupPage(groupPage, &rows);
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
  RefreshList();
}

void UIDungeonSelect::RefreshList() {
  MakeList();
  if (!_uiDungeonSelectList) return;
  if (_dungeonInfoList.empty()) return _uiDungeonSelectList->Clear();
  _uiDungeonSelectList->MakeList(static_cast<int>(_dungeonInfoList.size()));
}

void UIDungeonSelect::UpdateDungeonItem(int index, UIDungeonSelectItem* card) {
  if (!card || index < 0 || index >= static_cast<int>(_dungeonInfoList.size())) return;
  const DungeonGroupPageInfo& entry = _dungeonInfoList[static_cast<std::size_t>(index)];
  const bool isReddot = HudFace::Get().IsMazeDungeonNotice(entry.row->dungeonType);
  engine::Ref<UIDungeonSelect> self(this);
  const std::size_t at = static_cast<std::size_t>(index);
  card->SetData(index, isReddot, entry, entry.GetTicketItemKey(), [self, at] {
    if (UIDungeonSelect* screen = self.Get()) screen->OnClickDungeon(at);
  });
  engine::Log::Debug("Dungeons", "[UIDungeonSelect] UpdateDungeonItem - index:{}, dungeonType:{}, isReddot:{}", index,
                     entry.row->dungeonType, isReddot);
}

void UIDungeonSelect::OnClickDungeon(std::size_t index) {
  if (index >= _dungeonInfoList.size()) return;
  if (_onSelectEvent) _onSelectEvent(_dungeonInfoList[index]);
}

UIDungeonSelectItem* UIDungeonSelect::Card(int index) {
  return _uiDungeonSelectList ? _uiDungeonSelectList->Get(index) : nullptr;
}

void UIDungeonSelect::Hide() {
  _dungeonInfoList.clear();
  if (_uiDungeonSelectList) _uiDungeonSelectList->Clear();
  if (sceneObject()) sceneObject()->SetActive(false);
}
