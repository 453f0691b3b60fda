#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "actor/MirelActor.h"
#include "actor/MirelActorSpawnManager.h"
#include "net/connector/records/shared_character.pb.h"

// A busy field's monsters: `count` actors of one kind spawned in rows of 25
// over a capsule, `spacing` apart across and `rowSpacing` between rows,
// with full hit points. The actors the spawn manager made, in order.
struct MonsterGrid {
  std::int64_t firstId = 100;
  int key = 20001;
  int type = 1;
  float spacing = 4.0f;
  float rowSpacing = 5.0f;

  std::vector<MirelActor*> Spawn(int count, const std::string& capsule) const {
    std::vector<MirelActor*> actors;
    for (int i = 0; i < count; ++i) {
      KVNF::PC pc;
      pc.set_id(firstId + i);
      pc.set_key(key);
      pc.set_type(type);
      std::string guid = "m";
      guid += std::to_string(i);
      pc.set_guid(guid);
      pc.set_hp(100);
      pc.set_hp_max(100);
      pc.set_scale(1.0f);
      const engine::Vector3 at(static_cast<float>(i % 25) * spacing, 0.0f, static_cast<float>(i / 25) * rowSpacing);
      MirelActor* a = MirelActorSpawnManager::SpawnActor(pc, at, engine::Vector3(), 0.0f, 0.0f, capsule, "", 0, -1, 0);
      if (a) actors.push_back(a);
    }
    return actors;
  }
};
