/*
 * Lists the bonuses of a costume set, each coloured by whether enough parts are worn. SetData
 * finds the set's key and row, counts the worn parts and walks the row's parallel arrays, where
 * index i describes bonus i. ShowBonus then writes the row, with colour index 0 for not reached
 * and 1 for reached, matching the order in which Colours stores them. The section is shown when a
 * stat or skill bonus exists; the early returns leave its visibility to the caller.
 */
#include "features/tooltips/detail/UIItemTooltipEquipSetEffectAbility.h"

#include "data/rows/GameEquipSetEffect.h"
#include "data/rows/GameSkillData.h"
#include "data/strings/GameStringData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "features/tooltips/detail/ItemSetEffectParts.h"
#include "fmt/format.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/StringsFace.h"
#include "ui/framework/ElementSaveColor.h"
#include "ui/framework/UiParts.h"
#include "util/CompositeFormat.h"

using Core::UI::View::Element::ElementSaveColor;

namespace {

// The skillSectionKey value labelled as passive; another value, or a skill that is not found, is
// labelled active.
constexpr int kPassiveSection = 2;

// Reads one element by value; a null array or an index past the end gives a default value, such as
// 0 for a number, so arrays of unequal length can be read with one index.
template <class Array>
auto At(const Array& array, std::size_t i) -> std::decay_t<decltype((*array)[0])> {
  if (!array || i >= array->size()) return {};
  return (*array)[i];
}

ElementSaveColor* Colours(engine::SceneObject* object, engine::Color reached) {
  auto* colours = object->AddComponent<ElementSaveColor>();
  colours->colors = {engine::Color{0.6f, 0.6f, 0.6f, 1.0f}, reached};
  return colours;
}

}  // namespace

engine::SceneObject* UIItemTooltipEquipSetEffectAbility::Build(engine::Transform* parent) {
  engine::SceneObject* section = UiParts::Rect(parent, "_uiviewEquipseteffectability", {520, 30.0f * kRows});
  section->SetActive(false);
  auto* ability = section->AddComponent<UIItemTooltipEquipSetEffectAbility>();
  for (int i = 0; i < kRows; ++i) {
    engine::SceneObject* row =
        UiParts::Rect(section->transform(), "_sceneObjectAbility", {500, 30}, {0, 45.0f - 30.0f * i});
    ability->_sceneObjectAbility.emplace_back(row);
    engine::Text* title = UiParts::MarkupLabel(row->transform(), "_richTextLabelTitle", {120, 30}, {-190, 0});
    ability->_richTextLabelTitle.emplace_back(title);
    ability->_elementSaveColorTitle.emplace_back(Colours(title->sceneObject(), engine::Color::White()));
    engine::Text* value = UiParts::MarkupLabel(row->transform(), "_richTextLabelValue", {360, 30}, {60, 0});
    ability->_richTextLabelValue.emplace_back(value);
    ability->_elementSaveColorValue.emplace_back(Colours(value->sceneObject(), engine::Color::White()));
  }
  return section;
}

void UIItemTooltipEquipSetEffectAbility::SetData(const KVNFCopyClass::InvenItem* item) {
  for (const auto& row : _sceneObjectAbility) UiParts::Show(row, false);
  _setEffectEquippedItemList.clear();
  const std::int32_t setKey = item ? ItemSetEffectParts::SetKey(item->record()) : 0;
  if (setKey == 0) return;
  _setEffectEquippedItemList = ItemSetEffectParts::WornParts(setKey);
  std::shared_ptr<GameEquipSetEffect> found = GameEquipSetEffect::FindSingle(setKey);
  if (!found) return;
  const GameEquipSetEffect row = *found;
  const int worn = static_cast<int>(_setEffectEquippedItemList.size());
  bool any = false;
  const std::size_t count = row.setEffectTypeArray ? row.setEffectTypeArray->size() : 0;
  for (std::size_t i = 0; i < count; ++i) {
    const std::string type = At(row.setEffectTypeArray, i).str();
    if (type != "stat" && type != "skill") continue;
    any = true;
    // Bonus i uses row i, so a skipped type leaves its row hidden, and a fifth bonus has no row
    // though it still counts towards showing the section.
    if (i >= _sceneObjectAbility.size()) continue;
    const int needed = At(row.setEffectNumArray, i);
    const std::string title = CompositeFormat::Format(StringsFace::Text("itemUI_setNum"), {needed});
    std::string value;
    if (type == "stat") {
      value = StringsFace::Text(At(row.stateNameStringArray, i).str()) + " " +
              GameStringData::InsertValueAtPatternString(StringsFace::Text(At(row.stateNumStringArray, i).str()),
                                                         At(row.effectValueArray, i), true);
    } else {
      // For a skill bonus typeValueArray holds the skill's key, and the text names only the kind
      // of skill.
      GameSkillData::Ptr skill = GameSkillData::Find_Single(At(row.typeValueArray, i));
      const bool passive = skill && skill->skillSectionKey == kPassiveSection;
      value = fmt::format("{} {}", StringsFace::Text(passive ? "skUI_skTabPassive" : "smUI_ActiveSkill"),
                          StringsFace::Text("skUI_skillText"));
    }
    // With 3 parts worn, a bonus needing 2 is reached (1) and one needing 4 is not (0).
    ShowBonus(i, title, worn >= needed ? 1 : 0, value);
  }
  ShowSelf(any);
}

void UIItemTooltipEquipSetEffectAbility::ShowBonus(std::size_t i, const std::string& title, int colour,
                                                   const std::string& value) {
  // The index must be below the row count, which SetData checks; the other lists are tested here
  // because they are separate vectors that may be shorter.
  UiParts::Show(_sceneObjectAbility[i], true);
  if (i < _richTextLabelTitle.size()) UiParts::SetText(_richTextLabelTitle[i], title);
  if (i < _richTextLabelValue.size()) UiParts::SetText(_richTextLabelValue[i], value);
  if (i < _elementSaveColorTitle.size())
    if (ElementSaveColor* c = _elementSaveColorTitle[i].Get()) c->Set(colour);
  if (i < _elementSaveColorValue.size())
    if (ElementSaveColor* c = _elementSaveColorValue[i].Get()) c->Set(colour);
}
