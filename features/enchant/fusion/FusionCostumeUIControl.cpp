/*
 * Runs the costume and legend costume tabs of the fusion window, turning clicks and results into
 * changes of the fusion context and repainting the tab from it. A handler first changes
 * `_context`, then calls OnRefreshItemStatus, which picks button, preview, cost and text by the
 * chosen try type. Choosing a mileage gauge and registering costumes exclude each other, so
 * starting one clears the other. Both ShowResult overloads end in OnPostFusionComplete, which
 * empties the context, so anything a result needs from the slots must be read before that.
 */
#include "features/enchant/fusion/FusionCostumeUIControl.h"

#include <algorithm>

#include "data/rows/GameItemData.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "features/enchant/fusion/FusionControl.h"
#include "features/enchant/fusion/UIFusionCostumeEquipTab.h"
#include "features/enchant/fusion/UIFusionCostumeResultItem.h"
#include "features/enchant/fusion/UIFusionCostumeResultPanel.h"
#include "features/enchant/fusion/UIFusionCostumeRunEffect.h"
#include "features/enchant/fusion/UIFusionInventoryControl.h"
#include "features/enchant/fusion/UIFusionMileage.h"
#include "features/enchant/fusion/UIFusionMileageItem.h"
#include "features/enchant/fusion/UIFusionPanel.h"
#include "net/connector/records/shared_items.pb.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "services/UIFrameworkFace.h"
#include "services/WidgetsFace.h"
#include "util/CompositeFormat.h"
#include "util/ExtensionSceneObject.h"

namespace {

constexpr int kUnique = FusionCostumeControlContext::kUnique;
constexpr int kFusionCostumeUIControlHero = FusionCostumeControlContext::kHero;
// One above hero (4): the legend tab lists rarity 5 and up, the normal tab 4 and below.
constexpr int kFusionCostumeUIControlLegend = 5;

// Gives null for an empty slot as well as for a costume without a row, so callers test the row and
// need no separate test of the item.
std::shared_ptr<const GameItemData> FusionCostumeUIControlRowOf(const FusionCostumeUIControl::Item& item) {
  return item ? GameItemData::Find(item->item().key()) : nullptr;
}

// Callbacks held by the widgets and observers look the control up here when they fire instead of
// capturing `this`, so one that fires without a FusionControl instance gets null and does nothing.
FusionCostumeUIControl* Control() {
  return FusionControl::IsCheckInstance() ? &FusionControl::Instance()->CosmeticUIControl() : nullptr;
}

}  // namespace

UIFusionPanel* FusionCostumeUIControl::Window() { return UIFusionPanel::Get(); }

UIFusionCostumeEquipTab* FusionCostumeUIControl::Tab() {
  UIFusionPanel* window = Window();
  return window ? window->CostumeEquipTab() : nullptr;
}

// Prepares the tab in a fixed order. `_fusionType` is set first because the inventory filter reads
// it, and the slots are cleared before any description is set because clearing also blanks the
// description. The legend tab returns early, without gauges or balance observers.
void FusionCostumeUIControl::OnEnable(FusionTabType tab) {
  _fusionType = tab;
  UIFusionPanel* window = Window();
  UIFusionCostumeEquipTab* body = Tab();
  if (!window || !body) return;
  SetClearFusionSlots();
  Core::ExtensionSceneObject::SetShown(body->sceneObject(), true);
  body->ResetFusionBtn();
  if (UIFusionInventoryControl* list = window->InventoryControlUI()) {
    list->SetFilterItemListEvent([](std::vector<Item> items) {
      FusionCostumeUIControl* control = Control();
      return control ? control->FilterInInventory(items) : std::vector<Item>{};
    });
    // Its tooltips' move and cancel buttons reach the fusion through the
    // crafting face (FusionControl.OnAttachFusionItem and the slots).
    if (engine::Transform* anchor = window->_singleTooltipTransform.Get()) list->SetTooltipPosition(anchor->position());
    list->Show();
  }
  UIFusionMileage* mileage = window->FusionMileage();
  const bool legend = tab == FusionTabType::CostumeEquip_Legend;
  if (mileage) Core::ExtensionSceneObject::SetShown(mileage->sceneObject(), !legend);
  body->SetActiveAutoFusionBtn(!legend);
  // The legend fusion needs two sockets, one costume in slot 0 and its material in slot 1, so the
  // third is hidden.
  body->SetActiveFusionSlot(2, !legend);
  body->SetActiveBannerArea(!legend);
  if (legend) {
    body->SetDescText(StringsFace::Text("cosfusionLegendUI_fusioninfo_1"));
    return;
  }
  if (mileage) {
    mileage->OnInitialized([](bool selected, int rarity) {
      if (FusionCostumeUIControl* control = Control()) control->OnSelectedMileageItem(selected, rarity);
    });
    mileage->SetDescText(StringsFace::Text("cosfusionUI_mileage"));
  }
  // Attached after the gauges are initialised, since a balance that arrives is drawn straight into
  // them.
  AddMileageEvent();
  body->SetDescText(StringsFace::Text("cosfusionUI_fusioninfo_1"));
}

void FusionCostumeUIControl::OnDisable() {
  RemoveMileageEvent();
  SetClearFusionSlots();
  if (UIFusionCostumeEquipTab* body = Tab()) Core::ExtensionSceneObject::SetShown(body->sceneObject(), false);
}

// Offers what can still join the registered costumes. On the normal tab the first costume found
// sets rarity and item type: with a unique hat (3) registered, a hero hat (4) and a unique robe
// are both left out. The legend tab checks the rarity alone, as it takes a single costume.
std::vector<FusionCostumeUIControl::Item> FusionCostumeUIControl::FilterInInventory(const std::vector<Item>& list) const {
  std::vector<Item> out;
  const bool legend = _fusionType == FusionTabType::CostumeEquip_Legend;
  // Searches all the slots, because slot 0 can be emptied while slot 1 still holds a costume that
  // the next one must match.
  const Item first = [&] {
    for (int i = 0; i < FusionCostumeControlContext::kSlotCount; ++i) {
      if (Item item = _context.SlotItem(i)) return item;
    }
    return Item();
  }();
  const int firstRarity = first ? FusionCostumeControlContext::ItemRarity(first) : 0;
  const std::shared_ptr<const GameItemData> firstRow = FusionCostumeUIControlRowOf(first);
  for (const Item& item : list) {
    if (!item || item->owner_actorkey() != 0) continue;
    // A worn costume is never given up, whatever its slot.
    if (item->equipped()) continue;
    // Keeps a costume already in a slot from being offered a second time.
    if (_context.IsRegistedItem(item->item().id())) continue;
    const int rarity = FusionCostumeControlContext::ItemRarity(item);
    if (legend) {
      if (rarity < kFusionCostumeUIControlLegend) continue;
    } else {
      if (rarity > kFusionCostumeUIControlHero) continue;
      if (first) {
        const std::shared_ptr<const GameItemData> row = FusionCostumeUIControlRowOf(item);
        if (rarity != firstRarity || !row || !firstRow || row->itemtype != firstRow->itemtype.str()) continue;
      }
    }
    out.push_back(item);
  }
  return out;
}

// Registers one costume and paints its socket, plus the material's socket if the fusion row
// demands one. The try type has to be set before `_context.SetFusionSlotItem`, because the row and
// the material's slot depend on it.
void FusionCostumeUIControl::SetFusionSlotItem(std::int64_t itemId, FusionTabType tab) {
  const bool legend = tab == FusionTabType::CostumeEquip_Legend;
  // The count includes the extra material. A unique costume with its stones already counts 2, a
  // second costume makes 3, and a third is turned away; a legend costume with its material reaches
  // its limit of 2 at once.
  if (_context.RegistedItemCount() >= (legend ? 2 : 3)) return;
  UIFusionPanel* window = Window();
  UIFusionCostumeEquipTab* body = Tab();
  if (!window || !body) return;
  if (UIFusionMileage* mileage = window->FusionMileage()) mileage->Clear();
  // Taken before registering, which raises the count. A mileage choice paints sockets and preview
  // without registering anything, so the count is still 0 and the first costume has to wipe that
  // picture.
  const bool first = _context.RegistedItemCount() == 0;
  _context.SetSelectedFusionTryType(legend ? FusionTryType::LEGEND : FusionTryType::NORMAL);
  if (first) {
    body->SetEmptyAllSockets();
    if (UIFusionCostumeResultItem* preview = body->ResultItem()) preview->SetEmpty();
    body->SetDescText("");
  }
  _context.SetFusionSlotItem(itemId);
  const int index = _context.CurrentRegistedIndex();
  // Registration can be refused, for a locked costume for instance; the socket is then painted
  // empty.
  if (Item item = _context.GetCurrentRegistedFusionSlotItem()) {
    body->SetSocketItem(index, *item);
  } else {
    body->SetEmptySocket(index);
  }
  if (_context.ExtraNeedItemKey() > 0) {
    body->SetSocketItem(_context.ExtraNeedItemSlotIndex(), _context.ExtraNeedItemKey(), _context.ExtraNeedItemCount());
  }
  OnRefreshItemStatus();
}

// Empties the socket and the slot behind it, then the material's slot where needed. For a unique
// costume in slot 0, the context afterwards reports 900 as the previous material while slot 2
// stays taken; without the second step that slot would still count as filled.
void FusionCostumeUIControl::OnRemoveButtonClicked(int index) {
  UIFusionCostumeEquipTab* body = Tab();
  if (body) body->SetEmptySocket(index);
  _context.SetEmptyFusionSlotItem(index);
  if (_context.PrevExtraNeedItemKey() > 0) {
    // The extra material went with the costume of slot 0.
    const int extra = _context.ExtraNeedItemSlotIndex();
    _context.SetEmptyFusionSlotItem(extra);
    if (body) body->SetEmptySocket(extra);
  }
  OnRefreshItemStatus();
}

// Clears the slots before storing the new choice, since clearing afterwards would wipe it.
// Deselecting stores nothing, so the refresh paints whatever state the cleared context has.
void FusionCostumeUIControl::OnSelectedMileageItem(bool selected, int rarity) {
  if (!Window()) return;
  SetClearFusionSlots();
  if (selected) {
    _context.SetSelectedFusionTryType(FusionTryType::MILEAGE);
    _context.SetSelectedMileageItemRarity(rarity);
    SetMileageFusionSlotItem(rarity);
  }
  OnRefreshItemStatus();
}

void FusionCostumeUIControl::SetMileageFusionSlotItem(int rarity) {
  UIFusionCostumeEquipTab* body = Tab();
  if (!body) return;
  body->SetMileageSocketItem(rarity);
  // The preview shows the rarity a success would give: the unique gauge (3) previews hero (4).
  if (UIFusionCostumeResultItem* preview = body->ResultItem()) preview->SetMileageTotalRarity(rarity + 1);
}

// Resets the context and its picture together so that sockets never show costumes the context has
// dropped. It leaves the description blank, so callers set or refresh the text afterwards.
void FusionCostumeUIControl::SetClearFusionSlots() {
  if (!Window()) return;
  _context.Clear();
  UIFusionCostumeEquipTab* body = Tab();
  if (!body) return;
  body->SetEmptyAllSockets();
  if (UIFusionCostumeResultItem* preview = body->ResultItem()) preview->SetEmpty();
  body->SetDescText("");
  body->ResetFusionBtn();
}

void FusionCostumeUIControl::AddMileageEvent() {
  // Enabling the tab again must not stack a second pair of handlers.
  RemoveMileageEvent();
  _uniqueToken = FusionControl::FusionCostumeMileageUniqueObserver.Attach([](const std::int64_t& balance) {
    if (FusionCostumeUIControl* control = Control()) control->RefreshFusionMileageItem(kUnique, balance);
  });
  _heroToken = FusionControl::FusionCostumeMileageHeroObserver.Attach([](const std::int64_t& balance) {
    if (FusionCostumeUIControl* control = Control()) control->RefreshFusionMileageItem(kFusionCostumeUIControlHero, balance);
  });
}

void FusionCostumeUIControl::RemoveMileageEvent() {
  FusionControl::FusionCostumeMileageUniqueObserver.ClearEvent();
  FusionControl::FusionCostumeMileageHeroObserver.ClearEvent();
  _uniqueToken = {};
  _heroToken = {};
}

// Draws a balance against what the mileage row asks for: 99 of 100 gives the text "99/100". Gauge
// 0 is unique, gauge 1 any other rarity. Balances that arrive while the window is not interactable
// are dropped, not queued.
void FusionCostumeUIControl::RefreshFusionMileageItem(int rarity, std::int64_t balance) {
  UIFusionPanel* window = Window();
  if (!window || !window->IsInteractable()) return;
  UIFusionMileage* mileage = window->FusionMileage();
  UIFusionMileageItem* gauge = mileage ? mileage->MileageItem(rarity == kUnique ? 0 : 1) : nullptr;
  if (!gauge) return;
  const int need = _context.GetRequireMileageItemCount(rarity);
  gauge->SetItemRarity(rarity);
  gauge->SetGaugeCountText(CompositeFormat::Format("{0}/{1}", {balance, need}));
  gauge->SetGauge(static_cast<int>(balance), need);
}

void FusionCostumeUIControl::ShowCost() {
  UIFusionCostumeEquipTab* body = Tab();
  if (!body) return;
  body->SetFusionSuccessPercent(_context.FusionSuccessPercent());
  // The second argument is true when the player cannot pay.
  body->SetRequiredCurrencyText(_context.RequiredCurrencyItemCountText(), !_context.IsCanCurrenyItem());
}

// Repaints from the context alone, so it can be called after any change. A normal fusion shows its
// cost once all slots are filled, a legend fusion as soon as its costume gives an icon, and
// mileage always shows 100 percent.
void FusionCostumeUIControl::OnRefreshItemStatus() {
  UIFusionPanel* window = Window();
  UIFusionCostumeEquipTab* body = Tab();
  if (!window || !body) return;
  UIFusionCostumeResultItem* preview = body->ResultItem();
  const std::shared_ptr<const GameItemData> firstRow = FusionCostumeUIControlRowOf(_context.SlotItem(0));
  switch (_context.SelectedFusionTryType()) {
    case FusionTryType::NORMAL: {
      const std::string matched = _context.MatchedItemTypeStr();
      if (preview && matched.empty()) {
        // With no matching pair yet, a lone costume in slot 0 previews its own type one rarity up,
        // for example unique 3 as 4.
        if (_context.IsOnlyOneItemRegisted() && firstRow) {
          preview->SetFusionSuccessRateUp(firstRow->itemTypeIcon.str(), _context.SelectedItemRarity() + 1);
        } else {
          preview->SetEmpty();
        }
      } else if (preview) {
        preview->SetFusionSuccess(matched);
      }
      if (_context.IsRegistedAllItems()) {
        ShowCost();
        body->SetRunFusionBtnStatus(_context.IsCanFusion());
      } else {
        body->ResetFusionBtn();
      }
      OnRefreshDescriptionText();
      break;
    }
    case FusionTryType::LEGEND: {
      const std::string icon = _context.MatchedItemTypeStr();
      if (preview && !icon.empty()) {
        preview->SetGradeBG(_context.SelectedItemRarity());
        preview->SetFusionSuccess(icon);
        ShowCost();
      } else if (preview) {
        preview->SetEmpty();
      }
      body->SetRunFusionBtnStatus(_context.IsCanFusion());
      OnRefreshDescriptionText();
      break;
    }
    case FusionTryType::MILEAGE:
      body->SetFusionSuccessPercent(100);
      body->SetRunFusionBtnStatus(_context.IsCanFusion());
      break;
    case FusionTryType::NONE:
      body->SetDescText(StringsFace::Text("cosfusionUI_fusioninfo_1"));
      body->SetFusionSuccessPercent(0);
      body->SetRunFusionBtnStatus(false);
      break;
  }
  // The inventory filter depends on the registered costumes, so the list is updated after the
  // slots change.
  if (UIFusionInventoryControl* list = window->InventoryControlUI(); list && list->IsShow()) {
    list->ManualUpdateListItem();
    list->MoveScrollTo(1);
  }
}

void FusionCostumeUIControl::OnRefreshDescriptionText() {
  UIFusionCostumeEquipTab* body = Tab();
  if (!body) return;
  switch (_context.SelectedFusionTryType()) {
    case FusionTryType::LEGEND: body->SetDescText(StringsFace::Text("cosfusionLegendUI_fusioninfo_1")); return;
    case FusionTryType::NORMAL:
      if (!_context.IsSlotTaken(0)) {
        body->SetDescText(StringsFace::Text("cosfusionUI_fusioninfo_1"));
      } else if (_context.IsSlotTaken(1) && _context.IsMatchItemType()) {
        body->SetDescText(CompositeFormat::Format(StringsFace::Text("cosfusionUI_fusioninfo_3"),
                                                  {StringsFace::Text(_context.SelectedItemType())}));
      } else {
        body->SetDescText(StringsFace::Text("cosfusionUI_fusioninfo_2"));
      }
      return;
    default: body->SetDescText(""); return;
  }
}

// Shows many results at once, without the run effect. Null entries are skipped, and the rest are
// copied into the item type the reward panel takes.
void FusionCostumeUIControl::ShowResult(const std::vector<Item>& items, bool success) {
  if (success) {
    std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>> copies;
    for (const Item& item : items) {
      if (!item) continue;
      auto copy = std::make_shared<KVNFCopyClass::InvenItem>();
      copy->CopyEx(*item);
      copies.push_back(std::move(copy));
    }
    WidgetsFace::Get().ShowCommonRewardPanel(copies, StringsFace::Text("smfusionUI_fusion_all"),
                                             StringsFace::Text("smfusionUI_fusion_all_succeed"), false, "", false,
                                             false, [] {});
  } else {
    UIFrameworkFace::MessageBox box;
    box.text = StringsFace::Text("smfusionUI_fusion_all_fail");
    box.modal = false;
    box.onConfirm = [] {};
    UIFrameworkFace::Get().Show(std::move(box));
  }
  OnPostFusionComplete(success);
}

// Plays the run effect for one result and completes it in `onFinish`. The start rarity is read
// here, while the slots are still filled, because completion clears them.
void FusionCostumeUIControl::ShowResult(const Item& item, bool success, std::function<void()> finish) {
  UIFusionCostumeEquipTab* body = Tab();
  UIFusionCostumeRunEffect* effect = body ? body->RunEffect() : nullptr;
  int start = 0;
  switch (_context.SelectedFusionTryType()) {
    case FusionTryType::NORMAL:
    case FusionTryType::LEGEND: start = _context.SelectedItemRarity(); break;
    case FusionTryType::MILEAGE: start = _context.SelectedMileageItemRarity(); break;
    case FusionTryType::NONE: break;
  }
  // A legend fusion stays at its rarity (5 to 5), while normal and mileage fusions aim one higher
  // (3 to 4).
  const int target = _context.SelectedFusionTryType() == FusionTryType::LEGEND ? start : start + 1;
  // The order matters: completion clears the slots, then the caller's `finish` runs, and the
  // gauges refresh after it because balances are dropped while the window is not interactable. The
  // button reset comes last, over the status the refresh inside completion has set.
  std::function<void(bool, Item)> onFinish = [finish = std::move(finish)](bool done, Item made) {
    FusionCostumeUIControl* control = Control();
    if (control) control->OnFusionEffectComplete(done, made);
    if (finish) finish();
    FusionControl::FusionCostumeMileageUniqueObserver.Refresh();
    FusionControl::FusionCostumeMileageHeroObserver.Refresh();
    if (UIFusionCostumeEquipTab* tab = Tab()) tab->ResetFusionBtn();
  };
  // Without a directing to play the result still ends, so the window takes
  // input again.
  if (!Window() || !effect || start < 1) {
    onFinish(success, item);
    return;
  }
  body->ShowCanFusionEffect(false);
  Core::ExtensionSceneObject::SetShown(effect->sceneObject(), true);
  effect->Play(start, target, _context.MoveEffectShowCount(), success, item, std::move(onFinish));
}

// Opens the result panel only for a success that brought an item; the cleanup runs either way.
void FusionCostumeUIControl::OnFusionEffectComplete(bool success, const Item& item) {
  if (success && item) {
    if (UIFusionCostumeResultPanel* view = UIFusionCostumeResultPanel::OpenAndGet()) view->SetItemTooltip(*item);
  }
  OnPostFusionComplete(success);
}

// Common end of single and multiple results. The slots are cleared before the refresh, so the list
// and button are painted for an empty fusion and the used costumes are no longer registered.
void FusionCostumeUIControl::OnPostFusionComplete(bool success) {
  UIFusionPanel* window = Window();
  if (!window) return;
  PlatformFace::Get().Play2dShot(success ? "event:/se2d/item/fusion_success" : "event:/se2d/item/fusion_fail");
  if (UIFusionMileage* mileage = window->FusionMileage()) mileage->Clear();
  SetClearFusionSlots();
  OnRefreshItemStatus();
}
