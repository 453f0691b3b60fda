#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "services/FaceSlot.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingDungeons.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingQuests.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingUIFramework.h"

namespace google::protobuf {
class Message;
}

namespace engine {
class SceneObject;
}

namespace Core::DataObserver {
class DataObserverRegistry;
}

// What the servant model's tests stand on: the faces it calls as recording
// doubles, the servant classes installed on the data observer, the reply
// modules registered, and the delivery of a reply record to its modules.
// Made after the test's tables are open (the model reads them on demand).
class ServantTestBed {
 public:
  ServantTestBed();
  ~ServantTestBed();
  ServantTestBed(const ServantTestBed&) = delete;
  ServantTestBed& operator=(const ServantTestBed&) = delete;

  // Hands a reply to the modules of its type, as the session's dispatch does.
  void Deliver(const google::protobuf::Message& reply);
  // The texts of the top messages shown, in order.
  std::vector<std::string> TopMessages() const;
  // A template root built while inactive and then shown, as an opened
  // template is (its views wake with their parts in place).
  static engine::SceneObject* BuildShown(const std::string& name,
                                         const std::function<void(engine::SceneObject& root)>& build);
  // Places the frames below `root` as the sample bundle set's layout of the
  // template named `templateName` gives them; false when it cannot.
  static bool ApplySampleLayout(engine::SceneObject& root, const std::string& templateName);

  RecordingStrings strings;
  RecordingHud hud;
  RecordingItems items;
  RecordingQuests quests;
  RecordingConnector connector;
  RecordingUIFramework ui;
  RecordingDungeons dungeons;

 private:
  ScopedFace<StringsFace> stringsFace_{&strings};
  ScopedFace<HudFace> hudFace_{&hud};
  ScopedFace<ItemsFace> itemsFace_{&items};
  ScopedFace<QuestsFace> questsFace_{&quests};
  ScopedFace<ConnectorFace> connectorFace_{&connector};
  ScopedFace<UIFrameworkFace> uiFace_{&ui};
  ScopedFace<DungeonsFace> dungeonsFace_{&dungeons};
  std::shared_ptr<const Core::DataObserver::DataObserverRegistry> previous_;
};
