#pragma once

#include <array>
#include <string_view>

#include "actor/presentation/BodySocketType.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// The socket objects a model template carries, by BodySocketType 1 to 50
// (the base of the base model's and the part models' socket components).
class MirelBaseSocket : public engine::Behaviour {
 public:
  // The type of a socket object name (case-sensitive); CENTER for any
  // other text.
  static int GetBodySocketTypeByStr(std::string_view str);

  void SetSocketTransform(int type, engine::Transform* socketTransform);
  // None for POSITION, MAX and any other value outside 1 to 50.
  engine::Transform* GetSocketTransform(int type) const;
  void ClearSocket();

 private:
  std::array<engine::Ref<engine::Transform>, BodySocketType::MAX> sockets_;
};
