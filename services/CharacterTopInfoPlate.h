#pragma once

#include <string>

class MirelActor;

// One actor's screen plate (the HUD's UICharacterTopInfo) as the actors'
// top-info manager drives it: bound to an actor, placed over its head,
// shown or hidden, with its default show bits (TopInfoShowType) and an
// NPC mark. Main thread only.
class CharacterTopInfoPlate {
 public:
  virtual ~CharacterTopInfoPlate() = default;

  virtual void Reset() = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  // Whether the plate is shown (Hide clears it, Show sets it).
  virtual bool Enable() const = 0;
  virtual MirelActor* OwnerActor() const = 0;
  virtual void SetOwnerActor(MirelActor* actor) = 0;
  // The outside permission to show: while it is off, updates leave the
  // plate as it is.
  virtual bool IsExternalShowControl() const = 0;
  virtual void SetIsExternalShowControl(bool value) = 0;
  virtual void SetDefaultShowType(int type) = 0;
  virtual void SetNpcMarkIcon(const std::string& iconName) = 0;
  // Places the plate on screen over its actor's head.
  virtual void UpdateCharacterTopInfo() = 0;
};
