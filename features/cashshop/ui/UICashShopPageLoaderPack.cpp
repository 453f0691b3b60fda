/*
 * Runs a horizontal recycling list of loader cells for the pages derived from it. Start makes an
 * empty list at the end of the first frame, and a refresh starts a routine that waits for that
 * list and then fills it with ItemCount cells, each bound through UpdateItem. One routine handle
 * is shared by refresh and Hide, so at most one filling is pending.
 */
#include "features/cashshop/ui/UICashShopPageLoaderPack.h"

#include "data/rows/GameCashCategoryData.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "features/cashshop/ui/UICashShopPageItemLoader.h"
#include "ui/framework/UiParts.h"
#include "ui/framework/RecyclingRows.h"

namespace {
constexpr const char* kUICashShopPageLoaderPackTag = "cashshop";
constexpr float kSpacing = 16.0f;

UICashShopPageItemLoader* MakeCell(engine::Transform* parent) {
  engine::SceneObject* cell = UiParts::Rect(parent, "UICashShopPageItemLoader", {250, 380}, {20, -20});
  if (engine::RectTransform* rect = engine::RectTransform::Of(cell)) {
    // Anchors and pivot at the top left make the position {20, -20} an offset from the parent's
    // top left corner.
    rect->SetAnchors({0, 1}, {0, 1});
    rect->SetPivot({0, 1});
  }
  auto* loader = cell->AddComponent<UICashShopPageItemLoader>();
  loader->root = cell->transform();
  return loader;
}
}  // namespace

void UICashShopPageLoaderPack::BuildParts(engine::SceneObject& root, UICashShopPageLoaderPack& page) {
  engine::SceneObject* area =
      UiParts::ListArea(root.transform(), "ScrollArea", {1180, 420}, {0, -20}, UiParts::Flow::Right)->sceneObject();
  page.scrollArea = area->GetComponent<engine::ScrollRect>();
  page.slotTemplate = MakeCell(root.transform());
}

void UICashShopPageLoaderPack::Awake() {
  if (_isInit) return;
  _isInit = true;
  // The template is a model for cells and must not show as a cell itself.
  if (slotTemplate) slotTemplate->sceneObject()->SetActive(false);
}

void UICashShopPageLoaderPack::Start() {
  StartRoutine([this]() -> engine::Routine {
    co_await engine::EndOfFrame();
    if (!_uiCashShopItemList && scrollArea && slotTemplate) {
      // Cells are cloned through MakeCell, so each one gets its own transform as root.
      _uiCashShopItemList = RecyclingRows::Horizontal<UICashShopPageItemLoader>(
          scrollArea.Get(), slotTemplate->sceneObject(),
          [this](int index, UICashShopPageItemLoader* cell) { UpdateItem(index, cell); },
          {.spacing = kSpacing, .clone = [](engine::Transform* parent) { return MakeCell(parent)->sceneObject(); }});
      _uiCashShopItemList->MakeList(0);
    }
  });
}

void UICashShopPageLoaderPack::Show(int targetPage) {
  _curPage = targetPage;
  if (!GameCashCategoryData::Find(targetPage)) {
    engine::Log::Error(kUICashShopPageLoaderPackTag, "Not found GameCashCategoryData : page - {}", targetPage);
    // Without a category row no refresh starts, though _curPage already holds the new page.
    return;
  }
  RefreshPageInfo();
}

void UICashShopPageLoaderPack::Hide() {
  if (_uiCashShopItemList) _uiCashShopItemList->MakeList(0);
  // Stops a waiting refresh, which would otherwise fill the list again after the page is hidden.
  StopRoutine(_updateRoutine);
  _updateRoutine = engine::RoutineHandle();
}

void UICashShopPageLoaderPack::RefreshPageInfo() {
  StopRoutine(_updateRoutine);
  _updateRoutine = StartRoutine(UpdateData());
}

bool UICashShopPageLoaderPack::IsUpdating() const { return static_cast<bool>(_updateRoutine); }

engine::Routine UICashShopPageLoaderPack::UpdateData() {
  // Waiting a frame even when the list exists lets a second refresh in the same frame replace the
  // first before it fills anything.
  co_await engine::NextFrame();
  while (!_uiCashShopItemList) co_await engine::NextFrame();
  _uiCashShopItemList->MakeList(ItemCount());
  // Clearing the handle makes IsUpdating report false once the list is filled.
  _updateRoutine = engine::RoutineHandle();
}
