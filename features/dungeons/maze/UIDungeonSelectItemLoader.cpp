/*
 * Fills one cell of the dungeon selection list from an entry. SetData registers the cell with the
 * tutorial service once, stores the entry, trades its pooled card when the template path differs,
 * and then gives the card the entry and a click callback. A click on the card comes back to
 * OnClickDungeon, which hands the stored entry to the handler given with it.
 */
#include "features/dungeons/maze/UIDungeonSelectItemLoader.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "features/dungeons/maze/DungeonSelectCardPool.h"
#include "features/dungeons/maze/UIDungeonSelectItem.h"
#include "features/dungeons/maze/UIInstantMazePanel.h"
#include "services/FaceSlot.h"
#include "services/TutorialsFace.h"
#include "ui/framework/UiParts.h"
#include "util/CompositeFormat.h"

namespace {
constexpr engine::Vector2 kCellSize{280, 460};
engine::Ref<UIInstantMazePanel> _uiInfiniteDungeonPanel;
}  // namespace

UIInstantMazePanel* UIDungeonSelectItemLoader::GetCashShopPanel() {
  if (!_uiInfiniteDungeonPanel) _uiInfiniteDungeonPanel = UIInstantMazePanel::GetDefault();
  return _uiInfiniteDungeonPanel.Get();
}

UIDungeonSelectItemLoader* UIDungeonSelectItemLoader::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "cell", kCellSize, {0, 0});
  auto* cell = root->AddComponent<UIDungeonSelectItemLoader>();
  cell->_transformRoot = root->transform();
  return cell;
}

void UIDungeonSelectItemLoader::SetData(int index, bool isReddot, const DungeonGroupPageInfo& data, ClickEvent onClick,
                                        DungeonSelectCardPool& pool) {
  InitControl();
  // The index is taken before the row check, so an entry without a row still renumbers the cell
  // while its card, entry and handler stay those of the previous call.
  _index = index;
  if (!data.row) return;
  _dungeonInfo = data;
  _groupType = data.row->groupType.str();
  _groupPage = data.row->groupPage;
  const std::string background = data.row->background.str();
  // The card is kept only when the stored path is non-empty and equal to the row's. Otherwise the
  // old card goes back first, so the pool has it before the next one is asked for.
  if (!_uiDungeonSelectItem || _itemPath.empty() || _itemPath != background) {
    pool.Push(_uiDungeonSelectItem.Get());
    _itemPath = background;
    _uiDungeonSelectItem = pool.Pop(_itemPath, _transformRoot.Get());
  }
  UIDungeonSelectItem* card = _uiDungeonSelectItem.Get();
  if (!card) return;
  card->sceneObject()->SetName(CompositeFormat::Format("index:{0}", {index}));
  _OnClickEvent = std::move(onClick);
  // The callback resolves the cell at click time and does nothing when the cell is gone.
  engine::Ref<UIDungeonSelectItemLoader> self(this);
  card->SetData(index, isReddot, data, data.GetTicketItemKey(), [self] {
    if (UIDungeonSelectItemLoader* cell = self.Get()) cell->OnClickDungeon();
  });
}

// Each cell of the list (the template's copies too) answers a tutorial
// step on its own.
void UIDungeonSelectItemLoader::InitControl() {
  if (_isInit) return;
  _isInit = true;
  if (FaceSlot<TutorialsFace>::IsProvided()) {
    TutorialsFace::Get().RegisterDynamicTarget(*sceneObject(), *this, *this, kTutorialTag);
  }
}

void UIDungeonSelectItemLoader::SetNotice(bool isReddot) {
  if (UIDungeonSelectItem* card = _uiDungeonSelectItem.Get()) card->SetNotice(isReddot);
}

TutorialDynamicValue UIDungeonSelectItemLoader::GetTutorialDynamicItemValue(int valueType,
                                                                        const std::string& /*tagId*/) {
  return UIDungeonSelectItem::TutorialValue(valueType, _index, _groupType);
}

void UIDungeonSelectItemLoader::OnClickDungeon() {
  if (_OnClickEvent) _OnClickEvent(_dungeonInfo);
}
