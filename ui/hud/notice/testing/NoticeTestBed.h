#pragma once

// Shared set-up of the notice tests: the widgets' test bed (a clean engine
// on the manual clock, the view manager's bundle, a canvas to click at
// screen points), the notice tree in the data observer, a preference store
// of the test's own, a UTC clock the test sets, the action-center and
// system value rows, and recording doubles of the faces the notices call.
// The doubles are declared here and built in NoticeTestBed.cpp: a test
// includes the double it reads or sets.

#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/core/ScopedLogLevel.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

class MirelNoticeManager;
class RecordingActors;
class RecordingConnector;
class RecordingItems;
class RecordingMiniGames;
class RecordingPrivateLand;
class RecordingStrings;
class RecordingTutorials;
namespace Core::DataObserver {
class DataObserverRegistry;
}
namespace Data::Notice {
class TargetNoticeInfo;
}

namespace notice_test {

constexpr std::int64_t kPlayer = 7;
constexpr const char* kNick = "Aria";

class NoticeTestBed : public widgets_test::WidgetsTestBed {
 protected:
  NoticeTestBed();
  ~NoticeTestBed() override;

  void SetUp() override;
  void TearDown() override;

  virtual void AddTables(tablebuilder::FixtureTables&) {}
  // More templates of a test's own, packed with the action center's.
  virtual void AddTemplates() {}

  // The action center's rows: kinds with and without a control, two of the
  // same order, and a key that names no kind.
  static const char* ActionCenterRows();

  // UTC now, in whole seconds since 1970.
  void SetNow(std::int64_t seconds);

  static MirelNoticeManager& Manager();
  static Data::Notice::TargetNoticeInfo& Tree();

  engine::ScopedLogLevel quiet{engine::LogLevel::Fatal};
  tablebuilder::FixtureTables tables;

 private:
  struct Doubles;
  std::unique_ptr<Doubles> doubles_;

 protected:
  RecordingStrings& strings;
  RecordingActors& actors;
  RecordingItems& items;
  RecordingConnector& connector;
  RecordingTutorials& tutorials;
  RecordingPrivateLand& privateLand;
  RecordingMiniGames& miniGames;

 private:
  std::filesystem::path prefsDir_;
  std::shared_ptr<const Core::DataObserver::DataObserverRegistry> previous_;
  std::int64_t now_ = 0;
};

}  // namespace notice_test
