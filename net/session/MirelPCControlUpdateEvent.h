#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace KVNF { class PCControlUpdate; }

// One item change written into a control-update command (ItemChangeStruct).
struct ItemChangeStruct {
  std::int32_t seq_id = 0;
  std::int64_t item_id = 0;  // the item's full 64-bit id
  std::int32_t key = 0;
  std::int32_t tier = 0;
  std::int32_t rarity = 0;
  std::int32_t slot = 0;
  std::int64_t count = 0;
  std::int32_t exchanged_origin_itemkey = 0;
};

// What a command of type PCControlUpdate (1002) carries through the
// control actor's command queue: the queue orders it by its priority time
// stamp and hands it back to MirelPacketPCControl::ApplyActorEventPCControlUpdate
// when it is due.
struct MirelPCControlUpdateEvent {
  static constexpr int kActorEventType = 1002;  // MirelActorEventType.PCControlUpdate

  std::int64_t priority_time_stamp = 0;
  int duration = 0;  // ms, no time gap
  std::shared_ptr<const KVNF::PCControlUpdate> pcControlUpdate;
  std::vector<ItemChangeStruct> item_update_list;
  std::string item_change_reason;
};
