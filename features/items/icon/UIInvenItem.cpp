/*
 * Draws one item cell from an item record or a table row and turns touches on it into callbacks
 * and tooltips. Binding runs through SetData: InitControl prepares the parts once, InitSlot wipes
 * the cell, then the icon is set and SetPreset picks which marks, frame and numbers to switch on.
 * Those drawing steps read the bound item and row, so both have to be set before them, and they
 * mostly switch parts on, relying on the wipe for the rest. Parts are held as references that may
 * be empty, so setters test them first. Sprites that load later are guarded by _life, which tells
 * whether the widget still exists.
 */
#include "features/items/icon/UIInvenItem.h"

#include "assets/MirelAddressables.h"
#include "assets/MirelSpriteCache.h"
#include "core/playfx/MirelIconCache.h"
#include "data/rows/GameFixRewardItem.h"
#include "data/rows/GameItemData.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiMaterial.h"
#include "features/items/icon/InventoryItemEffect.h"
#include "features/items/icon/UIItemCoolTime.h"
#include "net/session/model/DEZExtensions.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/ItemsFace.h"
#include "services/TooltipsFace.h"
#include "core/MirelHelper.h"
#include "ui/framework/ExtensionRichTextLabel.h"
#include "util/CompositeFormat.h"
#include "util/EngineEventExtensions.h"
#include "util/ResourcePathExtensions.h"

// Shared by all cells and filled by the first InitControl that finds it empty. Entry 0 is the up
// arrow and entry 1 the down arrow, the order SetArrowUp relies on.
std::shared_ptr<std::array<engine::Ref<engine::Sprite>, 2>> UIInvenItem::statusIconSprite;

namespace {

constexpr const char* kArrowUpPath = "UI/Mirel2/Inventory/qb_inventory_slot_up_icon.png";
constexpr const char* kArrowDownPath = "UI/Mirel2/Inventory/qb_inventory_slot_down_icon.png";
constexpr const char* kDisablePath = "UI/Mirel2/Inventory/qb_inventory_slot_disable.png";
constexpr const char* kOverflowLockPath = "UI/Mirel2/Inventory/UI_Icon_lock02_1.png";
constexpr const char* kCheckPath = "UI/Mirel2/Inventory/UI_Icon_check.png";
constexpr const char* kEquipMarkPath = "UI/Mirel2/Inventory/inventory_n_pop_btn_icon_01.png";
constexpr const char* kEquipMarkName = "inventory_n_pop_btn_icon_01";
constexpr const char* kNewBadgePath = "UI/Mirel2/Inventory/qb_inventory_slot_new.png";
constexpr const char* kStarPath = "UI/Mirel2/Inventory/inventory_slot_star_icon.png";
constexpr const char* kWomenMarkPath = "UI/Mirel2/Inventory/tooltip_pop_women_icon.png";
constexpr const char* kMenMarkPath = "UI/Mirel2/Inventory/tooltip_pop_men_icon.png";
constexpr const char* kItemDataMissing = " itemdata not found.  SetData(GameItemData itemData)";
constexpr int kHousingFilter = 16;
constexpr int kNewBadge = 1;

// Switches the part's whole object, not just the component, so its children go with it. An empty
// reference is ignored, which lets cells leave out parts.
template <class T>
void SetShown(const engine::Ref<T>& part, bool value) {
  if (T* p = part.Get()) p->sceneObject()->SetActive(value);
}

void SetShownObject(const engine::Ref<engine::SceneObject>& part, bool value) {
  if (engine::SceneObject* o = part.Get()) o->SetActive(value);
}

// Gives null when the cache has no such sprite, so callers decide whether the part stays hidden.
engine::Sprite* CachedSprite(const char* path) {
  engine::Sprite* sprite = nullptr;
  return MirelSpriteCache::TryGet(path, sprite) ? sprite : nullptr;
}

// The MirelImage wrapper is a plain member and so is there in each cell; what may be missing is
// the engine image inside it.
bool HasImage(const MirelImage& image) { return image._image.Get() != nullptr; }

// Rarity index of a rarity name: "normal" 1 ... "mythic" 6, any other 0.
int RarityIndexOf(const std::string& rarity) {
  // The result counts from 1 while the frames count from 0, so callers take 1 off: "hero" gives 4
  // and ends as frame 3. An unknown name ends as -1, which hides the frame when the cell holds no
  // record.
  static const char* const kNames[] = {"normal", "magic", "unique", "hero", "legend", "mythic"};
  for (int i = 0; i < 6; ++i)
    if (rarity == kNames[i]) return i + 1;
  return 0;
}

bool IsEquipRow(const GameItemData* row) { return row && DEZExtensions::IsEquipMent(*row); }

// These sorts get the tier and enchant line in the row-only SetData and the twin tooltip in
// SetOpenTooltip.
bool IsTierSortRow(const GameItemData& row) {
  return row.IsWeaponSort() || row.IsArmorSort() || row.IsAccessorySort() || row.IsHousingSort();
}

std::int64_t RecordCount(const KVNFCopyClass::InvenItem& item) {
  return item.record().has_item() ? item.record().item().count() : 0;
}

// The count as "{0} ~ {1}" when below the record's ceiling, else alone.
std::string CountWithCeiling(const KVNFCopyClass::InvenItem& item, std::int64_t count) {
  // A ceiling below 1 means there is none. With a ceiling of 5, a count of 3 reads "3 ~ 5" and a
  // count of 5 reads just "5".
  const std::int64_t max = item.record().item().count_max();
  if (max >= 1 && count < max) return CompositeFormat::Format("{0} ~ {1}", {count, max});
  return std::to_string(count);
}

}  // namespace

// ---------------------------------------------------------------- set-up

UIInvenItem* UIInvenItem::GetOrBuild(engine::SceneObject& object) {
  // Reuses a widget that is already there; building again would add a second set of parts under
  // the same object.
  if (UIInvenItem* widget = object.GetComponent<UIInvenItem>()) return widget;
  return BuildTemplate(object);
}

void UIInvenItem::Awake() {
  _isDestroy = false;
  InitControl();
}

// Runs its body once per _isInit. Many setters call it first because they can be reached before
// the component has woken; BuildTemplate resets the flag to run it again once the parts exist.
void UIInvenItem::InitControl() {
  if (_isInit) return;
  _isInit = true;
  // Keeps the material the icon came with, before SetUIActive(true) replaces it with null.
  // SetUIActive(false) puts this one on to show the item as unusable.
  if (HasImage(itemIconImg) && itemIconImg.material()) _inactivedMaterial = itemIconImg.material();
  engine::Toggle* toggle = sceneObject()->GetComponent<engine::Toggle>();
  // The comparison stops a second run from adding the listener to the same toggle again, which
  // would report each touch twice.
  if (toggle && _ToggleButton.Get() != toggle) {
    _ToggleButton = toggle;
    // The toggle holds this callback, so it keeps a reference that turns null when the widget
    // goes, not a bare pointer.
    engine::Ref<UIInvenItem> self(this);
    toggle->onValueChanged.Add([self](bool value) {
      if (UIInvenItem* widget = self.Get()) widget->OnToggleValueChanged(value);
    });
  }
  if (!statusIconSprite) {
    statusIconSprite = std::make_shared<std::array<engine::Ref<engine::Sprite>, 2>>();
    (*statusIconSprite)[0] = CachedSprite(kArrowUpPath);
    (*statusIconSprite)[1] = CachedSprite(kArrowDownPath);
  }
  SetShown(_uiItemCoolTime, false);
  if (engine::Button* button = doubleClickButton.Get()) {
    engine::Ref<UIInvenItem> self(this);
    EngineEventExtensions::AddListener(
        button->onClick,
        [self] {
          if (UIInvenItem* widget = self.Get()) widget->OnDoubleClickInvenItemButton();
        },
        UISoundType::ButtonClick);
  }
  // The object is on but its image is disabled, so the backing takes its place in the cell without
  // being drawn.
  if (engine::Image* back = partsDivisionBackImg.Get()) {
    back->sceneObject()->SetActive(true);
    back->SetEnabled(false);
  }
  if (HasImage(partsDivisionIconImg)) partsDivisionIconImg.SetActive(false);
  // An empty sprite tells ActiveNewStatusLabel that it still has to fetch the badge picture the
  // first time a new item is shown.
  if (engine::Image* badge = newBadgeImg.Get()) {
    badge->SetSprite(nullptr);
    badge->sceneObject()->SetActive(false);
  }
  if (HasImage(itemIconImg)) itemIconImg.Release();
}

void UIInvenItem::OnEnable() {
  // The flag records that the cell is on the cooldown list. OnDisable and OnDestroy both clear it,
  // so whichever comes first removes the cell and the other does nothing.
  ItemsFace::Get().AddItemCoolTimer(*this);
  coolTimeRegistered_ = true;
}

void UIInvenItem::OnDisable() {
  if (coolTimeRegistered_) ItemsFace::Get().RemoveItemCoolTimer(*this);
  coolTimeRegistered_ = false;
  if (isShowExtraEffect) StopHighEnchantEffect();
}

// Marks the context and leaves the cooldown list before the images are let go, so nothing calls
// into a half-dismantled cell through either.
void UIInvenItem::OnDestroy() {
  _isDestroy = true;
  if (_context) _context->IsDestroy = true;
  if (coolTimeRegistered_) ItemsFace::Get().RemoveItemCoolTimer(*this);
  coolTimeRegistered_ = false;
  // This is the same id that LoadSpriteInto passes with each load, so the two have to be taken
  // from the same object.
  MirelAddressables::OnDestroySceneObject(sceneObject()->GetInstanceID());
  for (MirelImage* image : {&itemIconImg, &partsDivisionIconImg, &itemEquipEmptyIconImg, &genderLockMImg, &genderLockWImg})
    if (HasImage(*image)) image->Release();
  if (engine::Image* attribute = attributeIconImg.Get()) attribute->SetSprite(nullptr);
  // PlayRewardEffect's routine works on this widget through a bare pointer and waits in between,
  // so it must not run on after the widget.
  StopAllRoutines();
}

engine::Toggle* UIInvenItem::ToggleButton() const { return _ToggleButton.Get(); }

// Unlike ToggleButton, this finds the toggle first if set-up has not run yet. It can still answer
// null when the object has no toggle.
engine::Toggle* UIInvenItem::Toggle() {
  if (!_ToggleButton.Get()) InitControl();
  return _ToggleButton.Get();
}

bool UIInvenItem::isOn() const { return ToggleButton() && ToggleButton()->isOn(); }

// Goes through the toggle's change event and so through OnToggleValueChanged, as a touch does. Use
// SetIsOnWithoutNotify to change only the look.
void UIInvenItem::SetisOn(bool value) {
  if (engine::Toggle* toggle = ToggleButton()) toggle->SetIsOn(value);
}

void UIInvenItem::SetIsOnWithoutNotify(bool value) {
  if (engine::Toggle* toggle = ToggleButton()) toggle->SetIsOnWithoutNotify(value);
}

void UIInvenItem::SetToggleInteractable(bool value) {
  if (engine::Toggle* toggle = ToggleButton()) toggle->SetInteractable(value);
}

// Falls back to the widget's own transform when no separate root part was set.
engine::Transform* UIInvenItem::RootTransform() const {
  if (engine::SceneObject* root = _root.Get()) return root->transform();
  return transform();
}

bool UIInvenItem::IsReddot() const {
  engine::SceneObject* dot = _sceneObjectRedDot.Get();
  return dot && dot->activeSelf();
}

// Created on first use. From then on OnClickedInvenItem asks only the context's listener, so
// merely calling this takes the widget's own click listener out of use, even if the context has
// none.
InvenItemContext& UIInvenItem::Context() {
  if (!_context) _context = std::make_unique<InvenItemContext>();
  return *_context;
}

void UIInvenItem::HideObject(const engine::Ref<engine::SceneObject>& object) { SetShownObject(object, false); }

// ---------------------------------------------------------------- binding

void UIInvenItem::InitSlot(bool isLock) {
  // A cell without an icon image only gets its set-up; nothing below is reset in that case.
  if (!HasImage(itemIconImg)) {
    InitControl();
    return;
  }
  if (UIItemCoolTime* coolTime = _uiItemCoolTime.Get()) coolTime->Stop();
  // Cleared before the icon is hidden further down, because hiding it rechecks the enchant effect,
  // and that check stops the effect only when it no longer sees a highly enchanted item. The table
  // row is kept, which the row-only SetData depends on.
  m_InvenItem = nullptr;
  SetToggleInteractable(false);
  // Done without notice, so wiping or rebinding a cell is not taken for the player letting go of
  // it.
  SetIsOnWithoutNotify(false);
  SetShownObject(lockedSlotIcon, isLock);
  SetShown(rarityGradeImg, false);
  // The tutorial query hands this value out, so an empty cell answers -1 as its item key.
  _itemKey = -1;
  SetEnableItemIconImg(false);
  SetShown(attributeIconImg, false);
  if (HasImage(partsDivisionIconImg)) partsDivisionIconImg.SetActive(false);
  // Both marks are hidden here because the SetUIActive call below passes None, and ShowClassMark
  // leaves the marks untouched for that value.
  if (HasImage(genderLockMImg)) genderLockMImg.SetActive(false);
  if (HasImage(genderLockWImg)) genderLockWImg.SetActive(false);
  HideObject(bottomInfo);
  SetShown(starLevelText, false);
  SetShown(starIconImg, false);
  SetShown(elvText, false);
  SetShown(countText, false);
  SetShown(stockCountText, false);
  SetShown(arrowIconImg, false);
  SetShown(doubleClickButton, false);
  if (engine::RichTextLabel* text = doubleClickText.Get()) text->SetText("");
  // Takes off the grey layer and the unusable material that an earlier item may have left.
  SetUIActive(true, ActorKlassType::None);
  SetShown(newBadgeImg, false);
  SetShown(itemStatusImg, false);
  HideObject(disAsembleLockedIcon);
  HideObject(disAsembleQuestLockedIcon);
  SetShown(checkIconBackImg, false);
  SetShown(itemIconCoverImg, false);
  SetShown(overFlowItemLayerBackImg, false);
}

void UIInvenItem::SetUIEmpty(bool value) {
  // Only true has an effect: false does not bring an item back.
  if (value) InitSlot(false);
}

// Binds a full record. It wipes first, so a null item simply leaves an empty cell, locked or open
// as is_lock says. The widget is returned so calls can be chained.
UIInvenItem* UIInvenItem::SetData(Item invenItem, InvenItemIconPreset preset, bool /*bNotice*/, bool is_lock) {
  InitControl();
  InitSlot(is_lock);
  if (!invenItem) {
    m_InvenItem = nullptr;
    m_ItemData = nullptr;
    CheckHighEnchantEffect();
    return this;
  }
  const Item before = m_InvenItem;
  m_InvenItem = std::move(invenItem);
  m_ItemData = m_InvenItem->itemData();
  // An item without a table row stays bound, but the cell keeps its wiped look and its toggle
  // stays untouchable, since SetItemIcon is never reached.
  if (!m_ItemData) return this;
  _itemKey = m_ItemData->Key;
  SetPartsDivisionType(m_ItemData.get());
  SetItemIcon(ResourcePathExtensions::GetItemIconPath(*m_ItemData));
  // Needs the item and the row set above, and also follows SetItemIcon, which makes the toggle
  // touchable; the view-only preset has to turn that off again afterwards.
  SetPreset(preset);
  ActiveOverFlowItemLayer(m_InvenItem->overFlowItem());
  if (!before || before->Id() != m_InvenItem->Id()) RefreshCoolTime();
  CheckHighEnchantEffect();
  return this;
}

void UIInvenItem::RefreshCoolTime() { ItemsFace::Get().RefreshItemCoolTimer(*this, ItemCoolTimeType::ALL); }

// Shows a table row without a record behind it. Tier and rarity come from the row, while enchant
// and attribute are 0 and so stay hidden.
void UIInvenItem::SetItemData(Row data) {
  m_ItemData = std::move(data);
  if (!m_ItemData) {
    engine::Log::Error("UIInvenItem", "{}", kItemDataMissing);
    return;
  }
  SetData(m_ItemData->tier, RarityIndexOf(m_ItemData->rarity.str()), 0, 0);
}

void UIInvenItem::SetItemData(int itemKey, int tier, int rarity) { SetItemData(itemKey, tier, rarity, 0, 0); }

// Here rarity counts from 1, as in a record. If the key has no row, an error is logged and the
// cell keeps its last picture, though its row is now null.
void UIInvenItem::SetItemData(int itemKey, int tier, int rarity, int enchantLv, int attribute) {
  m_ItemData = GameItemData::Find(itemKey);
  if (!m_ItemData) {
    engine::Log::Error("UIInvenItem", "{}", kItemDataMissing);
    return;
  }
  SetData(tier, rarity, enchantLv, attribute);
}

void UIInvenItem::SetData(const GameFixRewardItem& fixRewardItem) {
  m_ItemData = GameItemData::Find(fixRewardItem.itemkey);
  if (!m_ItemData) {
    engine::Log::Error("UIInvenItem", "{}", kItemDataMissing);
    return;
  }
  // The tier, rarity and enchant level come from the reward entry and not from the item's own row,
  // so the cell shows the item as it will be given.
  SetData(fixRewardItem.st_tier, RarityIndexOf(fixRewardItem.st_rarity.str()), fixRewardItem.st_enchant_effectLv, 0);
}

void UIInvenItem::SetData(int tier, int rarity, int enchantLv, int attribute) {
  InitControl();
  // Drops any bound record but not the row the caller has just set. With the record gone, a rarity
  // of 0 becomes -1 below and hides the frame instead of borrowing an old item's rarity.
  InitSlot(false);
  if (!m_ItemData) {
    engine::Log::Error("UIInvenItem", "{}", kItemDataMissing);
    return;
  }
  _itemKey = m_ItemData->Key;
  SetItemIcon(ResourcePathExtensions::GetItemIconPath(*m_ItemData));
  SetPartsDivisionType(m_ItemData.get());
  // Attribute and tier have different conditions: the first asks for equipment, the second also
  // takes in housing items.
  if (DEZExtensions::IsEquipMent(*m_ItemData)) SetAttributeIcon(attribute);
  if (IsTierSortRow(*m_ItemData)) SetEnchantLevelAndTier(enchantLv, tier, false);
  // Turns the count from 1 into a frame index, so rarity 1 uses frame 0.
  ActiveRarity(rarity - 1);
}

void UIInvenItem::SetInvenitemData(const KVNFCopyClass::InvenItem& invenItem) { SetInvenitemData(invenItem.record()); }

// Stores its own copy of the record and draws nothing. Row, item key and picture stay as they
// were, so the setters without arguments have to be called to show the new values.
void UIInvenItem::SetInvenitemData(const KVNF::InvenItem& invenItem) {
  auto copy = std::make_shared<KVNFCopyClass::InvenItem>();
  copy->CopyEx(invenItem);
  m_InvenItem = std::move(copy);
}

// ---------------------------------------------------------------- icons

void UIInvenItem::SetItemIcon(const std::string& iconPath, bool /*bNotice*/) {
  // An empty path means an empty equipment slot: the placeholder is shown and the cell cannot be
  // touched. With a path the two pictures swap roles and the toggle is enabled.
  if (iconPath.empty()) {
    SetToggleInteractable(false);
    if (HasImage(itemEquipEmptyIconImg)) itemEquipEmptyIconImg.SetActive(true);
    SetEnableItemIconImg(false);
    return;
  }
  SetToggleInteractable(true);
  if (HasImage(itemEquipEmptyIconImg)) itemEquipEmptyIconImg.SetActive(false);
  if (!HasImage(itemIconImg)) return;
  itemIconImg.SetActive(true);
  itemIconImg.LoadSpriteAsync(iconPath, nullptr);
}

void UIInvenItem::SetPartsDivisionType(const GameItemData* gameItemData) {
  // The table spells a missing type icon as the text "null", which would otherwise become part of
  // a file path.
  if (!gameItemData || gameItemData->itemTypeIcon.str() == "null" || !HasImage(partsDivisionIconImg)) return;
  partsDivisionIconImg.LoadSpriteAsync("UI/Mirel2/Inventory/" + gameItemData->itemTypeIcon.str() + ".png", nullptr);
}

// Sets the placeholder of an equipment slot. The slot type is kept because the tutorial query
// answers it for the equip part tags.
void UIInvenItem::SetEmptySlotIcon(const std::string& path, int slotType) {
  if (path.empty() || !HasImage(itemEquipEmptyIconImg)) return;
  _equipSlotType = slotType;
  SetEnableItemIconImg(false);
  // This points at a member of the widget, so the callback has to check _life before touching it.
  // The size is taken only after a successful load, when the sprite is known.
  MirelImage* empty = &itemEquipEmptyIconImg;
  std::weak_ptr<int> life = _life;
  empty->LoadSpriteAsync(path, [empty, life](bool ok) {
    if (ok && !life.expired()) empty->SetNativeSize();
  });
}

void UIInvenItem::SetEnableItemIconImg(bool value) {
  if (HasImage(itemIconImg)) itemIconImg.SetActive(value);
  // Hiding the icon rechecks the enchant effect, which would otherwise go on over an empty cell.
  // It stops only if the bound item, if any, is below the effect's level.
  if (!value) CheckHighEnchantEffect();
}

// ---------------------------------------------------------------- rarity

bool UIInvenItem::IsStoneRow() const { return m_ItemData && m_ItemData->itemtype.str() == "stonePiece"; }

void UIInvenItem::SetRaritySprites(int rarity, bool stone) {
  // Skips the sprite lookup when neither the rarity nor the stone flag changed, the usual case
  // when a list is drawn again. Callers must have checked that the frame image exists, as it is
  // used below without a test.
  if (rarity == _rarityGrade && stone == _isSMStone) return;
  _isSMStone = stone;
  engine::Image* frame = rarityGradeImg.Get();
  if (stone) {
    frame->SetSprite(MirelIconCache::GetSMStoneRarityImageArrayIndex(rarity));
    if (engine::Image* cover = itemIconCoverImg.Get())
      cover->SetSprite(MirelIconCache::GetSMStoneRarityCoverImageArrayIndex(rarity));
  } else {
    frame->SetSprite(MirelIconCache::GetItemRarityImageArrayIndex(rarity));
  }
}

void UIInvenItem::ShowRarity(int rarity, bool stone) {
  SetRaritySprites(rarity, stone);
  rarityGradeImg->sceneObject()->SetActive(true);
  // Written after SetRaritySprites, which compares the new rarity with this old one; set earlier,
  // the sprites would not be exchanged.
  _rarityGrade = rarity;
  SetShown(itemIconCoverImg, stone);
}

// Leaves the remembered rarity alone, since the frame keeps its sprite and can be shown again as
// it is.
void UIInvenItem::HideRarity() {
  SetShown(rarityGradeImg, false);
  SetShown(itemIconCoverImg, false);
}

// Takes a frame index from 0 up, or -1 to use the bound item's rarity. The record counts from 1,
// so an item of rarity 4 gets frame 3, and one of rarity 0 stays at -1 and hides the frame. No
// item, or one with the housing filter, hides it too.
void UIInvenItem::ActiveRarity(int rarity) {
  if (rarity == -1) {
    if (!m_InvenItem || m_InvenItem->record().filter() == kHousingFilter) {
      HideRarity();
      return;
    }
    rarity = m_InvenItem->rarity() - 1;
  }
  if (rarityGradeImg.Get() && rarity >= 0) {
    ShowRarity(rarity, IsStoneRow());
    return;
  }
  HideRarity();
}

void UIInvenItem::SetItemIconCover(bool value) { SetShown(itemIconCoverImg, value); }

// Puts a picture of the caller's choice over the icon and shows it. The next ShowRarity decides
// anew whether the cover is visible.
void UIInvenItem::SetItemIconCoverImg(engine::Sprite* sprite) {
  engine::Image* cover = itemIconCoverImg.Get();
  if (!cover) return;
  cover->SetSprite(sprite);
  cover->sceneObject()->SetActive(true);
}

// ---------------------------------------------------------------- tier and enchant

void UIInvenItem::SetEnchantLevelAndTier(int elv, int tier, bool showLvStr) {
  if (!bottomInfo.Get()) return;
  SetStarTier(tier);
  SetEnchantLevel(elv, showLvStr);
  // The line closes when neither number is above 0. The count setters open it again, which is why
  // presets that show both call this one first.
  bottomInfo->SetActive(tier > 0 || elv > 0);
}

void UIInvenItem::SetEnchantLevelAndTier() {
  if (!m_InvenItem) return;
  SetEnchantLevelAndTier(m_InvenItem->elv(), m_InvenItem->tier(), false);
}

// Fetches the star on first need and keeps it. If the cache cannot supply it, the star stays
// hidden and the next call tries again; the tier number is shown either way.
void UIInvenItem::SetStarTier(int tier) {
  if (engine::Image* star = starIconImg.Get()) {
    if (tier < 1) {
      star->sceneObject()->SetActive(false);
    } else if (!star->sprite()) {
      star->sceneObject()->SetActive(false);
      if (engine::Sprite* sprite = CachedSprite(kStarPath)) {
        star->SetSprite(sprite);
        star->sceneObject()->SetActive(true);
      }
    } else {
      star->sceneObject()->SetActive(true);
    }
  }
  if (engine::RichTextLabel* label = starLevelText.Get()) {
    label->SetText(std::to_string(tier));
    label->sceneObject()->SetActive(tier > 0);
  }
}

// Level 3 reads "LV.3" in white or "+3" in whatever colour the label has, and level 0 or less
// hides the label.
void UIInvenItem::SetEnchantLevel(int level, bool showLvStr) {
  engine::RichTextLabel* label = elvText.Get();
  if (!label) return;
  if (showLvStr) {
    label->SetText(CompositeFormat::Format("LV.{0}", {level}));
    label->SetColor(engine::Color::White());
  } else {
    label->SetText(CompositeFormat::Format("+{0}", {level}));
  }
  label->sceneObject()->SetActive(level > 0);
}

void UIInvenItem::SetActiveBottomInfo(bool value) { SetShownObject(bottomInfo, value); }

// ---------------------------------------------------------------- attribute

bool UIInvenItem::IsEquipmentForAttribute() const {
  // With a row and a record both must be equipment. A row alone is enough for a cell without a
  // record, and a record alone for a cell without a row.
  if (m_ItemData) return DEZExtensions::IsEquipMent(*m_ItemData) && (!m_InvenItem || DEZExtensions::IsEquipMent(m_InvenItem.get()));
  return m_InvenItem && DEZExtensions::IsEquipMent(m_InvenItem.get());
}

void UIInvenItem::ShowAttributeSprite(int value) {
  // Used without a test, since both SetAttributeIcon versions have already checked that the image
  // is there.
  engine::Image* icon = attributeIconImg.Get();
  icon->SetSprite(MirelIconCache::GetAttributeSprite(static_cast<MirelIconCache::MirelPlayerOpposition>(value)));
  icon->SetEnabled(true);
  icon->sceneObject()->SetActive(true);
}

void UIInvenItem::HideAttributeIcon() { SetShown(attributeIconImg, false); }

// Accepts 0 to 5 and ignores anything else without a change. A value of 0 on equipment does not
// hide an icon already shown; that is left to InitSlot.
void UIInvenItem::SetAttributeIcon(int attributeValue) {
  InitControl();
  if (!attributeIconImg.Get() || attributeValue < 0 || attributeValue > 5) return;
  if (!IsEquipmentForAttribute()) {
    HideAttributeIcon();
    return;
  }
  if (attributeValue != 0) ShowAttributeSprite(attributeValue);
}

void UIInvenItem::SetAttributeIcon() {
  InitControl();
  if (!attributeIconImg.Get()) return;
  if (!m_InvenItem || !DEZExtensions::IsEquipMent(m_InvenItem.get())) {
    HideAttributeIcon();
    return;
  }
  // Reads the attribute from the record itself. As above, 0 means nothing is drawn, not that an
  // old icon is removed.
  const int value = m_InvenItem->attribute();
  if (value != 0) ShowAttributeSprite(value);
}

// ---------------------------------------------------------------- marks

void UIInvenItem::LoadSpriteInto(engine::Ref<engine::Image> image, const std::string& path,
                                 std::function<void(engine::Image&)> onArrival) {
  // The sprite may arrive after the cell or the image is gone. The weak _life covers the widget
  // and the image reference covers the part; a failed load brings no sprite and changes nothing.
  // onArrival runs only after the sprite is in place.
  std::weak_ptr<int> life = _life;
  MirelAddressables::LoadAssetAsync<engine::Sprite>(
      sceneObject()->GetInstanceID(), path, [image, life, onArrival = std::move(onArrival)](engine::Sprite* sprite) {
        engine::Image* target = image.Get();
        if (life.expired() || !target || !sprite) return;
        target->SetSprite(sprite);
        if (onArrival) onArrival(*target);
      });
}

void UIInvenItem::ActiveEquipStatus() {
  engine::Image* mark = itemStatusImg.Get();
  if (!mark) return;
  if (!m_InvenItem) {
    mark->sceneObject()->SetActive(false);
    return;
  }
  // Equipment and other items keep their worn state in different places, so the row decides which
  // one is asked.
  const bool equipped = IsEquipRow(m_InvenItem->itemData().get()) ? m_InvenItem->equipped()
                                                                   : m_InvenItem->equipped_none_equipment();
  mark->SetEnabled(true);
  if (!equipped) {
    mark->sceneObject()->SetActive(false);
    return;
  }
  // The image may carry some other sprite, so the name is compared and not just tested for
  // presence. A match saves loading the mark again.
  if (mark->sprite() && mark->sprite()->name() == kEquipMarkName) {
    mark->sceneObject()->SetActive(true);
    return;
  }
  InvenItemContext* context = _context.get();
  std::weak_ptr<int> life = _life;
  LoadSpriteInto(itemStatusImg, kEquipMarkPath, [life, context](engine::Image& image) {
    // _life has to be tested first: the context belongs to the widget, so once the widget is gone
    // the bare context pointer may not be read.
    if (life.expired() || (context && context->IsDestroy)) return;
    image.sceneObject()->SetActive(true);
  });
}

void UIInvenItem::ActiveNewStatusLabel() {
  engine::Image* badge = newBadgeImg.Get();
  if (!badge) return;
  const bool isNew = m_InvenItem && DEZExtensions::IsBadge(m_InvenItem->record(), kNewBadge);
  badge->SetEnabled(true);
  // Once the picture is there, only visibility changes. It was emptied in InitControl, so the
  // fetch below runs for the first new item.
  if (badge->sprite()) {
    badge->sceneObject()->SetActive(isNew);
    return;
  }
  if (!isNew) {
    badge->sceneObject()->SetActive(false);
    return;
  }
  if (engine::Sprite* sprite = CachedSprite(kNewBadgePath)) badge->SetSprite(sprite);
  badge->sceneObject()->SetActive(true);
}

// State 1 shows the plain lock and 2 the quest lock. Any other value, such as the 0 used for a
// cell without an item, hides both.
void UIInvenItem::ActiveDisassembleLock(int lockState) {
  SetShownObject(disAsembleLockedIcon, lockState == 1);
  SetShownObject(disAsembleQuestLockedIcon, lockState == 2);
}

void UIInvenItem::SetDisassembleLock() {
  ActiveDisassembleLock(m_InvenItem ? DEZExtensions::GetLockState(m_InvenItem->record()) : 0);
}

void UIInvenItem::ActiveOverFlowItemLayer(bool value) {
  engine::Image* layer = overFlowItemLayerBackImg.Get();
  if (!layer) return;
  if (!value) {
    layer->sceneObject()->SetActive(false);
    return;
  }
  if (layer->sprite()) {
    layer->sceneObject()->SetActive(true);
    return;
  }
  // Hidden until its sprite arrives, so no blank square covers the icon in the meantime.
  layer->sceneObject()->SetActive(false);
  LoadSpriteInto(overFlowItemLayerBackImg, kDisablePath, [](engine::Image& image) { image.sceneObject()->SetActive(true); });
  // The template places the lock inside the backing layer with its object on, so it appears and
  // vanishes with that layer and needs no callback of its own.
  engine::Image* lock = overFlowItemLayerImg.Get();
  if (lock && !lock->sprite()) LoadSpriteInto(overFlowItemLayerImg, kOverflowLockPath, nullptr);
}

// Marks a cell as picked. The tick and the number sit inside the dimming layer, so hiding that
// layer hides them and the rest can be skipped when value is false.
void UIInvenItem::ActiveCheckIcon(bool value, std::int64_t count) {
  engine::Image* dim = checkIconBackImg.Get();
  if (dim && !value) dim->sceneObject()->SetActive(false);
  if (dim && value) {
    if (dim->sprite()) {
      dim->sceneObject()->SetActive(true);
    } else {
      dim->sceneObject()->SetActive(false);
      LoadSpriteInto(checkIconBackImg, kDisablePath, [](engine::Image& image) { image.sceneObject()->SetActive(true); });
      engine::Image* check = checkIconImg.Get();
      if (check && !check->sprite())
        LoadSpriteInto(checkIconImg, kCheckPath, [](engine::Image& image) { image.sceneObject()->SetActive(true); });
    }
  }
  if (!value) return;
  if (engine::RichTextLabel* label = _richTextLabelSelectCount.Get()) {
    // The number makes sense only for a stack: picking 3 from a stack of 50 shows "3", while a
    // single item or a count of 0 shows the tick alone.
    label->sceneObject()->SetActive(m_InvenItem && m_InvenItem->Count() > 1 && count > 0);
    if (count >= 1) label->SetText(std::to_string(count));
  }
}

void UIInvenItem::SetArrowIcon(bool value, bool up) {
  engine::Image* arrow = arrowIconImg.Get();
  if (!arrow) return;
  // The direction is set even when the arrow is being hidden, so SetViewArrow can later show it
  // with the right picture.
  SetArrowUp(up);
  arrow->sceneObject()->SetActive(value);
}

void UIInvenItem::SetViewArrow(bool is_view) { SetShown(arrowIconImg, is_view); }

void UIInvenItem::SetArrowUp(bool is_up) {
  engine::Image* arrow = arrowIconImg.Get();
  if (!arrow || !statusIconSprite) return;
  arrow->SetSprite((*statusIconSprite)[is_up ? 0 : 1].Get());
}

void UIInvenItem::ShowGreyedLayer() {
  engine::Image* layer = inactiveLayerImg.Get();
  if (!layer) return;
  if (layer->sprite()) {
    // Without a cached sprite the layer stays hidden, and the changed icon material alone marks
    // the item as unusable.
    layer->sceneObject()->SetActive(true);
  } else if (engine::Sprite* sprite = CachedSprite(kDisablePath)) {
    layer->SetSprite(sprite);
    layer->sceneObject()->SetActive(true);
  }
}

// Shows the mark of one figure type and hides the other. Any other type returns with both marks as
// they were.
void UIInvenItem::ShowClassMark(ActorKlassType klassType) {
  MirelImage* shown = nullptr;
  MirelImage* hidden = nullptr;
  const char* path = nullptr;
  if (klassType == ActorKlassType::humanW) {
    shown = &genderLockWImg, hidden = &genderLockMImg, path = kWomenMarkPath;
  } else if (klassType == ActorKlassType::humanM) {
    shown = &genderLockMImg, hidden = &genderLockWImg, path = kMenMarkPath;
  } else {
    return;
  }
  if (HasImage(*shown)) {
    shown->SetActive(true);
    // Loads the picture only while the mark has none, so drawing the cell again starts no new
    // load.
    if (shown->IsEmptySprite()) shown->LoadSpriteAsync(path, nullptr);
  }
  if (HasImage(*hidden)) hidden->SetActive(false);
}

// The icon's material and the grey layer always change together. Null returns the icon to its
// default look, and the other branch restores the material InitControl saved.
void UIInvenItem::SetUIActive(bool value, ActorKlassType klassType) {
  if (value) {
    SetShown(inactiveLayerImg, false);
    if (HasImage(itemIconImg)) itemIconImg.SetMaterial(nullptr);
  } else {
    ShowGreyedLayer();
    if (HasImage(itemIconImg)) itemIconImg.SetMaterial(_inactivedMaterial.Get());
  }
  ShowClassMark(klassType);
}

void UIInvenItem::SetIconMaterial(engine::UiMaterial* mat) {
  // Frame and icon get the same material. A later SetUIActive, which InitSlot also calls, replaces
  // only the icon's.
  if (engine::Image* frame = rarityGradeImg.Get()) frame->SetMaterial(mat);
  if (HasImage(itemIconImg)) itemIconImg.SetMaterial(mat);
}

// Dropping the colour tint as well keeps the picture from being drawn in the toggle's disabled
// colour, so the cell is untouchable but looks normal.
void UIInvenItem::SetOnlyViewIcon(bool value) {
  engine::Toggle* toggle = ToggleButton();
  if (!toggle) return;
  toggle->SetInteractable(!value);
  toggle->SetTransition(value ? engine::Selectable::Transition::None : engine::Selectable::Transition::ColorTint);
}

void UIInvenItem::SetReddot(bool is_reddot) { SetShownObject(_sceneObjectRedDot, is_reddot); }

void UIInvenItem::ActiveDoubleClickButton(bool value, const std::string& text) {
  engine::Button* button = doubleClickButton.Get();
  engine::RichTextLabel* label = doubleClickText.Get();
  // Button and text belong together: if either is missing, neither is changed.
  if (!button || !label) return;
  label->SetText(text);
  button->sceneObject()->SetActive(value);
}

void UIInvenItem::ActiveDoubleClickButtonByKey(bool value, const std::string& key) {
  engine::Button* button = doubleClickButton.Get();
  engine::RichTextLabel* label = doubleClickText.Get();
  if (!button || !label) return;
  ExtensionRichTextLabel::SetTextByKey(label, key);
  button->sceneObject()->SetActive(value);
}

// ---------------------------------------------------------------- counts

void UIInvenItem::SetInvenItemCount(std::int64_t count, bool diffView) {
  if (!m_InvenItem) return;
  // A count of 0 asks for the record's own amount. With a count of 30 and a difference of 5,
  // diffView shows "5" and the plain view "30"; a difference of 0 or less falls back to 30. If
  // nothing above 0 is left, the empty text hides the label.
  std::int64_t shown = count;
  if (shown == 0) {
    const std::int64_t diff = m_InvenItem->record().count_diff();
    shown = diffView && diff > 0 ? diff : RecordCount(*m_InvenItem);
  }
  SetCountText(shown <= 0 ? std::string() : CountWithCeiling(*m_InvenItem, shown));
}

void UIInvenItem::SetCountText(const std::string& text) {
  if (engine::RichTextLabel* label = countText.Get()) {
    // An empty text leaves the old one in the hidden label. The bottom line is opened in both
    // cases, since the tier setter may have closed it.
    if (!text.empty()) label->SetText(text);
    label->sceneObject()->SetActive(!text.empty());
  }
  SetActiveBottomInfo(true);
}

void UIInvenItem::SetCountTextColor(const engine::Color& color) {
  if (engine::RichTextLabel* label = countText.Get()) label->SetColor(color);
}

void UIInvenItem::ActiveCountText(bool active, bool diffView) {
  engine::RichTextLabel* label = countText.Get();
  if (!label) return;
  if (!m_InvenItem || !active) {
    label->sceneObject()->SetActive(false);
    return;
  }
  // Shows the bare amount without the ceiling that SetInvenItemCount adds. In diffView the
  // difference wins when it is at least 1, and the label is hidden when both are below 1; in the
  // plain view a count of 0 is written as "0".
  std::int64_t shown = RecordCount(*m_InvenItem);
  if (diffView) {
    const std::int64_t diff = m_InvenItem->record().count_diff();
    if (diff >= 1) {
      shown = diff;
    } else if (shown < 1) {
      label->sceneObject()->SetActive(false);
      return;
    }
  }
  label->SetText(std::to_string(shown));
  label->sceneObject()->SetActive(true);
  SetActiveBottomInfo(true);
}

void UIInvenItem::SetStockCount() {
  engine::RichTextLabel* label = stockCountText.Get();
  if (label && m_InvenItem) {
    const std::int64_t equipped = m_InvenItem->record().equipped_count();
    const std::int64_t count = RecordCount(*m_InvenItem);
    // Reads as used out of owned: "1/3" is plain, while "3/3" turns red because no piece is left.
    label->SetText(CompositeFormat::Format(equipped == count ? "<color=#FF0000>{0}/{1}</color>" : "{0}/{1}",
                                           {equipped, count}));
    label->sceneObject()->SetActive(count >= 1);
  }
  SetActiveBottomInfo(true);
}

void UIInvenItem::SetPrivateShopCount(std::int64_t count) {
  engine::RichTextLabel* label = stockCountText.Get();
  if (label) {
    // A count of 0 asks for the pieces still free: 10 owned with 4 equipped gives 6. This shares
    // its label with SetStockCount, so whichever runs last is the one seen.
    if (count == 0 && m_InvenItem) count = RecordCount(*m_InvenItem) - m_InvenItem->record().equipped_count();
    if (count >= 1) label->SetText(std::to_string(count));
    label->sceneObject()->SetActive(count >= 1);
  }
  SetActiveBottomInfo(true);
}

// ---------------------------------------------------------------- reward reveal

void UIInvenItem::PlayRewardEffect() {
  if (!m_ItemData || !sceneObject()->activeInHierarchy()) return;
  // Stackable rewards are left out: the reveal is about tier, enchant and rarity, which it
  // uncovers one after the other.
  if (m_ItemData->carryMax > 1 || m_ItemData->stackMax > 1) return;
  // The tier line appears after 0.7 seconds and the frame after 1.4. Each step reads the bound
  // item when it runs, so a cell rebound during the wait shows the new item's values.
  StartRoutine([this]() -> engine::Routine {
    co_await MirelHelper::WaitForSeconds(0.7f);
    SetEnchantLevelAndTier();
    co_await MirelHelper::WaitForSeconds(0.7f);
    ActiveRarity(-1);
  });
}

// ---------------------------------------------------------------- queries

bool UIInvenItem::IsLockedItem() const { return m_InvenItem && IsLockedItem(m_InvenItem->record()); }

// Both the plain and the quest lock count, since their states are above 0.
bool UIInvenItem::IsLockedItem(const KVNF::InvenItem& invenItem) { return DEZExtensions::GetLockState(invenItem) > 0; }

// ---------------------------------------------------------------- effects

void UIInvenItem::CheckHighEnchantEffect() {
  // From level 12 on the effect is played, with the rarity turned into an index from 0. Each
  // binding and each hiding of the icon comes through here, so an effect left by the previous item
  // is ended when the new one is below 12.
  if (m_InvenItem && m_InvenItem->elv() >= 12) {
    if (InventoryItemEffect* effects = InventoryItemEffect::Instance())
      effects->PlayHighEnchantEffect(enchantEffectParent.Get(), m_InvenItem->rarity() - 1);
    isShowExtraEffect = true;
    return;
  }
  if (isShowExtraEffect) StopHighEnchantEffect();
}

void UIInvenItem::StopHighEnchantEffect() {
  // The flag is cleared even if the effect object no longer exists, so a cell being switched off
  // does not ask for it again.
  isShowExtraEffect = false;
  if (InventoryItemEffect::IsCheckInstance()) InventoryItemEffect::Instance()->StopEffect(enchantEffectParent.Get());
}

// ---------------------------------------------------------------- presets

bool UIInvenItem::IsStackableRow() const { return m_ItemData && (m_ItemData->carryMax > 1 || m_ItemData->stackMax > 1); }

void UIInvenItem::DrawRarityAttributeEnchant() {
  ActiveRarity(-1);
  SetAttributeIcon();
  SetEnchantLevelAndTier();
}

// The count, with the soul-stone frame for stone rows.
void UIInvenItem::DrawCountPreset(bool diffView, bool stoneRarity, bool perfectStone) {
  // Ordinary stackables get a number and no frame here. Stones also get a frame, whose rarity
  // comes from the row's text and not from the record; the perfect kind counts only if the caller
  // allows it.
  SetInvenItemCount(0, diffView);
  if (!stoneRarity || !m_ItemData) return;
  const std::string& type = m_ItemData->itemtype.str();
  if (type == "stonePiece" || (perfectStone && type == "stonePiecePerfect")) {
    const std::string rarity = m_ItemData->rarity.str();
    ActiveRarity(MirelHelper::GetSMStoneRarityNum(&rarity));
  }
}

void UIInvenItem::SetPreset(InvenItemIconPreset preset) {
  // Remembered beyond drawing: IsCanPlayCoolTime uses it to decide which cells may show a
  // cooldown.
  m_curIconPreset = preset;
  using P = InvenItemIconPreset;
  switch (preset) {
    case P::InventoryEquipped:
      ActiveEquipStatus();
      DrawRarityAttributeEnchant();
      break;
    case P::InvnetoryEquipment:
      ActiveNewStatusLabel();
      ActiveEquipStatus();
      SetDisassembleLock();
      DrawRarityAttributeEnchant();
      break;
    case P::InventoryNormal:
    case P::PrivateShop:
    case P::ExchangeItem:
      ActiveNewStatusLabel();
      ActiveEquipStatus();
      SetDisassembleLock();
      // A stack is told by its amount, a single item by its tier, enchant and attribute, so the
      // two never share the bottom line.
      if (IsStackableRow()) {
        DrawCountPreset(false, true, true);
      } else {
        DrawRarityAttributeEnchant();
      }
      break;
    case P::InventoryTooltip:
      ActiveNewStatusLabel();
      ActiveEquipStatus();
      DrawRarityAttributeEnchant();
      break;
    case P::ItemStorage:
    case P::ItemGrowthResult:
    case P::CollectionItem:
      DrawRarityAttributeEnchant();
      break;
    case P::ItemGrowthViewIcon:
      DrawRarityAttributeEnchant();
      // Must follow SetItemIcon, which enables the toggle for any item with a picture; SetData
      // keeps that order.
      SetOnlyViewIcon(true);
      break;
    case P::PopupDiffItem:
      ActiveNewStatusLabel();
      ActiveEquipStatus();
      SetAttributeIcon();
      SetInvenItemCount(0, false);
      break;
    case P::QuestRewardItem:
    case P::InGameShopItem:
      if (IsStackableRow()) {
        SetInvenItemCount(0, false);
      } else {
        DrawRarityAttributeEnchant();
      }
      break;
    case P::QuestRewardCountable:
    case P::CashShop:
      DrawRarityAttributeEnchant();
      // Comes second because the tier setter closes the bottom line for an item without tier and
      // enchant. Swapped, the count would be written and then hidden with the line.
      SetInvenItemCount(0, false);
      break;
    case P::ClearReward:
      if (IsStackableRow()) {
        // Here diffView is on, so a stack shows the amount gained, if the record has one, and not
        // the total owned.
        DrawCountPreset(true, true, true);
      } else {
        SetAttributeIcon();
        SetEnchantLevelAndTier();
        ActiveRarity(-1);
      }
      break;
    case P::PrivateShopCashItem:
      // This notifies listeners, unlike the quiet reset in InitSlot.
      SetisOn(false);
      break;
    case P::InventoryHousing:
      ActiveNewStatusLabel();
      ActiveEquipStatus();
      SetDisassembleLock();
      ActiveRarity(-1);
      SetEnchantLevelAndTier();
      // Last for the same reason as the other counts: it has to reopen a bottom line that an item
      // without tier has closed.
      if (IsStackableRow()) SetStockCount();
      break;
    case P::PrivateShopHousing:
      ActiveNewStatusLabel();
      ActiveEquipStatus();
      SetDisassembleLock();
      DrawRarityAttributeEnchant();
      if (IsStackableRow()) {
        SetStockCount();
        if (m_ItemData && m_ItemData->itemtype.str() == "stonePiece") {
          const std::string rarity = m_ItemData->rarity.str();
          // Replaces the frame drawn from the record a few lines up with the one named by the
          // stone's row.
          ActiveRarity(MirelHelper::GetSMStoneRarityNum(&rarity));
        }
      }
      break;
    case P::WorldmapFloorRewardItem:
      ActiveRarity(-1);
      break;
    // These draw nothing beyond what SetData itself puts into the cell, mainly the icon.
    case P::None:
    case P::PersonalDepository:
    case P::ItemGrowthList:
    case P::RuneNormal:
      break;
  }
}

// ---------------------------------------------------------------- interaction

void UIInvenItem::OnToggleValueChanged(bool value) {
  // This listener hears each change before the click listener and has no say in whether a tooltip
  // opens.
  if (_changedValueEvent) _changedValueEvent(this, value);
  OnClickedInvenItem(this, Index, value);
}

void UIInvenItem::OnClickedInvenItem(UIInvenItem* /*uiInvenItem*/, int /*index*/, bool value) {
  // The tooltip may open unless a listener says otherwise, so a cell without listeners still shows
  // one if it was set to. The listener can turn it down by answering false.
  bool allowed = true;
  if (_context) {
    if (_context->OnClickedInvenItemListener) allowed = _context->OnClickedInvenItemListener(this, Index, value);
  } else if (onClickedInvenItemListener) {
    allowed = onClickedInvenItemListener(this, Index, value);
  }
  // Passes the toggle's state on: turning the cell on opens the tooltip and turning it off closes
  // it.
  if (_useTooltip && allowed) SetOpenTooltip(value, 0, nullptr);
}

UIInvenItem* UIInvenItem::SetUseTooltip(bool isActive, engine::Transform* parent, bool is_comparison_needed) {
  _useTooltip = isActive;
  _tooltipParent = parent;
  _isComparisonNeeded = is_comparison_needed;
  return this;
}

void UIInvenItem::OpenTooltip(bool value) { SetOpenTooltip(value, 0, nullptr); }

void UIInvenItem::OpenTooltip(bool value, int shortCutFlag, std::function<void()> shortCutEvent) {
  SetOpenTooltip(value, shortCutFlag, std::move(shortCutEvent));
}

std::shared_ptr<KVNFCopyClass::InvenItem> UIInvenItem::FindEquippedOfSameSlot() const {
  const auto* records = ItemsFace::Get().GetInvenItemList(2);
  if (!records || !m_InvenItem) return nullptr;
  const std::int32_t slot = m_InvenItem->EquipSlot();
  for (const auto& record : *records) {
    // Filters on the raw record first, so that only likely matches are copied into the wrapper,
    // which is what answers EquipSlot.
    if (!record || record->equipped_type() != 1 || record->owner_actorkey() != 0) continue;
    auto copy = std::make_shared<KVNFCopyClass::InvenItem>();
    copy->CopyEx(*record);
    // The first match wins. Without one the result is null and the twin tooltip gets no item to
    // compare with.
    if (copy->equipped() && copy->EquipSlot() == slot) return copy;
  }
  return nullptr;
}

void UIInvenItem::SetOpenTooltip(bool value, int shortCutFlag, std::function<void()> shortCutEvent) {
  TooltipsFace& tooltips = TooltipsFace::Get();
  if (!value) {
    // Closes whatever tooltip is open, not only the one this cell asked for.
    tooltips.HideAllTooltip();
    return;
  }
  Row row = m_ItemData;
  // The row is looked for in the cell, then in its item, then in the context. Only the last case
  // also replaces the cell's item, so that row and item in the request belong together.
  if (!row && m_InvenItem) row = m_InvenItem->itemData();
  if (!row && _context && _context->ItemData) {
    row = _context->ItemData;
    m_InvenItem = _context->InvenItem();
  }
  if (!row) return;
  ItemIconTooltipRequest request;
  request.item = m_InvenItem;
  request.parent = _tooltipParent.Get();
  request.shortCutFlag = shortCutFlag;
  request.shortCutEvent = std::move(shortCutEvent);
  engine::Ref<UIInvenItem> self(this);
  // Closing the tooltip lets go of the cell, and through the toggle's event its listeners hear it.
  // The reference covers a tooltip that outlives the cell, as happens when a list is rebuilt.
  request.onClose = [self] {
    if (UIInvenItem* widget = self.Get()) widget->SetisOn(false);
  };
  if (IsTierSortRow(*row)) {
    // The worn item is searched only on request, since it means walking the item list and copying
    // records.
    if (_isComparisonNeeded) request.compareItem = FindEquippedOfSameSlot();
    tooltips.ShowItemIconTwinTooltip(request);
  } else {
    tooltips.ShowItemIconSingleTooltip(request);
  }
}

void UIInvenItem::OnDoubleClickInvenItemButton() {
  if (_onDoubleClickInvenItemListener) _onDoubleClickInvenItemListener(this, Index);
  // The button is good for one press and has to be offered again with ActiveDoubleClickButton.
  SetShown(doubleClickButton, false);
}

bool UIInvenItem::IsCanPlayCoolTime(const MirelItemCoolTimeData& data) {
  UIItemCoolTime* display = _uiItemCoolTime.Get();
  // A running display gives way only to a longer wait: with 5 seconds left, a cooldown of 3 or of
  // 5 is refused and one of 8 goes on to the checks below.
  if (!display || display->RemainTime() >= data.RemainTime) return false;
  using P = InvenItemIconPreset;
  switch (data.type) {
    // Applies to bound items of the matching sort or type, and only in the inventory presets
    // listed here.
    case ItemCoolTimeType::ITEM_SORT_OR_TYPE:
      return m_InvenItem && data.IsEqualItemSortOrType(m_InvenItem->sort(), m_InvenItem->itemType()) &&
             (m_curIconPreset == P::InventoryEquipped || m_curIconPreset == P::InvnetoryEquipment ||
              m_curIconPreset == P::InventoryNormal);
    case ItemCoolTimeType::GLOBAL_COOLTIME:
      // The global cooldown is shown on worn items alone and needs no match with the item.
      return m_curIconPreset == P::InventoryEquipped;
    default:
      return false;
  }
}

void UIInvenItem::PlayCoolTime(float curTime, float targetTime) {
  if (UIItemCoolTime* display = _uiItemCoolTime.Get()) display->Play(curTime, targetTime);
}

int UIInvenItem::GetTutorialDynamicItemValue(int valueType, const std::string& tag_id) {
  constexpr int kIndex = 0, kKeyInt = 1;
  if (valueType == kIndex && tag_id == "d_inventory_item") return Index;
  if (valueType == kKeyInt && tag_id == "d_inventory_item") return _itemKey;
  if (valueType == kKeyInt && (tag_id == "d_normal_equip_part" || tag_id == "d_look_equip_part")) return _equipSlotType;
  // Also the answer for a tag and value type that do not fit together. An empty cell's key is -1
  // as well, so the two cannot be told apart.
  return -1;
}

// ---------------------------------------------------------------- template

namespace {

// Makes one named child with a RectTransform, which every part of the template starts from.
engine::SceneObject* Part(engine::Transform* parent, const char* name, engine::Vector2 size, engine::Vector2 position,
                          bool active) {
  engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>(name, parent);
  engine::RectTransform* rect = engine::RectTransform::Of(object);
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
  object->SetActive(active);
  return object;
}

engine::Image* ImagePart(engine::Transform* parent, const char* name, engine::Vector2 size = {100, 100},
                         engine::Vector2 position = {0, 0}) {
  // Starts hidden: the setters switch a part on when an item calls for it.
  return Part(parent, name, size, position, false)->AddComponent<engine::Image>();
}

engine::RichTextLabel* LabelPart(engine::Transform* parent, const char* name, engine::Vector2 size,
                                 engine::Vector2 position, float fontSize) {
  auto* label = Part(parent, name, size, position, false)->AddComponent<engine::RichTextLabel>();
  label->SetFontSize(fontSize);
  return label;
}

}  // namespace

UIInvenItem* UIInvenItem::BuildTemplate(engine::SceneObject& root) {
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root))
    if (frame->sizeDelta().x <= 0.0f) frame->SetSizeDelta({100, 100});
  // Toggle and image are reused when the root has them, so a prepared object can be turned into a
  // cell.
  auto* toggle = root.GetComponent<engine::Toggle>();
  if (!toggle) toggle = root.AddComponent<engine::Toggle>();
  auto* background = root.GetComponent<engine::Image>();
  if (!background) background = root.AddComponent<engine::Image>();
  toggle->SetTargetGraphic(background);
  engine::Transform* top = Part(root.transform(), "_root", {100, 100}, {0, 0}, true)->transform();

  // Adding the component wakes it at once, while its part references are still empty, which is why
  // the set-up is repeated at the end.
  auto* widget = root.AddComponent<UIInvenItem>();
  widget->_root = top->sceneObject();
  widget->rarityGradeImg = ImagePart(top, "rarityGradeImg");
  widget->itemIconImg._image = ImagePart(top, "itemIconImg", {88, 88});
  widget->itemIconCoverImg = ImagePart(top, "itemIconCoverImg");
  widget->itemEquipEmptyIconImg._image = ImagePart(top, "itemEquipEmptyIconImg", {64, 64});
  widget->enchantEffectParent = Part(top, "enchantEffectParent", {100, 100}, {0, 0}, true)->transform();
  widget->inactiveLayerImg = ImagePart(top, "inactiveLayerImg");
  widget->overFlowItemLayerBackImg = ImagePart(top, "overFlowItemLayerBackImg");
  // A child of the backing layer, so showing or hiding that layer is enough for both. Its own
  // object is therefore switched on for good.
  widget->overFlowItemLayerImg = ImagePart(widget->overFlowItemLayerBackImg->transform(), "overFlowItemLayerImg", {40, 40});
  widget->overFlowItemLayerImg->sceneObject()->SetActive(true);
  widget->lockedSlotIcon = Part(top, "lockedSlotIcon", {40, 40}, {0, 0}, false);
  widget->lockedSlotIcon->AddComponent<engine::Image>();
  widget->newBadgeImg = ImagePart(top, "newBadgeImg", {30, 30}, {-35, 35});
  widget->itemStatusImg = ImagePart(top, "itemStatusImg", {30, 30}, {35, 35});
  widget->arrowIconImg = ImagePart(top, "arrowIconImg", {24, 24}, {35, 35});
  widget->partsDivisionBackImg = ImagePart(top, "partsDivisionBackImg", {28, 28}, {-36, 36});
  widget->partsDivisionIconImg._image = ImagePart(top, "partsDivisionIconImg", {28, 28}, {-36, 36});
  widget->attributeIconImg = ImagePart(top, "attributeIconImg", {26, 26}, {36, -12});
  widget->genderLockMImg._image = ImagePart(top, "genderLockMImg", {22, 22}, {-38, 0});
  widget->genderLockWImg._image = ImagePart(top, "genderLockWImg", {22, 22}, {-38, 0});
  widget->disAsembleLockedIcon = Part(top, "disAsembleLockedIcon", {24, 24}, {36, 12}, false);
  widget->disAsembleLockedIcon->AddComponent<engine::Image>();
  widget->disAsembleQuestLockedIcon = Part(top, "disAsembleQuestLockedIcon", {24, 24}, {36, 12}, false);
  widget->disAsembleQuestLockedIcon->AddComponent<engine::Image>();
  widget->checkIconBackImg = ImagePart(top, "checkIconBackImg");
  // Tick and number are children of the dimming layer, which lets ActiveCheckIcon hide all three
  // by hiding the one.
  widget->checkIconImg = ImagePart(widget->checkIconBackImg->transform(), "checkIconImg", {48, 48});
  widget->_richTextLabelSelectCount = LabelPart(widget->checkIconBackImg->transform(), "_richTextLabelSelectCount",
                                                {90, 24}, {0, -30}, 20);
  // Star, tier, enchant and counts hang below this line, so a count setter has to switch the line
  // on as well as its own label.
  engine::SceneObject* bottom = Part(top, "bottomInfo", {100, 26}, {0, -37}, false);
  widget->bottomInfo = bottom;
  widget->starIconImg = ImagePart(bottom->transform(), "starIconImg", {20, 20}, {-40, 0});
  widget->starLevelText = LabelPart(bottom->transform(), "starLevelText", {20, 24}, {-24, 0}, 18);
  widget->elvText = LabelPart(bottom->transform(), "elvText", {36, 24}, {2, 0}, 18);
  widget->countText = LabelPart(bottom->transform(), "countText", {60, 24}, {20, 0}, 18);
  // Lies on the same spot as countText, so a preset is meant to fill only one of the two.
  widget->stockCountText = LabelPart(bottom->transform(), "stockCountText", {60, 24}, {20, 0}, 18);
  engine::SceneObject* coolRoot = Part(top, "_uiItemCoolTime", {100, 100}, {0, 0}, false);
  auto* coolTime = coolRoot->AddComponent<UIItemCoolTime>();
  engine::Image* fill = coolRoot->AddComponent<engine::Image>();
  fill->SetType(engine::Image::Type::Filled);
  coolTime->acCoolTimeImg = fill;
  coolTime->acCoolTimeText = LabelPart(coolRoot->transform(), "acCoolTimeText", {90, 30}, {0, 0}, 22);
  widget->_uiItemCoolTime = coolTime;
  engine::SceneObject* doubleClick = Part(top, "doubleClickButton", {90, 30}, {0, -60}, false);
  doubleClick->AddComponent<engine::Image>();
  widget->doubleClickButton = doubleClick->AddComponent<engine::Button>();
  widget->doubleClickText = LabelPart(doubleClick->transform(), "doubleClickText", {90, 30}, {0, 0}, 18);
  // The text stays on and follows the button's object, the only thing the setters switch.
  widget->doubleClickText->sceneObject()->SetActive(true);
  widget->_sceneObjectRedDot = Part(top, "_sceneObjectRedDot", {16, 16}, {42, 42}, false);
  widget->_sceneObjectRedDot->AddComponent<engine::Image>();
  widget->_appendUITransforms.push_back(Part(top, "_appendUITransform0", {100, 100}, {0, 0}, true)->transform());

  // The component woke before its parts were set: set up again with them.
  widget->_isInit = false;
  widget->InitControl();
  return widget;
}

// ---------------------------------------------------------------- popup slot

void UIInvenItem::SetItemData(const KVNF::InvenItem& item, std::int32_t preset, bool useTooltip, bool viewOnly,
                              std::int64_t count) {
  // Works on its own copy, so the cell does not depend on how long the caller keeps the record.
  auto copy = std::make_shared<KVNFCopyClass::InvenItem>();
  copy->CopyEx(item);
  SetUseTooltip(useTooltip, nullptr, false);
  // The number is taken as a preset without a range check. One that matches no case in SetPreset
  // just leaves the cell with its icon.
  SetData(std::move(copy), static_cast<InvenItemIconPreset>(preset), false, false);
  // Has to follow SetData, which enables the toggle for the new icon. With viewOnly false it also
  // undoes the view-only state of the ItemGrowthViewIcon preset.
  SetOnlyViewIcon(viewOnly);
  // A count above 1 replaces the number the preset drew; 1 or less leaves the preset's result
  // alone.
  if (count > 1) SetInvenItemCount(count, false);
}

void UIInvenItem::SetSlotActive(bool active) { sceneObject()->SetActive(active); }
