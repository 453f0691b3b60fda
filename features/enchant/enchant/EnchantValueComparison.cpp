/*
 * Fills the panel that sets an item before a change against the item after it: enchant level, item
 * level, main stats, sub options and, for orbs, the skill. BuildTemplate creates a fixed set of
 * rows that later calls reuse. The enchant and succession views start with ShowLines, which hides
 * the old rows and fills the main stats; the sub options must follow, since that step also hides
 * their container. Stats are matched by id rather than by position, because the two items may list
 * them differently.
 */
#include "features/enchant/enchant/EnchantValueComparison.h"

#include <algorithm>

#include "data/rows/GameItemData.h"
#include "data/rows/GameItemEnchantData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/enchant/enchant/EnchantStatText.h"
#include "net/session/model/DEZExtensions.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/framework/tween/TweenerMoveUI.h"

namespace {

using Entries = std::vector<const KVNF::TextItem*>;

// The id types of the property list's entries.
constexpr std::int32_t kMainAbility = 1;
constexpr std::int32_t kSubAbility = 2;
constexpr std::int32_t kSkill = 7;
// Shown together with the main abilities, in the same rows.
constexpr std::int32_t kDefaultState = 8;
// The row counts are also the display limits: the update loops stop at the last row, so a fifth
// main or sub entry is not shown.
constexpr int kMainRows = 4;
constexpr int kSubRows = 4;
constexpr int kSkillRows = 2;
// The arrow's nudge to the right, over and over.
constexpr float kArrowNudge = 8.0f;
constexpr float kArrowNudgeSeconds = 0.6f;

// Does nothing for a missing label. A label that gets hidden keeps its old text, as the text is
// written just when it is shown.
void ShowText(const engine::Ref<engine::RichTextLabel>& label, bool shown, const std::string& text = {}) {
  engine::RichTextLabel* l = label.Get();
  if (!l) return;
  l->sceneObject()->SetActive(shown);
  if (shown) l->SetText(text);
}

// The result points into the item's own record, so it must not outlive the item or a change to its
// properties.
Entries Of(const KVNFCopyClass::InvenItem& item, std::vector<std::int32_t> types) {
  return DEZExtensions::FindAll(&item.record().property(), types);
}

// The first entry with the stat wins if there are several; null when there is none.
const KVNF::TextItem* FindStat(const Entries& entries, std::int32_t stat) {
  const auto it = std::find_if(entries.begin(), entries.end(), [stat](const KVNF::TextItem* e) { return e->string_id() == stat; });
  return it == entries.end() ? nullptr : *it;
}

// Matches as FindStat does but gives the position, so -1 stands for a stat the item does not have.
int IndexOfStat(const Entries& entries, std::int32_t stat) {
  const auto it = std::find_if(entries.begin(), entries.end(), [stat](const KVNF::TextItem* e) { return e->string_id() == stat; });
  return it == entries.end() ? -1 : static_cast<int>(it - entries.begin());
}

std::string StatName(std::int32_t stat) { return EnchantStatText::Name(stat); }

std::string StatValue(std::int32_t stat, double value) { return EnchantStatText::Value(stat, value); }

// Overwrites the texts left from the item shown before. It does not change whether a row is
// visible.
template <class Rows>
void Dash(Rows& rows) {
  for (auto& row : rows) {
    if (UIEnchantAbility* r = row.Get()) r->SetTexts("-", "-", "-");
  }
}

// Shows the difference of a stat on its row: up, down or an empty next text.
void Compare(UIEnchantAbility& row, std::int32_t stat, double before, double after) {
  // Both branches pass a positive difference: 10 to 12 shows up with 2, and 12 to 10 shows down
  // with 2.
  if (before < after) {
    row.ShowUp(StatValue(stat, after - before));
  } else if (before > after) {
    row.ShowDown(StatValue(stat, before - after));
  } else if (engine::RichTextLabel* next = row._textNextValue.Get()) {
    next->SetText("");
  }
}

}  // namespace

// Meant to run once per panel, since the row lists are appended to and a second call would add
// more rows.
void EnchantValueComparison::BuildTemplate(engine::SceneObject& parent) {
  engine::Transform* t = parent.transform();
  EnchantLevel_Title = UiParts::RichLabel(t, "EnchantLevel_Title");
  EnchantLevel_CurVal = UiParts::RichLabel(t, "EnchantLevel_CurVal");
  EnchantLevel_NextVal = UiParts::RichLabel(t, "EnchantLevel_NextVal");
  MainArrowIcon = UiParts::Rect(t, "MainArrowIcon");
  FPLevel_Title = UiParts::RichLabel(t, "FPLevel_Title");
  FPLevel_CurVal = UiParts::RichLabel(t, "FPLevel_CurVal");
  FPLevel_NextVal = UiParts::RichLabel(t, "FPLevel_NextVal");
  MainAbilities = UiParts::Rect(t, "MainAbilities");
  SubAbilities = UiParts::Rect(t, "SubAbilities");
  for (int i = 0; i < kMainRows; ++i) {
    mainAbils.emplace_back(UIEnchantAbility::BuildTemplate(*UiParts::Rect(MainAbilities->transform(), "mainAbil" + std::to_string(i)), false));
  }
  for (int i = 0; i < kSubRows; ++i) {
    subAbils.emplace_back(UIEnchantAbility::BuildTemplate(*UiParts::Rect(SubAbilities->transform(), "subAbil" + std::to_string(i)), true));
  }
  Skills = UiParts::Rect(t, "Skills");
  for (int i = 0; i < kSkillRows; ++i)
    skills.emplace_back(UIEnchantSkill::BuildTemplate(*UiParts::Rect(Skills->transform(), "skill" + std::to_string(i))));
  // The skills and the option hint start hidden; the update methods switch them on when the item
  // calls for them.
  Skills->SetActive(false);
  optionDesc = UiParts::Rect(t, "optionDesc");
  question_mark_icon = UiParts::Rect(optionDesc->transform(), "question_mark_icon");
  optionAddDescText = UiParts::RichLabel(optionDesc->transform(), "optionAddDescText");
  optionEnchnatDescText = UiParts::RichLabel(optionDesc->transform(), "optionEnchnatDescText");
  optionDesc->SetActive(false);
  auto* tween = MainArrowIcon->AddComponent<TweenerMoveUI>();
  // The arrow must not move by itself: SetUpgradeLevel starts it when the two levels differ.
  // Ping-pong brings it back after each nudge.
  tween->isAutoPlay_ = false;
  tween->duration_ = kArrowNudgeSeconds;
  tween->loopType_ = TweenerType::pingPong;
  tween->_rt = engine::RectTransform::Of(MainArrowIcon.Get());
  tween->to_ = {kArrowNudge, 0, 0};
  arrowMoveTween = tween;
}

// An item without a data row counts as no orb and so takes the sub option path.
bool EnchantValueComparison::IsOrb(const GameItemData* row) { return row && row->sort.str() == "orb"; }

bool EnchantValueComparison::IsOrb(const KVNFCopyClass::InvenItem& item) { return IsOrb(item.itemData().get()); }

void EnchantValueComparison::ShowLines(const KVNFCopyClass::InvenItem& current, const KVNFCopyClass::InvenItem& result) {
  SetUpgradeLevel(StringsFace::Text("enchant_success_tip01"), current.elv(), result.elv());
  SetUpgradeFPLevel(StringsFace::Text("equip_itemlv"), current.fp(), result.fp());
  // Has to come before the main stats, which show again just the rows they fill.
  HideRows();
  UpdateMainAbilities(current, result);
}

void EnchantValueComparison::ShowBeforeEnchant(const KVNFCopyClass::InvenItem& current,
                                               const KVNFCopyClass::InvenItem& result) {
  ShowLines(current, result);
  const bool orb = IsOrb(current);
  // Orbs show the skill area in place of sub options, whose rows stay hidden after ShowLines.
  UiParts::Show(Skills, orb);
  if (!orb) SetSubAbilitiesBeforeEnchant(current, result);
  UpdateSkillEnchant(current, result);
}

// Takes the same path as the view before the enchant, but the sub options are now the real
// outcome, so new ones are named and marked.
void EnchantValueComparison::ShowAfterEnchant(const KVNFCopyClass::InvenItem& current,
                                              const KVNFCopyClass::InvenItem& result) {
  ShowLines(current, result);
  const bool orb = IsOrb(current);
  UiParts::Show(Skills, orb);
  if (!orb) UpdateSubAbilitiesAfterEnchant(current, result);
  UpdateSkillEnchant(current, result);
}

// Uses the first skill entry of each item. A side without one is passed as null, so the pair can
// also show a skill on one side alone.
void EnchantValueComparison::UpdateSkillEnchant(const KVNFCopyClass::InvenItem& current,
                                                const KVNFCopyClass::InvenItem& result) {
  const Entries before = Of(current, {kSkill});
  const Entries after = Of(result, {kSkill});
  UIEnchantSkill::ShowPair(Skills.Get(), skills, before.empty() ? nullptr : before.front(),
                           after.empty() ? nullptr : after.front());
}

// The preview takes the place of the result, so the level lines and main stats are compared just
// as for an enchant.
void EnchantValueComparison::ShowSuccession(const KVNFCopyClass::InvenItem& current,
                                            const KVNFCopyClass::InvenItem& preview) {
  ShowLines(current, preview);
  UpdateSubAbilitiesSuccession(current, preview);
}

// The empty title hides both lines, so the zeros are not seen.
void EnchantValueComparison::ClearValues() {
  SetUpgradeLevel("", 0, 0);
  SetUpgradeFPLevel("", 0, 0);
}

// The title doubles as the switch for the whole line. From 4 to 5 the next value and the arrow
// appear; from 5 to 5 just the title and the current value do.
void EnchantValueComparison::SetUpgradeLevel(const std::string& title, int prev, int next) {
  const bool shown = !title.empty();
  ShowText(EnchantLevel_Title, shown, title);
  ShowText(EnchantLevel_CurVal, shown, std::to_string(prev));
  ShowText(EnchantLevel_NextVal, shown && prev != next, std::to_string(next));
  UiParts::Show(MainArrowIcon, shown && prev != next);
  // Stopped and reset first, because the tween may still be running from an earlier call.
  if (TweenerMoveUI* tween = arrowMoveTween.Get(); tween && shown && prev != next) {
    tween->TweenStop();
    tween->OnReset();
    tween->OnStart(nullptr, nullptr);
  }
}

// Follows the same rule as the enchant level line, but has no arrow.
void EnchantValueComparison::SetUpgradeFPLevel(const std::string& title, int prev, int next) {
  const bool shown = !title.empty();
  ShowText(FPLevel_Title, shown, title);
  ShowText(FPLevel_CurVal, shown, std::to_string(prev));
  ShowText(FPLevel_NextVal, shown && prev != next, std::to_string(next));
}

// Hides the rows one by one as well as the sub option container, because the updates turn the
// container on as a whole and would bring back rows of the previous item.
void EnchantValueComparison::HideRows() {
  for (auto& row : mainAbils) {
    if (UIEnchantAbility* r = row.Get()) r->SetShown(false);
  }
  UiParts::Show(SubAbilities, false);
  for (auto& row : subAbils) {
    if (UIEnchantAbility* r = row.Get()) r->SetShown(false);
  }
}

void EnchantValueComparison::UpdateMainAbilities(const KVNFCopyClass::InvenItem& current,
                                                 const KVNFCopyClass::InvenItem& result) {
  Dash(mainAbils);
  const Entries before = Of(current, {kMainAbility, kDefaultState});
  const Entries after = Of(result, {kMainAbility, kDefaultState});
  // Walks the stats of the current item, and each keeps the row of its position. If the result
  // lacks the second stat, the second row stays hidden and the third does not move up.
  for (std::size_t i = 0; i < before.size() && i < mainAbils.size(); ++i) {
    UIEnchantAbility* row = mainAbils[i].Get();
    const KVNF::TextItem* p = FindStat(after, before[i]->string_id());
    if (!row || !p) continue;
    const std::int32_t stat = p->string_id();
    row->SetTexts(StatName(stat), StatValue(stat, before[i]->fvalue()), StatValue(stat, p->fvalue()));
    row->HideMarks();
    row->SetShown(true);
    // Must come after SetTexts: for an unchanged stat it blanks the next value just written, so
    // 100 to 100 shows a single 100.
    Compare(*row, stat, before[i]->fvalue(), p->fvalue());
  }
}

void EnchantValueComparison::SetSubAbilitiesBeforeEnchant(const KVNFCopyClass::InvenItem& current,
                                                          const KVNFCopyClass::InvenItem& result) {
  Dash(subAbils);
  const Entries before = Of(current, {kSubAbility});
  const Entries after = Of(result, {kSubAbility});
  // Every third level re-rolls the sub options, or adds one.
  const bool reroll = result.elv() % 3 == 0 &&
                      GameItemEnchantData::FindSingle(NullableString(result.sort()), result.tier(), result.elv() + 1,
                                                      result.rarity()) != nullptr;
  // A result level of 6 counts as a re-roll if a rule row for level 7 exists, while 5 does not. A
  // result at the top level has no following row and so is not a re-roll either.
  if (engine::SceneObject* desc = optionDesc.Get()) {
    desc->SetActive(reroll);
    if (reroll) {
      // Equal counts mean the existing options are rolled anew, different counts that one is
      // added. Exactly one of the two texts shows, and the question mark goes with the added
      // option.
      const bool sameCount = before.size() == after.size();
      UiParts::Show(question_mark_icon, !sameCount);
      ShowText(optionEnchnatDescText, sameCount, StringsFace::Text("enchantUI_RndEnchant"));
      ShowText(optionAddDescText, !sameCount, StringsFace::Text("enchantUI_OptionAdd"));
    }
  }
  // Walks the result's options, so an added one gets a row of its own.
  for (std::size_t i = 0; i < after.size() && i < subAbils.size(); ++i) {
    UIEnchantAbility* row = subAbils[i].Get();
    if (!row) continue;
    UiParts::Show(SubAbilities, true);
    const std::int32_t stat = after[i]->string_id();
    const int k = IndexOfStat(before, stat);
    row->HideMarks();
    row->SetShown(true);
    // The current item does not have this option yet. Its row is shown with blank texts, so the
    // preview does not name the stat.
    if (k < 0) {
      row->SetTexts("", "", "");
      UiParts::Show(row->_objArrowIcon, false);
      continue;
    }
    const double was = before[static_cast<std::size_t>(k)]->fvalue();
    // On a re-roll the coming values are not foretold: the next text stays empty even if the
    // result's number differs. Otherwise 5 to 7 shows both, and 5 to 5 just the current one.
    const bool changes = !reroll && was != after[i]->fvalue();
    row->SetTexts(StatName(stat), StatValue(stat, was), changes ? StatValue(stat, after[i]->fvalue()) : "");
    if (!reroll) UiParts::Show(row->_objArrowIcon, changes);
  }
}

void EnchantValueComparison::UpdateSubAbilitiesSuccession(const KVNFCopyClass::InvenItem& current,
                                                          const KVNFCopyClass::InvenItem& preview) {
  Dash(subAbils);
  const Entries before = Of(current, {kSubAbility});
  const Entries after = Of(preview, {kSubAbility});
  // Goes by the level alone, without the lookup of a following rule row that the view before an
  // enchant makes.
  const bool reroll = preview.elv() % 3 == 0;
  UiParts::Show(question_mark_icon, reroll);
  for (std::size_t i = 0; i < after.size() && i < subAbils.size(); ++i) {
    UIEnchantAbility* row = subAbils[i].Get();
    if (!row) continue;
    UiParts::Show(SubAbilities, true);
    row->SetShown(true);
    const std::int32_t stat = after[i]->string_id();
    const KVNF::TextItem* was = FindStat(before, stat);
    // An option that the current item lacks gets a blank row without an arrow.
    if (!was) {
      row->SetTexts("", "", "");
      UiParts::Show(row->_objArrowIcon, false);
      continue;
    }
    // As before an enchant, a next value appears just when no re-roll is due and the number really
    // changes.
    const bool changes = !reroll && was->fvalue() != after[i]->fvalue();
    row->SetTexts(StatName(stat), StatValue(stat, was->fvalue()), changes ? StatValue(stat, after[i]->fvalue()) : "");
    if (!reroll) UiParts::Show(row->_objArrowIcon, changes);
  }
}

void EnchantValueComparison::UpdateSubAbilitiesAfterEnchant(const KVNFCopyClass::InvenItem& current,
                                                            const KVNFCopyClass::InvenItem& result) {
  Dash(subAbils);
  const Entries before = Of(current, {kSubAbility});
  const Entries after = Of(result, {kSubAbility});
  for (std::size_t i = 0; i < after.size() && i < subAbils.size(); ++i) {
    UIEnchantAbility* row = subAbils[i].Get();
    if (!row) continue;
    UiParts::Show(SubAbilities, true);
    // The hint about a coming re-roll has no place beside the rolled values.
    UiParts::Show(optionDesc, false);
    const std::int32_t stat = after[i]->string_id();
    const int k = IndexOfStat(before, stat);
    const double now = after[i]->fvalue();
    // A new option has no earlier value, so a dash fills the current column.
    row->SetTexts(StatName(stat), k < 0 ? "-" : StatValue(stat, before[static_cast<std::size_t>(k)]->fvalue()),
                  StatValue(stat, now));
    row->SetShown(true);
    // Clears the marks of the previous item, and therefore has to come before the new mark, the
    // glow and the comparison below.
    row->HideMarks();
    // With no old value there is nothing to compare; the row gets the new mark and the glow and
    // skips the rest.
    if (k < 0) {
      UiParts::Show(row->_objNewMark, true);
      UiParts::Show(row->_objEffectEnchantInfoAbilityGlow, true);
      continue;
    }
    const double was = before[static_cast<std::size_t>(k)]->fvalue();
    UiParts::Show(row->_objArrowIcon, was != now);
    // Runs last, since it blanks the next value SetTexts wrote when the option came out unchanged.
    Compare(*row, stat, was, now);
  }
}
