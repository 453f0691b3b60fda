#pragma once

#include <memory>

#include "engine/core/Routine.h"
#include "world/capsule/CapsuleData.h"
#include "world/capsule/SceneLoadResult.h"

// A wait for a routine: instantiates one capsule's template on construction
// and keeps the awaiting routine waiting while the template loads.
//
//   MirelCapsuleLoaderYield loader(record);
//   co_await loader.Wait();
//   if (loader.result().isSuccessed) ...
//
// The load belongs to no scene object (object id 0). An instance that arrives
// after the wait object is gone goes back to the asset loader.
class MirelCapsuleLoaderYield {
 public:
  explicit MirelCapsuleLoaderYield(const CapsuleData& data);
  ~MirelCapsuleLoaderYield();
  MirelCapsuleLoaderYield(const MirelCapsuleLoaderYield&) = delete;
  MirelCapsuleLoaderYield& operator=(const MirelCapsuleLoaderYield&) = delete;

  // The template address of a record, lower-cased as the asset names are.
  static std::string TemplateAddress(const CapsuleData& data);

  bool loading() const { return state_->loading; }
  bool keepWaiting() const { return loading(); }
  const SceneLoadResult& result() const { return state_->result; }
  const CapsuleData& capsuleData() const { return _capsuleData; }

  // Resumes the awaiting routine in the first frame after the load ended.
  engine::Wait Wait() const;

 private:
  struct State {
    bool loading = true;
    bool abandoned = false;
    SceneLoadResult result;
  };

  CapsuleData _capsuleData;
  std::shared_ptr<State> state_;
};
