/*
 * Builds and fills one titled column with a continent line and a language line. The same view
 * serves the recipe and the player, and the isMyConditions flag changes only the title.
 * SetCondition decides from the condition's flags which lines show, then looks up names and icons
 * for those alone.
 */
#include "features/enchant/crafting/UIMakingConditions.h"

#include <string>

#include "data/strings/GameLanguageData.h"
#include "data/strings/GameNationInfoData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "features/enchant/crafting/UIMakingConditionsItem.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"

UIMakingConditions* UIMakingConditions::Build(engine::Transform* parent, const char* name) {
  engine::SceneObject* object = UiParts::Rect(parent, name, {320, 140});
  auto* view = object->AddComponent<UIMakingConditions>();
  view->titleText_ = UiParts::Label(object->transform(), "titleText", {300, 36}, {0, 50});
  view->continent_ = UIMakingConditionsItem::Build(object->transform(), "continentItem");
  view->language_ = UIMakingConditionsItem::Build(object->transform(), "languageItem");
  UiParts::Column(object, 4);
  return view;
}

void UIMakingConditions::SetCondition(const ConditionData& data, bool isMyConditions) {
  UiParts::SetText(titleText_.Get(), StringsFace::Text(isMyConditions ? "create_sysmsg_my_condition" : "create_sysmsg_22"));
  // The flags are bits: All is 6, so it passes the tests for both 2 and 4, while Continent alone
  // passes only the first.
  const bool continent = data.Has(ConditionData::ConditionType::Continent);
  const bool language = data.Has(ConditionData::ConditionType::Language);
  // Set on each call for both lines, so a view that is filled again does not keep a line from the
  // previous condition.
  UiParts::Show(continent_.Get(), continent);
  UiParts::Show(language_.Get(), language);
  if (continent && continent_) {
    const auto nation = GameNationInfoData::GetNationInfoDataForContinent_Single(NullableString(data._continent));
    // Without a nation row the key is built from the continent itself, so "asia" would ask for
    // "asia_name", and the icon stays empty.
    const std::string nameKey = nation ? nation->GetContinentNameStringKey() : data._continent + "_name";
    continent_->SetData(StringsFace::Text(nameKey), nation ? nation->GetContinentIconIconPath() : std::string(),
                        std::string());
  }
  if (language && language_) {
    const auto row = GameLanguageData::GetLanguageData_Single(NullableString(data._language));
    // The language goes into the badge, not the title; without a row the badge gets an empty name.
    language_->SetData(std::string(), std::string(),
                       row ? StringsFace::Text(row->contentlanguage_name.str()) : std::string());
  }
}

bool UIMakingConditions::ContinentShown() const { return UiParts::IsShown(continent_.Get()); }
bool UIMakingConditions::LanguageShown() const { return UiParts::IsShown(language_.Get()); }
