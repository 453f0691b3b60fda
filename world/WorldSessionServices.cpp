/*
 * Forwards the session's questions to one of two singletons, looked up again on each call, so
 * nothing is cached here. When Instance() gives null, queries return a fixed fallback and commands
 * do nothing.
 */
#include "world/WorldSessionServices.h"

#include "world/MirelCapsuleManager.h"
#include "world/MirelEntryCapsule.h"

bool WorldSessionServices::HasCapsuleManager() { return MirelCapsuleManager::Instance() != nullptr; }

void WorldSessionServices::SetMustHasCapsules(const std::vector<std::string>& ids) {
  if (MirelCapsuleManager* m = MirelCapsuleManager::Instance()) m->SetMustHasCapsules(ids);
}

std::vector<std::string> WorldSessionServices::GetRequestCapsules(const std::vector<std::string>& ids) {
  MirelCapsuleManager* m = MirelCapsuleManager::Instance();
  // Without a manager the ids come back unfiltered, so the caller requests all of them.
  return m ? m->GetRequestCapsules(ids) : ids;
}

bool WorldSessionServices::IsLoadedCapsule(const std::string& id) {
  MirelCapsuleManager* m = MirelCapsuleManager::Instance();
  return m && m->IsLoadedCapsule(id);
}

int WorldSessionServices::IsLoadedCapsuleState(const std::string& id) {
  MirelCapsuleManager* m = MirelCapsuleManager::Instance();
  // -1 matches no CapsuleLoadState, whose values run from 0 to 4.
  return m ? m->IsLoadedCapsuleState(id) : -1;
}

bool WorldSessionServices::IsLoadedMustHasCapsules() {
  MirelCapsuleManager* m = MirelCapsuleManager::Instance();
  return m && m->IsLoadedMustHasCapsules();
}

bool WorldSessionServices::HasCapsuleInTable(const std::string& id) {
  MirelCapsuleManager* m = MirelCapsuleManager::Instance();
  return m && m->HasCapsuleInTable(id);
}

void WorldSessionServices::Excute(MirelEntryCapsuleParam param) {
  // The parameter was taken by value, so it can be moved on; with no entry it is dropped silently.
  if (MirelEntryCapsule* entry = MirelEntryCapsule::Instance()) entry->Excute(std::move(param));
}

bool WorldSessionServices::IsReconneted() {
  MirelEntryCapsule* entry = MirelEntryCapsule::Instance();
  return entry && entry->IsReconneted();
}

MirelCapsuleEntryType WorldSessionServices::PrevEntryType() {
  MirelEntryCapsule* entry = MirelEntryCapsule::Instance();
  // The answer is the type the entry holds at the time of the call.
  return entry ? entry->CurEnterCapulseType() : MirelCapsuleEntryType::None;
}
