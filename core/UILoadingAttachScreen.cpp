/*
 * Builds and fills the guide panel that the loading screen shows. Set first puts the panel in a
 * known state, with all labels hidden and one language's objects active, and then turns on just
 * the labels for which the group's row names a text. References are checked before use, so a
 * template may leave out labels or language objects.
 */
#include "core/UILoadingAttachScreen.h"

#include <string>

#include <fmt/format.h>

#include "data/store/LanguageType.h"
#include "data/strings/GameStringData.h"
#include "data/strings/GameStringGroupData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "services/StringsFace.h"
#include "ui/framework/ViewTemplates.h"

namespace {

// Slots count from 0 and columns from 01 with two digits: index 0 reads string_tag_id_01 and index
// 19 reads string_tag_id_20. A missing column gives the same "null" as a row that says so, so Set
// has one value to test.
std::string TagKey(const GameStringGroupData& data, int index) {
  std::string key;
  if (!data.TryGetMemberText(fmt::format("string_tag_id_{:02}", index + 1), key)) return "null";
  return key;
}

}  // namespace

void UILoadingAttachScreen::BuildTemplate(engine::SceneObject& root) {
  UILoadingAttachScreen* panel = root.AddComponent<UILoadingAttachScreen>();
  for (int i = 0; i < kTextCount; ++i) {
    engine::SceneObject* label = engine::SceneObject::Create(fmt::format("Text{:02}", i + 1), root.transform());
    panel->_textStringTagIds[i] = label->AddComponent<engine::RichTextLabel>();
    // Labels start hidden, so a panel that was never filled shows no empty text. The language
    // objects below stay active until Set sorts them.
    label->SetActive(false);
  }
  const std::pair<const char*, Objects*> lists[] = {{"KOR", &panel->_korObjects}, {"ENG", &panel->_engObjects},
                                                    {"JPN", &panel->_jpnObjects}, {"CHN", &panel->_chnObjects},
                                                    {"TWN", &panel->_twnObjects}, {"BRPT", &panel->_brptObjects}};
  for (const auto& [name, list] : lists) list->push_back(engine::SceneObject::Create(name, root.transform()));
}

void UILoadingAttachScreen::RegisterTemplate() {
  Core::UI::ViewTemplates::Register<UILoadingAttachScreen>(kBuilderName);
}

void UILoadingAttachScreen::Set(const GameStringGroupData* data) {
  InvisibleAllText();
  // Runs before the row check, so a panel without a row still shows the right language's objects.
  SetObjectEnableControl();
  if (!data) return;
  for (int i = 0; i < kTextCount; ++i) {
    engine::RichTextLabel* label = _textStringTagIds[i].Get();
    if (!label) continue;
    const std::string key = TagKey(*data, i);
    if (key == "null") continue;
    label->SetText(StringsFace::Text(key));
    label->sceneObject()->SetActive(true);
  }
}

void UILoadingAttachScreen::InvisibleAllText() {
  for (auto& ref : _textStringTagIds) {
    if (engine::RichTextLabel* label = ref.Get()) label->sceneObject()->SetActive(false);
  }
}

void UILoadingAttachScreen::SetObjectEnableControl() {
  // English is the base state. The switch only has to name the languages that replace it, and
  // leaving early keeps exactly one list on.
  SetActiveObjects(&_engObjects, true);
  for (Objects* other : {&_korObjects, &_jpnObjects, &_chnObjects, &_twnObjects, &_brptObjects})
    SetActiveObjects(other, false);
  Objects* shown = nullptr;
  switch (GameStringData::_currentLanguage) {
    case LanguageType::KOR: shown = &_korObjects; break;
    case LanguageType::JPN: shown = &_jpnObjects; break;
    case LanguageType::CHN: shown = &_chnObjects; break;
    case LanguageType::TWN: shown = &_twnObjects; break;
    case LanguageType::BRPT: shown = &_brptObjects; break;
    default: return;  // English and any other value keep English
  }
  SetActiveObjects(shown, true);
  SetActiveObjects(&_engObjects, false);
}

void UILoadingAttachScreen::SetActiveObjects(Objects* objets, bool value) {
  if (!objets) return;
  for (auto& ref : *objets) {
    if (engine::SceneObject* object = ref.Get()) object->SetActive(value);
  }
}
