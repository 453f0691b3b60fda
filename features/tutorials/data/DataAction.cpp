/*
 * Fills a tutorial action from either of two sources and answers questions about its kind. Both
 * Set overloads bring their source into one Entry, with the fail timeout already in seconds, and
 * Apply then writes the fields and derives the action number, the key type, the item key and the
 * arrow angle. The Is* queries read only those stored results, so they give useful answers after a
 * Set.
 */
#include "features/tutorials/data/DataAction.h"

#include <charconv>
#include <utility>
#include <optional>

#include "data/rows/GameFixRewardItem.h"
#include "data/rows/GameTutorialData.h"
#include "features/tutorials/data/ActionTypeEnumInt.h"
#include "net/connector/records/movement.pb.h"
#include "util/StringHelpers.h"

namespace Data::Tutorial {

namespace {

std::optional<int> ParseInt(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // from_chars stops at the first character it can't use, so "7a" would pass as 7 without the end
  // check. Text that doesn't fit an int is refused through the error code.
  if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
  return value;
}

// Drops every '!', not just the first, so "!!4" means the same as "!4" and not a double reversal.
std::string WithoutBangs(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c != '!') out.push_back(c);
  }
  return out;
}

// A test row's "null" stands for no text.
std::string TestText(const std::string& text) { return text == "null" ? std::string() : text; }

}  // namespace

std::vector<int> DataAction::ParseCheckStep(std::string_view text, bool allowReversed) {
  std::vector<int> checks;
  while (!text.empty()) {
    const auto comma = text.find(',');
    std::string_view piece = StringHelpers::Trim(text.substr(0, comma), " \t\r\n");
    // The text moves past this piece before any test of it; otherwise the `continue` below would
    // loop forever on a dropped "!" piece. Without a comma the rest becomes empty and the loop
    // ends.
    text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
    if (!piece.empty() && piece.front() == '!') {
      if (!allowReversed) continue;
      const std::string bare = WithoutBangs(piece);
      // Trimmed a second time, because blanks may stand between the mark and the number: "!! 4"
      // becomes " 4", then "4", and is stored as -4.
      if (auto value = ParseInt(StringHelpers::Trim(bare, " \t\r\n"))) checks.push_back(-*value);
    } else if (auto value = ParseInt(piece)) {
      checks.push_back(*value);
    }
  }
  return checks;
}

int DataAction::RotationOf(std::string_view side) {
  if (side == "left") return 180;
  if (side == "right") return 0;
  if (side == "top") return -90;
  if (side == "bottom") return 90;
  // An unknown or empty side gets the same angle as "right". The match is exact and
  // case-sensitive.
  return 0;
}

void DataAction::SetTargetKeyType(std::string text) {
  _targetKeyType = std::move(text);
  // Every text but "fix_target" counts as an item key, an empty one included. The text itself is
  // kept because Apply still compares it with "fixed_item_key".
  TargetKeyTypeInt = _targetKeyType == "fix_target" ? TargetKeyTypeEnumInt::FIX_TARGET : TargetKeyTypeEnumInt::ITEM_KEY;
}

void DataAction::Set(const KVNF::TutorialDisplay_Data& data) {
  EventType = data.uieventtype();
  // The values fill Entry by position, so their order must follow its declaration; two
  // neighbouring ints swapped here would still compile. The fail timeout is passed on unscaled, as
  // it is already in seconds.
  Apply({data.step(), ParseCheckStep(data.checkstep()), data.actiontype(), data.touchscreen(), data.opendelay(),
         data.targettagid(), data.targetkeytype(), data.targetorder(), data.targetkey_int(), data.targetkey_str(),
         data.extravalue0_int(), data.bubbleposition01(), data.bubbledesc01(), data.failinputtype(),
         data.failinputvalue(), static_cast<float>(data.failinputtimeout()), data.failinputdescstr()});
}

void DataAction::Set(const GameTutorialData& row) {
  // A test row has no event type, so one left by an earlier Set on this object is removed.
  EventType.clear();
  Apply({row.step, ParseCheckStep(row.checkstep, false), row.actionType, row.touchScreen, row.openDelay,
         TestText(row.targetTagID), row.targetKeyType, row.targetOrder, row.targetKey_Int, row.targetKey_Str,
         row.extraValue0_Int, row.bubblePosition01, TestText(row.bubbleDesc01), row.failInputType, row.failInputValue,
         static_cast<float>(row.failInputTimeout) * 0.001f, TestText(row.failInputDescStr)});
}

void DataAction::Apply(Entry entry) {
  Step = entry.step;
  CheckStep = std::move(entry.checks);
  ActionType = std::move(entry.actionType);
  ActionTypeInt = ActionTypeEnumInt::FromText(ActionType);
  TouchScreen = entry.touchScreen == 1;
  // Milliseconds to seconds for both sources: 1500 gives 1.5, and -1 gives exactly
  // kDeactiveFocusDelay.
  OpenDelay = static_cast<float>(entry.openDelayMs) * 0.001f;
  TargetTagid = std::move(entry.tagId);
  SetTargetKeyType(std::move(entry.keyType));
  TargetOrder = entry.order;
  TargetKey_Int = entry.keyInt;
  TargetKey_Str = std::move(entry.keyStr);
  ExtraValue0_int = entry.extra0;
  // Here TargetKey_Int is the key of a fixed reward row and is replaced by that row's item key.
  // This has to come after the key type and the key are stored. Without a matching row the number
  // stays as it was given.
  if (_targetKeyType == "fixed_item_key") {
    if (auto fixed = GameFixRewardItem::FindSingle(TargetKey_Int)) TargetKey_Int = fixed->itemkey;
  }
  // Copied first, because the same string is moved into IconPosition two lines down.
  BubblePosition = entry.bubblePosition;
  BubbleText = std::move(entry.bubbleDesc);
  IconPosition = std::move(entry.bubblePosition);
  IconRotation = RotationOf(IconPosition);
  FailInputType = entry.failType;
  // Cleared on each fill, so a reused action does not carry the mark of an earlier forced fail.
  FailInputTypeForced = false;
  FailInputValue = entry.failValue;
  FailInputTimeout = entry.failTimeoutSeconds;
  FailInputDescStr = std::move(entry.failDesc);
}

bool DataAction::IsObjectInteraction() const {
  using A = ActionTypeEnumInt;
  // CLICK_ACTOR is not in this group, and an unknown action text (-1) ends in the default.
  switch (ActionTypeInt) {
    case A::CLICK_TAG_ID:
    case A::CLICK_DYNAMIC_TAG_ID:
    case A::SWIPE_TAG_ID:
    case A::CLICK_TAG_ID_RESET_CLICK_CHECK:
    case A::CLICK_3D_OBJECT:
    case A::CLICK_DYNAMIC_3D_OBJECT:
      return true;
    default:
      return false;
  }
}

bool DataAction::Is3dObjectInteraction() const {
  return ActionTypeInt == ActionTypeEnumInt::CLICK_3D_OBJECT || ActionTypeInt == ActionTypeEnumInt::CLICK_DYNAMIC_3D_OBJECT;
}

bool DataAction::IsActiveCheck() const {
  return ActionTypeInt == ActionTypeEnumInt::CHECK_TAG_ID || ActionTypeInt == ActionTypeEnumInt::CHECK_DYNAMIC_TAG_ID;
}

bool DataAction::IsResetClickCheck() const { return ActionTypeInt == ActionTypeEnumInt::CLICK_TAG_ID_RESET_CLICK_CHECK; }

bool DataAction::IsTargetObjectSearch() const {
  // The plain checks, the video and the scroll view need a target as well, although they are not
  // object interactions.
  return IsObjectInteraction() || IsActiveCheck() || ActionTypeInt == ActionTypeEnumInt::PLAY_VIDEO ||
         ActionTypeInt == ActionTypeEnumInt::MOVE_SCROLL_VIEW;
}

// An exact float comparison works here because Apply computes -1 * 0.001f, the same value as the
// constant; a delay of -2 does not match.
bool DataAction::IsDeactiveFocusUI() const { return OpenDelay == kDeactiveFocusDelay; }

bool DataAction::IsFailInputType() const { return FailInputType >= 1 && FailInputType <= 3; }

}  // namespace Data::Tutorial
