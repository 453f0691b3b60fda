/*
 * Collects pad keys in an incoming state and turns them into messages once per pass. The press and
 * release calls and the polling of host keys write the incoming bits. ProcessChangedKeyState then
 * reports the differences and brings the current state up to date, which is the state the
 * current-key queries read. Calls with Current in their name skip that wait and change the current
 * bits at once.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "features/minigames/arcade/BitKeyFlag.h"
#include "features/minigames/arcade/MESSAGE.h"
#include "features/minigames/arcade/QvHostKey.h"

// The pad keys of a game pack as bit sets, and the key messages of what
// changed since the last step.
class CINPUT {
 public:
  // One key state: the held key bits and the touch position.
  class KeyState {
   public:
    BitKeyFlag StateValue() const { return static_cast<BitKeyFlag>(_stateValue); }
    void SetStateValue(BitKeyFlag v) { _stateValue = static_cast<std::uint32_t>(v); }
    std::uint32_t StateUintValue() const { return _stateValue; }
    void SetStateUintValue(std::uint32_t v) { _stateValue = v; }
    std::pair<float, float> _touchXY{0.0f, 0.0f};

   private:
    std::uint32_t _stateValue = 0;
  };
  // Tells whether a host key is held at this moment.
  using HostKeyReader = std::function<bool(QvHostKey)>;

  static BitKeyFlag GetKeyCode2BitKeyFlag(QvHostKey key);

  void PressKey(QvHostKey key) { PressKey(GetKeyCode2BitKeyFlag(key)); }
  void PressKey(BitKeyFlag bits) { Set(_newKeyState, bits, true); }
  void ReleaseKey(QvHostKey key) { ReleaseKey(GetKeyCode2BitKeyFlag(key)); }
  void ReleaseKey(BitKeyFlag bits) { Set(_newKeyState, bits, false); }
  // XOR flips each named bit, so a second call with the same bits undoes the first.
  void SwitchKey(BitKeyFlag bits) { _newKeyState.SetStateValue(_newKeyState.StateValue() ^ bits); }
  void SetNewKeyState(QvHostKey key, bool on) { SetKeyState(_newKeyState, key, on); }
  void SetPrevKeyState(QvHostKey key, bool on) { SetKeyState(_prevKeyState, key, on); }
  void SetCurrentKeyState(QvHostKey key, bool on) { SetKeyState(_curKeyState, key, on); }
  // A host key with no pad bit, such as Tab, maps to None, so the call leaves the state as it was.
  static void SetKeyState(KeyState& state, QvHostKey key, bool on) { Set(state, GetKeyCode2BitKeyFlag(key), on); }
  void PressCurrentKey(QvHostKey key) { PressCurrentKey(GetKeyCode2BitKeyFlag(key)); }
  void PressCurrentKey(BitKeyFlag bits) { Set(_curKeyState, bits, true); }
  void ReleaseCurrentKey(QvHostKey key) { ReleaseCurrentKey(GetKeyCode2BitKeyFlag(key)); }
  void ReleaseCurrentKey(BitKeyFlag bits) { Set(_curKeyState, bits, false); }
  void SwitchCurrentKey(BitKeyFlag bits) { _curKeyState.SetStateValue(_curKeyState.StateValue() ^ bits); }
  bool IsCurrentPressed(BitKeyFlag bits) const { return IsPressed(_curKeyState, bits); }
  bool GetCurrentKeyState(QvHostKey key) const { return IsCurrentPressed(GetKeyCode2BitKeyFlag(key)); }
  bool GetCurrentKeyState(BitKeyFlag bits) const { return IsCurrentPressed(bits); }
  bool IsCurrentNotPressed(BitKeyFlag bits) const { return IsNotPressed(_curKeyState, bits); }
  // True as soon as one of the given bits is held: asked for LEFT and RIGHT, LEFT alone is enough.
  static bool IsPressed(const KeyState& state, BitKeyFlag bits) { return Any(state.StateValue() & bits); }
  // The exact opposite of IsPressed, so it needs all the given bits to be up.
  static bool IsNotPressed(const KeyState& state, BitKeyFlag bits) { return !Any(state.StateValue() & bits); }
  bool IsChangeNewState2Pressed(BitKeyFlag bit) const;
  bool IsChangeNewState2Released(BitKeyFlag bit) const;
  std::pair<bool, bool> ChangeCurrentKeyState(BitKeyFlag bit);

  // The key messages of the keys whose state changed since the last pass, in
  // key order; empty when nothing changed.
  std::vector<MESSAGE> ProcessChangedKeyState();
  // Polls the host keys into the incoming state.
  void ReadDefaultKeyState();
  std::vector<MESSAGE> MakeCurrentKeyStateMessageEvent() const;

  float GetTouchX() const { return _curKeyState._touchXY.first; }
  float GetTouchY() const { return _curKeyState._touchXY.second; }
  std::pair<float, float> GetTouchXY() const { return _curKeyState._touchXY; }
  // Goes to the current state at once, so a position set after PressKey but before the pass still
  // reaches that touch message.
  void SetTouchXY(float x, float y) { _curKeyState._touchXY = {x, y}; }

  const KeyState& current() const { return _curKeyState; }
  const KeyState& incoming() const { return _newKeyState; }

  // CMainCore polls the host keys only while this is true and PauseDefaultInputEvent is false.
  bool UseDefaultInputEvent = true;
  bool PauseDefaultInputEvent = false;
  HostKeyReader hostKeys;

 private:
  // Touches the named bits alone: with 0x40 and 0x80 held, switching 0x40 off leaves 0x80.
  static void Set(KeyState& state, BitKeyFlag bits, bool on) {
    state.SetStateValue(on ? (state.StateValue() | bits) : (state.StateValue() & ~bits));
  }

  KeyState _curKeyState;
  KeyState _newKeyState;
  KeyState _prevKeyState;
  std::vector<MESSAGE> _tempForProcessChangeKeyState;
};
