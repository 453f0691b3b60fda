/*
 * Loads one page template at a time and lends it product cells from a pool keyed by cell template
 * path. Show looks up the page's category row, swaps the loaded page if its type or background
 * changed, fills the pool and then calls the page's own Show. LoadContents, Hide and OnDestroy all
 * unload through UnLoadTemplate, which drops the page, its asset and the pool together. Whether a
 * cell is lent is recorded only by its parent, so moving it between parents is what borrows and
 * returns it.
 */
#include "features/cashshop/ui/UICashShopPageContents.h"

#include <algorithm>
#include <cctype>

#include "data/rows/GameCashCategoryData.h"
#include "data/rows/GameCashShopPageItemData.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "features/cashshop/ui/BaseCashShopPage.h"
#include "features/cashshop/ui/UICashShopPageItem.h"
#include "services/AssetsFace.h"
#include "util/StringHelpers.h"
#include "util/SingleInstance.h"

namespace {

constexpr const char* kUICashShopPageContentsTag = "cashshop";

// A table may spell a missing path as a word: "NULL" lowers to "null" and counts as none, just
// like an empty string.
bool IsNoPath(const std::string& path) {
  if (path.empty()) return true;
  std::string lower = StringHelpers::Lower(path);
  return lower == "null";
}

// Anchors at both corners with zero offsets make the object cover its parent at any size; without
// a RectTransform it is left as it is.
void StretchOverParent(engine::SceneObject* object) {
  engine::RectTransform* rect = engine::RectTransform::Of(object);
  if (!rect) return;
  rect->SetAnchors({0, 0}, {1, 1});
  rect->SetOffsetMin({0, 0});
  rect->SetOffsetMax({0, 0});
  rect->SetLocalScale({1, 1, 1});
}

}  // namespace

UICashShopPageContents* UICashShopPageContents::Get() { return SingleInstance<UICashShopPageContents>::Get(); }

std::string UICashShopPageContents::TemplatePathOf(int pageType, const std::string& background) {
  switch (static_cast<CategoryPageType>(pageType)) {
    case CategoryPageType::GridPackage:
    case CategoryPageType::MonthlyPackage:
    case CategoryPageType::DailyAttendance:
    case CategoryPageType::GrowthPackage:
    case CategoryPageType::Summon:
    case CategoryPageType::PageGroupItem:
    case CategoryPageType::PickUpCostume:
      return background;
    default:
      // BannerPackage (1) lands here as well as the unnamed 4, 6 and 7, so their `background` is
      // ignored.
      return kDefaultGridTemplate;
  }
}

void UICashShopPageContents::Awake() {
  if (poolRoot) poolRoot->sceneObject()->SetActive(false);
}

void UICashShopPageContents::OnDestroy() {
  UnLoadTemplate();
  SingleInstance<UICashShopPageContents>::Release(this);
}

void UICashShopPageContents::Show(int pageType, int page) {
  // The host becomes the instance behind Get() here, not in Awake, and Hide does not release it;
  // OnDestroy does.
  SingleInstance<UICashShopPageContents>::Set(this);
  const int prevPageType = _curPageType;
  _curPage = page;
  _curPageType = pageType;
  sceneObject()->SetActive(true);
  const std::shared_ptr<GameCashCategoryData> row = GameCashCategoryData::Find(page);
  if (!row) {
    engine::Log::Error(kUICashShopPageContentsTag, "Not Found GameCashCategoryData : {}", page);
    return;
  }
  const std::string prevPath = _curPagePath;
  _curPagePath = row->background.str();
  if (poolRoot) poolRoot->sceneObject()->SetActive(false);
  // An empty _curContents also forces a load, so a page that failed or was hidden is tried again
  // even with the same type and path.
  if (pageType != prevPageType || _curPagePath != prevPath || !_curContents) LoadContents(pageType, _curPagePath);
  // This must follow LoadContents, whose unload empties the pool, and precede the page's Show,
  // which may borrow cells.
  PoolPreLoadItemsByPage(page);
  if (UI::CashShop::BaseCashShopPage* contents = _curContents.Get()) contents->Show(page);
}

void UICashShopPageContents::Hide() {
  UnLoadTemplate();
  sceneObject()->SetActive(false);
}

void UICashShopPageContents::LoadContents(int pageType, const std::string& path) {
  if (_curContentsObject || _curContents) UnLoadTemplate();
  LoadTemplate(TemplatePathOf(pageType, path));
}

void UICashShopPageContents::LoadTemplate(const std::string& path) {
  if (IsNoPath(path)) {
    engine::Log::Error(kUICashShopPageContentsTag, "Not Found Template : path - {} / category page - {}", path, _curPage);
    return;
  }
  // Page paths come without the extension; cell paths in PoolLoadItems are used as given.
  engine::Object* asset = AssetsFace::Get().LoadAsset(path + AssetsFace::TemplateExtension);
  const auto* page = dynamic_cast<const engine::Template*>(asset);
  if (!page) {
    engine::Log::Error(kUICashShopPageContentsTag, "the page template {} did not load", path);
    return;
  }
  _curAsset = asset;
  engine::SceneObject* object = page->Instantiate(contentRoot ? contentRoot.Get() : transform());
  if (!object) return;
  _curContentsObject = object;
  _curContents = object->GetComponent<UI::CashShop::BaseCashShopPage>();
  StretchOverParent(object);
}

void UICashShopPageContents::UnLoadTemplate() {
  if (engine::SceneObject* object = _curContentsObject.Get()) engine::Object::DestroyImmediate(object);
  if (_curAsset) AssetsFace::Get().ReleaseAsset(_curAsset);
  _curAsset = nullptr;
  _curContentsObject = engine::Ref<engine::SceneObject>();
  _curContents = engine::Ref<UI::CashShop::BaseCashShopPage>();
  PoolClearItems();
}

void UICashShopPageContents::PoolPreLoadItemsByPage(int page) {
  const std::shared_ptr<const GameCashShopPageItemData> row = GameCashShopPageItemData::Find(page);
  if (!row || !row->itemPaths) return;
  const std::vector<NullableString>& paths = *row->itemPaths;
  for (std::size_t i = 0; i < paths.size(); ++i) {
    // A path with no matching entry in itemCounts gets 0, which loads nothing but still creates
    // its pool entry.
    const int count = row->itemCounts && i < row->itemCounts->size() ? (*row->itemCounts)[i] : 0;
    PoolLoadItems(paths[i].str(), count);
  }
}

void UICashShopPageContents::PoolLoadItems(const std::string& path, int count) {
  std::vector<engine::Ref<UICashShopPageItem>>& cells = _dicCashShopItemPool[path];
  // `count` is the total wanted, not the number to add: with 20 held, 30 makes 10 more and 15
  // makes none.
  const int held = static_cast<int>(cells.size());
  if (held >= count || !poolRoot) return;
  const auto* cell = dynamic_cast<const engine::Template*>(AssetsFace::Get().LoadAsset(path));
  if (!cell) {
    engine::Log::Error(kUICashShopPageContentsTag, "the cell template {} did not load", path);
    return;
  }
  for (int i = held; i < count; ++i) {
    engine::SceneObject* copy = cell->Instantiate(poolRoot.Get());
    if (!copy) return;
    UICashShopPageItem* item = copy->GetComponent<UICashShopPageItem>();
    copy->SetActive(false);
    if (!item) {
      engine::Object::DestroyImmediate(copy);
      engine::Log::Error(kUICashShopPageContentsTag, "the cell template {} carries no product slot", path);
      return;
    }
    cells.emplace_back(item);
  }
}

UICashShopPageItem* UICashShopPageContents::FirstIdle(const std::string& path) const {
  const auto it = _dicCashShopItemPool.find(path);
  if (it == _dicCashShopItemPool.end()) return nullptr;
  for (const engine::Ref<UICashShopPageItem>& cell : it->second) {
    if (cell && cell->transform()->parent() == poolRoot.Get()) return cell.Get();
  }
  return nullptr;
}

UICashShopPageItem* UICashShopPageContents::PoolItemPop(const std::string& path, engine::Transform* parent) {
  // A path without a pool entry gets kFirstLend cells. One that has an entry but no idle cell
  // grows by kGrowth: 20 lent out of 20 leads to 30, an empty entry to 10.
  if (!_dicCashShopItemPool.count(path)) PoolLoadItems(path, kFirstLend);
  UICashShopPageItem* cell = FirstIdle(path);
  if (!cell) {
    PoolLoadItems(path, PooledCount(path) + kGrowth);
    cell = FirstIdle(path);
  }
  // Still none when the template cannot be loaded or there is no pool root, so callers must handle
  // null.
  if (!cell) return nullptr;
  engine::SceneObject* object = cell->sceneObject();
  object->transform()->SetParent(parent, false);
  object->transform()->SetLocalPosition({0, 0, 0});
  StretchOverParent(object);
  object->SetActive(true);
  return cell;
}

void UICashShopPageContents::PoolItemPush(const std::string& /*path*/, engine::SceneObject* item) {
  if (!item || !poolRoot) return;
  // The cell never left its list in _dicCashShopItemPool, so changing the parent is enough to make
  // it idle and the path is not needed.
  item->transform()->SetParent(poolRoot.Get(), false);
  item->SetActive(false);
}

void UICashShopPageContents::PoolAllPushActivatedItem() {
  for (auto& [path, cells] : _dicCashShopItemPool) {
    for (engine::Ref<UICashShopPageItem>& cell : cells) {
      if (cell && cell->transform()->parent() != poolRoot.Get()) PoolItemPush(path, cell->sceneObject());
    }
  }
}

// Destroys lent cells as well as idle ones, so pointers from PoolItemPop are dead after this.
void UICashShopPageContents::PoolClearItems() {
  for (auto& [path, cells] : _dicCashShopItemPool) {
    for (engine::Ref<UICashShopPageItem>& cell : cells) {
      if (cell) engine::Object::DestroyImmediate(cell->sceneObject());
    }
    cells.clear();
  }
  _dicCashShopItemPool.clear();
}

int UICashShopPageContents::PooledCount(const std::string& path) const {
  const auto it = _dicCashShopItemPool.find(path);
  return it == _dicCashShopItemPool.end() ? 0 : static_cast<int>(it->second.size());
}
