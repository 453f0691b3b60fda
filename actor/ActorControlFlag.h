#pragma once

// The control-block flags the server sets on the local player.
struct ActorControlFlag {
  bool block_attack = false;
  bool block_move = false;
  bool block_skill = false;
  bool block_control = false;
};
