#pragma once

#include <string>
#include <string_view>
#include <vector>

class GameTutorialData;
namespace KVNF {
class TutorialDisplay_Data;
}

namespace Data::Tutorial {

// The target key types of a step (`TargetKeyTypeInt`).
struct TargetKeyTypeEnumInt {
  static constexpr int ITEM_KEY = 0;
  static constexpr int FIX_TARGET = 1;
};

// One action of a tutorial: what a step asks of the player, the target it
// points at (by tag id and selectors), its bubble and its fail rule. Several
// actions may share a step number. The play items keep the group, so an
// action lives as long as a catalogue or a running tutorial holds it.
class DataAction {
 public:
  // The marker delay (-1 millisecond) of a step whose focus mask is hidden.
  static constexpr float kDeactiveFocusDelay = -0.001f;

  // Reads one server entry.
  void Set(const KVNF::TutorialDisplay_Data& data);
  // Reads one row of the developers' test file: no event type, "null" texts
  // empty, the fail timeout in milliseconds, no reversed checks.
  void Set(const GameTutorialData& row);

  int Step = 0;
  // The steps whose targets condition this action in a guide; -n is a
  // reversed check of step n.
  std::vector<int> CheckStep;
  std::string ActionType;
  int ActionTypeInt = -1;
  std::string EventType;
  const std::string& TargetKeyType() const { return _targetKeyType; }
  int TargetKeyTypeInt = TargetKeyTypeEnumInt::ITEM_KEY;
  std::string TargetTagid;
  int TargetOrder = 0;
  int TargetKey_Int = 0;
  std::string TargetKey_Str;
  int ExtraValue0_int = 0;
  bool TouchScreen = false;
  // Seconds; negative: the forced step advances by itself.
  float OpenDelay = 0.0f;
  std::string BubblePosition;
  // The string key of the step's description bubble (no arguments).
  std::string BubbleText;
  std::string IconPosition;
  int IconRotation = 0;
  int FailInputType = 0;
  // Set when a forced fail turned a step without a rule into a stop: the
  // stop is the forced fail's mark, not a rule the step was given.
  bool FailInputTypeForced = false;
  int FailInputValue = 0;
  float FailInputTimeout = 0.0f;
  std::string FailInputDescStr;

  bool IsObjectInteraction() const;
  bool Is3dObjectInteraction() const;
  bool IsActiveCheck() const;
  bool IsResetClickCheck() const;
  // The step needs a found target.
  bool IsTargetObjectSearch() const;
  bool IsDeactiveFocusUI() const;
  // Fail types 1 to 3 arm the input timeout.
  bool IsFailInputType() const;

  // "3, !5, x" gives {3, -5}: pieces are trimmed, a "!" piece is a reversed
  // check, a piece that is no integer is dropped.
  // Without `allowReversed` the "!" pieces are dropped too.
  static std::vector<int> ParseCheckStep(std::string_view text, bool allowReversed = true);
  // The arrow's angle for a bubble side.
  static int RotationOf(std::string_view side);

 private:
  // The fields a server entry and a test row give alike.
  struct Entry {
    int step;
    std::vector<int> checks;
    std::string actionType;
    int touchScreen;
    int openDelayMs;
    std::string tagId;
    std::string keyType;
    int order;
    int keyInt;
    std::string keyStr;
    int extra0;
    std::string bubblePosition;
    std::string bubbleDesc;
    int failType;
    int failValue;
    float failTimeoutSeconds;
    std::string failDesc;
  };
  void Apply(Entry entry);
  void SetTargetKeyType(std::string text);

  std::string _targetKeyType;
};

}  // namespace Data::Tutorial
