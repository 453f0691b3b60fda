/*
 * Answers capsule questions from the MirelCapsuleManager singleton, hands channel entry to
 * MirelEntryCapsule, and reads the GUID being loaded from the default MirelEnterPacketContext.
 * Portals, day and light, weather, navigation meshes and camera obstacles have no state behind
 * them here: their setters do nothing and their queries return fixed values. The methods shown
 * store nothing between calls. The manager and the entry are looked up anew and tested for null on
 * each call, so an answer may change as soon as one of them appears or goes.
 */
#include "world/ProvisionalWorld.h"

#include <utility>

#include "net/session/MirelEnterPacketContext.h"
#include "world/MirelCapsuleManager.h"
#include "world/MirelEntryCapsule.h"

bool ProvisionalWorld::HasCapsuleManager() { return MirelCapsuleManager::Instance() != nullptr; }
bool ProvisionalWorld::IsCapsuleManagerQuitting() { return false; }
void ProvisionalWorld::SetMustHasCapsules(const std::vector<std::string>& ids) {
  if (MirelCapsuleManager* m = MirelCapsuleManager::Instance()) m->SetMustHasCapsules(ids);
}
void ProvisionalWorld::SendMapDataList(const std::vector<std::string>&, std::int64_t) {}
// With no manager to filter the list, the caller gets its own ids back in full, duplicates and
// order included, rather than an empty list that would read as nothing to request.
std::vector<std::string> ProvisionalWorld::GetRequestCapsules(const std::vector<std::string>& ids) {
  MirelCapsuleManager* m = MirelCapsuleManager::Instance();
  return m ? m->GetRequestCapsules(ids) : ids;
}
bool ProvisionalWorld::IsLoadedCapsule(const std::string& id) {
  MirelCapsuleManager* m = MirelCapsuleManager::Instance();
  return m && m->IsLoadedCapsule(id);
}
// The -1 means that there is no manager to ask; other values are the manager's own and pass
// through unchanged.
int ProvisionalWorld::IsLoadedCapsuleState(const std::string& id) {
  MirelCapsuleManager* m = MirelCapsuleManager::Instance();
  return m ? m->IsLoadedCapsuleState(id) : -1;
}
bool ProvisionalWorld::IsLoadedMustHasCapsules() {
  MirelCapsuleManager* m = MirelCapsuleManager::Instance();
  return m && m->IsLoadedMustHasCapsules();
}
bool ProvisionalWorld::HasCapsuleInTable(const std::string& id) {
  MirelCapsuleManager* m = MirelCapsuleManager::Instance();
  return m && m->HasCapsuleInTable(id);
}
void ProvisionalWorld::UnloadAll() {
  if (MirelCapsuleManager* m = MirelCapsuleManager::Instance()) m->UnloadAll();
}
void ProvisionalWorld::RemoveAllHousingCapsule() {}
bool ProvisionalWorld::CheckOverSummonStage() { return false; }
// The two conversions fall back differently when there is no manager. For src (5, 0, 3) this one
// gives a default-constructed vector, while ClientToServerCoord gives (5, 0, 3) back, so a round
// trip does not restore the input in that state.
engine::Vector3 ProvisionalWorld::ServerToClientCoord(const engine::Vector3& src, std::string_view capsule_id) {
  MirelCapsuleManager* m = MirelCapsuleManager::Instance();
  return m ? m->ServerToClientCoord(src, std::string(capsule_id)) : engine::Vector3();
}
engine::Vector3 ProvisionalWorld::ClientToServerCoord(const engine::Vector3& src, std::string_view capsule_id) {
  MirelCapsuleManager* m = MirelCapsuleManager::Instance();
  return m ? m->ClientToServerCoord(src, std::string(capsule_id)) : src;
}
std::string ProvisionalWorld::CurrentLoadCapsuleGUID() {
  return MirelEnterPacketContext::getDefault()->currentLoadCapsuleGUID();
}
// An empty optional tells the caller that there is no record at all, which differs from a record
// whose fields are blank.
std::optional<MirelCapsuleAudio> ProvisionalWorld::FindLoadedCapsuleAudio(const std::string&) { return std::nullopt; }
std::optional<MirelPortalRecord> ProvisionalWorld::FindPortal(const std::string&, int) { return std::nullopt; }
std::optional<MirelPortalIdent> ProvisionalWorld::FindPortalIdent(const std::string&, int) { return std::nullopt; }
engine::Ref<engine::Component> ProvisionalWorld::GetPortalIdent(const std::string&, int) { return {}; }
void ProvisionalWorld::SetPortalActive(const std::string&, int, bool) {}
void ProvisionalWorld::SetPortalOpen(const std::string&, int, bool) {}
void ProvisionalWorld::SetPortalDestination(const std::string&, int, const std::string&, int) {}
void ProvisionalWorld::OnPrepareChannelEnter() {
  if (MirelEntryCapsule* entry = MirelEntryCapsule::Instance()) entry->OnPrepareChannelEnter();
}
// The parameter is taken by value and moved on to the entry. Without an entry it is dropped when
// the method returns, and the caller is not told.
void ProvisionalWorld::Excute(MirelEntryCapsuleParam param) {
  if (MirelEntryCapsule* entry = MirelEntryCapsule::Instance()) entry->Excute(std::move(param));
}
bool ProvisionalWorld::IsReconneted() {
  MirelEntryCapsule* entry = MirelEntryCapsule::Instance();
  return entry && entry->IsReconneted();
}
// The value comes from the entry's current type, so it has to be read before another entry
// replaces it. None also covers the case without an entry object.
MirelCapsuleEntryType ProvisionalWorld::PrevEntryType() {
  MirelEntryCapsule* entry = MirelEntryCapsule::Instance();
  return entry ? entry->CurEnterCapulseType() : MirelCapsuleEntryType::None;
}
void ProvisionalWorld::AddFlyMove(const engine::Vector3&, const engine::Vector3&, float) {}
bool ProvisionalWorld::HasDayControl() { return false; }
void ProvisionalWorld::StopDayControl() {}
void ProvisionalWorld::ResumeDayConrol() {}
void ProvisionalWorld::ClearDay(bool) {}
void ProvisionalWorld::SetDay(const MirelDaySetting&) {}
void ProvisionalWorld::ApplyImmediate(const MirelDaySetting&) {}
void ProvisionalWorld::FillSkyMaterial() {}
void ProvisionalWorld::EnableFocusSpotLight(bool) {}
void ProvisionalWorld::SetLightmapNonDirectional() {}
void ProvisionalWorld::SetSkyboxFog(bool) {}
bool ProvisionalWorld::BlockServerAction() { return false; }
void ProvisionalWorld::PlayWeather(int, int, float, float, int) {}
void ProvisionalWorld::ResetWindZone() {}
void ProvisionalWorld::StopWeather() {}
bool ProvisionalWorld::CheckLoadedNavMesh(const std::string&) { return false; }
void ProvisionalWorld::DestoryNavMesh(const std::string&) {}
void ProvisionalWorld::LoadNavMesh(const std::string&, std::span<const std::uint8_t>) {}
// The result holds exactly two points even when both are equal: from (0, 0, 0) to (10, 0, 4) gives
// those two and nothing between. Callers can therefore read the first and last point without
// testing for an empty path.
std::vector<engine::Vector3> ProvisionalWorld::CalculatePath(const std::string&, const engine::Vector3& from,
                                                             const engine::Vector3& to) {
  // No capsule of this build carries a navigation mesh: the way is straight.
  return {from, to};
}
std::optional<float> ProvisionalWorld::GetPolyHeight(std::string_view, const engine::Vector3&) { return std::nullopt; }
std::vector<const engine::Transform*> ProvisionalWorld::CameraObstacles() { return {}; }
