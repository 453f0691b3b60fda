#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "features/enchant/crafting/ConditionData.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine
class UIMakingConditionsItem;

// One side of the conditions popup, the recipe's condition or the player's
// culture: its title, the continent line and the language line, each shown
// when the condition counts that part.
class UIMakingConditions : public engine::Behaviour {
 public:
  static UIMakingConditions* Build(engine::Transform* parent, const char* name);

  void SetCondition(const ConditionData& data, bool isMyConditions);

  UIMakingConditionsItem* ContinentItem() const { return continent_.Get(); }
  UIMakingConditionsItem* LanguageItem() const { return language_.Get(); }
  bool ContinentShown() const;
  bool LanguageShown() const;

 private:
  engine::Ref<engine::Text> titleText_;
  engine::Ref<UIMakingConditionsItem> continent_;
  engine::Ref<UIMakingConditionsItem> language_;
};
