/*
 * Builds and tears down the shared state that private land tests run on: table rows, the data
 * observer's registry, the reply modules, the local player and the current capsule. The
 * constructor sets all of it up; the destructor clears it and installs the registry that was there
 * before, so one test bed can follow another in the same process. In between, a test fills the
 * capsule with EnterWith, hands replies to the registered modules with Deliver, and stores
 * geometry settings with the Put helpers. Much of this state is static, so two test beds alive at
 * once would overwrite each other.
 */
#include "features/privateland/testing/PrivateLandTestBed.h"


#include <google/protobuf/message.h>

#include "data/rows/GameStructureData.h"
#include "data/tables/GameItemData.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/LogCapture.h"
#include "features/privateland/data/ObjectToolDataCache.h"
#include "features/privateland/scene/geometry/ObjectViewSettingData.h"
#include "features/privateland/scene/geometry/TilePanelRecord.h"
#include "features/privateland/data/PrivateLandClasses.h"
#include "features/privateland/data/PrivateLandMain.h"
#include "features/privateland/data/ReturnPrivateLandAction.h"
#include "features/privateland/data/ReturnPrivateLandInformation.h"
#include "features/privateland/data/ReturnPrivateLandManagement.h"
#include "features/privateland/data/SourcePrivateLandCapsule.h"
#include "net/connector/records/channel.pb.h"
#include "net/session/MirelEnterPacketContext.h"
#include "net/session/NetworkMain.h"
#include "net/session/model/DataObserver.h"
#include "net/session/model/DataObserverRegistry.h"

using Core::DataObserver::DataObserver;
using Core::DataObserver::DataObserverRegistry;

namespace {

// Callbacks are kept per module class, not per test, so a subscriber left behind would still be
// called during the next test. Both the constructor and the destructor run this.
void ClearModuleCallbacks() {
  Network::PrivateLand::ReturnPrivateLandAction::ClearCallbacks();
  Network::PrivateLand::ReturnPrivateLandInformation::ClearCallbacks();
  Network::PrivateLand::ReturnPrivateLandManagement::ClearCallbacks();
}

// The lookups by key and by item key go together with the rows they index, so that none of them
// answers from an earlier test's tables.
void ClearRows() {
  GameStructureData::_cachedByKey.clear();
  GameStructureData::_cachedByItemKey.clear();
  GameStructureData::CachedData.Clear();
  GameItemData::CachedData.clear();
  GameItemData::ITEM_QUEUE.Clear();
}

}  // namespace

PrivateLandTestBed::PrivateLandTestBed(MoreClasses more) : previous_(DataObserverRegistry::Load()) {
  // A face the test provided beforehand wins: the optional then stays empty, and destroying the
  // test bed does not withdraw the test's own face.
  if (!FaceSlot<AssetsFace>::IsProvided()) assetsFace_.emplace(&assets);
  if (!FaceSlot<TutorialsFace>::IsProvided()) tutorialsFace_.emplace(&tutorials);
  if (!FaceSlot<ActorPresentationFace>::IsProvided()) presentationFace_.emplace(&presentation);
  ClearRows();
  // A structure finds its item through item_key, so table 10 leads to item 1000. The chair,
  // wallpaper and machine rows carry no high_limit, and the wallpaper is the one row counted in
  // "fp" instead of "bp".
  tables
      .Add("GameSystemGameMachineData", R"([{"key": 1, "ingameUIType": 1}])")
      .Add("GameStructureData", R"([
        {"key": 900, "item_key": 9000, "point_type": "bp", "point_type_value": 0, "high_limit": 5},
        {"key": 10, "item_key": 1000, "point_type": "bp", "point_type_value": 3, "high_limit": 4},
        {"key": 11, "item_key": 1100, "point_type": "bp", "point_type_value": 2},
        {"key": 12, "item_key": 1200, "point_type": "fp", "point_type_value": 1},
        {"key": 13, "item_key": 1300, "point_type": "bp", "point_type_value": 5, "gameMaxBet": 10, "settingKey": 1,
         "requireCHIP": 100}])")
      .Add("GameItemData", R"([
        {"Key": 9000, "itemtype": "land", "model_mon": "land_a"},
        {"Key": 1000, "itemtype": "table", "stringIdx": "h_table", "model_mon": "table_a"},
        {"Key": 1100, "itemtype": "chair", "stringIdx": "h_chair", "klasses": "house_in", "model_mon": "chair_a"},
        {"Key": 1200, "itemtype": "wallpaper", "stringIdx": "h_wall", "model_mon": "wall_a"},
        {"Key": 1300, "itemtype": "machine", "stringIdx": "h_machine", "model_mon": "machine_a"}])")
      .Open();
  // The registry gets its classes, the test's additional ones included, before it is installed,
  // and the reset comes after the install because it works on the installed registry.
  auto registry = std::make_shared<DataObserverRegistry>();
  PrivateLandClasses::AddDataObserverClasses(*registry);
  if (more) more(*registry);
  DataObserverRegistry::Install(registry);
  DataObserver::Reset();
  PrivateLandClasses::RegisterModules();
  ClearModuleCallbacks();
  Data::PrivateLand::Main::ClearState();
  // The id 7 has to agree in three places: the control actor id, the key in the spawned map and
  // the instance id. Otherwise a lookup of the controlled actor would not arrive at "me".
  actors.controlActorId = 7;
  RecordingActors::Actor& me = actors.spawned[7];
  me.guid = kPlayerGuid;
  me.info.instanceId = 7;
  me.info.isControlActor = true;
  me.info.inCapsule = kCapsule;
  actors.validationCapsule = true;
  SetCurrentCapsule(kCapsule);
}

// The body runs before the members are destroyed, so the recording faces are still provided while
// the state is being cleared.
PrivateLandTestBed::~PrivateLandTestBed() {
  ClearModuleCallbacks();
  Data::PrivateLand::Main::ClearState();
  Data::PrivateLand::ObjectToolDataCache::Clear();
  Data::PrivateLand::SourcePrivateLandCapsule::Get().Reset();
  SetCurrentCapsule("");
  {
    engine::testing::LogCapture quiet;  // a reset without registry logs its error
    DataObserverRegistry::Install(previous_);
    DataObserver::Reset();
  }
  ClearRows();
}

// Modules are looked up by the reply's protobuf descriptor. A reply type without a registered
// module is dropped silently, so a test then sees no effect at all.
void PrivateLandTestBed::Deliver(const google::protobuf::Message& reply) {
  const auto* modules = Network::Main::Find(AGENTTYPE::FIELD, reply.GetDescriptor());
  if (!modules) return;
  for (Network::IProtocol* module : *modules) module->Receive(0, reply);
}

// Cuts the prefix and the closing bracket off the recorded call. For "OpenTopMessageByKey(abc)"
// the size is 24 and the prefix 20, so 24 - 20 - 1 = 3 characters remain: "abc".
std::vector<std::string> PrivateLandTestBed::TopMessageKeys() const {
  std::vector<std::string> keys;
  const std::string prefix = "OpenTopMessageByKey(";
  for (const std::string& call : hud.calls) {
    if (call.starts_with(prefix)) keys.push_back(call.substr(prefix.size(), call.size() - prefix.size() - 1));
  }
  return keys;
}

// The guid and the identity change together, so that code asking either one gets the same answer
// about whether a capsule is current. The identity is a default one; only its presence is set
// here.
void PrivateLandTestBed::SetCurrentCapsule(const std::string& capsule) {
  MirelEnterPacketContext& context = *MirelEnterPacketContext::getDefault();
  context.SetloadedCapsuleGUID(capsule);
  if (capsule.empty()) {
    context.curCapsuleIdent.reset();
  } else {
    context.curCapsuleIdent = MirelCapsuleIdent{};
  }
}

// The panel is flat, so its y holds the depth that the space calls z. The cache key uses the same
// "landcap" name that LoadCapsuleRoot gives the capsule record.
void PrivateLandTestBed::PutFloorSettings(int tiles) {
  auto floor = std::make_shared<PrivateLand::ObjectViewSettingData>();
  floor->SpaceUsing.size.x = tiles;
  floor->SpaceUsing.size.z = tiles;
  PrivateLand::TilePanelRecord panel;
  panel.Id = 1;
  panel.Size.x = tiles;
  panel.Size.y = tiles;
  floor->TilePanels.push_back(panel);
  Data::PrivateLand::ObjectToolDataCache::Put("landcap/landcap", floor);
}

void PrivateLandTestBed::PutBoxSettings(const std::string& model, int tiles) {
  auto box = std::make_shared<PrivateLand::ObjectViewSettingData>();
  // A tile is 0.5 units, so half the height is 0.25 per tile. A box of 4 tiles is 2 units high
  // with its centre at y = 1, which puts its bottom at 0.
  box->SpaceUsing.center.y = static_cast<float>(tiles) * 0.25f;
  box->SpaceUsing.size.x = box->SpaceUsing.size.y = box->SpaceUsing.size.z = tiles;
  Data::PrivateLand::ObjectToolDataCache::Put(model, box);
}

KVNF::Housing_Structure PrivateLandTestBed::Structure(std::int32_t id, std::int32_t structureKey, std::int32_t parent) {
  KVNF::Housing_Structure structure;
  structure.set_uniqueid(id);
  structure.set_structure(structureKey);
  structure.set_parent(parent);
  return structure;
}

// Record, table entry and transform are all filed under kCapsule, and the root's name joins the
// record's name and that id: "landcap@land-1".
engine::SceneObject* PrivateLandTestBed::LoadCapsuleRoot() {
  MirelCapsuleRecord record;
  record.cuid = kCapsule;
  record.name = "landcap";
  world.capsuleRecords[kCapsule] = record;
  world.capsuleTable.insert(kCapsule);
  engine::SceneObject* root = engine::SceneObject::Create("landcap@land-1");
  world.capsuleTransforms[kCapsule] = root->transform();
  world.currentLoadCapsule = kCapsule;
  return root;
}

// The message describes the whole capsule: a structure given in an earlier call and left out of
// this one counts as taken away.
void PrivateLandTestBed::EnterWith(const std::vector<KVNF::Housing_Structure>& structures, std::int32_t skin) {
  KVNF::Field field;
  field.set_guid(kCapsule);
  field.set_housing_skin_structure_key(skin);
  for (const auto& structure : structures) *field.add_housing_structures() = structure;
  Data::PrivateLand::SourcePrivateLandCapsule::Get().Set(&field, true).Update();
}
