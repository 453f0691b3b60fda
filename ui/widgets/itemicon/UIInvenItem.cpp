/*
 * Draws an inventory item icon with its marks and runs its toggle, tooltip and cooldown. There are
 * two ways in. The direct methods change the parts at once, from the held row and item. The
 * builder methods, many ending in 2, store values in a context made on first use, and Apply then
 * draws the aspects marked dirty. Both ways draw on the same parts and share helpers, so the later
 * draw wins. Once a context exists, its click listener is asked instead of the widget's own.
 * Sprites may arrive late, so the load callbacks first check that the widget still lives.
 */
#include "ui/widgets/itemicon/UIInvenItem.h"

#include "assets/MirelAddressables.h"
#include "assets/MirelSpriteCache.h"
#include "core/MirelHelper.h"
#include "core/playfx/MirelIconCache.h"
#include "data/rows/GameFixRewardItem.h"
#include "data/rows/GameItemData.h"
#include "data/rows/RowKeys.h"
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
#include "ui/widgets/itemicon/UIInvenItemPresets.h"
#include "ui/widgets/itemicon/UIInvenItemTemplate.h"
#include "net/session/model/DEZExtensions.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/ItemsFace.h"
#include "services/TooltipsFace.h"
#include "ui/framework/ExtensionRichTextLabel.h"
#include "ui/widgets/itemicon/InventoryItemEffect.h"
#include "ui/widgets/itemicon/UIItemAttributeFX.h"
#include "ui/widgets/itemicon/UIItemCoolTime.h"
#include "util/CompositeFormat.h"
#include "util/EngineEventExtensions.h"
#include "util/ResourcePathExtensions.h"

// Index 0 is the up arrow and index 1 the down arrow. The first InitControl fills the pair for all
// widgets, and the first context passes it on to InvenItemContext.
std::shared_ptr<std::array<engine::Ref<engine::Sprite>, 2>> UIInvenItem::statusIconSprite;

namespace {

constexpr const char* kArrowUpPath = "UI/Mirel2/Inventory/qb_inventory_slot_up_icon.png";
constexpr const char* kArrowDownPath = "UI/Mirel2/Inventory/qb_inventory_slot_down_icon.png";
constexpr const char* kDisablePath = "UI/Mirel2/Inventory/qb_inventory_slot_disable.png";
constexpr const char* kOverflowLockPath = "UI/Mirel2/Inventory/UI_Icon_lock02_1.png";
constexpr const char* kCheckPath = "UI/Mirel2/Inventory/UI_Icon_check.png";
constexpr const char* kEquipMarkPath = "UI/Mirel2/Inventory/inventory_n_pop_btn_icon_01.png";
// Compared with the name of the sprite on the mark to tell whether the equip mark is loaded
// already. If it stopped matching the file in kEquipMarkPath, each draw would load the mark again.
constexpr const char* kEquipMarkName = "inventory_n_pop_btn_icon_01";
constexpr const char* kNewBadgePath = "UI/Mirel2/Inventory/qb_inventory_slot_new.png";
constexpr const char* kStarPath = "UI/Mirel2/Inventory/inventory_slot_star_icon.png";
constexpr const char* kWomenMarkPath = "UI/Mirel2/Inventory/tooltip_pop_women_icon.png";
constexpr const char* kMenMarkPath = "UI/Mirel2/Inventory/tooltip_pop_men_icon.png";
constexpr const char* kItemDataMissing = " itemdata not found.  SetData(GameItemData itemData)";
// A held item whose record has this filter gets no rarity frame when ActiveRarity is told to read
// the rarity from the item.
constexpr int kHousingFilter = 16;
constexpr int kNewBadge = 1;

// Parts are optional: an empty reference is skipped, so callers need no test of their own.
template <class T>
void SetShown(const engine::Ref<T>& part, bool value) {
  if (T* p = part.Get()) p->sceneObject()->SetActive(value);
}

void SetShownObject(const engine::Ref<engine::SceneObject>& part, bool value) {
  if (engine::SceneObject* o = part.Get()) o->SetActive(value);
}

// Gives null when the cache has no sprite for the path.
engine::Sprite* CachedSprite(const char* path) {
  engine::Sprite* sprite = nullptr;
  return MirelSpriteCache::TryGet(path, sprite) ? sprite : nullptr;
}

// Tells whether the wrapper has an Image to draw on, not whether a sprite is loaded in it.
bool HasImage(const MirelImage& image) { return image._image.Get() != nullptr; }

// Rarity index of a rarity name: "normal" 1 ... "mythic" 6, any other 0.
bool IsEquipRow(const GameItemData* row) { return row && DEZExtensions::IsEquipMent(*row); }

// Decides two things: whether SetData draws tier and enchant level, and whether the tooltip is the
// twin one. Housing counts here along with weapons, armor and accessories.
bool IsTierSortRow(const GameItemData& row) {
  return row.IsWeaponSort() || row.IsArmorSort() || row.IsAccessorySort() || row.IsHousingSort();
}

// A record without its item part counts as 0.
std::int64_t RecordCount(const KVNFCopyClass::InvenItem& item) {
  return item.record().has_item() ? item.record().item().count() : 0;
}

// The count as "{0} ~ {1}" when below the record's ceiling, else alone.
std::string CountWithCeiling(const KVNFCopyClass::InvenItem& item, std::int64_t count) {
  const std::int64_t max = item.record().item().count_max();
  // With a ceiling of 10 a count of 3 reads "3 ~ 10", while a count of 10 reads "10". A ceiling
  // below 1 means there is none.
  if (max >= 1 && count < max) return CompositeFormat::Format("{0} ~ {1}", {count, max});
  return std::to_string(count);
}

}  // namespace

// ---------------------------------------------------------------- set-up

UIInvenItem* UIInvenItem::GetOrBuild(engine::SceneObject& object) {
  // A second call on the same object finds the first widget, so nothing is built twice.
  if (UIInvenItem* widget = object.GetComponent<UIInvenItem>()) return widget;
  return UIInvenItemTemplate::BuildTemplate(object);
}

void UIInvenItem::Awake() {
  _isDestroy = false;
  InitControl();
}

// Clears the guard so that InitControl takes up parts assigned after its first run.
void UIInvenItem::RebindParts() {
  _isInit = false;
  InitControl();
}

// Does its work once, until RebindParts clears the flag. SetData and the attribute setters call it
// first, so they also work on a widget whose Awake has not run yet.
void UIInvenItem::InitControl() {
  if (_isInit) return;
  _isInit = true;
  // Keeps the material the icon starts with for the greyed look. This must happen before
  // SetUIActive(true) sets the icon's material to null; a null material met in a later run does
  // not replace the stored one.
  if (HasImage(itemIconImg) && itemIconImg.material()) _inactivedMaterial = itemIconImg.material();
  engine::Toggle* toggle = sceneObject()->GetComponent<engine::Toggle>();
  // The listener is added just for a toggle not seen before. Adding it again on the same toggle
  // would report each change twice.
  if (toggle && _ToggleButton.Get() != toggle) {
    _ToggleButton = toggle;
    engine::Ref<UIInvenItem> self(this);
    toggle->onValueChanged.Add([self](bool value) {
      // The toggle may call after the widget is gone; the Ref then gives null and the event is
      // dropped.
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
  if (engine::Image* back = partsDivisionBackImg.Get()) {
    back->sceneObject()->SetActive(true);
    back->SetEnabled(false);
  }
  if (HasImage(partsDivisionIconImg)) partsDivisionIconImg.SetActive(false);
  if (engine::Image* badge = newBadgeImg.Get()) {
    badge->SetSprite(nullptr);
    badge->sceneObject()->SetActive(false);
  }
  if (HasImage(itemIconImg)) itemIconImg.Release();
}

// The flag pairs each registration with one removal: OnDisable and OnDestroy both unregister, and
// whichever comes first clears it for the other.
void UIInvenItem::OnEnable() {
  ItemsFace::Get().AddItemCoolTimer(*this);
  coolTimeRegistered_ = true;
}

void UIInvenItem::OnDisable() {
  if (coolTimeRegistered_) ItemsFace::Get().RemoveItemCoolTimer(*this);
  coolTimeRegistered_ = false;
  // The enchant effect is played by the shared InventoryItemEffect, which has to be told to stop
  // it.
  if (isShowExtraEffect) StopHighEnchantEffect();
}

// Marks the widget and its context as destroyed before releasing anything, because the callback of
// a pending equip mark load tests the context's flag.
void UIInvenItem::OnDestroy() {
  _isDestroy = true;
  if (_context) _context->IsDestroy = true;
  if (coolTimeRegistered_) ItemsFace::Get().RemoveItemCoolTimer(*this);
  coolTimeRegistered_ = false;
  // The same instance id under which LoadSpriteInto and the close button start their loads.
  MirelAddressables::OnDestroySceneObject(sceneObject()->GetInstanceID());
  for (MirelImage* image : {&itemIconImg, &partsDivisionIconImg, &itemEquipEmptyIconImg, &genderLockMImg, &genderLockWImg})
    if (HasImage(*image)) image->Release();
  if (engine::Image* attribute = attributeIconImg.Get()) attribute->SetSprite(nullptr);
  // Needed for PlayRewardEffect, whose routine holds a plain pointer to this widget.
  StopAllRoutines();
}

engine::Toggle* UIInvenItem::ToggleButton() const { return _ToggleButton.Get(); }

// Unlike ToggleButton, tries the set-up first when no toggle is known, so it can be used before
// Awake. The result is still null on an object without a toggle.
engine::Toggle* UIInvenItem::Toggle() {
  if (!_ToggleButton.Get()) InitControl();
  return _ToggleButton.Get();
}

bool UIInvenItem::isOn() const { return ToggleButton() && ToggleButton()->isOn(); }

// Goes through the toggle's change event and so runs the listeners and may open or hide a tooltip.
// SetIsOnWithoutNotify changes the state alone.
void UIInvenItem::SetisOn(bool value) {
  if (engine::Toggle* toggle = ToggleButton()) toggle->SetIsOn(value);
}

void UIInvenItem::SetIsOnWithoutNotify(bool value) {
  if (engine::Toggle* toggle = ToggleButton()) toggle->SetIsOnWithoutNotify(value);
}

void UIInvenItem::SetToggleInteractable(bool value) {
  if (engine::Toggle* toggle = ToggleButton()) toggle->SetInteractable(value);
}

// Falls back to the widget's own transform when no root is set.
engine::Transform* UIInvenItem::RootTransform() const {
  if (engine::SceneObject* root = _root.Get()) return root->transform();
  return transform();
}

bool UIInvenItem::IsReddot() const {
  engine::SceneObject* dot = _sceneObjectRedDot.Get();
  return dot && dot->activeSelf();
}

// A new view model draws its greyed look and arrows with the widget's own
// material and arrow pair.
InvenItemContext& UIInvenItem::Context() {
  // Made on first use. From then on OnClickedInvenItem asks the context's listener and no longer
  // the widget's own.
  if (!_context) {
    _context = std::make_unique<InvenItemContext>();
    // Read once, when the context is made, so InitControl has to have stored the material by then.
    _context->InactivedMaterial = _inactivedMaterial;
    if (!InvenItemContext::StatusIconSprite) InvenItemContext::StatusIconSprite = statusIconSprite;
  }
  return *_context;
}

void UIInvenItem::HideObject(const engine::Ref<engine::SceneObject>& object) { SetShownObject(object, false); }

// ---------------------------------------------------------------- binding

void UIInvenItem::InitSlot(bool isLock) {
  // Resets the slot to its empty look and drops the held item and key. m_ItemData is left alone,
  // because SetItemData stores the new row before SetData calls this. Without an icon image
  // nothing is reset and just the set-up is run.
  if (!HasImage(itemIconImg)) {
    InitControl();
    return;
  }
  if (UIItemCoolTime* coolTime = _uiItemCoolTime.Get()) coolTime->Stop();
  // Must come before SetEnableItemIconImg(false) below, which rechecks the enchant effect: with no
  // item held, a running effect is stopped there.
  m_InvenItem = nullptr;
  SetToggleInteractable(false);
  // Silent, because a notifying change would run the click listeners and could hide an open
  // tooltip.
  SetIsOnWithoutNotify(false);
  SetShownObject(lockedSlotIcon, isLock);
  SetShown(rarityGradeImg, false);
  _itemKey = -1;
  SetEnableItemIconImg(false);
  SetShown(attributeIconImg, false);
  if (HasImage(partsDivisionIconImg)) partsDivisionIconImg.SetActive(false);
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
  // Takes the greyed layer and material off. The class None leaves both gender marks as they are,
  // which is why they were hidden separately above.
  SetUIActive(true, ActorKlassType::None);
  SetShown(newBadgeImg, false);
  SetShown(itemStatusImg, false);
  HideObject(disAsembleLockedIcon);
  HideObject(disAsembleQuestLockedIcon);
  SetShown(checkIconBackImg, false);
  SetShown(itemIconCoverImg, false);
  SetShown(overFlowItemLayerBackImg, false);
}

// False does nothing; a filled slot is drawn by the setters instead.
void UIInvenItem::SetUIEmpty(bool value) {
  if (value) InitSlot(false);
}

UIInvenItem* UIInvenItem::SetData(Item invenItem, InvenItemIconPreset preset, bool /*bNotice*/, bool is_lock) {
  // Resets the slot, stores the item with its row, then draws the type mark, icon, preset,
  // overflow layer and enchant effect. A null item leaves the slot cleared. An item without a row
  // is still held, but its slot stays blank.
  InitControl();
  InitSlot(is_lock);
  if (!invenItem) {
    m_InvenItem = nullptr;
    m_ItemData = nullptr;
    // InitSlot returns early on a widget without an icon image, so a running effect is stopped
    // here in that case.
    CheckHighEnchantEffect();
    return this;
  }
  const Item before = m_InvenItem;
  m_InvenItem = std::move(invenItem);
  m_ItemData = m_InvenItem->itemData();
  if (!m_ItemData) return this;
  _itemKey = m_ItemData->Key;
  SetPartsDivisionType(m_ItemData.get());
  SetItemIcon(ResourcePathExtensions::GetItemIconPath(*m_ItemData));
  // Drawn after the item and row are stored, since the preset works on this widget.
  SetPreset(preset);
  ActiveOverFlowItemLayer(m_InvenItem->overFlowItem());
  if (!before || before->Id() != m_InvenItem->Id()) RefreshCoolTime();
  CheckHighEnchantEffect();
  return this;
}

void UIInvenItem::RefreshCoolTime() { ItemsFace::Get().RefreshItemCoolTimer(*this, ItemCoolTimeType::ALL); }

// Draws a row alone, with the row's own tier and rarity and with enchant level and attribute 0. A
// null row is logged and the parts keep their former look, though the stored row is then null.
void UIInvenItem::SetItemData(Row data) {
  m_ItemData = std::move(data);
  if (!m_ItemData) {
    engine::Log::Error("UIInvenItem", "{}", kItemDataMissing);
    return;
  }
  SetData(m_ItemData->tier, RowKeys::RarityNumberExact(m_ItemData->rarity.str()), 0, 0);
}

void UIInvenItem::SetItemData(int itemKey, int tier, int rarity) { SetItemData(itemKey, tier, rarity, 0, 0); }

// Here tier and rarity come from the caller and not from the row. A key without a row is logged,
// and nothing is redrawn.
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
  // The reward's own tier, rarity and enchant level are drawn, not those of the item's row. The
  // attribute is 0, so no attribute icon appears.
  SetData(fixRewardItem.st_tier, RowKeys::RarityNumberExact(fixRewardItem.st_rarity.str()),
          fixRewardItem.st_enchant_effectLv, 0);
}

// The common end of the row-based setters; m_ItemData has to be set before the call. InitSlot
// drops the held item, so a caller who needs a count or an item for the tooltip calls
// SetInvenitemData afterwards.
void UIInvenItem::SetData(int tier, int rarity, int enchantLv, int attribute) {
  InitControl();
  InitSlot(false);
  if (!m_ItemData) {
    engine::Log::Error("UIInvenItem", "{}", kItemDataMissing);
    return;
  }
  _itemKey = m_ItemData->Key;
  SetItemIcon(ResourcePathExtensions::GetItemIconPath(*m_ItemData));
  SetPartsDivisionType(m_ItemData.get());
  if (DEZExtensions::IsEquipMent(*m_ItemData)) SetAttributeIcon(attribute);
  // For other sorts the star, the level and the bottom bar stay hidden as InitSlot left them,
  // until a count turns the bar on.
  if (IsTierSortRow(*m_ItemData)) SetEnchantLevelAndTier(enchantLv, tier, false);
  // Rarity numbers start at 1 and sprite indexes at 0, so rarity 4 draws index 3. Rarity 0 becomes
  // -1, which tells ActiveRarity to read the held item; on a slot just cleared there is none and
  // the frame is hidden.
  ActiveRarity(rarity - 1);
}

void UIInvenItem::SetInvenitemData(const KVNFCopyClass::InvenItem& invenItem) { SetInvenitemData(invenItem.record()); }

// Puts the record into a new item and holds that. It draws nothing, and it must follow
// SetItemData, which would drop the item again.
void UIInvenItem::SetInvenitemData(const KVNF::InvenItem& invenItem) {
  auto copy = std::make_shared<KVNFCopyClass::InvenItem>();
  copy->CopyEx(invenItem);
  m_InvenItem = std::move(copy);
}

// ---------------------------------------------------------------- icons

void UIInvenItem::SetItemIcon(const std::string& iconPath, bool /*bNotice*/) {
  // An empty path means an empty slot: the toggle takes no touches and the empty slot picture
  // stands in for the icon.
  if (iconPath.empty()) {
    SetToggleInteractable(false);
    if (HasImage(itemEquipEmptyIconImg)) itemEquipEmptyIconImg.SetActive(true);
    SetEnableItemIconImg(false);
    return;
  }
  // InitSlot has made the toggle untouchable; a slot with an icon takes touches again.
  SetToggleInteractable(true);
  if (HasImage(itemEquipEmptyIconImg)) itemEquipEmptyIconImg.SetActive(false);
  if (!HasImage(itemIconImg)) return;
  itemIconImg.SetActive(true);
  itemIconImg.LoadSpriteAsync(iconPath, nullptr);
}

// The item's type mark, none for a row without one ("null" or empty).
std::string UIInvenItem::PartsDivisionPath(const GameItemData* gameItemData) {
  if (!gameItemData) return {};
  const std::string& name = gameItemData->itemTypeIcon.str();
  if (name.empty() || name == "null") return {};
  // An itemTypeIcon of "bow" gives "UI/Mirel2/Inventory/bow.png".
  return "UI/Mirel2/Inventory/" + name + ".png";
}

void UIInvenItem::SetPartsDivisionType(const GameItemData* gameItemData) {
  const std::string path = PartsDivisionPath(gameItemData);
  // Without a path the mark keeps its state; hiding that of the former item is the work of
  // InitSlot.
  if (path.empty() || !HasImage(partsDivisionIconImg)) return;
  partsDivisionIconImg.LoadSpriteAsync(path, nullptr);
}

void UIInvenItem::SetEmptySlotIcon(const std::string& path, int slotType) {
  if (path.empty() || !HasImage(itemEquipEmptyIconImg)) return;
  // Kept for GetTutorialDynamicItemValue, which answers it for the equip part tags.
  _equipSlotType = slotType;
  SetEnableItemIconImg(false);
  // A plain pointer to a member of this widget. The load may end after the widget is gone, so the
  // callback tests the life token before it uses the pointer.
  MirelImage* empty = &itemEquipEmptyIconImg;
  std::weak_ptr<int> life = _life;
  empty->LoadSpriteAsync(path, [empty, life](bool ok) {
    if (ok && !life.expired()) empty->SetNativeSize();
  });
}

void UIInvenItem::SetEnableItemIconImg(bool value) {
  if (HasImage(itemIconImg)) itemIconImg.SetActive(value);
  // Hiding the icon ends a running enchant effect if no item is held or its level is below 12; for
  // a higher item the effect goes on.
  if (!value) CheckHighEnchantEffect();
}

// ---------------------------------------------------------------- rarity

bool UIInvenItem::IsStoneRow() const { return m_ItemData && m_ItemData->itemtype.str() == "stonePiece"; }

// The frame is used without a test, so callers first make sure that rarityGradeImg is set.
// _rarityGrade is only compared here; storing the new index is left to the callers.
void UIInvenItem::SetRaritySprites(int rarity, bool stone) {
  // Both have to match: stones and other items use different sprites for the same index.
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
  // Runs before _rarityGrade is stored, since it compares with the index drawn last. Stored first,
  // the new index would look drawn already and the old sprite would stay.
  SetRaritySprites(rarity, stone);
  rarityGradeImg->sceneObject()->SetActive(true);
  _rarityGrade = rarity;
  SetShown(itemIconCoverImg, stone);
}

// _rarityGrade is kept, so showing the same index again needs no new sprites.
void UIInvenItem::HideRarity() {
  SetShown(rarityGradeImg, false);
  SetShown(itemIconCoverImg, false);
}

// Takes an index from 0; -1 means the rarity of the held item.
void UIInvenItem::ActiveRarity(int rarity) {
  if (rarity == -1) {
    if (!m_InvenItem || m_InvenItem->record().filter() == kHousingFilter) {
      HideRarity();
      return;
    }
    // An item rarity of 5 gives index 4. A rarity of 0 gives -1 again, fails the test below and
    // ends in hiding the frame.
    rarity = m_InvenItem->rarity() - 1;
  }
  if (rarityGradeImg.Get() && rarity >= 0) {
    ShowRarity(rarity, IsStoneRow());
    return;
  }
  HideRarity();
}

void UIInvenItem::SetItemIconCover(bool value) { SetShown(itemIconCoverImg, value); }

void UIInvenItem::SetItemIconCoverImg(engine::Sprite* sprite) {
  engine::Image* cover = itemIconCoverImg.Get();
  if (!cover) return;
  cover->SetSprite(sprite);
  cover->sceneObject()->SetActive(true);
}

// ---------------------------------------------------------------- tier and enchant

void UIInvenItem::SetEnchantLevelAndTier(int elv, int tier, bool showLvStr) {
  // Without the bottom bar neither star nor level is drawn, even if their own parts exist.
  if (!bottomInfo.Get()) return;
  SetStarTier(tier);
  SetEnchantLevel(elv, showLvStr);
  // Either value is enough: tier 0 with enchant level 5 still shows the bar.
  bottomInfo->SetActive(tier > 0 || elv > 0);
}

// Reads tier and level from the held item; PlayRewardEffect uses this for its first step.
void UIInvenItem::SetEnchantLevelAndTier() {
  if (!m_InvenItem) return;
  SetEnchantLevelAndTier(m_InvenItem->elv(), m_InvenItem->tier(), false);
}

void UIInvenItem::SetStarTier(int tier) {
  if (engine::Image* star = starIconImg.Get()) {
    if (tier < 1) {
      star->sceneObject()->SetActive(false);
    } else if (!star->sprite()) {
      // Hidden until the cache gives the sprite, so that no blank star is shown. If it gives none,
      // the star stays hidden and the next call tries again.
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
    // Tier 3 shows "3" beside the star; for tier 0 the text is written but its label is off.
    label->sceneObject()->SetActive(tier > 0);
  }
}

void UIInvenItem::SetEnchantLevel(int level, bool showLvStr) {
  engine::RichTextLabel* label = elvText.Get();
  if (!label) return;
  // Level 7 reads "LV.7" in white, or "+7" in the colour the label has.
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
  // With a row and an item held, both have to be equipment. With just one of them held, that one
  // decides, and with neither the answer is no.
  if (m_ItemData) return DEZExtensions::IsEquipMent(*m_ItemData) && (!m_InvenItem || DEZExtensions::IsEquipMent(m_InvenItem.get()));
  return m_InvenItem && DEZExtensions::IsEquipMent(m_InvenItem.get());
}

// Callers have checked that attributeIconImg is set; it is used here without a test.
void UIInvenItem::ShowAttributeSprite(int value) {
  engine::Image* icon = attributeIconImg.Get();
  icon->SetSprite(MirelIconCache::GetAttributeSprite(static_cast<MirelIconCache::MirelPlayerOpposition>(value)));
  icon->SetEnabled(true);
  icon->sceneObject()->SetActive(true);
}

void UIInvenItem::HideAttributeIcon() { SetShown(attributeIconImg, false); }

void UIInvenItem::SetAttributeIcon(int attributeValue) {
  InitControl();
  // Values outside 0 to 5 are ignored and leave the icon as it is. For equipment 0 does the same,
  // while a row or item that is no equipment hides the icon whatever the value.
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
  // Needs a held item that is equipment, and takes the attribute from it and not from a caller.
  if (!m_InvenItem || !DEZExtensions::IsEquipMent(m_InvenItem.get())) {
    HideAttributeIcon();
    return;
  }
  // An item without attribute (-1) shows the "none" element's icon, the
  // sprite of every value outside 1 to 5.
  const int value = m_InvenItem->attribute();
  if (value != 0) ShowAttributeSprite(value);
}

// ---------------------------------------------------------------- marks

void UIInvenItem::LoadSpriteInto(engine::Ref<engine::Image> image, const std::string& path,
                                 std::function<void(engine::Image&)> onArrival) {
  // A load can end long after it was asked for. Nothing is drawn if the widget or the image has
  // gone by then or if no sprite came. onArrival runs after the sprite is set, so callers can keep
  // an image hidden until then and show it there.
  std::weak_ptr<int> life = _life;
  MirelAddressables::LoadAssetAsync<engine::Sprite>(
      sceneObject()->GetInstanceID(), path, [image, life, onArrival = std::move(onArrival)](engine::Sprite* sprite) {
        engine::Image* target = image.Get();
        if (life.expired() || !target || !sprite) return;
        target->SetSprite(sprite);
        if (onArrival) onArrival(*target);
      });
}

// Draws for the directly held item; Apply calls DrawEquipStatus with the context's item instead.
void UIInvenItem::ActiveEquipStatus() { DrawEquipStatus(m_InvenItem); }

bool UIInvenItem::IsEquippedByRule(const KVNFCopyClass::InvenItem& item) {
  // Equipment and other items keep their worn state in different fields. An item without a row is
  // read as not being equipment.
  return IsEquipRow(item.itemData().get()) ? item.equipped() : item.equipped_none_equipment();
}

void UIInvenItem::DrawEquipStatus(const Item& item) {
  engine::Image* mark = itemStatusImg.Get();
  if (!mark) return;
  if (!item) {
    mark->sceneObject()->SetActive(false);
    return;
  }
  const bool equipped = IsEquippedByRule(*item);
  mark->SetEnabled(true);
  if (!equipped) {
    mark->sceneObject()->SetActive(false);
    return;
  }
  // The name is compared, instead of just testing for a sprite, so that a different sprite on this
  // image is replaced by the equip mark.
  if (mark->sprite() && mark->sprite()->name() == kEquipMarkName) {
    mark->sceneObject()->SetActive(true);
    return;
  }
  InvenItemContext* context = _context.get();
  std::weak_ptr<int> life = _life;
  LoadSpriteInto(itemStatusImg, kEquipMarkPath, [life, context](engine::Image& image) {
    // The order matters: the widget owns the context, so the pointer may be followed only after
    // the life token has proved the widget alive. It is null when no context had been made.
    if (life.expired() || (context && context->IsDestroy)) return;
    image.sceneObject()->SetActive(true);
  });
}

void UIInvenItem::ActiveNewStatusLabel() {
  engine::Image* badge = newBadgeImg.Get();
  if (!badge) return;
  // No held item means no badge.
  const bool isNew = m_InvenItem && DEZExtensions::IsBadge(m_InvenItem->record(), kNewBadge);
  badge->SetEnabled(true);
  if (badge->sprite()) {
    badge->sceneObject()->SetActive(isNew);
    return;
  }
  // The sprite is fetched when a badge has to be shown for the first time, and from then on the
  // object is just switched on or off.
  if (!isNew) {
    badge->sceneObject()->SetActive(false);
    return;
  }
  if (engine::Sprite* sprite = CachedSprite(kNewBadgePath)) badge->SetSprite(sprite);
  badge->sceneObject()->SetActive(true);
}

// State 1 shows the one lock and state 2 the quest lock, never both. Any other state, such as 0
// for no item, hides the two.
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
  // Hidden until its sprite arrives, so that no blank layer covers the icon. The next calls find
  // the sprite and switch the layer on directly.
  layer->sceneObject()->SetActive(false);
  LoadSpriteInto(overFlowItemLayerBackImg, kDisablePath, [](engine::Image& image) { image.sceneObject()->SetActive(true); });
  engine::Image* lock = overFlowItemLayerImg.Get();
  // Fills the lock picture's sprite alone; its object is not switched on or off here.
  if (lock && !lock->sprite()) LoadSpriteInto(overFlowItemLayerImg, kOverflowLockPath, nullptr);
}

void UIInvenItem::ActiveCheckIcon(bool value, std::int64_t count) { DrawCheckIcon(value, count, m_InvenItem); }

// Takes the item as a parameter because the direct path draws the held item and Apply draws the
// context's.
void UIInvenItem::DrawCheckIcon(bool value, std::int64_t count, const Item& item) {
  engine::Image* dim = checkIconBackImg.Get();
  if (dim && !value) dim->sceneObject()->SetActive(false);
  if (dim && value) {
    if (dim->sprite()) {
      dim->sceneObject()->SetActive(true);
    } else {
      // The first check loads the dim layer and the check picture, each shown when its sprite
      // arrives. Later checks just switch the dim layer on.
      dim->sceneObject()->SetActive(false);
      LoadSpriteInto(checkIconBackImg, kDisablePath, [](engine::Image& image) { image.sceneObject()->SetActive(true); });
      engine::Image* check = checkIconImg.Get();
      if (check && !check->sprite())
        LoadSpriteInto(checkIconImg, kCheckPath, [](engine::Image& image) { image.sceneObject()->SetActive(true); });
    }
  }
  // Taking the check off leaves the number label as it is.
  if (!value) return;
  if (engine::RichTextLabel* label = _richTextLabelSelectCount.Get()) {
    // The number is for stacks: 2 chosen out of a count of 5 shows "2", while an item with a count
    // of 1 shows none. A chosen count of 0 hides the label and keeps its old text.
    label->sceneObject()->SetActive(item && item->Count() > 1 && count > 0);
    if (count >= 1) label->SetText(std::to_string(count));
  }
}

void UIInvenItem::SetArrowIcon(bool value, bool up) {
  engine::Image* arrow = arrowIconImg.Get();
  if (!arrow) return;
  // The direction is set before the arrow is shown, so it does not appear pointing the old way.
  SetArrowUp(up);
  arrow->sceneObject()->SetActive(value);
}

void UIInvenItem::SetViewArrow(bool is_view) { SetShown(arrowIconImg, is_view); }

void UIInvenItem::SetArrowUp(bool is_up) {
  engine::Image* arrow = arrowIconImg.Get();
  // The pair is filled by the first InitControl; before that the arrow keeps its sprite.
  if (!arrow || !statusIconSprite) return;
  arrow->SetSprite((*statusIconSprite)[is_up ? 0 : 1].Get());
}

void UIInvenItem::ShowGreyedLayer() {
  engine::Image* layer = inactiveLayerImg.Get();
  if (!layer) return;
  // The sprite is set once and reused. If the cache has none, the layer stays as it was.
  if (layer->sprite()) {
    layer->sceneObject()->SetActive(true);
  } else if (engine::Sprite* sprite = CachedSprite(kDisablePath)) {
    layer->SetSprite(sprite);
    layer->sceneObject()->SetActive(true);
  }
}

void UIInvenItem::ShowClassMark(ActorKlassType klassType) {
  MirelImage* shown = nullptr;
  MirelImage* hidden = nullptr;
  const char* path = nullptr;
  if (klassType == ActorKlassType::humanW) {
    shown = &genderLockWImg, hidden = &genderLockMImg, path = kWomenMarkPath;
  } else if (klassType == ActorKlassType::humanM) {
    shown = &genderLockMImg, hidden = &genderLockWImg, path = kMenMarkPath;
  } else {
    // Any other class leaves both marks untouched; it does not hide them.
    return;
  }
  if (HasImage(*shown)) {
    shown->SetActive(true);
    // The sprite is loaded at first use and kept, so later calls just switch the mark on.
    if (shown->IsEmptySprite()) shown->LoadSpriteAsync(path, nullptr);
  }
  if (HasImage(*hidden)) hidden->SetActive(false);
}

// True takes the greyed layer and material off, false puts them on, the material being the one
// InitControl kept. The class mark is drawn in both cases.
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

// Writes the icon's material, as SetUIActive does, so of the two the later call wins.
void UIInvenItem::SetIconMaterial(engine::UiMaterial* mat) {
  if (engine::Image* frame = rarityGradeImg.Get()) frame->SetMaterial(mat);
  if (HasImage(itemIconImg)) itemIconImg.SetMaterial(mat);
}

// Switches the colour transition together with the touches. SetItemIcon and InitSlot set
// touchability too, so a view-only icon has to be marked after it is drawn.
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
  // Both parts are needed: with one missing, neither text nor button changes.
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

void UIInvenItem::SetInvenItemCount(std::int64_t count, bool diffView) { DrawInvenItemCount(m_InvenItem, count, diffView); }

// A count of 0 means that the number comes from the record: a positive count_diff if diffView asks
// for it, else the full count. With a diff of 3 and a count of 10, diffView shows 3 and otherwise
// 10 is shown. Any other count is taken as given.
void UIInvenItem::DrawInvenItemCount(const Item& item, std::int64_t count, bool diffView) {
  if (!item) return;
  std::int64_t shown = count;
  if (shown == 0) {
    const std::int64_t diff = item->record().count_diff();
    shown = diffView && diff > 0 ? diff : RecordCount(*item);
  }
  // Zero and negative numbers become empty text, which hides the label.
  SetCountText(shown <= 0 ? std::string() : CountWithCeiling(*item, shown));
}

// Empty text hides the label without clearing what it held. The bottom bar is switched on in
// either case, also for a sort that draws no tier.
void UIInvenItem::SetCountText(const std::string& text) {
  if (engine::RichTextLabel* label = countText.Get()) {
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
  // Writes the plain number, without the ceiling that DrawInvenItemCount adds. With diffView a
  // diff of 1 or more replaces the count, and without one a count below 1 hides the label. Without
  // diffView a count of 0 is shown as "0".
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

void UIInvenItem::SetStockCount() { DrawStockCount(m_InvenItem); }

void UIInvenItem::DrawStockCount(const Item& item) {
  engine::RichTextLabel* label = stockCountText.Get();
  if (label && item) {
    const std::int64_t equipped = item->record().equipped_count();
    const std::int64_t count = RecordCount(*item);
    // Reads worn count over total: 1 of 3 gives "1/3", and 3 of 3 gives "3/3" in red.
    label->SetText(CompositeFormat::Format(equipped == count ? "<color=#FF0000>{0}/{1}</color>" : "{0}/{1}",
                                           {equipped, count}));
    label->sceneObject()->SetActive(count >= 1);
  }
  SetActiveBottomInfo(true);
}

void UIInvenItem::SetPrivateShopCount(std::int64_t count) {
  engine::RichTextLabel* label = stockCountText.Get();
  if (label) {
    // A count of 0 asks for what is not worn: 10 in the record with 4 equipped leaves 6. Without
    // an item it stays 0 and the label is hidden.
    if (count == 0 && m_InvenItem) count = RecordCount(*m_InvenItem) - m_InvenItem->record().equipped_count();
    if (count >= 1) label->SetText(std::to_string(count));
    label->sceneObject()->SetActive(count >= 1);
  }
  SetActiveBottomInfo(true);
}

// ---------------------------------------------------------------- reward reveal

void UIInvenItem::PlayRewardEffect() {
  if (!m_ItemData || !sceneObject()->activeInHierarchy()) return;
  // The reveal is for single items; whatever can be stacked or carried more than once is left out.
  if (m_ItemData->carryMax > 1 || m_ItemData->stackMax > 1) return;
  // Tier and level come after 0.7 seconds and the rarity frame after 1.4. Both are read from the
  // item held at that moment, so a slot refilled meanwhile reveals its new item.
  StartRoutine([this]() -> engine::Routine {
    co_await MirelHelper::WaitForSeconds(0.7f);
    SetEnchantLevelAndTier();
    co_await MirelHelper::WaitForSeconds(0.7f);
    ActiveRarity(-1);
  });
}

// This and the three calls below pass on to the attribute effect and do nothing on an icon without
// one.
void UIInvenItem::PlayLoopFX(int attribute) {
  if (UIItemAttributeFX* fx = _uiItemAttributeFX.Get()) fx->PlayLoopFX(attribute);
}
void UIInvenItem::StopLoopFX() {
  if (UIItemAttributeFX* fx = _uiItemAttributeFX.Get()) fx->StopLoopFX();
}
void UIInvenItem::PlayGlowFX(int attribute) {
  if (UIItemAttributeFX* fx = _uiItemAttributeFX.Get()) fx->PlayGlowFX(attribute);
}
void UIInvenItem::StopGlowFX() {
  if (UIItemAttributeFX* fx = _uiItemAttributeFX.Get()) fx->StopGlowFX();
}

// ---------------------------------------------------------------- queries

bool UIInvenItem::IsLockedItem() const { return m_InvenItem && IsLockedItem(m_InvenItem->record()); }

// Any state above 0 counts, so the quest lock does as well.
bool UIInvenItem::IsLockedItem(const KVNF::InvenItem& invenItem) { return DEZExtensions::GetLockState(invenItem) > 0; }

// ---------------------------------------------------------------- effects

void UIInvenItem::CheckHighEnchantEffect() { CheckHighEnchantEffect(m_InvenItem); }

// Takes the item as a parameter because Set2 checks one that is not held in m_InvenItem.
void UIInvenItem::CheckHighEnchantEffect(const Item& item) {
  // Level 12 is the first to play the effect; 11 does not. The rarity is shifted to an index from
  // 0, as for the frame.
  if (item && item->elv() >= 12) {
    if (InventoryItemEffect* effects = InventoryItemEffect::Instance())
      effects->PlayHighEnchantEffect(enchantEffectParent.Get(), item->rarity() - 1);
    isShowExtraEffect = true;
    return;
  }
  // The flag limits the stop to effects this widget has started.
  if (isShowExtraEffect) StopHighEnchantEffect();
}

void UIInvenItem::StopHighEnchantEffect() {
  isShowExtraEffect = false;
  // IsCheckInstance is asked first, so Instance is not called when there is none.
  if (InventoryItemEffect::IsCheckInstance()) InventoryItemEffect::Instance()->StopEffect(enchantEffectParent.Get());
}

void UIInvenItem::SetPreset(InvenItemIconPreset preset) { UIInvenItemPresets(*this).Draw(preset); }

// ---------------------------------------------------------------- interaction

void UIInvenItem::OnToggleValueChanged(bool value) {
  // This listener hears each change first and has no say in what follows; the click listener's
  // answer decides about the tooltip.
  if (_changedValueEvent) _changedValueEvent(this, value);
  OnClickedInvenItem(this, Index, value);
}

void UIInvenItem::OnClickedInvenItem(UIInvenItem* /*uiInvenItem*/, int /*index*/, bool value) {
  bool allowed = true;
  // With a context just its listener is asked; if that is empty the click is allowed, and the
  // widget's own listener is not tried. With no listener at all the click is allowed too.
  if (_context) {
    if (_context->OnClickedInvenItemListener) allowed = _context->OnClickedInvenItemListener(this, Index, value);
  } else if (onClickedInvenItemListener) {
    allowed = onClickedInvenItemListener(this, Index, value);
  }
  // Switching off comes through here as well, and the false value then hides the tooltips.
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
  // Without this list or a held item there is nothing to compare with.
  const auto* records = ItemsFace::Get().GetInvenItemList(2);
  if (!records || !m_InvenItem) return nullptr;
  const std::int32_t slot = m_InvenItem->EquipSlot();
  for (const auto& record : *records) {
    // The record's own fields are tested first, so that an item is built just for records that can
    // still match.
    if (!record || record->equipped_type() != 1 || record->owner_actorkey() != 0) continue;
    auto copy = std::make_shared<KVNFCopyClass::InvenItem>();
    copy->CopyEx(*record);
    // The first worn item in the same slot wins; the rest of the list is not looked at.
    if (copy->equipped() && copy->EquipSlot() == slot) return copy;
  }
  return nullptr;
}

void UIInvenItem::SetOpenTooltip(bool value, int shortCutFlag, std::function<void()> shortCutEvent) {
  TooltipsFace& tooltips = TooltipsFace::Get();
  if (!value) {
    // Hides every tooltip, not just the one this icon opened.
    tooltips.HideAllTooltip();
    return;
  }
  // The row is looked for in the widget, then in the held item, then in the context. Without any
  // there is no tooltip.
  Row row = m_ItemData;
  if (!row && m_InvenItem) row = m_InvenItem->itemData();
  if (!row && _context && _context->ItemData) {
    row = _context->ItemData;
    // An item set through Set2 lives in the context alone. It is taken over here so that the
    // request and the comparison below can use it.
    m_InvenItem = _context->InvenItem();
  }
  if (!row) return;
  ItemIconTooltipRequest request;
  request.item = m_InvenItem;
  request.parent = _tooltipParent.Get();
  request.shortCutFlag = shortCutFlag;
  request.shortCutEvent = std::move(shortCutEvent);
  engine::Ref<UIInvenItem> self(this);
  // Closing the tooltip turns the toggle off with notification, so the listeners hear of it and
  // the call comes back here with false. The Ref covers a tooltip that outlives the icon.
  request.onClose = [self] {
    if (UIInvenItem* widget = self.Get()) widget->SetisOn(false);
  };
  if (IsTierSortRow(*row)) {
    // compareItem is filled only if the comparison was asked for, and it is null when nothing is
    // worn in that slot.
    if (_isComparisonNeeded) request.compareItem = FindEquippedOfSameSlot();
    tooltips.ShowItemIconTwinTooltip(request);
  } else {
    tooltips.ShowItemIconSingleTooltip(request);
  }
}

void UIInvenItem::OnDoubleClickInvenItemButton() {
  if (_onDoubleClickInvenItemListener) _onDoubleClickInvenItemListener(this, Index);
  // The button goes after one press; it has to be activated again for another.
  SetShown(doubleClickButton, false);
}

bool UIInvenItem::IsCanPlayCoolTime(const MirelItemCoolTimeData& data) {
  UIItemCoolTime* display = _uiItemCoolTime.Get();
  // A display with as much or more time left is not replaced: with 5 seconds left it refuses a
  // timer of 3 and goes on to the type tests for one of 8.
  if (!display || display->RemainTime() >= data.RemainTime) return false;
  using P = InvenItemIconPreset;
  // A timer for an item sort or type plays on matching items in three inventory presets. The
  // global one needs no match but shows on the equipped preset alone. Other types do not play.
  switch (data.type) {
    case ItemCoolTimeType::ITEM_SORT_OR_TYPE:
      return m_InvenItem && data.IsEqualItemSortOrType(m_InvenItem->sort(), m_InvenItem->itemType()) &&
             (m_curIconPreset == P::InventoryEquipped || m_curIconPreset == P::InvnetoryEquipment ||
              m_curIconPreset == P::InventoryNormal);
    case ItemCoolTimeType::GLOBAL_COOLTIME:
      return m_curIconPreset == P::InventoryEquipped;
    default:
      return false;
  }
}

void UIInvenItem::PlayCoolTime(float curTime, float targetTime) {
  if (UIItemCoolTime* display = _uiItemCoolTime.Get()) display->Play(curTime, targetTime);
}

TutorialDynamicValue UIInvenItem::GetTutorialDynamicItemValue(int valueType, const std::string& tag_id) {
  if (valueType == kIndex && tag_id == "d_inventory_item") return Index;
  if (valueType == kKeyInt && tag_id == "d_inventory_item") return _itemKey;
  if (valueType == kKeyInt && (tag_id == "d_normal_equip_part" || tag_id == "d_look_equip_part")) return _equipSlotType;
  // An unknown tag gives -1, the same value as the key of a cleared slot.
  return -1;
}

// ---------------------------------------------------------------- deferred builders

UIInvenItem* UIInvenItem::Set2(Item invenItem) {
  // Fills the context but does not wait for Apply with everything: the icon, type mark, overflow
  // layer, cooldown and enchant effect are drawn at once. m_InvenItem is not set; SetOpenTooltip
  // fetches the item from the context when needed.
  InvenItemContext& context = Context();
  // Read before the new item goes in, for the comparison of ids below.
  const Item before = context.InvenItem();
  context.SetInvenItem(invenItem);
  std::string path;
  if (invenItem) {
    context.ItemData = invenItem->itemData();
    context.ItemKey = context.ItemData ? context.ItemData->Key : -1;
    if (context.ItemData) path = ResourcePathExtensions::GetItemIconPath(*context.ItemData);
  }
  // Stored for a null item too, as an empty path, which ApplyItemIcon draws as an empty slot.
  context.SetItemIconPath(path);
  if (!invenItem) return this;
  context.SetEnchantLevel(invenItem->elv());
  if (const Row& row = context.ItemData) {
    _itemKey = row->Key;
    SetPartsDivisionType(row.get());
    SetItemIcon(path);
    ActiveOverFlowItemLayer(invenItem->overFlowItem());
  }
  // Drawing the same item again leaves its cooldown alone; a new id, or a slot that was empty,
  // asks for a refresh.
  if (!before || before->Id() != invenItem->Id()) RefreshCoolTime();
  CheckHighEnchantEffect(invenItem);
  return this;
}

UIInvenItem* UIInvenItem::SetItemData2(Row itemData) {
  InvenItemContext& context = Context();
  context.ItemData = std::move(itemData);
  // A null row clears ItemData but keeps the former key. No icon path is set either way, so the
  // icon needs SetItemIcon2.
  if (context.ItemData) context.ItemKey = context.ItemData->Key;
  return this;
}

UIInvenItem* UIInvenItem::SetItemKey2(int itemKey) {
  InvenItemContext& context = Context();
  context.ItemKey = itemKey;
  context.ItemData = GameItemData::Find(itemKey);
  // A key without a row is still stored, with an empty path, so that Apply clears the icon.
  context.SetItemIconPath(context.ItemData ? ResourcePathExtensions::GetItemIconPath(*context.ItemData) : std::string());
  return this;
}

UIInvenItem* UIInvenItem::SetItemData2(int itemKey, int tier, int rarity, int enchantLv, int attribute) {
  InvenItemContext& context = Context();
  context.ItemData = GameItemData::Find(itemKey);
  context.ItemKey = itemKey;
  context.SetTier(tier);
  // Takes the rarity number from 1 and stores the index: 3 becomes 2.
  context.SetRarityGrade(rarity - 1);
  context.SetEnchantLevel(enchantLv);
  context.SetAttributeValue(attribute);
  return this;
}

UIInvenItem* UIInvenItem::SetEnchantLevel2(int level) { return Context().SetEnchantLevel(level), this; }
UIInvenItem* UIInvenItem::SetTier2(int tier) { return Context().SetTier(tier), this; }
// Takes the index from 0, unlike SetItemData2, which takes the number from 1.
UIInvenItem* UIInvenItem::SetRarityGrade2(int rarity) { return Context().SetRarityGrade(rarity), this; }
UIInvenItem* UIInvenItem::SetNewStatusLabel2(bool isNew) { return Context().SetNewBadge(isNew), this; }
UIInvenItem* UIInvenItem::SetEquipStatus2(bool isEquipped) { return Context().SetEquipStatus(isEquipped), this; }
UIInvenItem* UIInvenItem::SetLocked2(bool isLocked) { return Context().SetLocked(isLocked), this; }
UIInvenItem* UIInvenItem::SetRedDot2(bool isRedDot) { return Context().SetRedDot(isRedDot), this; }
UIInvenItem* UIInvenItem::SetUIActive2(bool value, ActorKlassType klassType) {
  return Context().SetActiveUI(value, klassType), this;
}
UIInvenItem* UIInvenItem::SetItemIcon2(const std::string& iconPath, bool /*bNotice*/) {
  return Context().SetItemIconPath(iconPath), this;
}
UIInvenItem* UIInvenItem::SetEmptySlotIcon2(const std::string& path, int slotType) {
  return Context().SetEmptySlotIcon(path, slotType), this;
}
UIInvenItem* UIInvenItem::SetCheckIcon2(bool active, std::int64_t count) {
  return Context().SetCheckIconActive(active, count), this;
}
UIInvenItem* UIInvenItem::SetOverFlowItemLayer2(bool value) { return Context().SetOverFlowItemLayer(value), this; }

UIInvenItem* UIInvenItem::SetAttributeIcon2(int attributeValue) {
  InvenItemContext& context = Context();
  // -1 asks for the item's own attribute. Without an item it is stored as -1, and ApplyAttribute
  // looks at the item again when it draws.
  if (attributeValue == -1 && context.InvenItem()) attributeValue = context.InvenItem()->attribute();
  context.SetAttributeValue(attributeValue);
  return this;
}

UIInvenItem* UIInvenItem::SetCountText2(const std::string& text, std::optional<engine::Color> color) {
  return Context().SetCountText(text, color), this;
}
UIInvenItem* UIInvenItem::SetClickedInvenItemListener2(OnClickedInvenItemListener listener) {
  Context().OnClickedInvenItemListener = std::move(listener);
  return this;
}
UIInvenItem* UIInvenItem::SetArrowIcon2(bool active, bool up) { return Context().SetArrowIcon(active, up), this; }
UIInvenItem* UIInvenItem::SetDoubleClickButton2(bool active, const std::string& text) {
  return Context().SetDoubleClickButton(active, text), this;
}
UIInvenItem* UIInvenItem::SetDisassembleLock2(int lockState) { return Context().SetDisassembleLockState(lockState), this; }
UIInvenItem* UIInvenItem::SetToggleState(bool isOn, bool isInteractable) {
  return Context().SetToggleState(isOn, isInteractable), this;
}
UIInvenItem* UIInvenItem::SetIconMaterial2(engine::UiMaterial* material) { return Context().SetIconMaterial(material), this; }
// Stores the numbers in the context, while the overload without arguments draws the held item at
// once.
UIInvenItem* UIInvenItem::SetStockCount(std::int64_t stockCount, std::int64_t equippedCount) {
  return Context().SetStockCount(stockCount, equippedCount), this;
}
UIInvenItem* UIInvenItem::SetPrivateShopCount2(std::int64_t count) { return Context().SetPrivateShopCount(count), this; }
UIInvenItem* UIInvenItem::SetPreset2(InvenItemIconPreset preset) { return Context().SetIconPreset(preset), this; }

UIInvenItem* UIInvenItem::SetPartsDivision(const GameItemData* gameItemData) {
  // A row without a type mark gives an empty path, which makes ApplyPartsDivision hide the mark.
  Context().SetPartsDivisionType(PartsDivisionPath(gameItemData));
  return this;
}

UIInvenItem* UIInvenItem::SetUseTooltip2(bool isActive, engine::Transform* parent, bool is_comparison_needed) {
  return Context().SetUseTooltip(isActive, parent, is_comparison_needed), this;
}
UIInvenItem* UIInvenItem::AddDoubleClickListener2(DoubleClickListener action) {
  return Context().SetDoubleClickListener(std::move(action)), this;
}
UIInvenItem* UIInvenItem::AddToggleListener2(ToggleListener toggle_change) {
  return Context().SetToggleListener(std::move(toggle_change)), this;
}
UIInvenItem* UIInvenItem::SetSyncLoadItemImage(bool value) {
  Context().IsSyncLoadItemImage = value;
  return this;
}
UIInvenItem* UIInvenItem::SetCloseBtnEvent(std::function<void(std::int64_t)> closeBtnEvent) {
  Context().CloseBtnEvent = std::move(closeBtnEvent);
  return this;
}
UIInvenItem* UIInvenItem::SetAppendUIType(UIInvenItemAppendUIType appendUIType) {
  // Adds the flag to those already asked for; ApplyAppendUI acts on them at the next Apply.
  _appendUIType = _appendUIType | appendUIType;
  return this;
}

// Stores and draws in one step. Apply also draws whatever else is dirty, so earlier builder calls
// take effect here too.
UIInvenItem* UIInvenItem::ActiveOverFlowItemLayer2(bool value) { return SetOverFlowItemLayer2(value)->Apply(); }
UIInvenItem* UIInvenItem::ActiveDoubleClickButton2(bool value, const std::string& text) {
  return SetDoubleClickButton2(value, text)->Apply();
}
UIInvenItem* UIInvenItem::SetViewCheck2(bool active) { return SetCheckIcon2(active, 1)->Apply(); }
UIInvenItem* UIInvenItem::ActiveCheckIcon2(bool value, std::int64_t count) { return SetCheckIcon2(value, count)->Apply(); }
UIInvenItem* UIInvenItem::ActiveDisassembleLock2(int lockState) { return SetDisassembleLock2(lockState)->Apply(); }
UIInvenItem* UIInvenItem::SetInvenItemCount2(std::int64_t /*count*/, bool /*diffView*/) { return this; }

void UIInvenItem::InitSlot2(bool isLock) {
  // Clears through the context: the cooldown stops at once, while the parts change at the next
  // Apply.
  if (!HasImage(itemIconImg)) {
    InitControl();
    return;
  }
  if (UIItemCoolTime* coolTime = _uiItemCoolTime.Get()) coolTime->Stop();
  Context().Reset();
  // Set after the reset, so that the lock belongs to the cleared slot.
  Context().SetLocked(isLock);
}

// ---------------------------------------------------------------- deferred aspects

void UIInvenItem::LoadMirelImage(MirelImage& image, const std::string& path, bool sync) {
  // The synchronous way shows the image itself and loads before it returns; the other leaves the
  // image's state to the load.
  if (sync) {
    image.SetActive(true);
    image.LoadSprite(path);
  } else {
    image.LoadSpriteAsync(path, nullptr);
  }
}

void UIInvenItem::ApplyItemIcon() {
  const std::string& path = _context->ItemIconPath;
  if (path.empty()) {
    SetToggleInteractable(false);
    // Unlike SetItemIcon, this hides the empty slot picture as well. ApplyEmptySlotIcon runs later
    // in Apply and loads it if a slot path was set.
    if (HasImage(itemEquipEmptyIconImg)) itemEquipEmptyIconImg.SetActive(false);
    if (HasImage(itemIconImg)) itemIconImg.SetActive(false);
    return;
  }
  SetToggleInteractable(true);
  if (HasImage(itemEquipEmptyIconImg)) itemEquipEmptyIconImg.SetActive(false);
  if (!HasImage(itemIconImg)) return;
  // The remembered path alone is not enough, because SetItemIcon loads into the same image without
  // telling the context. The image must have the same path and a sprite as well for the load to be
  // skipped.
  if (_context->ItemImagePath == path && itemIconImg.IsSameSpritePath(path) && !itemIconImg.IsEmptySprite()) {
    itemIconImg.SetActive(true);
    return;
  }
  _context->ItemImagePath = path;
  LoadMirelImage(itemIconImg, path, _context->IsSyncLoadItemImage);
}

void UIInvenItem::ApplyPartsDivision() {
  if (!HasImage(partsDivisionIconImg)) return;
  if (_context->PartsDivisionType.empty()) {
    partsDivisionIconImg.SetActive(false);
    return;
  }
  _context->CurPartsDivisionIconImgName = _context->PartsDivisionType;
  LoadMirelImage(partsDivisionIconImg, _context->PartsDivisionType, _context->IsSyncLoadItemImage);
}

void UIInvenItem::ApplyEnchantLevel() {
  engine::RichTextLabel* label = elvText.Get();
  if (!label) return;
  const int level = _context->EnchantLevel;
  // Level 5 reads "+5"; from 0 down the text is emptied and the label hidden.
  label->SetText(level >= 1 ? CompositeFormat::Format("+{0}", {level}) : std::string());
  label->sceneObject()->SetActive(level > 0);
}

void UIInvenItem::ApplyTier() {
  const int tier = _context->Tier;
  if (engine::Image* star = starIconImg.Get()) {
    if (tier < 1) {
      star->sceneObject()->SetActive(false);
    } else if (star->sprite()) {
      star->sceneObject()->SetActive(true);
    } else {
      star->sceneObject()->SetActive(false);
      // Where SetStarTier takes the star from the cache, this loads it and shows it on arrival.
      LoadSpriteInto(starIconImg, kStarPath, [](engine::Image& image) { image.sceneObject()->SetActive(true); });
    }
  }
  if (engine::RichTextLabel* label = starLevelText.Get()) {
    label->SetText(std::to_string(tier));
    label->sceneObject()->SetActive(tier > 0);
  }
}

void UIInvenItem::ApplyRarity() {
  const int rarity = _context->RarityGrade;
  if (!rarityGradeImg.Get() || rarity < 0) {
    HideRarity();
    return;
  }
  // Whether it is a stone is told by the context's item and not by its ItemData. Without an item
  // the normal frame is drawn, even for a stone's key.
  const Item& item = _context->InvenItem();
  const Row row = item ? item->itemData() : nullptr;
  const bool stone = row && row->itemtype.str() == "stonePiece";
  // The rarity is at least 0 here, so a grade of -1 cannot equal it and SetRaritySprites does not
  // return early.
  if (rarity != _context->RarityGradeValue || stone != _isSMStone) {
    _rarityGrade = -1;  // the sprites follow the view model's last index
    SetRaritySprites(rarity, stone);
  }
  rarityGradeImg->sceneObject()->SetActive(true);
  _context->RarityGradeValue = rarity;
  _rarityGrade = rarity;
  SetShown(itemIconCoverImg, stone);
}

void UIInvenItem::ApplyNewBadge() {
  engine::Image* badge = newBadgeImg.Get();
  if (!badge) return;
  badge->SetEnabled(true);
  if (badge->sprite()) {
    badge->sceneObject()->SetActive(_context->IsNewBadge);
    return;
  }
  if (!_context->IsNewBadge) {
    badge->sceneObject()->SetActive(false);
    return;
  }
  engine::Ref<engine::Image> ref = newBadgeImg;
  std::weak_ptr<int> life = _life;
  InvenItemContext* context = _context.get();
  MirelAddressables::LoadAssetAsync<engine::Sprite>(
      sceneObject()->GetInstanceID(), kNewBadgePath, [ref, life, context](engine::Sprite* sprite) {
        // The life token is tested before the context is used further down, since the context goes
        // with the widget.
        engine::Image* image = ref.Get();
        if (life.expired() || !image) return;
        // A failed load switches the image off instead of showing an empty badge; the next draw
        // enables it and tries again.
        if (!sprite) {
          image->SetEnabled(false);
          image->sceneObject()->SetActive(false);
          return;
        }
        image->SetSprite(sprite);
        // The flag is read on arrival, so a badge withdrawn while its sprite was loading stays
        // hidden.
        if (context->IsNewBadge) image->sceneObject()->SetActive(true);
      });
}

void UIInvenItem::ApplyActiveLook() {
  const int requested = _context->IsActiveUI ? 1 : 0;
  // InActiveLayer remembers the look drawn last. A repeat returns here and leaves layer, material
  // and class mark as they are.
  if (_context->InActiveLayer == requested) return;
  if (requested == 1) {
    SetShown(inactiveLayerImg, false);
    if (HasImage(itemIconImg)) itemIconImg.SetMaterial(nullptr);
  } else {
    if (engine::Image* layer = inactiveLayerImg.Get()) {
      if (layer->sprite()) {
        layer->sceneObject()->SetActive(true);
      } else {
        layer->sceneObject()->SetActive(false);
        LoadSpriteInto(inactiveLayerImg, kDisablePath, [](engine::Image& image) { image.sceneObject()->SetActive(true); });
      }
    }
    // Uses the context's copy of the material, taken when the context was made.
    if (HasImage(itemIconImg)) itemIconImg.SetMaterial(_context->InactivedMaterial.Get());
  }
  ShowClassMark(_context->KlassType);
  _context->InActiveLayer = requested;
}

void UIInvenItem::ApplyEmptySlotIcon() {
  const std::string& path = _context->EmptySlotIconPath;
  if (path.empty() || !HasImage(itemEquipEmptyIconImg)) return;
  _context->EquipSlotType = _context->EmptySlotType;
  if (HasImage(itemIconImg)) itemIconImg.SetActive(false);
  MirelImage* empty = &itemEquipEmptyIconImg;
  std::weak_ptr<int> life = _life;
  empty->LoadSpriteAsync(path, [empty, life](bool ok) {
    // Sized after a good load, because the native size comes from the sprite.
    if (ok && !life.expired()) empty->SetNativeSize();
  });
  _context->ItemEquipEmptyIcon = path;
}

void UIInvenItem::ApplyAttribute() {
  if (!attributeIconImg.Get()) return;
  const Item& item = _context->InvenItem();
  // Without an item that is equipment the icon is hidden, even if a value was set.
  if (!item || !DEZExtensions::IsEquipMent(item.get())) {
    HideAttributeIcon();
    return;
  }
  int value = _context->AttributeValue;
  // -1 stands for the item's own attribute, and a 0 found there leaves the icon as it is. A stored
  // 0 hides the icon below, and so does an item attribute of -1, for which SetAttributeIcon draws
  // the "none" element.
  if (value == -1) {
    value = item->attribute();
    if (value == 0) return;
  }
  if (value < 0 || value > 5 || !_context->IsEquipmentItem() || value == 0) {
    HideAttributeIcon();
    return;
  }
  ShowAttributeSprite(value);
}

void UIInvenItem::ApplyCountText() {
  if (engine::RichTextLabel* label = countText.Get()) {
    if (_context->CountText.empty()) {
      label->sceneObject()->SetActive(false);
    } else {
      label->SetText(_context->CountText);
      label->SetColor(_context->CountTextColor);
      label->sceneObject()->SetActive(true);
    }
  }
  // The bar is switched on even without a text; Apply can still turn it off afterwards.
  SetActiveBottomInfo(true);
}

void UIInvenItem::ApplyArrow() {
  engine::Image* arrow = arrowIconImg.Get();
  if (!arrow) return;
  // The sprite is changed just for an arrow that will be shown.
  if (_context->IsArrowIconActive && InvenItemContext::StatusIconSprite)
    arrow->SetSprite((*InvenItemContext::StatusIconSprite)[_context->IsArrowUp ? 0 : 1].Get());
  arrow->sceneObject()->SetActive(_context->IsArrowIconActive);
}

void UIInvenItem::ApplyToggleState() {
  SetIsOnWithoutNotify(_context->IsToggleOn);
  SetToggleInteractable(_context->IsToggleInteractable);
}

void UIInvenItem::ApplyLockedSlot() {
  SetShownObject(lockedSlotIcon, _context->IsLocked);
  SetToggleInteractable(!_context->IsLocked);
}

UIInvenItem* UIInvenItem::Apply() {
  InvenItemContext& c = Context();
  // Draws the dirty aspects and returns at once if there are none. The order counts, since several
  // steps write to the same parts and the later one wins.
  if (!c.IsDirty) return this;
  // Before the first draw the remembered icon path is cleared and the star parts are hidden, so
  // that an icon without a tier does not show what the object came with.
  if (!c.IsInit) {
    c.IsInit = true;
    c.ItemImagePath.clear();
    SetShown(starLevelText, false);
    SetShown(starIconImg, false);
  }
  // The preset goes first, so the aspects below draw over it.
  UIInvenItemPresets(*this).ApplyDeferred();
  if (c.IsItemIconPathDirty) ApplyItemIcon();
  if (c.IsPartsDivisionTypeDirty) ApplyPartsDivision();
  if (c.IsEnchantLevelDirty) ApplyEnchantLevel();
  if (c.IsTierDirty) ApplyTier();
  if (c.IsRarityGradeDirty) ApplyRarity();
  if (c.IsNewBadgeDirty) ApplyNewBadge();
  if (c.IsEquipStatusDirty) DrawEquipStatus(c.InvenItem());
  if (c.IsActiveUIDirty) ApplyActiveLook();
  if (c.IsEmptySlotIconPathDirty) ApplyEmptySlotIcon();
  if (c.IsCheckIconActiveDirty) DrawCheckIcon(c.IsCheckIconActive, c.CheckIconCount, c.InvenItem());
  if (c.IsOverFlowItemLayerDirty) ActiveOverFlowItemLayer(c.IsOverFlowItemLayer);
  if (c.IsAttributeValueDirty) ApplyAttribute();
  if (c.IsCountTextDirty) ApplyCountText();
  if (c.IsArrowIconActiveDirty) ApplyArrow();
  if (c.IsDoubleClickButtonActiveDirty) ActiveDoubleClickButton(c.IsDoubleClickButtonActive, c.DoubleClickButtonText);
  if (c.IsRedDotDirty) SetReddot(c.IsRedDot);
  if (c.IsDisassembleLockStateDirty) ActiveDisassembleLock(c.DisassembleLockState);
  if (c.IsToggleStateDirty) ApplyToggleState();
  // Comes after ApplyActiveLook, whose material on the icon it replaces.
  if (c.IsIconMaterialDirty) SetIconMaterial(c.IconMaterial.Get());
  // Comes after ApplyCountText, which switches the bar on, so that a bar explicitly turned off
  // stays off.
  if (c.IsBottomInfoActiveDirty) SetActiveBottomInfo(c.IsBottomInfoActive);
  // The icon and the toggle state set touchability too. Coming after them, the lock decides
  // whether the slot takes touches.
  if (c.IsLockedDirty) ApplyLockedSlot();
  ApplyAppendUI();
  // Cleared after the last step, as the flags are read up to this point.
  c.ClearDirtyFlags();
  return this;
}

void UIInvenItem::ApplyAppendUI() {
  using A = UIInvenItemAppendUIType;
  if (!UIInvenItemAppendUITypeExtension::IsConatin(_appendUIType, A::CLOSE_BTN)) return;
  // The context records the button before the load starts, so a second Apply during the load does
  // not ask for another.
  if (_context->IsContainAppendUIType(_appendUIType)) return;
  _context->AddAppendUIType(A::CLOSE_BTN);
  engine::Ref<UIInvenItem> self(this);
  MirelAddressables::InstantiateAsync(sceneObject()->GetInstanceID(), kCloseBtnTemplatePath,
                                      [self](engine::SceneObject* object) {
                                        UIInvenItem* widget = self.Get();
                                        if (!object) return;
                                        // The button arrived after the widget went. Nobody else
                                        // holds the instance, so it is released here.
                                        if (!widget) {
                                          MirelAddressables::ReleaseInstance(object);
                                          return;
                                        }
                                        widget->AttachCloseButton(*object);
                                      });
}

void UIInvenItem::AttachCloseButton(engine::SceneObject& object) {
  // The button goes under the first append transform, or under the widget itself when there is
  // none.
  engine::Transform* parent = _appendUITransforms.empty() ? nullptr : _appendUITransforms.front().Get();
  object.transform()->SetParent(parent ? parent : transform(), false);
  engine::Button* button = object.GetComponentInChildren<engine::Button>(true);
  // An object without a button stays attached but gets no listener.
  if (!button) return;
  engine::Ref<UIInvenItem> self(this);
  button->onClick.Add([self] {
    UIInvenItem* widget = self.Get();
    // A slot cleared since holds no item to report.
    if (!widget || !widget->_context || !widget->_context->HasInvenItem()) return;
    // The id is read at the press and not when the button was attached, so a reused slot reports
    // the item it holds now.
    if (widget->_context->CloseBtnEvent) widget->_context->CloseBtnEvent(widget->_context->ItemId);
  });
}
