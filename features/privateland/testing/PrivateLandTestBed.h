#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/FaceSlot.h"
#include "services/testing/RecordingActorPresentation.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingMiniGames.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingPrivateLand.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingTutorials.h"
#include "services/testing/RecordingUIFramework.h"
#include "services/testing/RecordingWorld.h"
#include "tools/tablebuilder/FixtureTables.h"

namespace google::protobuf {
class Message;
}

namespace KVNF {
class Housing_Structure;
}

namespace engine {
class SceneObject;
}

namespace Core::DataObserver {
class DataObserverRegistry;
}

// What the private land's data tests stand on: the housing rows (a land
// skin 900 with item 9000 and a height limit of 5 tiles, a table 10 with
// item 1000 and a height limit of 4, a chair 11 with item
// 1100, a wallpaper 12 with item 1200 and a game machine 13 with item
// 1300 whose machine row 1 asks for the owner's in-game view), the faces
// it calls as recording doubles, the private-land classes installed on the
// data observer and its reply module registered. The local
// player "me" stands in capsule "land-1", which is the current capsule.
class PrivateLandTestBed {
 public:
  static constexpr const char* kCapsule = "land-1";
  static constexpr const char* kPlayerGuid = "me";
  static constexpr std::int32_t kSkin = 900;
  static constexpr std::int32_t kTable = 10;
  static constexpr std::int32_t kChair = 11;
  static constexpr std::int32_t kWallpaper = 12;
  static constexpr std::int32_t kMachine = 13;

  using MoreClasses = void (*)(Core::DataObserver::DataObserverRegistry& registry);
  // `more` adds further classes to the data observer's registry.
  explicit PrivateLandTestBed(MoreClasses more = nullptr);
  ~PrivateLandTestBed();
  PrivateLandTestBed(const PrivateLandTestBed&) = delete;
  PrivateLandTestBed& operator=(const PrivateLandTestBed&) = delete;

  // Hands a reply to the modules of its type, as the session's dispatch does.
  void Deliver(const google::protobuf::Message& reply);
  // The keys of the top messages shown by key, in order.
  std::vector<std::string> TopMessageKeys() const;
  // Makes `capsule` the capsule entered last (empty: none current).
  static void SetCurrentCapsule(const std::string& capsule);

  // Settings of the land "landcap" with one floor panel (id 1) of
  // `tiles` x `tiles`, and of a model that is a box of `tiles` on every
  // side standing on its origin, without panels.
  static void PutFloorSettings(int tiles);
  static void PutBoxSettings(const std::string& model, int tiles);

  static KVNF::Housing_Structure Structure(std::int32_t id, std::int32_t structureKey, std::int32_t parent = 0);
  // Fills capsule `kCapsule` with the given structures through the field
  // source, as a channel enter does.
  void EnterWith(const std::vector<KVNF::Housing_Structure>& structures, std::int32_t skin = kSkin);
  // The world's capsule `kCapsule` named "landcap", loaded under a new root
  // object that the world reports as the capsule's and current; the root.
  engine::SceneObject* LoadCapsuleRoot();

  tablebuilder::FixtureTables tables;
  RecordingActors actors;
  RecordingItems items;
  RecordingConnector connector;
  RecordingHud hud;
  RecordingStrings strings;
  RecordingWorld world;
  RecordingUIFramework ui;
  RecordingPlatform platform;
  RecordingMiniGames miniGames;
  // The assets, tutorials and actor presentation of a test that provides
  // none of its own.
  RecordingAssets assets;
  RecordingTutorials tutorials;
  RecordingActorPresentation presentation;
  // The face the land's own records ask for what the scene measures.
  RecordingPrivateLand land;

 private:
  ScopedFace<ActorsFace> actorsFace_{&actors};
  ScopedFace<ItemsFace> itemsFace_{&items};
  ScopedFace<ConnectorFace> connectorFace_{&connector};
  ScopedFace<HudFace> hudFace_{&hud};
  ScopedFace<StringsFace> stringsFace_{&strings};
  ScopedFace<WorldFace> worldFace_{&world};
  ScopedFace<UIFrameworkFace> uiFace_{&ui};
  ScopedFace<PlatformFace> platformFace_{&platform};
  ScopedFace<MiniGamesFace> miniGamesFace_{&miniGames};
  // Provided only where the test has not provided its own.
  std::optional<ScopedFace<AssetsFace>> assetsFace_;
  std::optional<ScopedFace<TutorialsFace>> tutorialsFace_;
  std::optional<ScopedFace<ActorPresentationFace>> presentationFace_;
  ScopedFace<PrivateLandFace> landFace_{&land};
  std::shared_ptr<const Core::DataObserver::DataObserverRegistry> previous_;
};
