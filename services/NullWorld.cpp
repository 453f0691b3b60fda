/*
 * Plays the part of a world with nothing loaded: no capsules, portals, day control, weather or
 * navigation mesh. WorldFace::Null returns the shared instance; commands note the call in absent_
 * and drop their data, and queries note it and return an empty or negative result. Loading
 * something therefore does not make a later query succeed. Two methods hand back their input
 * instead: GetRequestCapsules returns the ids and ClientToServerCoord returns the position.
 */
#include "services/NullWorld.h"

WorldFace& WorldFace::Null() {
  // Initialised once even if several threads ask at the same time; nothing in this file locks the
  // calls made on it afterwards.
  static NullWorld instance;
  return instance;
}

bool NullWorld::HasCapsuleManager() { return absent_.Note(), false; }
bool NullWorld::IsCapsuleManagerQuitting() { return absent_.Note(), false; }
void NullWorld::SetMustHasCapsules(const std::vector<std::string>&) { absent_.Note(); }
// The ids and the 64-bit value are not forwarded anywhere, so a caller must not wait for an answer
// to this send.
void NullWorld::SendMapDataList(const std::vector<std::string>&, std::int64_t) { absent_.Note(); }
// Without a capsule table every id is still to be asked for.
std::vector<std::string> NullWorld::GetRequestCapsules(const std::vector<std::string>& ids) {
  absent_.Note();
  // Returns a copy with order and duplicates kept: {"a", "b", "a"} comes back as the same three
  // entries, and an empty list stays empty.
  return ids;
}
bool NullWorld::IsLoadedCapsule(const std::string&) { return absent_.Note(), false; }
// Returns -1 rather than 0, so a caller that tests the state as a boolean would read it as true;
// compare the value explicitly.
int NullWorld::IsLoadedCapsuleState(const std::string&) { return absent_.Note(), -1; }
// Stays false even when SetMustHasCapsules was given an empty list, so a loop that waits for true
// would not end.
bool NullWorld::IsLoadedMustHasCapsules() { return absent_.Note(), false; }
bool NullWorld::HasCapsuleInTable(const std::string&) { return absent_.Note(), false; }
void NullWorld::UnloadAll() { absent_.Note(); }
void NullWorld::RemoveAllHousingCapsule() { absent_.Note(); }
bool NullWorld::CheckOverSummonStage() { return absent_.Note(), false; }
// Returns a default-constructed vector and drops the input, unlike ClientToServerCoord below, so
// converting to server coordinates and back does not restore the position.
engine::Vector3 NullWorld::ServerToClientCoord(const engine::Vector3&, std::string_view) { return absent_.Note(), engine::Vector3{}; }
engine::Vector3 NullWorld::ClientToServerCoord(const engine::Vector3& src, std::string_view) {
  absent_.Note();
  // Passes the position through unchanged: (3, 0, 5) comes back as (3, 0, 5), whatever the second
  // argument names.
  return src;
}
std::string NullWorld::CurrentLoadCapsuleGUID() { return absent_.Note(), std::string{}; }
// An empty optional separates "no such capsule" from a record with default values; check it before
// reading, since value() would throw.
std::optional<MirelCapsuleAudio> NullWorld::FindLoadedCapsuleAudio(const std::string&) { return absent_.Note(), std::nullopt; }
std::optional<MirelPortalRecord> NullWorld::FindPortal(const std::string&, int) { return absent_.Note(), std::nullopt; }
std::optional<MirelPortalIdent> NullWorld::FindPortalIdent(const std::string&, int) { return absent_.Note(), std::nullopt; }
// Gives an empty Ref, so test it before using the component.
engine::Ref<engine::Component> NullWorld::GetPortalIdent(const std::string&, int) { return absent_.Note(), engine::Ref<engine::Component>{}; }
void NullWorld::SetPortalActive(const std::string&, int, bool) { absent_.Note(); }
void NullWorld::SetPortalOpen(const std::string&, int, bool) { absent_.Note(); }
void NullWorld::SetPortalDestination(const std::string&, int, const std::string&, int) { absent_.Note(); }
void NullWorld::OnPrepareChannelEnter() { absent_.Note(); }
// The parameter is taken by value and discarded, and no entry is started.
void NullWorld::Excute(MirelEntryCapsuleParam) { absent_.Note(); }
bool NullWorld::IsReconneted() { return absent_.Note(), false; }
// None is returned even after Excute, because the entry type is not recorded.
MirelCapsuleEntryType NullWorld::PrevEntryType() { return absent_.Note(), MirelCapsuleEntryType::None; }
void NullWorld::AddFlyMove(const engine::Vector3&, const engine::Vector3&, float) { absent_.Note(); }
// False tells callers there is no day control, yet the stop, resume, clear and set calls below can
// still be made without checking it first.
bool NullWorld::HasDayControl() { return absent_.Note(), false; }
void NullWorld::StopDayControl() { absent_.Note(); }
void NullWorld::ResumeDayConrol() { absent_.Note(); }
void NullWorld::ClearDay(bool) { absent_.Note(); }
void NullWorld::SetDay(const MirelDaySetting&) { absent_.Note(); }
void NullWorld::ApplyImmediate(const MirelDaySetting&) { absent_.Note(); }
void NullWorld::FillSkyMaterial() { absent_.Note(); }
void NullWorld::EnableFocusSpotLight(bool) { absent_.Note(); }
void NullWorld::SetLightmapNonDirectional() { absent_.Note(); }
void NullWorld::SetSkyboxFog(bool) { absent_.Note(); }
// False means server actions are not held back by this world.
bool NullWorld::BlockServerAction() { return absent_.Note(), false; }
void NullWorld::PlayWeather(int, int, float, float, int) { absent_.Note(); }
void NullWorld::ResetWindZone() { absent_.Note(); }
void NullWorld::StopWeather() { absent_.Note(); }
// Stays false after LoadNavMesh with the same name, so code that loads when this is false will try
// again on each check.
bool NullWorld::CheckLoadedNavMesh(const std::string&) { return absent_.Note(), false; }
void NullWorld::DestoryNavMesh(const std::string&) { absent_.Note(); }
// The bytes are neither read nor kept, so the buffer behind the span can be freed as soon as the
// call returns.
void NullWorld::LoadNavMesh(const std::string&, std::span<const std::uint8_t>) { absent_.Note(); }
// The path has no points, not even the start or the goal, so check for empty before taking the
// first or last element.
std::vector<engine::Vector3> NullWorld::CalculatePath(const std::string&, const engine::Vector3&, const engine::Vector3&) { return absent_.Note(), std::vector<engine::Vector3>{}; }
// Reports no height instead of 0, which could be mistaken for real ground at height 0.
std::optional<float> NullWorld::GetPolyHeight(std::string_view, const engine::Vector3&) { return absent_.Note(), std::nullopt; }
// No transforms are returned, so a camera check that loops over them finds nothing in the way.
std::vector<const engine::Transform*> NullWorld::CameraObstacles() { return absent_.Note(), std::vector<const engine::Transform*>{}; }
std::vector<MirelPortalArea> NullWorld::PortalAreas(const std::string&) { return absent_.Note(), std::vector<MirelPortalArea>{}; }
