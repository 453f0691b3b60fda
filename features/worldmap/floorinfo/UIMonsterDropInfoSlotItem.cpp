#include "features/worldmap/floorinfo/UIMonsterDropInfoSlotItem.h"

#include <utility>

#include "assets/MirelAddressables.h"
#include "core/MirelHelper.h"
#include "data/rows/GameSkillWeaponType.h"
#include "engine/assets/Sprite.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/ServantsFace.h"
#include "services/StringsFace.h"
#include "ui/widgets/frames/TooltipFrames.h"
#include "util/CompositeFormat.h"
#include "util/EngineEventExtensions.h"

using Fr = TooltipFrames;

namespace {
constexpr int kNotFoundActorKey = 999999;
// Grades below this show the portrait's attribute icon.
constexpr int kAttributeIconGrade = 3;
}  // namespace

UIMonsterDropInfoSlotItem* UIMonsterDropInfoSlotItem::Build(engine::Transform* parent) {
  engine::SceneObject* root = Fr::Rect("UIMonsterDropInfoSlotItem", parent, {300, 90});
  auto* slot = root->AddComponent<UIMonsterDropInfoSlotItem>();
  engine::Transform* t = root->transform();
  slot->_normalBackgroundImage = Fr::Picture("_normalBackgroundImage", t, {300, 90});
  slot->_selectBackgroundImage = Fr::Picture("_selectBackgroundImage", t, {300, 90});
  slot->_selectButton = Fr::Press("_selectButton", t, {300, 90});
  slot->_uiServantItem = Fr::Picture("_uiServantItem", t, {72, 72}, {-105, 0});
  slot->_uiServantAttributeIcon = Fr::Picture("_uiServantAttributeIcon", slot->_uiServantItem->transform(), {20, 20},
                                              {26, 26});
  slot->_nameText = Fr::Label("_nameText", t, {180, 30}, {40, 22});
  slot->_levelText = Fr::Label("_levelText", t, {120, 26}, {10, -12});
  slot->_monsterGradeLabelImage = Fr::Picture("_monsterGradeLabelImage", t, {60, 24}, {110, -12});
  slot->_monsterGradeLabelText = Fr::Label("_monsterGradeLabelText", slot->_monsterGradeLabelImage->transform(),
                                           {60, 24});
  slot->MonsterTypeIcon = Fr::Picture("MonsterTypeIcon", t, {24, 24}, {-40, -36});
  slot->acMonsterText = Fr::Label("acMonsterText", t, {120, 24}, {40, -36});
  slot->_lockObject = Fr::Rect("_lockObject", t, {300, 90});
  slot->_lockText = Fr::Label("_lockText", slot->_lockObject->transform(), {280, 40});
  slot->InitControl();
  return slot;
}

void UIMonsterDropInfoSlotItem::InitControl() {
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
  Fr::SetText(_lockText, StringsFace::Text("map_info_notVisit"));
}

void UIMonsterDropInfoSlotItem::SetData(const TTowerAppearMonsterData& data) {
  SetData(true, -1, data, true, nullptr);
  Fr::Show(_uiServantAttributeIcon.Get(), false);
}

void UIMonsterDropInfoSlotItem::SetData(bool isActive, int index, const TTowerAppearMonsterData& data,
                                        bool isSelected, ClickListener onClick) {
  InitControl();
  _monsterData = data;
  _isActive = isActive;
  _index = index;
  _isSelected = isSelected;
  _onClickListner = std::move(onClick);
  _actorData = GameActorData::Find(data.monster_key);
  if (!_actorData) return;
  SetSlotState(isActive, isSelected);
  if (isActive) {
    Fr::SetText(_levelText, data.min_lvl == data.max_lvl
                                ? CompositeFormat::Format("Lv{0}", {data.min_lvl})
                                : CompositeFormat::Format("Lv{0} ~ {1}", {data.min_lvl, data.max_lvl}));
    Fr::SetText(_nameText, _actorData->Name());
  }
  Fr::SetText(_monsterGradeLabelText, MirelHelper::GetMonsterGradeStr(_actorData->grade));
  Fr::Show(_uiServantAttributeIcon.Get(), _actorData->grade < kAttributeIconGrade);
  SetWeaponTypeIcon(_actorData->klass.str());
  const std::string ethnicKey = ServantsFace::Get().EthnicKey(_actorData->ethnic.str());
  Fr::SetText(acMonsterText, ethnicKey.empty() ? std::string() : StringsFace::Text(ethnicKey));
}

void UIMonsterDropInfoSlotItem::SetEmptySlot(bool isEmpty) {
  Fr::Show(_normalBackgroundImage.Get(), true);
  Fr::Show(_selectBackgroundImage.Get(), !isEmpty);
  Fr::Show(_levelText.Get(), !isEmpty);
  Fr::Show(_nameText.Get(), !isEmpty);
  Fr::Show(_lockObject, !isEmpty);
  Fr::Show(_uiServantItem.Get(), !isEmpty);
  Fr::Show(_monsterGradeLabelImage.Get(), !isEmpty);
  if (engine::Button* button = _selectButton.Get()) button->SetInteractable(!isEmpty);
}

void UIMonsterDropInfoSlotItem::SetSlotState(bool isActive, bool isSelected) {
  Fr::Show(_normalBackgroundImage.Get(), !isSelected);
  Fr::Show(_selectBackgroundImage.Get(), isSelected);
  if (engine::Button* button = _selectButton.Get()) button->SetInteractable(!isSelected);
  Fr::Show(_uiServantItem.Get(), isActive);
  Fr::Show(_levelText.Get(), isActive);
  Fr::Show(_nameText.Get(), isActive);
  Fr::Show(_monsterGradeLabelImage.Get(), isActive);
  Fr::Show(_lockObject, !isActive);
}

void UIMonsterDropInfoSlotItem::OnDisable() { MirelAddressables::OnDestroySceneObject(sceneObject()); }

void UIMonsterDropInfoSlotItem::OnClickSelect() {
  if (_onClickListner) _onClickListner(_index, _isActive);
  _isSelected = true;
  SetSlotState(_isActive, true);
}

void UIMonsterDropInfoSlotItem::SetWeaponTypeIcon(const std::string& klass) {
  engine::Image* image = MonsterTypeIcon.Get();
  if (!image) return;
  image->SetSprite(nullptr);
  const engine::Ref<engine::Image> target(image);
  for (const auto& row : GameSkillWeaponType::FindAll(NullableString(klass))) {
    if (!row) continue;
    MirelAddressables::LoadAssetAsync<engine::Sprite>(sceneObject()->GetInstanceID(), row->GetIconPath(),
                                                      [target](engine::Sprite* sprite) {
                                                        if (engine::Image* icon = target.Get(); icon && sprite) {
                                                          icon->SetSprite(sprite);
                                                        }
                                                      });
  }
}
