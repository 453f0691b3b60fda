#pragma once

#include "net/session/WorldServices.h"

// The session's view of the world, answered by the capsule manager and the
// capsule entry (made on first use). What the world does not hold yet
// (portals, day and weather, navigation meshes) keeps the "nothing there"
// answers of the base.
class WorldSessionServices : public WorldServices {
 public:
  bool HasCapsuleManager() override;
  void SetMustHasCapsules(const std::vector<std::string>& ids) override;
  std::vector<std::string> GetRequestCapsules(const std::vector<std::string>& ids) override;
  bool IsLoadedCapsule(const std::string& id) override;
  int IsLoadedCapsuleState(const std::string& id) override;
  bool IsLoadedMustHasCapsules() override;
  bool HasCapsuleInTable(const std::string& id) override;
  void Excute(MirelEntryCapsuleParam param) override;
  bool IsReconneted() override;
  MirelCapsuleEntryType PrevEntryType() override;
};
