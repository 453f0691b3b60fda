#include "features/tutorials/data/DataAction.h"

#include <charconv>
#include <optional>

#include "data/rows/GameFixRewardItem.h"
#include "features/tutorials/data/ActionTypeEnumInt.h"
#include "net/connector/records/movement.pb.h"

namespace Data::Tutorial {

namespace {

std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

std::optional<int> ParseInt(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
  return value;
}

std::string WithoutBangs(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c != '!') out.push_back(c);
  }
  return out;
}

}  // namespace

std::vector<int> DataAction::ParseCheckStep(std::string_view text) {
  std::vector<int> checks;
  while (!text.empty()) {
    const auto comma = text.find(',');
    std::string_view piece = Trim(text.substr(0, comma));
    text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
    if (!piece.empty() && piece.front() == '!') {
      const std::string bare = WithoutBangs(piece);
      if (auto value = ParseInt(Trim(bare))) checks.push_back(-*value);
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
  return 0;
}

void DataAction::SetTargetKeyType(std::string text) {
  _targetKeyType = std::move(text);
  TargetKeyTypeInt = _targetKeyType == "fix_target" ? TargetKeyTypeEnumInt::FIX_TARGET : TargetKeyTypeEnumInt::ITEM_KEY;
}

void DataAction::Set(const KVNF::TutorialDisplay_Data& data) {
  Step = data.step();
  CheckStep = ParseCheckStep(data.checkstep());
  ActionType = data.actiontype();
  EventType = data.uieventtype();
  ActionTypeInt = ActionTypeEnumInt::FromText(ActionType);
  TouchScreen = data.touchscreen() == 1;
  OpenDelay = static_cast<float>(data.opendelay()) * 0.001f;
  TargetTagid = data.targettagid();
  SetTargetKeyType(data.targetkeytype());
  TargetOrder = data.targetorder();
  TargetKey_Int = data.targetkey_int();
  TargetKey_Str = data.targetkey_str();
  ExtraValue0_int = data.extravalue0_int();
  if (_targetKeyType == "fixed_item_key") {
    if (auto fixed = GameFixRewardItem::FindSingle(TargetKey_Int)) TargetKey_Int = fixed->itemkey;
  }
  BubblePosition = data.bubbleposition01();
  BubbleText = data.bubbledesc01();
  IconPosition = data.bubbleposition01();
  IconRotation = RotationOf(IconPosition);
  FailInputType = data.failinputtype();
  FailInputValue = data.failinputvalue();
  FailInputTimeout = static_cast<float>(data.failinputtimeout());
  FailInputDescStr = data.failinputdescstr();
}

bool DataAction::IsObjectInteraction() const {
  using A = ActionTypeEnumInt;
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
  return IsObjectInteraction() || IsActiveCheck() || ActionTypeInt == ActionTypeEnumInt::PLAY_VIDEO ||
         ActionTypeInt == ActionTypeEnumInt::MOVE_SCROLL_VIEW;
}

bool DataAction::IsDeactiveFocusUI() const { return OpenDelay == kDeactiveFocusDelay; }

bool DataAction::IsFailInputType() const { return FailInputType >= 1 && FailInputType <= 3; }

}  // namespace Data::Tutorial
