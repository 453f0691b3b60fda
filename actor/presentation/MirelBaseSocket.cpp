/*
 * Stores socket transforms in an array indexed directly by type, with one range check shared by
 * reads and writes, so slot 0 exists but is never filled.
 */
#include "actor/presentation/MirelBaseSocket.h"

int MirelBaseSocket::GetBodySocketTypeByStr(std::string_view str) {
  const int type = BodySocketType::Find(str);
  // A negative result means an unknown name; 0 is a real match and is returned unchanged.
  return type < 0 ? BodySocketType::CENTER : type;
}

void MirelBaseSocket::SetSocketTransform(int type, engine::Transform* socketTransform) {
  if (type < 1 || type >= BodySocketType::MAX) return;
  sockets_[static_cast<std::size_t>(type)] = socketTransform;
}

engine::Transform* MirelBaseSocket::GetSocketTransform(int type) const {
  if (type < 1 || type >= BodySocketType::MAX) return nullptr;
  return sockets_[static_cast<std::size_t>(type)].Get();
}

void MirelBaseSocket::ClearSocket() {
  for (auto& socket : sockets_) socket = nullptr;
}
