/*
 * Shows one horizontal list whose rows come from MirelCashShopManager, one per product group.
 * BuildTemplate makes the parts, Awake hides the template cell, and a routine from Start makes the
 * list at the end of a frame. Show, Hide and RefreshPageInfo share _updateRoutine: a refresh waits
 * in UpdateData until the list exists and then sets its length, and at most one is pending.
 * Binding a row asks the manager again through UpdateGridItemSlotListItem.
 */
#include "features/cashshop/ui/UICashShopPageGridPack.h"

#include "data/rows/GameCashCategoryData.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "features/cashshop/model/MirelCashShopManager.h"
#include "features/cashshop/ui/UICashShopPageItem.h"
#include "ui/framework/UiParts.h"
#include "ui/framework/RecyclingRows.h"

namespace {
constexpr const char* kUICashShopPageGridPackTag = "cashshop";
constexpr float kUICashShopPageGridPackSpacing = 16.0f;

// A list cell, placed from the content's top-left corner: the list lines
// its cells up from there.
UICashShopPageItem* MakeCell(engine::Transform* parent) {
  UICashShopPageItem* cell = UICashShopPageItem::Build(parent);
  if (engine::RectTransform* rect = engine::RectTransform::Of(cell->sceneObject())) {
    // Anchor and pivot share the top-left corner, so the position reads 20 right and 20 down.
    rect->SetAnchors({0, 1}, {0, 1});
    rect->SetPivot({0, 1});
    rect->SetAnchoredPosition({20, -20});
  }
  return cell;
}
}  // namespace

UICashShopPageGridPack* UICashShopPageGridPack::BuildTemplate(engine::SceneObject& root) {
  auto* page = root.AddComponent<UICashShopPageGridPack>();
  BuildParts(root, *page);
  return page;
}

void UICashShopPageGridPack::BuildParts(engine::SceneObject& root, UICashShopPageGridPack& page) {
  engine::SceneObject* area =
      UiParts::ListArea(root.transform(), "ScrollArea", {1180, 420}, {0, -20}, UiParts::Flow::Right)->sceneObject();
  page.scrollArea = area->GetComponent<engine::ScrollRect>();
  page.cellTemplate = MakeCell(root.transform());
}

void UICashShopPageGridPack::Awake() { InitControl(); }

void UICashShopPageGridPack::InitControl() {
  if (_isInit) return;
  _isInit = true;
  if (cellTemplate) cellTemplate->sceneObject()->SetActive(false);
}

void UICashShopPageGridPack::Start() {
  StartRoutine([this]() -> engine::Routine {
    co_await engine::EndOfFrame();
    InitControlExtra();
  });
}

void UICashShopPageGridPack::InitControlExtra() {
  // A second call keeps the existing list, and without both parts none is made.
  if (_uiGridPackItemList || !scrollArea || !cellTemplate) return;
  _uiGridPackItemList = RecyclingRows::Horizontal<UICashShopPageItem>(
      scrollArea.Get(), cellTemplate->sceneObject(),
      [this](int index, UICashShopPageItem* cell) { UpdateGridItemSlotListItem(index, cell); },
      {.spacing = kUICashShopPageGridPackSpacing,
       .clone = [](engine::Transform* parent) { return MakeCell(parent)->sceneObject(); }});
  _uiGridPackItemList->MakeList(0);
}

void UICashShopPageGridPack::Show(int targetPage) {
  _curPage = targetPage;
  if (!GameCashCategoryData::Find(targetPage)) {
    engine::Log::Error(kUICashShopPageGridPackTag, "Not found GameCashCategoryData : page - {}", targetPage);
    return;
  }
  RefreshPageInfo();
}

void UICashShopPageGridPack::Hide() {
  if (_uiGridPackItemList) _uiGridPackItemList->MakeList(0);
  // Without this a refresh still waiting would fill the list again after Hide.
  StopRoutine(_updateRoutine);
  _updateRoutine = engine::RoutineHandle();
}

void UICashShopPageGridPack::RefreshPageInfo() {
  // The newest refresh replaces a pending one, so the list is filled once.
  StopRoutine(_updateRoutine);
  _updateRoutine = StartRoutine(UpdateData());
}

engine::Routine UICashShopPageGridPack::UpdateData() {
  // Waiting at least once keeps the routine from ending inside StartRoutine; otherwise
  // RefreshPageInfo would store its handle after the clearing below.
  co_await engine::NextFrame();
  while (!_uiGridPackItemList) co_await engine::NextFrame();
  const MirelCashShopManager* manager = MirelCashShopManager::Get();
  _uiGridPackItemList->MakeList(manager ? manager->CashShopItemInfoCount() : 0);
  _updateRoutine = engine::RoutineHandle();
}

void UICashShopPageGridPack::UpdateGridItemSlotListItem(int index, UICashShopPageItem* cell) {
  const MirelCashShopManager* manager = MirelCashShopManager::Get();
  const MirelCashShopManager::CashShopItemInfo* group = manager ? manager->GetCashShopItemInfoByIndex(index) : nullptr;
  // The manager's list may have changed since MakeList took its count, so a row without a group
  // keeps what it shows. A group of 93 and 94 binds 93.
  if (!cell || !group || group->cashShopItemList.empty()) return;
  cell->SetData(index, group->cashShopItemList.front(), nullptr, nullptr);
}
