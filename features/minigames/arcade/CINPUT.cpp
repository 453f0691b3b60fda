/*
 * Turns key and touch states into messages for the game. Input is written to a new state, which
 * ProcessChangedKeyState compares with the previous one; each difference updates the current state
 * and yields one message.
 */
#include "features/minigames/arcade/CINPUT.h"

#include "features/minigames/arcade/QvGlobalDefine.h"

BitKeyFlag CINPUT::GetKeyCode2BitKeyFlag(QvHostKey key) {
  const auto& map = QvGlobalDefine::KeyCodeConverter();
  auto it = map.find(key);
  return it == map.end() ? BitKeyFlag::None : it->second;
}

bool CINPUT::IsChangeNewState2Pressed(BitKeyFlag bit) const {
  return !IsPressed(_prevKeyState, bit) && IsPressed(_newKeyState, bit);
}

bool CINPUT::IsChangeNewState2Released(BitKeyFlag bit) const {
  return IsPressed(_prevKeyState, bit) && !IsPressed(_newKeyState, bit);
}

// Returns whether the key changed, then whether it is now down; the second value means nothing
// when the first is false.
std::pair<bool, bool> CINPUT::ChangeCurrentKeyState(BitKeyFlag bit) {
  if (IsChangeNewState2Pressed(bit)) {
    PressCurrentKey(bit);
    return {true, true};
  }
  if (IsChangeNewState2Released(bit)) {
    ReleaseCurrentKey(bit);
    return {true, false};
  }
  return {false, false};
}

std::vector<MESSAGE> CINPUT::ProcessChangedKeyState() {
  if (_newKeyState.StateUintValue() == _prevKeyState.StateUintValue()) return {};
  _tempForProcessChangeKeyState.clear();
  for (BitKeyFlag b : QvGlobalDefine::BitKeyFlagValues()) {
    const auto [changed, pressed] = ChangeCurrentKeyState(b);
    if (!changed) continue;
    const bool touch = b == BitKeyFlag::TOUCH;
    // Touch is reported as a mouse button with its position, other keys as key messages without
    // one.
    eMessageType type = touch ? (pressed ? eMessageType::WM_LBUTTONDOWN : eMessageType::WM_LBUTTONUP)
                              : (pressed ? eMessageType::WM_KEYDOWN : eMessageType::WM_KEYUP);
    std::optional<std::pair<float, float>> where;
    if (touch) where = _curKeyState._touchXY;
    _tempForProcessChangeKeyState.push_back(
        QvGlobalDefine::MAKEMESSAGE(type, static_cast<std::uint32_t>(b), where));
  }
  // Must follow the loop, which still needs the old state to find the changes. A second call
  // without new input then returns nothing.
  _prevKeyState.SetStateUintValue(_newKeyState.StateUintValue());
  return _tempForProcessChangeKeyState;
}

void CINPUT::ReadDefaultKeyState() {
  static constexpr QvHostKey kPolled[] = {QvHostKey::UpArrow, QvHostKey::DownArrow, QvHostKey::LeftArrow,
                                          QvHostKey::RightArrow, QvHostKey::Space, QvHostKey::Escape, QvHostKey::Tab};
  // Writes released keys too, so letting go is noticed. Without a hostKeys function the polled
  // keys all count as up.
  for (QvHostKey key : kPolled) SetNewKeyState(key, hostKeys && hostKeys(key));
}

// Reports what is held rather than what changed, so repeated calls give the same messages while
// the current state stays the same.
std::vector<MESSAGE> CINPUT::MakeCurrentKeyStateMessageEvent() const {
  std::vector<MESSAGE> out;
  for (BitKeyFlag b : QvGlobalDefine::BitKeyFlagValues()) {
    if (Any(b) && IsCurrentPressed(b)) {
      out.push_back(QvGlobalDefine::MAKEMESSAGE(eMessageType::WM_KEYDOWN, static_cast<std::uint32_t>(b)));
    }
  }
  return out;
}
