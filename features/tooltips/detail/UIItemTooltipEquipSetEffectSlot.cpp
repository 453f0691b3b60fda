/*
 * Marks which parts of a costume set are worn and writes a title such as Name (3 / 5), the worn
 * count against the set's maximum. SetData resets its state and toggles, looks up the set's row,
 * then goes through the worn parts, turning on the toggle at each part's slot index. It shows the
 * section at the end; its early returns leave visibility to the caller.
 */
#include "features/tooltips/detail/UIItemTooltipEquipSetEffectSlot.h"

#include "data/rows/GameEquipSetEffect.h"
#include "data/rows/GameItemData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/tooltips/detail/ItemSetEffectParts.h"
#include "fmt/format.h"
#include "net/connector/records/shared_items.pb.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/ItemsFace.h"
#include "services/StringsFace.h"
#include "ui/framework/ElementToggle.h"
#include "ui/framework/UiParts.h"

using Core::UI::View::Element::ElementToggle;

engine::SceneObject* UIItemTooltipEquipSetEffectSlot::Build(engine::Transform* parent) {
  engine::SceneObject* section = UiParts::Rect(parent, "_uiviewEquipseteffectslot", {520, 90});
  section->SetActive(false);
  auto* slot = section->AddComponent<UIItemTooltipEquipSetEffectSlot>();
  slot->_richTextLabelSetEffectTitle =
      UiParts::MarkupLabel(section->transform(), "_richTextLabelSetEffectTitle", {500, 30}, {0, 25});
  for (int i = 0; i < kSlots; ++i) {
    // Marks are 56 apart and 44 wide, which leaves a gap of 12: the first is at -224, the second
    // at -168.
    engine::SceneObject* mark = UiParts::Rect(section->transform(), "_elementToggleSlot", {44, 44},
                                              {-224.0f + 56.0f * i, -20});
    UiParts::Image(mark->transform(), "On", {40, 40})->sceneObject()->SetActive(false);
    slot->_elementToggleSlot.emplace_back(mark->AddComponent<ElementToggle>());
  }
  return section;
}

void UIItemTooltipEquipSetEffectSlot::SetData(const KVNFCopyClass::InvenItem* item) {
  _targetSetEffectKey = 0;
  _equipSetItemCount = 0;
  _equipSetItem.clear();
  for (const auto& ref : _elementToggleSlot) {
    if (ElementToggle* toggle = ref.Get()) {
      // The toggles only display state, so they are made non-interactable.
      toggle->Interactable = false;
      toggle->SetToggle(false, true);
    }
  }
  const std::int32_t setKey = item ? ItemSetEffectParts::SetKey(item->record()) : 0;
  std::shared_ptr<GameEquipSetEffect> found = setKey ? GameEquipSetEffect::FindSingle(setKey) : nullptr;
  if (!found) return;
  const GameEquipSetEffect row = *found;
  _targetSetEffectKey = setKey;
  const std::string name = StringsFace::Text(row.setEffectName.str());
  // Without a query manager the section is not shown, though _targetSetEffectKey already holds the
  // set.
  if (!ItemsFace::Get().HasItemQueryManager()) return;
  for (const auto& part : ItemSetEffectParts::WornParts(setKey)) {
    _equipSetItem.push_back(part);
    ++_equipSetItemCount;
    std::shared_ptr<const GameItemData> partRow = GameItemData::Find(part->item().key());
    const int index = partRow ? ItemSetEffectParts::GetEquipSlotIndex(*partRow) : -1;
    // The part is already counted here, so one without a row, or with an index outside the
    // toggles, raises the number in the title without marking a slot.
    if (index < 0 || index >= static_cast<int>(_elementToggleSlot.size())) continue;
    if (ElementToggle* toggle = _elementToggleSlot[index].Get()) toggle->SetToggle(true, true);
  }
  UiParts::SetText(_richTextLabelSetEffectTitle,
                   fmt::format("{} ({} / {})", name, _equipSetItemCount, row.setEffectMaxCount));
  ShowSelf(true);
}
