#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
class SceneObject;
class Transform;
}  // namespace engine
namespace UI::CashShop {
class BaseCashShopPage;
}
class UICashShopPageItem;

// The host of the cash shop screen's pages: it loads the page template of
// a shop page by its page type (the page's category row names the
// template), shows it, and keeps a pool of product cells by cell template
// path that the page's loader slots borrow. The same page type and
// template reuse the loaded page; a change of either destroys it with its
// pool. A pooled cell is idle exactly when its parent is the pool root.
// One live host; main thread only.
class UICashShopPageContents : public engine::Behaviour {
 public:
  static constexpr const char* kDefaultGridTemplate = "GUI/Templates/Purchaser/UICashShopPageGridPack";
  // Page types of the screen's tab rows.
  enum class CategoryPageType : int {
    None = 0, BannerPackage = 1, GridPackage = 2, MonthlyPackage = 3, DailyAttendance = 5, GrowthPackage = 8,
    Summon = 9, PageGroupItem = 10, PickUpCostume = 11
  };
  static constexpr int kFirstLend = 20;
  static constexpr int kGrowth = 10;

  static UICashShopPageContents* Get();
  // The template a page type loads: `background` for the types that carry
  // their own page, the fixed grid pack otherwise.
  static std::string TemplatePathOf(int pageType, const std::string& background);

  void Show(int pageType, int page);
  void Hide();
  void LoadContents(int pageType, const std::string& path);
  void UnLoadTemplate();
  UICashShopPageItem* PoolItemPop(const std::string& path, engine::Transform* parent);
  void PoolItemPush(const std::string& path, engine::SceneObject* item);
  void PoolAllPushActivatedItem();
  void PoolPreLoadItemsByPage(int page);
  void PoolLoadItems(const std::string& path, int count);

  UI::CashShop::BaseCashShopPage* CurContents() const { return _curContents.Get(); }
  int CurPage() const { return _curPage; }
  int PooledCount(const std::string& path) const;

  engine::Ref<engine::Transform> contentRoot;
  engine::Ref<engine::Transform> poolRoot;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void LoadTemplate(const std::string& path);
  UICashShopPageItem* FirstIdle(const std::string& path) const;
  void PoolClearItems();

  std::map<std::string, std::vector<engine::Ref<UICashShopPageItem>>> _dicCashShopItemPool;
  engine::Ref<UI::CashShop::BaseCashShopPage> _curContents;
  engine::Ref<engine::SceneObject> _curContentsObject;
  engine::Object* _curAsset = nullptr;
  int _curPage = 0;
  int _curPageType = 0;
  std::string _curPagePath;
};
