#include "core/create/CreationLobbyPort.h"

namespace {
CreationLobbyPort* installed = nullptr;
}

CreationLobbyPort& CreationLobbyPort::Get() {
  static CreationLobbyPort standIn;
  return installed ? *installed : standIn;
}

void CreationLobbyPort::Install(CreationLobbyPort* port) { installed = port; }
