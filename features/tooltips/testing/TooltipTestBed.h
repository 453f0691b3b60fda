#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/ScopedLogLevel.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingClientCore.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingWidgets.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

// Shared set-up of the tooltip tests: the widgets' test bed, fixture
// tables (opened by the test), recording strings, items and actors, and
// item records and copies to show.
class TooltipTestBed : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Opens the tables added so far and forgets cached rows.
  void OpenTables();
  // A local player of the class type (8 men, 16 women).
  void SpawnPlayer(int klassType);

  static KVNF::InvenItem Record(std::int64_t id, std::int32_t key);
  static KVNF::TextItem& Property(KVNF::InvenItem& record, int type, int statKey, double fvalue = 0,
                                  double maxValue = 0, double diffValue = 0);
  static std::shared_ptr<KVNFCopyClass::InvenItem> Copy(const KVNF::InvenItem& record);
  // A record worn in a look slot (equipped type 2) in the inventory given.
  void Wear(KVNF::InvenItem record, int invenType, int equippedType = 2, int ownerActor = 0);

  engine::ScopedLogLevel quiet{engine::LogLevel::Fatal};
  tablebuilder::FixtureTables tables;
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingItems items;
  ScopedFace<ItemsFace> itemsFace{&items};
  RecordingActors actors;
  ScopedFace<ActorsFace> actorsFace{&actors};
  RecordingClientCore core;
  ScopedFace<ClientCoreFace> coreFace{&core};
  RecordingWidgets widgets;
  ScopedFace<WidgetsFace> widgetsFace{&widgets};
};
