/*
 * Lays out the products of one group as a centred row of pooled slots under a single countdown
 * line. Show stores the page number, then checks the category row, the manager's list and the
 * group in turn, and the first check to fail ends in ShowEmpty. Otherwise it copies the group's
 * first product, sets the time line from it and binds one slot per product. _shown ties these
 * steps together: TakeSlot reads it as the next position, Show advances it, and ShownSlots reads
 * it as the count. While the page is enabled, a product-list event runs Show again with the stored
 * page.
 */
#include "features/cashshop/ui/UICashShopPageGroupItem.h"

#include "data/rows/GameCashCategoryData.h"
#include "data/rows/GameCashShopData.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/cashshop/ui/CashShopSlotRules.h"
#include "features/cashshop/ui/UICashShopPageConditionBoard.h"
#include "features/cashshop/ui/UICashShopPageItem.h"
#include "features/cashshop/ui/UICashShopPanel.h"
#include "services/AssetsFace.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "util/CountdownText.h"
#include "util/MirelTimerEvent.h"
#include "util/MirelUtil.h"

namespace {
constexpr const char* kUICashShopPageGroupItemTag = "cashshop";
constexpr int kGrowth = 16;
// Distance between the centres of neighbouring slots; the plain slot is 250 wide, which leaves a
// gap of 16.
constexpr float kSlotPitch = 266.0f;
}  // namespace

UICashShopPageGroupItem* UICashShopPageGroupItem::BuildTemplate(engine::SceneObject& root) {
  auto* page = root.AddComponent<UICashShopPageGroupItem>();
  page->remainGroup = UiParts::Rect(root.transform(), "RemainTime", {500, 36}, {0, 250});
  page->remainLabel = UiParts::RichLabel(page->remainGroup->transform(), "Label", {500, 36}, {0, 0}, 20);
  page->productsRoot = UiParts::Rect(root.transform(), "Products", {1180, 420}, {0, -20})->transform();
  return page;
}

// The countdown is started and stopped by this one key, so it has to exist before the first Show.
void UICashShopPageGroupItem::Awake() { _timerHash = MirelUtil::GetGuidHashString(); }

void UICashShopPageGroupItem::OnEnable() {
  MirelCashShopManager* manager = MirelCashShopManager::Get();
  // There is room for one token, so a second subscription must not be made while the first stands.
  // Without a manager listening_ stays false and a later enable tries again.
  if (!manager || listening_) return;
  listening_ = true;
  const engine::Ref<UICashShopPageGroupItem> self(this);
  // A page not shown yet has no page to show again.
  listToken_ = manager->EventChangeProductList().Add([self] {
    if (self && self->_curPage != 0) self->Show(self->_curPage);
  });
}

void UICashShopPageGroupItem::OnDisable() {
  if (MirelCashShopManager* manager = MirelCashShopManager::Get(); manager && listening_) {
    manager->EventChangeProductList().Remove(listToken_);
  }
  // Cleared even when the manager is gone, so that the next OnEnable subscribes afresh.
  listening_ = false;
}

void UICashShopPageGroupItem::OnDestroy() {
  // Covers a page destroyed while still subscribed; after an ordinary disable listening_ is
  // already false and nothing is removed twice.
  OnDisable();
  MirelTimerEvent::Stop(_timerHash, false);
}

void UICashShopPageGroupItem::RefreshPageInfo() {
  if (UICashShopPanel* panel = UICashShopPanel::GetDefault()) panel->RefreshPage();
}

void UICashShopPageGroupItem::ShowEmpty() {
  for (const engine::Ref<UICashShopPageItem>& slot : _poolProducts) {
    if (slot) slot->sceneObject()->SetActive(false);
  }
  // The slots stay in the pool for the next Show; the zero count is what makes ShownSlots return
  // an empty list.
  _shown = 0;
  if (UICashShopPageConditionBoard* board = UICashShopPageConditionBoard::Get()) board->SetData(-1);
}

void UICashShopPageGroupItem::Show(int targetPage) {
  // Stored before the checks, so a page that is empty now is tried again when the product list
  // changes.
  _curPage = targetPage;
  const MirelCashShopManager* manager = MirelCashShopManager::Get();
  if (targetPage < 1) {
    engine::Log::Info(kUICashShopPageGroupItemTag, "[CashShopPage] Page : {}", targetPage);
    return ShowEmpty();
  }
  if (!GameCashCategoryData::Find(targetPage)) {
    engine::Log::Error(kUICashShopPageGroupItemTag, "[CashShopPage] Not Found GameCashCategoryData => Page : {}", targetPage);
    return ShowEmpty();
  }
  // An empty list is an ordinary state and leaves quietly, ahead of the index check that logs an
  // error.
  if (!manager || manager->CashShopItemInfoCount() == 0) return ShowEmpty();
  if (_currentSelectIndex >= manager->CashShopItemInfoCount()) {
    engine::Log::Error(kUICashShopPageGroupItemTag, "[CashShop] Not Found Item By Index => GroupCount : {}, IndexNumber : {}",
                       manager->CashShopItemInfoCount(), _currentSelectIndex);
    return ShowEmpty();
  }
  const MirelCashShopManager::CashShopItemInfo* group = manager->GetCashShopItemInfoByIndex(_currentSelectIndex);
  if (!group || group->cashShopItemList.empty()) return ShowEmpty();
  // The first product stands for the whole group: SetRemainTime reads its duration and type from
  // this copy.
  _pageViewCashShopItem = group->cashShopItemList.front();
  // A group whose first product has no row has nothing to show.
  const std::shared_ptr<GameCashShopData> row = GameCashShopData::Find(_pageViewCashShopItem.uid);
  if (!row) return ShowEmpty();
  // Once a path is set it is kept, and TakeSlot loads further slots from it without looking at
  // later rows.
  if (_resourcePath.empty()) _resourcePath = row->itemPath.str();
  SetRemainTime();
  // Everything is hidden first and TakeSlot wakes what is needed, so going from two products to
  // one leaves the second slot hidden.
  for (const engine::Ref<UICashShopPageItem>& slot : _poolProducts) {
    if (slot) slot->sceneObject()->SetActive(false);
  }
  _shown = 0;
  for (const MirelCashShopManager::CashShopItem& product : group->cashShopItemList) {
    UICashShopPageItem* slot = TakeSlot();
    if (!slot) break;
    if (engine::RectTransform* rect = engine::RectTransform::Of(slot->sceneObject())) {
      // Shifts each position by half the row so that it is centred: two products sit at -133 and
      // 133, three at -266, 0 and 266. The list is known not to be empty here, so size() - 1
      // cannot wrap.
      rect->SetAnchoredPosition({kSlotPitch * (static_cast<float>(_shown) - 0.5f * static_cast<float>(group->cashShopItemList.size() - 1)), 0});
    }
    slot->SetData(_shown, product, nullptr, nullptr);
    ++_shown;
  }
}

// Gives the slot for position _shown without advancing it; Show does that after binding. A live
// pooled slot is reused, else one is made from the template at _resourcePath, else a plain one is
// built.
UICashShopPageItem* UICashShopPageGroupItem::TakeSlot() {
  if (static_cast<std::size_t>(_shown) < _poolProducts.size() && _poolProducts[static_cast<std::size_t>(_shown)]) {
    UICashShopPageItem* slot = _poolProducts[static_cast<std::size_t>(_shown)].Get();
    slot->sceneObject()->SetActive(true);
    return slot;
  }
  engine::Transform* parent = productsRoot ? productsRoot.Get() : transform();
  UICashShopPageItem* slot = nullptr;
  // The cast gives null for an asset of another kind as well as for none, and both lead to the
  // plain slot.
  const auto* cell = dynamic_cast<const engine::Template*>(AssetsFace::Get().LoadAsset(_resourcePath));
  if (engine::SceneObject* object = cell ? cell->Instantiate(parent) : nullptr) {
    slot = object->GetComponent<UICashShopPageItem>();
  }
  // Without a template of its own the group shows the shop's plain slot.
  if (!slot) slot = UICashShopPageItem::Build(parent);
  // A pool entry whose slot is gone is refilled in place, so that pool position and product
  // position stay the same; only a position past the end appends.
  if (static_cast<std::size_t>(_shown) < _poolProducts.size()) {
    _poolProducts[static_cast<std::size_t>(_shown)] = slot;
  } else {
    _poolProducts.emplace_back(slot);
  }
  return slot;
}

void UICashShopPageGroupItem::SetRemainTime() {
  if (!remainGroup) return;
  const MirelCashShopManager::CashShopItem& item = _pageViewCashShopItem;
  const std::shared_ptr<GameCashShopData> row = GameCashShopData::Find(item.uid);
  // The table row decides the type; the record's own type serves when the row is missing.
  const int type = row ? row->type : item.itemType;
  const int status = item.status;
  UiParts::Show(remainGroup.Get(), item.status_duration >= 1);
  if (item.status_duration < 1) {
    _remainTimeStringKey.clear();
    // Stops the countdown of an earlier product, which would otherwise go on writing to the label.
    MirelTimerEvent::Stop(_timerHash, false);
    // A growth package without a duration runs until further notice, so the line just hidden is
    // shown again with that text.
    if (type == kGrowth) {
      UiParts::Show(remainGroup.Get(), true);
      UiParts::SetText(remainLabel.Get(), CashShopSlotRules::UntilNoticeText());
    }
    return;
  }
  const CashShopSlotRules::RemainTime remain =
      CashShopSlotRules::RemainTimeOf(type, status, row ? row->type_value01 : 0, item.status_dayDiff);
  if (!remain.fixedText.empty()) {
    UiParts::SetText(remainLabel.Get(), remain.fixedText);
    return;
  }
  _remainTimeStringKey = remain.headerKey;
  const float target = static_cast<float>(item.GetRemainTime());
  if (target < 0) return;
  const engine::Ref<UICashShopPageGroupItem> self(this);
  const std::string header = StringsFace::Text(_remainTimeStringKey);
  MirelTimerEvent::Play(
      sceneObject(), _timerHash, 0.0f, target, MirelTimerEvent::UpdateEvent([self, header](float cur, float to) {
        if (!self) return;
        // The timer counts up from 0 to the target, so the difference is the time left: at 600 of
        // 3600 it shows 3000 seconds.
        UiParts::SetText(self->remainLabel.Get(), UiParts::Format(header, {CountdownText::Format(to - cur, CountdownText::kRemaining)}));
      }),
      MirelTimerEvent::FinishEvent([self] {
        if (self) UiParts::SetText(self->remainLabel.Get(), StringsFace::Text("storeUI_expire"));
      }));
}

std::vector<UICashShopPageItem*> UICashShopPageGroupItem::ShownSlots() const {
  std::vector<UICashShopPageItem*> out;
  for (int i = 0; i < _shown && i < static_cast<int>(_poolProducts.size()); ++i) {
    if (UICashShopPageItem* slot = _poolProducts[static_cast<std::size_t>(i)].Get()) out.push_back(slot);
  }
  return out;
}
