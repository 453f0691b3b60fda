#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "services/MirelPlayerOpposition.h"

class MirelActor;
class MirelActorEvent;
struct MirelBuffPacket;

// Buffs from the server's actor records and update pushes: each packet
// becomes timed buff commands on the actor's command queue, so a buff
// starts, changes or ends when the push says, in order with the actor's
// other commands; a due command creates, refreshes or removes the actor's
// buff effect and tells the buff icon listeners. Main thread only.
class MirelBuffManager {
 public:
  using OnAddBuff = std::function<void(MirelActor&, int key, std::int64_t id, float timeOut, int count,
                                       MirelPlayerOpposition opposition)>;
  using OnRemoveBuff = std::function<void(MirelActor&, std::int64_t id)>;
  using OnUpdateBuff = std::function<void(MirelActor&, float timeOut, std::int64_t id, int count)>;
  using AddHandle = std::shared_ptr<const OnAddBuff>;
  using RemoveHandle = std::shared_ptr<const OnRemoveBuff>;
  using UpdateHandle = std::shared_ptr<const OnUpdateBuff>;

  // Buff command statuses.
  static constexpr int kAdd = 0, kUpdate = 1, kRemove = 2, kAddInit = 3;

  MirelBuffManager() = delete;

  static void DisposePacket(MirelActor& actor, const MirelBuffPacket& packet);
  static void Add(const MirelActorEvent& actorEvent, MirelActor& actor, bool isInit);
  static void Update(const MirelActorEvent& actorEvent, MirelActor& actor);
  static void Remove(std::int64_t id, MirelActor& actor);

  static void AddBuffIcon(MirelActor& actor, int buffKey, std::int64_t buffId, float buff_time_out,
                          int buffEffectCount, MirelPlayerOpposition opposition);
  static void UpdateBuffIcon(MirelActor& actor, float timeout, std::int64_t buffId, int countBuffNum);
  static void RemoveBuffIcon(MirelActor& actor, std::int64_t buffId);

  // Removal takes out the last registration of the given handle.
  static void Subscribe(AddHandle on_add_buff, RemoveHandle on_remove_buff, UpdateHandle on_update_buff);
  static void Unsubscribe(const AddHandle& on_add_buff, const RemoveHandle& on_remove_buff,
                          const UpdateHandle& on_update_buff);

 private:
  struct Listeners {
    std::vector<AddHandle> add;
    std::vector<RemoveHandle> remove;
    std::vector<UpdateHandle> update;
  };
  static Listeners& listeners();
};
