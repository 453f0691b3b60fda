#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "world/portal/SavedStreamObjectEntryData.h"

// The stream objects of a capsule, on its object: registered with the
// deferred loader while the local player is in the capsule.
class MirelStreamDeferredLoadRegister : public engine::Behaviour {
 public:
  // Adds every entry to the loader, in list order.
  void Regist();
  // Removes every entry when the loader exists; never makes one.
  void UnRegist();

  std::vector<SavedStreamObjectEntryData> objectEntryDatas;

 private:
  void OnDestroy() override;
};
