/*
 * Builds lookup tables for the actor event codes from one constant list and passes the layout to
 * the event skip rules. Create has to run first: until then names come back empty, the key count
 * is 0 and the position array is empty.
 */
#include "actor/MirelActorEventNames.h"

#include <algorithm>
#include <map>
#include <utility>

#include "core/playfx/CheckSkipActorEvent.h"

namespace {

// The order of this list defines the positions, and the values have gaps, so inserting an entry in
// the middle shifts the positions after it.
constexpr std::pair<int, std::string_view> kCodes[] = {
    {0, "Move"}, {1, "Dead"}, {2, "Revival"}, {3, "Attack"}, {4, "Buff"}, {5, "LevelUp"}, {6, "Groggy"},
    {7, "Skill"}, {8, "SkillCancel"}, {9, "CancelCommand"}, {10, "SkillFail"}, {11, "ReserveMove"},
    {13, "ItemUse"}, {15, "ReserveTarget"}, {16, "CutScene"}, {17, "SummonStone"},
    {18, "TempinvenAutoDisassembleGet"}, {19, "Gather"}, {23, "ActiveNPCActionMenu"}, {24, "EnCounterEnemy"},
    {25, "SearchEnemy"}, {26, "CutSceneEnd"}, {27, "ChangeItem"}, {28, "StampLevelUp"}, {29, "Casino_Roulette"},
    {30, "ReturnAnim"}, {31, "SpeechBubbleAction"}, {32, "ShowFastEquip"}, {33, "ShowDialog"},
    {34, "TutorialEnd"}, {35, "PrivateLandLevelUp"}, {1000, "Skill_Cast"}, {1001, "PCUpdate"},
    {1002, "PCControlUpdate"}, {1003, "Default"}};

struct Tables {
  std::map<int, std::string_view> names;
  std::vector<int> valueToPosition;
};

Tables& State() {
  static Tables tables;
  return tables;
}

}  // namespace

void MirelActorEventNames::Create() {
  Tables& t = State();
  if (!t.names.empty()) return;
  int largest = -1;
  for (const auto& [value, name] : kCodes) {
    t.names.emplace(value, name);
    largest = std::max(largest, value);
  }
  // Indexed by value, so the length is the largest value plus one: 1003 gives 1004. Values that
  // are no code keep 0, which is also the position of "Move".
  t.valueToPosition.assign(static_cast<std::size_t>(largest + 1), 0);
  int position = 0;
  // Value 12 is missing from the list, so value 13 gets position 12, and 1003 gets 34.
  for (const auto& code : kCodes) t.valueToPosition[static_cast<std::size_t>(code.first)] = position++;
  // Must come after the names are filled, since KeyCount returns 0 while they are empty.
  CheckSkipActorEvent::SetKeyAndValues(KeyCount(), t.valueToPosition);
}

std::string_view MirelActorEventNames::GetEventName(int eventType) {
  const auto& names = State().names;
  const auto it = names.find(eventType);
  return it == names.end() ? std::string_view() : it->second;
}

int MirelActorEventNames::KeyCount() { return State().names.empty() ? 0 : static_cast<int>(std::size(kCodes)); }

const std::vector<int>& MirelActorEventNames::ValueToPosition() { return State().valueToPosition; }
