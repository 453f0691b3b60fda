/*
 * Draws one entry of a monster list and reports taps on it. Build makes the children and
 * InitControl hooks the button once; after that the same slot can be bound again and again to
 * other monsters. SetData stores the entry, looks up its actor row and fills portrait, texts and
 * icons, while SetSlotState and SetEmptySlot decide which parts are visible. The type icon's
 * sprite is loaded asynchronously and has to be released whenever it is replaced or the slot is
 * destroyed.
 */
#include "features/worldmap/floorinfo/UIMonsterDropInfoSlotItem.h"

#include <utility>

#include "assets/MirelAddressables.h"
#include "core/MirelHelper.h"
#include "core/playfx/MirelIconCache.h"
#include "data/rows/GameSkillWeaponType.h"
#include "engine/assets/Sprite.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/AssetsFace.h"
#include "services/ServantsFace.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "util/CompositeFormat.h"
#include "util/EngineEventExtensions.h"

namespace {
constexpr int kNotFoundActorKey = 999999;
// Grades below this show the portrait's attribute icon.
constexpr int kAttributeIconGrade = 3;
}  // namespace

UIMonsterDropInfoSlotItem* UIMonsterDropInfoSlotItem::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "UIMonsterDropInfoSlotItem", {300, 90});
  auto* slot = root->AddComponent<UIMonsterDropInfoSlotItem>();
  engine::Transform* t = root->transform();
  slot->_normalBackgroundImage = UiParts::Image(t, "_normalBackgroundImage", {300, 90});
  slot->_selectBackgroundImage = UiParts::Image(t, "_selectBackgroundImage", {300, 90});
  slot->_selectButton = UiParts::ShadedButton(t, "_selectButton", {300, 90});
  slot->_uiServantItem = UiParts::Image(t, "_uiServantItem", {72, 72}, {-105, 0});
  // A child of the portrait, so it disappears with it when SetSlotState or SetEmptySlot hides the
  // portrait. The grade text hangs under the grade image in the same way.
  slot->_uiServantAttributeIcon = UiParts::Image(slot->_uiServantItem->transform(), "_uiServantAttributeIcon", {20, 20},
                                                 {26, 26});
  slot->_nameText = UiParts::MarkupLabel(t, "_nameText", {180, 30}, {40, 22});
  slot->_levelText = UiParts::MarkupLabel(t, "_levelText", {120, 26}, {10, -12});
  slot->_monsterGradeLabelImage = UiParts::Image(t, "_monsterGradeLabelImage", {60, 24}, {110, -12});
  slot->_monsterGradeLabelText = UiParts::MarkupLabel(slot->_monsterGradeLabelImage->transform(),
                                                      "_monsterGradeLabelText", {60, 24});
  slot->MonsterTypeIcon = UiParts::Image(t, "MonsterTypeIcon", {24, 24}, {-40, -36});
  slot->acMonsterText = UiParts::MarkupLabel(t, "acMonsterText", {120, 24}, {40, -36});
  slot->_lockObject = UiParts::Rect(t, "_lockObject", {300, 90});
  slot->_lockText = UiParts::MarkupLabel(slot->_lockObject->transform(), "_lockText", {280, 40});
  // Has to follow the assignments above, because it reads the button and the lock text.
  slot->InitControl();
  return slot;
}

void UIMonsterDropInfoSlotItem::InitControl() {
  // SetData calls this on each binding. Without the flag a slot bound several times would report a
  // single tap several times.
  if (_isInit) return;
  _isInit = true;
  if (engine::Button* button = _selectButton.Get()) {
    engine::Ref<UIMonsterDropInfoSlotItem> self(this);
    EngineEventExtensions::AddListener(
        button->onClick,
        [self] {
          if (self) self->OnClickSelect();
        },
        UISoundType::ButtonClick);
  }
  UiParts::SetText(_lockText, StringsFace::Text("map_info_notVisit"));
}

// Shows a monster on its own, outside a list: active, index -1, selected and without a listener.
// Being selected also makes the button inactive.
void UIMonsterDropInfoSlotItem::SetData(const TTowerAppearMonsterData& data) {
  SetData(true, -1, data, true, nullptr);
  // Comes after the full SetData, which turns the icon on for low grades and would undo this.
  UiParts::Show(_uiServantAttributeIcon.Get(), false);
}

// Binds the slot to an entry. The owner's index and active flag are kept and handed back unchanged
// by OnClickSelect.
void UIMonsterDropInfoSlotItem::SetData(bool isActive, int index, const TTowerAppearMonsterData& data,
                                        bool isSelected, ClickListener onClick) {
  InitControl();
  _monsterData = data;
  _isActive = isActive;
  _index = index;
  _isSelected = isSelected;
  _onClickListner = std::move(onClick);
  _actorData = GameActorData::Find(data.monster_key);
  // Without an actor row the visible parts stay as the last calls left them. The entry and the
  // listener are already stored by then, so a tap still reports this index.
  if (!_actorData) return;
  SetSlotState(isActive, isSelected);
  if (isActive) {
    // A range of one level shows a single number: 10 and 10 give "Lv10", 10 and 15 give "Lv10 ~
    // 15".
    UiParts::SetText(_levelText, data.min_lvl == data.max_lvl
                                     ? CompositeFormat::Format("Lv{0}", {data.min_lvl})
                                     : CompositeFormat::Format("Lv{0} ~ {1}", {data.min_lvl, data.max_lvl}));
    UiParts::SetText(_nameText, _actorData->Name());
  }
  if (engine::Image* label = _monsterGradeLabelImage.Get())
    label->SetSprite(MirelIconCache::GetMonsterGradeLabelShapeSprite(_actorData->grade));
  UiParts::SetText(_monsterGradeLabelText, MirelHelper::GetMonsterGradeStr(_actorData->grade));
  ShowPortrait();
  // Grades 1 and 2 show the icon; from grade 3 on it is hidden.
  UiParts::Show(_uiServantAttributeIcon.Get(), _actorData->grade < kAttributeIconGrade);
  SetWeaponTypeIcon(_actorData->klass.str());
  const std::string ethnicKey = ServantsFace::Get().EthnicKey(_actorData->ethnic.str());
  // An empty key sets an empty text, so a recycled slot does not keep the word of the monster
  // before.
  UiParts::SetText(acMonsterText, ethnicKey.empty() ? std::string() : StringsFace::Text(ethnicKey));
}

// The monster's portrait in the servants' own slot: element and outline,
// no rarity ground, no label. The slot is made the first time it shows.
void UIMonsterDropInfoSlotItem::ShowPortrait() {
  engine::Image* portrait = _uiServantItem.Get();
  if (!portrait || !_actorData) return;
  ServantsFace& servants = ServantsFace::Get();
  // The flag lasts as long as the slot, so binding another monster only passes a new look to the
  // servant slot already built.
  if (!_portraitBuilt) {
    servants.BuildServantSlot(*portrait->sceneObject());
    _portraitBuilt = true;
  }
  ServantsFace::ServantSlotLook look;
  look.actorKey = _monsterData.monster_key;
  look.useAttribute = true;
  look.useOutLine = true;
  look.useRarityBackImage = false;
  look.labelShown = false;
  servants.ShowServantSlotLook(*portrait->sceneObject(), look);
}

// With true only the normal background stays and the button is inactive. With false all these
// parts come on at once, the lock and both backgrounds included, so a SetData has to follow to
// choose among them.
void UIMonsterDropInfoSlotItem::SetEmptySlot(bool isEmpty) {
  UiParts::Show(_normalBackgroundImage.Get(), true);
  UiParts::Show(_selectBackgroundImage.Get(), !isEmpty);
  UiParts::Show(_levelText.Get(), !isEmpty);
  UiParts::Show(_nameText.Get(), !isEmpty);
  UiParts::Show(_lockObject, !isEmpty);
  UiParts::Show(_uiServantItem.Get(), !isEmpty);
  UiParts::Show(_monsterGradeLabelImage.Get(), !isEmpty);
  // A recycled slot may still hold the listener of its former entry; an inactive button keeps a
  // filler from reporting it.
  if (engine::Button* button = _selectButton.Get()) button->SetInteractable(!isEmpty);
}

// Active and locked exclude each other: portrait, level, name and grade on one side, the lock on
// the other. The selected slot cannot be tapped again. The method only draws; _isActive and
// _isSelected are stored by its callers.
void UIMonsterDropInfoSlotItem::SetSlotState(bool isActive, bool isSelected) {
  UiParts::Show(_normalBackgroundImage.Get(), !isSelected);
  UiParts::Show(_selectBackgroundImage.Get(), isSelected);
  if (engine::Button* button = _selectButton.Get()) button->SetInteractable(!isSelected);
  UiParts::Show(_uiServantItem.Get(), isActive);
  UiParts::Show(_levelText.Get(), isActive);
  UiParts::Show(_nameText.Get(), isActive);
  UiParts::Show(_monsterGradeLabelImage.Get(), isActive);
  UiParts::Show(_lockObject, !isActive);
}

// Passes on the scene object whose instance id SetWeaponTypeIcon loads under, and does so each
// time the slot is disabled, not just at its end.
void UIMonsterDropInfoSlotItem::OnDisable() { MirelAddressables::OnDestroySceneObject(sceneObject()); }

void UIMonsterDropInfoSlotItem::OnClickSelect() {
  // The listener is empty after the single-argument SetData, hence the check. The index and flag
  // are those of the latest binding.
  if (_onClickListner) _onClickListner(_index, _isActive);
  _isSelected = true;
  SetSlotState(_isActive, true);
}

void UIMonsterDropInfoSlotItem::SetWeaponTypeIcon(const std::string& klass) {
  engine::Image* image = MonsterTypeIcon.Get();
  if (!image) return;
  // The old icon goes before the new one is asked for, so the slot shows no wrong type while the
  // load runs, or when no row matches the class.
  ReleaseTypeIcon();
  // The load may end after the image is gone, so the callback holds a Ref and tests it.
  const engine::Ref<engine::Image> target(image);
  for (const auto& row : GameSkillWeaponType::FindAll(NullableString(klass))) {
    if (!row) continue;
    // Each matching row starts its own load. When several finish, each replaces and releases the
    // sprite before it, and the last to finish stays.
    MirelAddressables::LoadAssetAsync<engine::Sprite>(sceneObject()->GetInstanceID(), row->GetIconPath(),
                                                      [target](engine::Sprite* sprite) {
                                                        engine::Image* icon = target.Get();
                                                        if (!icon || !sprite) return;
                                                        // The sprite it replaces goes back to the loader.
                                                        if (engine::Sprite* previous = icon->sprite())
                                                          AssetsFace::Get().ReleaseAsset(previous);
                                                        icon->SetSprite(sprite);
                                                      });
  }
}

void UIMonsterDropInfoSlotItem::ReleaseTypeIcon() {
  engine::Image* image = MonsterTypeIcon.Get();
  engine::Sprite* sprite = image ? image->sprite() : nullptr;
  if (!sprite) return;
  // The image lets go of the sprite before the loader gets it back. A second call then finds no
  // sprite and releases nothing twice.
  image->SetSprite(nullptr);
  AssetsFace::Get().ReleaseAsset(sprite);
}

void UIMonsterDropInfoSlotItem::OnDestroy() {
  // Done before the base class cleans up, while the icon can still be reached through its Ref.
  ReleaseTypeIcon();
  engine::Behaviour::OnDestroy();
}
