/*
 * Decides which gained items and learned skills deserve an equip offer and feeds them one by one
 * to the popup view. Item events lead to DoCheckItem, which weighs the gain against the offer on
 * screen, the queue and the worn item, in that order; skills skip these comparisons and go to the
 * front. ManualUpdate, called with the elapsed time, takes the front offer when the view is free.
 * The view reports its hiding through FastEquipState, which sets the timer so that the next offer
 * follows shortly. The view may not exist, so it is fetched and checked at each use.
 */
#include "features/items/fastequip/MirelFastEquipPopup.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "data/rows/GameItemEquipSlotData.h"
#include "data/rows/GameSkillKlass.h"
#include "data/rows/GameSystemValueData.h"
#include "features/items/fastequip/FastEquipState.h"
#include "features/items/fastequip/UIFastEquipPopup.h"
#include "features/items/model/MirelItemQueryManager.h"
#include "features/items/use/MirelItemCoolTimeManager.h"
#include "net/session/model/DEZExtensions.h"
#include "services/ActorsFace.h"
#include "services/CombatFace.h"
#include "services/DungeonsFace.h"
#include "services/InputCameraFace.h"
#include "services/InvenType.h"
#include "services/ItemsFace.h"
#include "services/QuestsFace.h"
#include "services/TutorialsFace.h"
#include "services/UIFrameworkFace.h"
#include "services/WidgetsFace.h"

using Define::Inventory::InvenType;
using Define::Inventory::kCharInven;
using Item = std::shared_ptr<KVNFCopyClass::InvenItem>;

namespace {

constexpr int kEnableEquip = 6;
constexpr int kWeaponFilter = 9;
constexpr int kNormalEquip = 1;

bool IsWeapon(const KVNFCopyClass::InvenItem& item) { return item->filter() == kWeaponFilter; }

// The normal equip slot of the item's type; none without one.
std::shared_ptr<const GameItemEquipSlotData> NormalSlot(const KVNFCopyClass::InvenItem& item) {
  // Gives null both for an item without a data row and for a type without a slot row, so callers
  // need one check.
  const auto row = item.itemData();
  return row ? GameItemEquipSlotData::FindSlotTypeAndItemType(0, row->itemtype) : nullptr;
}

bool CanEquip(const KVNFCopyClass::InvenItem& item) {
  const auto& enable = item->enable();
  return std::find(enable.begin(), enable.end(), kEnableEquip) != enable.end();
}

}  // namespace

MirelFastEquipPopup::MirelFastEquipPopup(const MirelItemQueryManager& items, const MirelItemCoolTimeManager& coolTimes,
                                         MirelItemChangeControl& changeControl)
    : items_(items), coolTimes_(coolTimes), changeControl_(changeControl) {
  // The handler captures this, so the token is kept and the destructor has to remove it.
  hiddenToken_ = FastEquipState::getDefault()->Hidden.Add([this] { HideUIEvent(); });
}

MirelFastEquipPopup::~MirelFastEquipPopup() {
  // getDefault would create the state if it did not exist yet, hence the IsDefault check first.
  if (FastEquipState::IsDefault()) FastEquipState::getDefault()->Hidden.Remove(hiddenToken_);
  // The view holds a plain pointer to the change control and can stay open after this object, so
  // the pointer is taken back.
  if (UIFastEquipPopup* view = UIFastEquipPopup::Get()) view->SetChangeControl(nullptr);
}

double MirelFastEquipPopup::ItemLevel(const KVNFCopyClass::InvenItem& item) {
  for (const KVNF::TextItem& property : item->property()) {
    // The first property with the id decides, and a negative figure counts as 0.
    if (property.id() == kItemLevelProperty) return property.fvalue() > 0 ? property.fvalue() : 0.0;
  }
  return 0.0;
}

void MirelFastEquipPopup::Clear() {
  if (UIFastEquipPopup* view = UIFastEquipPopup::Get()) view->Hide();
  listening_ = false;
  _lstEquipItemData.clear();
}

void MirelFastEquipPopup::OnAddedItemEvent(int invenType, const KVNF::InvenItem& invenItem) {
  if (!listening_ || invenType != kCharInven || invenItem.equipped()) return;
  if (IsEnable) {
    // The event only supplies the id; the item is looked up in the item model, so it must already
    // be stored there when the event arrives. DoCheckItem drops a null result.
    DoCheckItem(items_.GetItem(InvenType::CharInven, invenItem.item().id()));
  } else if (IsContainProllogueGainItems(invenItem.item().key())) {
    // While offers are disabled, only items on the prologue list appear, and they bypass the queue
    // and IsPossibleShow.
    ForceShowItem(invenItem.item().id());
  }
}

void MirelFastEquipPopup::OnUpdatedItemEvent(int invenType, const KVNF::InvenItem& invenItem) {
  // An update that shows the item as equipped makes its offer pointless, whether queued or on
  // screen.
  if (listening_ && invenType == kCharInven && invenItem.equipped()) RemoveEquipedItem(invenItem.item().id());
}

void MirelFastEquipPopup::RemoveEquipedItem(std::int64_t id) {
  auto it = std::find_if(_lstEquipItemData.begin(), _lstEquipItemData.end(), [id](const EquipItemData& offer) {
    return offer._equipItem && offer._equipItem->Id() == id;
  });
  if (it != _lstEquipItemData.end()) _lstEquipItemData.erase(it);
  UIFastEquipPopup* view = UIFastEquipPopup::Get();
  // InvenItem() is null while a skill is on offer, so it is tested before its id is read.
  if (view && view->IsShow() && view->InvenItem() && view->InvenItem()->Id() == id) view->Hide();
}

bool MirelFastEquipPopup::SamePlace(const KVNFCopyClass::InvenItem& a, const KVNFCopyClass::InvenItem& b) {
  // Weapons share one place whatever their item type. Other items need a slot row on both sides,
  // so two items without one never count as the same place.
  if (IsWeapon(a)) return a->filter() == b->filter();
  const auto slotA = NormalSlot(a);
  const auto slotB = NormalSlot(b);
  return slotA && slotB && slotA->slot == slotB->slot;
}

// Go means the offer on screen does not compete with the gain, Reject drops the gain, and Replace
// means it beats the shown item for the same place. Nothing is changed here; DoCheckItem acts on
// the answer.
MirelFastEquipPopup::Versus MirelFastEquipPopup::AgainstShown(const KVNFCopyClass::InvenItem& gain) const {
  UIFastEquipPopup* view = UIFastEquipPopup::Get();
  if (!view || !view->IsShow()) return Versus::Go;
  const KVNFCopyClass::InvenItem* shown = view->InvenItem().get();
  if (!shown) return Versus::Reject;  // a skill offer is on screen
  const bool compare = IsWeapon(gain) && gain->filter() == (*shown)->filter();
  if (!compare) {
    const auto shownSlot = NormalSlot(*shown);
    const auto gainSlot = NormalSlot(gain);
    if (!shown->itemData() || !shownSlot || !gainSlot) return Versus::Reject;
    if (shownSlot->slot != gainSlot->slot || (*shown)->equipped_type() != 0) return Versus::Go;
  }
  // A tie keeps the shown offer: against a shown fp of 120, a gain of 120 is rejected and one of
  // 130 replaces it.
  return shown->fp() >= gain.fp() ? Versus::Reject : Versus::Replace;
}

// Besides answering, this erases the queued offer that the gain beats. With 300 queued for the
// same place, a gain of 350 removes it and returns true, while a gain of 300 returns false and
// leaves the queue alone.
bool MirelFastEquipPopup::AgainstQueue(const KVNFCopyClass::InvenItem& gain) {
  auto last = _lstEquipItemData.end();
  for (auto it = _lstEquipItemData.begin(); it != _lstEquipItemData.end(); ++it) {
    if (it->_type == EquipType::EQUIP_ITEM && it->_equipItem && SamePlace(gain, *it->_equipItem)) last = it;
  }
  if (last == _lstEquipItemData.end()) return true;
  if (last->_equipItem->fp() >= gain.fp()) return false;
  _lstEquipItemData.erase(last);
  return true;
}

void MirelFastEquipPopup::DoCheckItem(const Item& gainItem) {
  if (!gainItem || !CanEquip(*gainItem) || gainItem->equipped() || !DEZExtensions::IsEquipMent(gainItem.get())) return;
  const auto row = gainItem->itemData();
  if (!row) return;
  const auto level = ActorsFace::Get().ControlActorLevel();
  // An unknown player level does not block the offer, and a required level of 0 or less means no
  // limit.
  if (row->requireLv > 0 && level && *level < row->requireLv) return;
  if (!ItemsFace::Get().HasItemQueryManager()) return;
  const auto bag = items_.GetItemCopyList(InvenType::CharInven);
  KVNFCopyClass::InvenItem::FindAllEquipItem(bag, _lstEquippedItem, kNormalEquip);
  const Versus shown = AgainstShown(*gainItem);
  if (shown == Versus::Reject) return;
  if (shown == Versus::Replace) {
    if (UIFastEquipPopup* view = UIFastEquipPopup::Get()) view->Hide();
  } else if (!AgainstQueue(*gainItem)) {
    return;
  }
  // A weapon is measured against the worn weapon of any type, other items against the worn item
  // found for their row.
  const Item worn = IsWeapon(*gainItem) ? KVNFCopyClass::InvenItem::FindByFilter(_lstEquippedItem, kWeaponFilter, 0)
                                        : KVNFCopyClass::InvenItem::FindByItemType(_lstEquippedItem, *row, 0);
  // With nothing worn in that place any fp is accepted. An offer already displaced above had a
  // lower fp than the gain, so it is below the worn item's as well.
  if (worn && worn->fp() >= gainItem->fp()) return;
  EquipItemData offer{EquipType::EQUIP_ITEM, worn ? ItemLevel(*worn) : 0.0, gainItem, nullptr, 0};
  if (shown == Versus::Replace) {
    // The popup was just hidden for this item, so it goes to the front to be the next one shown;
    // other gains wait their turn at the back.
    _lstEquipItemData.insert(_lstEquipItemData.begin(), std::move(offer));
  } else {
    _lstEquipItemData.push_back(std::move(offer));
  }
}

int MirelFastEquipPopup::EquipItemData::SkillSlotIndex() const {
  // Slots are asked for at each call rather than stored, so one filled while the offer waits is
  // taken into account. With slots 1 and 2 taken the result is 3.
  for (int slot = 1; slot <= kSkillSlotCount; ++slot) {
    if (!CombatFace::Get().GetActiveSlotByWeaponType(weaponItemType, slot)) return slot;
  }
  return -1;
}

void MirelFastEquipPopup::DoCheckSkill(int newSkillKey) {
  if (newSkillKey == kNeverOfferedSkill) return;
  const int weapon = ActorsFace::Get().GetWeaponItemType();
  if (!GameSkillKlass::IsSkillItemType(newSkillKey, static_cast<WeaponItemType>(weapon))) return;
  const bool queued = std::any_of(_lstEquipItemData.begin(), _lstEquipItemData.end(), [newSkillKey](const auto& offer) {
    return offer._skillData && offer._skillData->key == newSkillKey;
  });
  if (queued) return;
  // A skill without a row has nothing to show.
  GameSkillData::Ptr skill = GameSkillData::Find(newSkillKey);
  if (!skill) return;
  // The weapon type of this moment is kept in the offer, so its slot lookup does not follow a
  // later weapon change. Of two skills learned in a row, the later one is shown first.
  _lstEquipItemData.insert(_lstEquipItemData.begin(),
                           EquipItemData{EquipType::EQUIP_SKILL, 0.0, nullptr, std::move(skill), weapon});
}

void MirelFastEquipPopup::ForceShowItem(std::int64_t itemId) {
  const Item item = items_.GetItem(InvenType::CharInven, itemId);
  if (!item) return;
  // Waiting offers are discarded only once the item is known to exist; an unknown id leaves the
  // queue untouched.
  _lstEquipItemData.clear();
  Show(EquipItemData{EquipType::EQUIP_ITEM, ItemLevel(*item), item, nullptr, 0}, false);
}

void MirelFastEquipPopup::Show(const EquipItemData& offer, bool withCountdown) {
  if (UIFastEquipPopup* view = GetUIFastEquipPopup()) view->Show(offer, withCountdown);
}

void MirelFastEquipPopup::ManualUpdate(float deltaTime) {
  UIFastEquipPopup* view = UIFastEquipPopup::Get();
  const bool possible = IsPossibleShow();
  // The view's own time advances only while showing is possible, so its countdown pauses behind
  // whatever blocks it.
  if (view && possible) view->ManualUpdate(deltaTime);
  _updateDelayTick += deltaTime;
  // HideUIEvent sets the tick to 0.4, so after a hide the next look comes about 0.1 s later: with
  // frames of 0.06 s the tick reaches 0.46, then 0.52, and passes.
  if (_updateDelayTick < kUpdateDelayTime) return;
  _updateDelayTick = 0.0f;
  if ((view && view->IsActive()) || !possible || _lstEquipItemData.empty()) return;
  // Copied, because erasing the front element would invalidate a reference to it.
  const EquipItemData next = _lstEquipItemData.front();
  _lstEquipItemData.erase(_lstEquipItemData.begin());
  Show(next, true);
}

bool MirelFastEquipPopup::IsPossibleShow() const {
  if (!IsEnable || coolTimes_.IsEquipedItemCoolTime()) return false;
  if (!UIFrameworkFace::Get().HasUIManager() || ItemsFace::Get().IsInventoryPanelShown()) return false;
  if (WidgetsFace::Get().IsAnyShowRewardPopup() || QuestsFace::Get().IsQuestRewardPanelOpened() ||
      DungeonsFace::Get().IsInstantDungeonResultPanelOpened()) {
    return false;
  }
  return !InputCameraFace::Get().IsPlaying() && !TutorialsFace::Get().IsPlayingNormal();
}

UIFastEquipPopup* MirelFastEquipPopup::GetUIFastEquipPopup() {
  if (UIFastEquipPopup* open = UIFastEquipPopup::Get()) return open;
  UIFastEquipPopup* view = UIFastEquipPopup::OpenAndGet();
  if (!view) return nullptr;
  // Set only when the view is opened here; a view already open is returned as it is.
  view->SetChangeControl(&changeControl_);
  view->SetTutorialKey(GetFastEquipTutorialKey());
  return view;
}

int MirelFastEquipPopup::GetFastEquipTutorialKey() {
  // A negative value means not looked up yet. The default is stored too, so a missing row is not
  // searched for again.
  if (_fastEquipTytorialKey < 0) {
    const auto row = GameSystemValueData::GetById(kTutorialKeyId);
    _fastEquipTytorialKey = row ? row->value : kDefaultTutorialKey;
  }
  return _fastEquipTytorialKey;
}

bool MirelFastEquipPopup::IsContainProllogueGainItems(int key) {
  // The list is parsed on first use and kept; while it holds no number, each call parses again.
  // "101, 102x,,103" gives 101 and 103.
  if (_prollogueGainItems.empty()) {
    const std::string text = GameSystemValueData::GetValueStringByKeystring(NullableString(kPrologueRewardKey)).str();
    std::string_view rest = text;
    while (!rest.empty()) {
      const std::size_t comma = rest.find(',');
      std::string_view part = rest.substr(0, comma);
      while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
      while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
      int value = 0;
      const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
      // from_chars stops at the first character that is not a digit, so the end check is what
      // rejects "102x"; a number too large for int is skipped through the error code.
      if (error == std::errc() && end == part.data() + part.size() && !part.empty()) _prollogueGainItems.push_back(value);
      rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    }
  }
  return std::find(_prollogueGainItems.begin(), _prollogueGainItems.end(), key) != _prollogueGainItems.end();
}
