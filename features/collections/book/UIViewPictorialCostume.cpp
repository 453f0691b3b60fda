/*
 * Shows one costume set as weapon and armour icons beside a preview model. OnSetContext drives it:
 * it reads the set's rows, then fills the weapon slots, the armour slots and the model. The model
 * comes last because it wears the weapon that SetWeaponSlots has chosen. Later, a click on another
 * weapon renews the marks and the model, while the pose toggle changes the pose alone. The view
 * also changes the game camera's layers and the tooltip position, which are shared with the rest
 * of the game, and OnDisable gives both back.
 */
#include "features/collections/book/UIViewPictorialCostume.h"

#include <algorithm>
#include <optional>

#include "core/MirelHelper.h"
#include "data/rows/GameItemData.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/collections/book/PictorialPlayerModel.h"
#include "features/collections/book/UIViewPictorialCostumeSlot.h"
#include "services/ActorsFace.h"
#include "services/InputCameraFace.h"
#include "services/ItemsFace.h"
#include "services/TooltipsFace.h"
#include "ui/framework/ElementToggle.h"
#include "ui/framework/ExtensionsElementToggle.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "ui/widgets/modelview/UIActorModelViewPanel.h"

namespace UI::Common::PopupWindow {

namespace {

// Returns the group's rows of one sort in ascending order, or an empty list when the lookup yields
// none. Null rows are removed before sorting because the comparison dereferences both sides, and
// the callers rely on that too when they use rows without a check.
GameCosmeticGroupData::List RowsOf(int groupKey, const char* sort) {
  std::optional<GameCosmeticGroupData::List> rows;
  GameCosmeticGroupData::FindAll(groupKey, NullableString(sort), rows);
  GameCosmeticGroupData::List list = rows ? *rows : GameCosmeticGroupData::List();
  std::erase_if(list, [](const auto& row) { return !row; });
  std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->order < b->order; });
  return list;
}

// The key of the weapon the local player holds; 0 without one.
int WornWeaponKey() {
  for (const int key : PictorialPlayerModel::WornItemKeys()) {
    if (const auto row = GameItemData::Find(key); row && row->IsWeaponSort()) return key;
  }
  return 0;
}
}  // namespace

void UIViewPictorialCostume::BuildTemplate(engine::SceneObject& root) {
  const bool wasActive = root.activeSelf();
  // The root is switched off while the parts are added, so that Awake, which uses the title and
  // the pose toggle, finds them set. The last line restores the state the root came in with.
  root.SetActive(false);
  auto* view = root.AddComponent<UIViewPictorialCostume>();
  engine::Transform* t = root.transform();
  UiParts::Panel(t, "Background", {900, 560}, {0, 0}, UITheme::BlueGreyPanel(0.1f));
  view->_titleText = UiParts::RichLabel(t, "TitleText", {860, 44}, {0, 245}, 28);
  view->_uiViewModel = PictorialPlayerModel::BuildView(t, {320, 440}, {-260, -10});
  view->_elementToggleChangePose = PictorialPlayerModel::BuildToggle(t, "ToggleChangePose", {-260, -245});
  for (int i = 0; i < kWeaponSlots; ++i) {
    // The weapon slots stand in one row, 120 apart, at x 70, 190 and 310.
    view->_uiviewWeaponSlots.emplace_back(UIViewPictorialCostumeSlot::Build(
        t, "UIViewPictorialCostumeSlot_Weapon", 70.0f + 120.0f * static_cast<float>(i), 100.0f));
  }
  for (int i = 0; i < kArmorSlots; ++i) {
    // The armour slots fill rows of three: slot 4 has column 4 % 3 = 1 and row 4 / 3 = 1, which
    // puts it at x 190, y -170.
    view->_uiviewArmorSlots.emplace_back(UIViewPictorialCostumeSlot::Build(
        t, "UIViewPictorialCostumeSlot_Armor", 70.0f + 120.0f * static_cast<float>(i % 3),
        -50.0f - 120.0f * static_cast<float>(i / 3)));
  }
  view->_tooltipPosition = UiParts::Rect(t, "TooltipPosition", {10, 10}, {300, 0})->transform();
  root.SetActive(wasActive);
}

// Defined here, where the slot and model types that the header only declares are complete.
UIViewPictorialCostume::UIViewPictorialCostume() = default;
UIViewPictorialCostume::~UIViewPictorialCostume() = default;

void UIViewPictorialCostume::Awake() {
  UiParts::Write(_titleText.Get(), "cashUI_cos_preview");
  engine::Ref<UIViewPictorialCostume> self(this);
  Core::UI::ExtensionsElementToggle::AddOnChange(_elementToggleChangePose.Get(), [self](bool isOn) {
    if (UIViewPictorialCostume* view = self.Get()) view->OnChangePose(isOn);
  });
}

void UIViewPictorialCostume::Start() { StartRoutine(SetTooltipPositionAtEndOfFrame()); }

engine::Routine UIViewPictorialCostume::SetTooltipPositionAtEndOfFrame() {
  // The marker's position is read once the frame is over, so moves made during that frame are
  // counted.
  co_await engine::EndOfFrame();
  if (engine::Transform* marker = _tooltipPosition.Get()) TooltipsFace::Get().SetTooltipPosition(marker->position());
}

// The tooltip calls are made only while there is a UIManager. The camera is reverted only if this
// view changed it, and the flag is cleared so that a second disable does not revert it again.
void UIViewPictorialCostume::OnDisable() {
  if (UIManager::Instance()) {
    TooltipsFace::Get().ClearTooltipPosition();
    TooltipsFace::Get().HideAllTooltip();
  }
  if (_cameraLayerSet) {
    _cameraLayerSet = false;
    InputCameraFace::Get().RevertCameraLayer();
  }
}

void UIViewPictorialCostume::OnSetContext(const std::shared_ptr<ContextPopupPictorialCostume>& context) {
  if (!context) return;
  // The flag keeps a second context from setting the layers again, so that one revert answers one
  // change. Without a game camera position nothing is set, and the next context tries again.
  if (!_cameraLayerSet && InputCameraFace::Get().GameCameraPosition()) {
    InputCameraFace::Get().SetCameraLayer(cameraLayer);
    _cameraLayerSet = true;
  }
  _costumeGroupKey = context->costumeGroupKey;
  _weaponDataList = RowsOf(_costumeGroupKey, SORT_WEAPON);
  _armorDataList = RowsOf(_costumeGroupKey, SORT_ARMOR);
  for (const auto& row : _armorDataList) {
    // An item key that appears in several rows is kept once.
    if (std::find(_oriCostumeArmorList.begin(), _oriCostumeArmorList.end(), row->itemkey) == _oriCostumeArmorList.end())
      _oriCostumeArmorList.push_back(row->itemkey);
  }
  SetEquipmentSlots();
}

void UIViewPictorialCostume::SetEquipmentSlots() {
  SetWeaponSlots();
  SetArmorSlots();
  SetModel();
}

// Fills the slots and chooses the weapon the model will hold. The first row is the starting
// choice; a weapon of the same kind as the one the player holds replaces it. With no weapon rows
// the key stays 0 and the type empty.
void UIViewPictorialCostume::SetWeaponSlots() {
  _selectedWeaponItemKey = 0;
  _selectedWeaponItemType.clear();
  engine::Ref<UIViewPictorialCostume> self(this);
  for (std::size_t i = 0; i < _uiviewWeaponSlots.size(); ++i) {
    UIViewPictorialCostumeSlot* slot = _uiviewWeaponSlots[i].Get();
    if (!slot) continue;
    if (i >= _weaponDataList.size()) {
      // Slots beyond the set's weapons are given key 0: a set of two weapons leaves the third slot
      // with 0.
      slot->SetSlot(0);
      continue;
    }
    const auto& row = _weaponDataList[i];
    slot->SetSlot(row->itemkey);
    slot->AddChangeSelectToggleEvent([self](int itemKey, const std::string& itemType) {
      if (UIViewPictorialCostume* view = self.Get()) view->OnChangeWeapon(itemKey, itemType);
    });
    if (i == 0) {
      _selectedWeaponItemKey = row->itemkey;
      _selectedWeaponItemType = row->itemtype.str();
    }
  }
  if (const int worn = WornWeaponKey(); worn > 0) {
    // The row is used without a null check because WornWeaponKey returns only keys whose row it
    // has found.
    const std::string wornType = GameItemData::Find(worn)->itemtype.str();
    for (const auto& row : _weaponDataList) {
      const std::string type = row->itemtype.str();
      if (!MirelHelper::CheckSameEquipmentItemType(&type, &wornType)) continue;
      _selectedWeaponItemKey = row->itemkey;
      _selectedWeaponItemType = type;
      // The first row of a matching kind wins. If the set is a sword and a bow and the player
      // holds a bow, the choice moves from the sword to the bow.
      break;
    }
  }
  MarkWeaponSlots();
}

// Hands the chosen item type, not the item key, to each slot, so it has to run again whenever the
// choice changes.
void UIViewPictorialCostume::MarkWeaponSlots() {
  for (const auto& ref : _uiviewWeaponSlots) {
    if (UIViewPictorialCostumeSlot* slot = ref.Get()) slot->SetSelectedSlot(_selectedWeaponItemType);
  }
}

void UIViewPictorialCostume::SetArmorSlots() {
  for (std::size_t i = 0; i < _uiviewArmorSlots.size(); ++i) {
    UIViewPictorialCostumeSlot* slot = _uiviewArmorSlots[i].Get();
    // Slots past the end of the armour list get key 0, as with the weapons.
    if (slot) slot->SetSlot(i < _armorDataList.size() ? _armorDataList[i]->itemkey : 0);
  }
}

// Dresses the preview again from nothing. The old model is unloaded before the check for a control
// actor, so without one the preview stays empty, and _modelItemKeys keeps its previous content.
void UIViewPictorialCostume::SetModel() {
  UIActorModelViewPanel* model = _uiViewModel.Get();
  if (!model) return;
  model->UnloadActorModel();
  if (!ActorsFace::Get().HasControlActor()) return;
  // Assigning the list drops the keys of the last call, so an earlier weapon does not stay on. The
  // chosen weapon is added only when there is one, and the fixed item goes last.
  _modelItemKeys = ItemsFace::Get().GetDefaultItemKeysExcludingTypesOf(_oriCostumeArmorList);
  if (_selectedWeaponItemKey > 0) _modelItemKeys.push_back(_selectedWeaponItemKey);
  _modelItemKeys.push_back(kFixedItemKey);
  engine::Ref<UIViewPictorialCostume> self(this);
  PictorialPlayerModel::Show(model, _modelItemKeys, [self] {
    UIViewPictorialCostume* view = self.Get();
    // The toggle is read when the callback runs and not when the model is requested, so a change
    // of pose in between still counts. Without a toggle the pose is off.
    const Core::UI::View::Element::ElementToggle* pose = view ? view->_elementToggleChangePose.Get() : nullptr;
    if (view) view->OnChangePose(pose && pose->IsToggle());
  });
}

void UIViewPictorialCostume::OnChangePose(bool isOn) { PictorialPlayerModel::ApplyPose(_uiViewModel.Get(), isOn); }

void UIViewPictorialCostume::OnChangeWeapon(int itemKey, const std::string& itemType) {
  // Choosing the current weapon again ends here, which spares unloading and showing the same
  // model. For another one, the key and type are stored first because MarkWeaponSlots and SetModel
  // read them from the members.
  if (itemKey == _selectedWeaponItemKey) return;
  _selectedWeaponItemKey = itemKey;
  _selectedWeaponItemType = itemType;
  MarkWeaponSlots();
  SetModel();
}

}  // namespace UI::Common::PopupWindow
