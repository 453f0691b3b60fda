#pragma once

// The latest boss status of one tower floor: its times in whole seconds,
// stamped with the client clock (seconds) when the answer came.
struct TTowerDungeonBossStatusData {
  int ttowerKey = 0;
  int floor = 0;
  int status = 0;
  int duration = 0;
  int timeout = 0;
  float timeStamp = 0;
  int capsule_flag = 0;
  float hp_ratio = 0;
};
