/*
 * Builds and runs a grid of nine item slots that shows worn equipment or orbs. InitControl runs
 * once, numbers the slot widgets in child order and ties their touches to this view;
 * SetEquipItemList then clears every slot and places each item by its type. That number is the key
 * shared by the icons, the item placement and the touch callbacks. A toggle change goes to
 * OnValueChangedEquippedSlot, where the use type decides what is reported to the owner and what
 * happens to the slot's button and the tooltip.
 */
#include "features/items/presets/UIEquipPreset.h"

#include <array>

#include "data/rows/GameItemEquipSlotData.h"
#include "data/strings/GameStringCommon.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "actor/equipment/MirelItemUtil.h"
#include "ui/widgets/itemicon/UIInvenItemTemplate.h"
#include "net/session/model/DEZExtensions.h"
#include "services/CraftingFace.h"
#include "services/PlatformFace.h"
#include "services/StringsFace.h"
#include "services/TooltipsFace.h"
#include "services/TutorialsFace.h"
#include "ui/framework/ElementSaveColor.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/itemicon/UIInvenItem.h"
#include "util/EngineEventExtensions.h"

namespace {

// Ordered by slot position, not by the number in the file name: position 1 uses icon 06.
constexpr std::array<const char*, UIEquipPreset::kSlotCount> kSlotIcons = {
    "qb_n_inventory_slot_icon_01.png", "qb_n_inventory_slot_icon_06.png", "qb_n_inventory_slot_icon_02.png",
    "qb_n_inventory_slot_icon_07.png", "qb_n_inventory_slot_icon_03.png", "qb_n_inventory_slot_icon_04.png",
    "qb_n_inventory_slot_icon_05.png", "qb_n_inventory_slot_icon_08.png", "qb_n_inventory_slot_icon_09.png"};
// Only these five positions count towards an attribute set; 1, 6, 7 and 8 do not.
constexpr std::array<int, 5> kAttributeSlots = {0, 2, 3, 4, 5};
constexpr int kMaxAttribute = 5;
// Three pieces of one attribute make a set. Five slots cannot hold two sets, as that would take
// six pieces.
constexpr int kSetCount = 3;

bool Has(const UIInvenItem& widget) { return widget.InvenItem() != nullptr; }

// An empty slot or a missing widget gives 0, which the set count skips.
int AttributeOf(const UIInvenItem* widget) {
  return widget && widget->InvenItem() ? widget->InvenItem()->attribute() : 0;
}

}  // namespace

std::string UIEquipPreset::GetSlotIconPath(int slotType) {
  if (slotType < 0 || slotType >= kSlotCount) return {};
  return std::string("UI/Mirel2/Inventory/") + kSlotIcons[static_cast<std::size_t>(slotType)];
}

// The equipment panel's normal and look views name their slots to the
// tutorials; the mannequin's view and the orb view do not.
const char* UIEquipPreset::TutorialTag(EquipmentMode mode, PresetType useType) {
  if (useType == PresetType::MANNEQUIN) return nullptr;
  if (mode == EquipmentMode::NORMAL) return kNormalPartTag;
  if (mode == EquipmentMode::LOOK) return kLookPartTag;
  return nullptr;
}

// Null for a position outside the list, so the -1 of the slot index functions simply means no
// slot. The stored reference can also yield null, which is why callers test the result.
UIInvenItem* UIEquipPreset::Slot(int position) const {
  if (position < 0 || position >= static_cast<int>(uiInvenItemList.size())) return nullptr;
  return uiInvenItemList[static_cast<std::size_t>(position)].Get();
}

namespace {

constexpr float kSlot = 84.0f;
constexpr float kGap = 6.0f;
const engine::Color kTitleIdle(0.55f, 0.55f, 0.6f, 1.0f);
const engine::Color kTitleSelected(1.0f, 0.9f, 0.55f, 1.0f);

}  // namespace

// Lays out the parts only; the slots have no listeners until InitControl. The pitch is 84 + 6 =
// 90, so the grid takes 270 by 270 and the frame adds 40 in height.
UIEquipPreset* UIEquipPreset::BuildTemplate(const std::string& name, engine::Transform* parent, float x) {
  engine::RectTransform* frame =
      engine::RectTransform::Of(UiParts::Rect(parent, name, {3 * (kSlot + kGap), 3 * (kSlot + kGap) + 40}, {x, 0}));
  engine::SceneObject* o = frame->sceneObject();
  auto* group = o->AddComponent<engine::ToggleGroup>();
  auto* view = o->AddComponent<UIEquipPreset>();
  view->_equipSlotGroup = group;
  engine::Image* selected =
      UiParts::WithoutTouches(UiParts::Image(frame, "Selected", {3 * (kSlot + kGap), 3 * (kSlot + kGap) + 40}, {}));
  // The highlight covers the whole grid, so it must let touches through to the slots. It stays off
  // until SetSelectFrame shows it.
  selected->SetColor({1.0f, 0.85f, 0.3f, 0.35f});
  selected->sceneObject()->SetActive(false);
  view->_selectedImage = selected;
  engine::RectTransform* title =
      engine::RectTransform::Of(UiParts::Rect(frame, "Title", {240, 30}, {0, 1.5f * (kSlot + kGap) + 8}));
  view->_presetTitleObj = title->sceneObject();
  view->_presetIconImage = UiParts::WithoutTouches(UiParts::Image(title, "Icon", {26, 26}, {-134, 0}));
  view->_presetTitleText = UiParts::WithoutTouches(UiParts::RichLabel(title, "Text", {240, 30}, {}));
  for (engine::Component* part : {static_cast<engine::Component*>(view->_presetIconImage.Get()),
                                  static_cast<engine::Component*>(view->_presetTitleText.Get())}) {
    auto* colours = part->sceneObject()->AddComponent<Core::UI::View::Element::ElementSaveColor>();
    // The order matters: SetSelectFrame picks index 0 for idle and 1 for selected.
    colours->colors = {kTitleIdle, kTitleSelected};
    view->_presetSaveColors.emplace_back(colours);
  }
  // The creation order becomes the slot position in InitControl. Slot 0 sits at (-90, 80), slot 5
  // at (90, -10) and slot 8 at (90, -100).
  for (int i = 0; i < kSlotCount; ++i) {
    const float sx = (static_cast<float>(i % 3) - 1.0f) * (kSlot + kGap);
    const float sy = (1.0f - static_cast<float>(i / 3)) * (kSlot + kGap) - 10.0f;
    engine::RectTransform* slot =
        engine::RectTransform::Of(UiParts::Rect(frame, "Slot" + std::to_string(i), {kSlot, kSlot}, {sx, sy}));
    UIInvenItem* icon = UIInvenItemTemplate::BuildTemplate(*slot->sceneObject());
    if (engine::Toggle* toggle = icon->Toggle()) toggle->SetGroup(group);
  }
  return view;
}

void UIEquipPreset::InitControl(EquipmentMode mode, PresetType useType, bool useTitle, bool useTooltip,
                                engine::Transform* tooltipParent, OnEquipSlotAction onEquipSlotAction,
                                OnDoubleClickAction onDoubleClickAction) {
  // A second call is ignored, even with other arguments. Running it again would list every widget
  // twice and add its listeners twice.
  if (isInit) return;
  isInit = true;
  _equipMode = mode;
  _useType = useType;
  _onEquipSlotAction = std::move(onEquipSlotAction);
  _onDoubleClickAction = std::move(onDoubleClickAction);
  if (engine::ToggleGroup* group = _equipSlotGroup.Get()) {
    // Lets the last slot that is on be switched off too, so that the view can have no slot chosen.
    group->SetAllowSwitchOff(true);
    if (useType == PresetType::DYEING) group->SetAllTogglesOff(false);
  }
  if (engine::SceneObject* title = _presetTitleObj.Get()) title->SetActive(useTitle);
  // The title is written here and the method runs once, so isInventoryLookMode has to be set
  // beforehand to affect it.
  if (useTitle && _presetTitleText) {
    _presetTitleText->SetText(StringsFace::Get().Find2(isInventoryLookMode || mode == EquipmentMode::LOOK
                                                           ? "invenUI_costume"
                                                           : "invenUI_equipment"));
  }
  // The listeners hold this reference instead of a bare pointer and test it on each event, since a
  // widget's event may come when the view is gone.
  engine::Ref<UIEquipPreset> self(this);
  const std::vector<UIInvenItem*> widgets = sceneObject()->GetComponentsInChildren<UIInvenItem>(true);
  const char* tutorialTag = TutorialTag(mode, useType);
  for (std::size_t i = 0; i < widgets.size(); ++i) {
    UIInvenItem* widget = widgets[i];
    const int position = static_cast<int>(i);
    widget->InitSlot(false);
    widget->SetUseTooltip(useTooltip, tooltipParent, false);
    uiInvenItemList.emplace_back(widget);
    widget->AddDoubleClickListener([self](UIInvenItem* w, int at) {
      if (UIEquipPreset* view = self.Get()) view->OnDoubleClickInvenItemSlot(w, at);
    });
    widget->Index = position;
    // A slot answers the tutorials with its slot type under its view's tag.
    if (tutorialTag && FaceSlot<TutorialsFace>::IsProvided()) {
      TutorialsFace::Get().RegisterDynamicTarget(*widget->sceneObject(), *widget, *widget, tutorialTag);
    }
    // The position is captured by value, so each listener keeps its own slot number. The click
    // sound comes before the view's own checks, so an empty slot sounds as well.
    widget->AddToggleListener([self, position](UIInvenItem*, bool on) {
      if (on) EngineEventExtensions::Play(UISoundType::ButtonClick);
      if (UIEquipPreset* view = self.Get()) view->OnValueChangedEquippedSlot(position, on);
    });
  }
}

// All slots are reset before the first item is placed, so a slot without an item in the new list
// ends up empty. If two items belong to one slot, the later one stays.
void UIEquipPreset::SetEquipItemList(const std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>>& equipItemList) {
  for (int i = 0; i < static_cast<int>(uiInvenItemList.size()); ++i) {
    UIInvenItem* widget = Slot(i);
    if (!widget) continue;
    widget->InitSlot(false);
    widget->SetEmptySlotIcon(GetSlotIconPath(i), i);
    // Effects of the former pieces must not carry over to the new ones; UpdateAttributeEffect
    // starts them again.
    if (_equipMode == EquipmentMode::NORMAL) {
      widget->StopGlowFX();
      widget->StopLoopFX();
    }
    const bool hidden = _useType == PresetType::DYEING &&
                        (i == static_cast<int>(SlotType::Neckclace) || i == static_cast<int>(SlotType::Ring));
    if (hidden) widget->sceneObject()->SetActive(false);
  }
  for (const auto& item : equipItemList) SetEquipSlot(item);
}

// Accepts the prefix and exactly one digit from 1 to 6: "orbslot3" gives 2, while "orbslot",
// "orbslot7" and "orbslot12" give -1.
int UIEquipPreset::GetOrbSlotIndex(const GameItemData& itemData) {
  const std::string& type = itemData.itemtype.str();
  static constexpr std::string_view kPrefix = "orbslot";
  if (type.size() != kPrefix.size() + 1 || type.compare(0, kPrefix.size(), kPrefix) != 0) return -1;
  const int n = type.back() - '0';
  return n >= 1 && n <= 6 ? n - 1 : -1;
}

int UIEquipPreset::GetEquipSlotIndex(const GameItemData& itemData) {
  // Weapons are settled before the table is asked, so they need no row there.
  if (itemData.IsWeaponSort()) return static_cast<int>(SlotType::Weapon);
  const auto row = GameItemEquipSlotData::Find(itemData.itemtype);
  if (!row) return -1;
  // Most slots have two codes that lie 100 apart and share one position, so 2 and 102 both fill
  // the helmet slot. Codes 6 and 7 have no such partner.
  switch (row->slot) {
    case 2: case 102: return static_cast<int>(SlotType::Helmet);
    case 3: case 103: return static_cast<int>(SlotType::Armor);
    case 4: case 104: return static_cast<int>(SlotType::Glove);
    case 5: case 105: return static_cast<int>(SlotType::Shoe);
    case 6: return static_cast<int>(SlotType::Ring);
    case 7: return static_cast<int>(SlotType::Neckclace);
    case 15: case 115: return static_cast<int>(SlotType::Shield);
    case 16: case 116: return static_cast<int>(SlotType::Cape);
    default: return -1;
  }
}

void UIEquipPreset::SetEquipSlot(const std::shared_ptr<KVNFCopyClass::InvenItem>& equipItem) {
  const auto row = equipItem ? equipItem->itemData() : nullptr;
  if (!row) return;
  const std::string& type = row->itemtype.str();
  // Dyeing and the look mode do not show a necklace or ring: the slot is marked empty and the item
  // never reaches the widget.
  if ((type == "necklace" || type == "ring") && (_useType == PresetType::DYEING || isInventoryLookMode)) {
    const int at = type == "ring" ? static_cast<int>(SlotType::Ring) : static_cast<int>(SlotType::Neckclace);
    if (UIInvenItem* widget = Slot(at)) widget->SetUIEmpty(true);
    return;
  }
  // The view's mode decides which numbering applies. An item that has no place in it gets -1,
  // finds no widget and is skipped.
  const int position = _equipMode == EquipmentMode::ORB ? GetOrbSlotIndex(*row) : GetEquipSlotIndex(*row);
  UIInvenItem* widget = Slot(position);
  if (!widget) return;
  widget->SetData(equipItem, InvenItemIconPreset::InventoryEquipped, false, false);
  widget->ActiveDisassembleLock(DEZExtensions::GetLockState(equipItem->record()));
  if (_useType == PresetType::ENCHANT_USER || _useType == PresetType::ENCHANT_SERVANT) {
    // The pieces chosen in the enchant window carry its check mark.
    widget->SetViewCheck(CraftingFace::Get().IsContainEnchantItem(equipItem->Id()));
  }
  // A slot that is still on during a refresh gets its unequip button back, as no toggle event will
  // come to add it.
  if (_useType == PresetType::INVENTORY && widget->isOn()) {
    widget->ActiveDoubleClickButton(true, GameStringCommon::getDefault()->Common_inven_unequip());
  }
}

bool UIEquipPreset::IsAttributeableItem(int equipIndex) {
  for (const int slot : kAttributeSlots) {
    if (slot == equipIndex) return true;
  }
  return false;
}

// Plays a glow on the pieces that match a newly equipped attribute, then looks for a set and loops
// its effect. With attributes 2, 2, 0, 2, 5 in positions 0, 2, 3, 4, 5, the third 2 completes the
// set at position 4: positions 0, 2 and 4 loop, and 3 and 5 stop.
void UIEquipPreset::UpdateAttributeEffect(int equipAttribute, bool isEquip) {
  // An attribute below 1 leaves all running effects as they are.
  if (equipAttribute < 1) return;
  if (isEquip) {
    for (const int slot : kAttributeSlots) {
      UIInvenItem* widget = Slot(slot);
      if (widget && AttributeOf(widget) == equipAttribute) widget->PlayGlowFX(equipAttribute);
    }
  }
  // One entry more than the highest attribute, so values 1 to 5 index it directly. The range check
  // below keeps other values from writing outside it.
  std::array<int, kMaxAttribute + 1> counts{};
  for (const int slot : kAttributeSlots) {
    const int attribute = AttributeOf(Slot(slot));
    if (attribute < 1 || attribute > kMaxAttribute) continue;
    if (++counts[static_cast<std::size_t>(attribute)] < kSetCount) continue;
    for (const int other : kAttributeSlots) {
      UIInvenItem* widget = Slot(other);
      if (!widget) continue;
      if (AttributeOf(widget) == attribute) {
        widget->PlayLoopFX(attribute);
      } else {
        widget->StopLoopFX();
      }
    }
    // No second set is possible in five slots, so the first one ends the search. Without a set no
    // loop effect is changed here.
    return;
  }
}

// Updates the icon in place, without setting the item again. The first slot holding the id ends
// the search, and an id that is not shown changes nothing.
void UIEquipPreset::SetDisasembleLockIcon(std::int64_t id, int lockState) {
  for (const auto& ref : uiInvenItemList) {
    UIInvenItem* widget = ref.Get();
    if (widget && widget->InvenItem() && widget->InvenItem()->Id() == id) {
      widget->ActiveDisassembleLock(lockState);
      return;
    }
  }
}

// Null keeps the present group. The slots are taken from the children and not from
// uiInvenItemList, so this also works before InitControl has filled that list. AllTogglesOff then
// acts on the new group, including toggles of other views that joined it.
void UIEquipPreset::SetToggleGroup(engine::ToggleGroup* group) {
  if (!group) return;
  _equipSlotGroup = group;
  for (UIInvenItem* widget : sceneObject()->GetComponentsInChildren<UIInvenItem>(true))
    if (engine::Toggle* toggle = widget->Toggle()) toggle->SetGroup(group);
}

void UIEquipPreset::AllTogglesOff() {
  if (engine::ToggleGroup* group = _equipSlotGroup.Get()) {
    group->SetAllTogglesOff(true);
    return;
  }
  // Reached only without a group; then each slot that is on is switched off by itself.
  for (const auto& ref : uiInvenItemList) {
    if (UIInvenItem* widget = ref.Get(); widget && widget->isOn()) widget->SetisOn(false);
  }
}

void UIEquipPreset::AutoAllTogglesOff() {
  // These slots are switched off silently and lose their button first, so the AllTogglesOff below
  // finds them off already and the owner gets no off report for them.
  if (_useType == PresetType::INVENTORY) {
    for (const auto& ref : uiInvenItemList) {
      UIInvenItem* widget = ref.Get();
      if (!widget || !widget->isOn()) continue;
      widget->SetIsOnWithoutNotify(false);
      widget->ActiveDoubleClickButton(false, std::string());
    }
  }
  AllTogglesOff();
}

// Sets the toggle of every slot, empty ones included, without running the listeners.
void UIEquipPreset::ActiveToggleSelectFrame(bool value) {
  for (const auto& ref : uiInvenItemList) {
    if (UIInvenItem* widget = ref.Get()) widget->SetIsOnWithoutNotify(value);
  }
}

void UIEquipPreset::SetSelectFrame(bool isSelected) {
  _isSelected = isSelected;
  for (const auto& colours : _presetSaveColors) {
    // Index 1 is the selected colour and 0 the idle one, as laid down in BuildTemplate.
    if (Core::UI::View::Element::ElementSaveColor* c = colours.Get()) c->Set(isSelected ? 1 : 0);
  }
  if (engine::Image* image = _selectedImage.Get()) image->sceneObject()->SetActive(isSelected);
  if (isSelected) {
    EngineEventExtensions::Play(UISoundType::SelectTab);
  } else {
    // A view that loses the selection also lets go of its chosen slot.
    AllTogglesOff();
  }
}

// Used for the inventory and storage views only: storage offers to move the piece, the inventory
// to unequip it.
void UIEquipPreset::ShowUnequipOrMove(UIInvenItem& widget) const {
  GameStringCommon& strings = *GameStringCommon::getDefault();
  widget.ActiveDoubleClickButton(true, _useType == PresetType::STORAGE ? strings.Common_inven_move()
                                                                       : strings.Common_inven_unequip());
}

// One list is made on first use and refilled on each call, so it holds just the latest slot, and
// whoever keeps the shared pointer sees the new contents.
void UIEquipPreset::SetTooltipExtraInsideArea(engine::SceneObject* object) {
  if (!_tooltipExtraInsideAreaList) {
    _tooltipExtraInsideAreaList = std::make_shared<std::vector<engine::Ref<engine::SceneObject>>>();
    _tooltipExtraInsideAreaList->reserve(5);
  }
  _tooltipExtraInsideAreaList->clear();
  _tooltipExtraInsideAreaList->emplace_back(object);
  TooltipsFace::Get().SetTwinTooltipExtraInsideArea(_tooltipExtraInsideAreaList);
}

void UIEquipPreset::OnValueChangedEquippedSlot(int position, bool on) {
  UIInvenItem* widget = Slot(position);
  const bool inventoryLike = _useType == PresetType::INVENTORY || _useType == PresetType::STORAGE;
  if (on) {
    // An empty slot is not reported, and without a callback turning a slot on has no further
    // effect here.
    if (!widget || !Has(*widget) || !_onEquipSlotAction) return;
    _onEquipSlotAction(true, widget, _useType);
    if (inventoryLike) SetTooltipExtraInsideArea(widget->sceneObject());
    // Done after the callback, so the slot ends up on whatever the callback did to the toggles.
    // The silent setter keeps this method from being entered again.
    widget->SetIsOnWithoutNotify(true);
    if (inventoryLike) ShowUnequipOrMove(*widget);
    return;
  }
  if (!widget) return;
  if (inventoryLike) {
    if (_onEquipSlotAction) {
      _onEquipSlotAction(false, widget, _useType);
      widget->SetIsOnWithoutNotify(false);
      widget->ActiveDoubleClickButton(false, std::string());
    }
    // With a callback the slot has just been set off, so this concerns a view without one.
    if (widget->isOn()) ShowUnequipOrMove(*widget);
  } else if (_useType == PresetType::DYEING) {
    // Dyeing only reports the change and leaves the toggle as it is.
    if (_onEquipSlotAction) _onEquipSlotAction(false, widget, _useType);
  } else if (_useType == PresetType::DEFAULT) {
    engine::ToggleGroup* group = _equipSlotGroup.Get();
    // Moving from one slot to another also turns the first one off. The tooltip is hidden only
    // when no slot in the group is on, so the new slot's tooltip is not closed.
    if (!group || !group->AnyTogglesOn()) TooltipsFace::Get().HideTwinTooltip();
  } else if (_onEquipSlotAction) {
    _onEquipSlotAction(false, widget, _useType);
    widget->SetIsOnWithoutNotify(false);
  }
}

void UIEquipPreset::OnDoubleClickInvenItemSlot(UIInvenItem* widget, int position) {
  if (!_onDoubleClickAction) return;
  // The slots are released before the action runs, so the off reports reach the owner ahead of the
  // double click. Without a callback the touch changes nothing.
  AllTogglesOff();
  _onDoubleClickAction(widget, position);
}
