#pragma once

// What the reward tests share: rows of the sample data, item records, and
// the data observer with the reward source and target registered for the
// test's lifetime. Header-only.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/io/Files.h"
#include "engine/testing/LogCapture.h"
#include "net/connector/records/shared_items.pb.h"
#include "net/session/model/DataObserver.h"
#include "net/session/model/DataObserverRegistry.h"
#include "ui/widgets/rewards/SourceRewardExchangeItem.h"
#include "ui/widgets/rewards/SourceRewardItem.h"
#include "ui/widgets/rewards/TargetRewardItem.h"

namespace widgets_test {

// The sample data's rows of a table (as JSON), or none.
inline std::string SampleRows(const std::string& className) {
  auto text = engine::Files::ReadText(std::string(MIREL_SAMPLE_DIR) + "/" + className + ".json");
  return text ? *text : std::string("[]");
}

// An item record: key, count, change, and an id made of both.
inline KVNF::InvenItem Record(int key, std::int64_t count, std::int64_t countDiff = 0) {
  KVNF::InvenItem r;
  r.mutable_item()->set_key(key);
  r.mutable_item()->set_count(count);
  r.mutable_item()->set_id(key * 100 + count);
  r.set_count_diff(countDiff);
  return r;
}

// The observer with the reward classes, from construction to destruction.
class RewardObserver {
 public:
  RewardObserver() {
    using namespace Data::RewardItem;
    auto registry = std::make_shared<Core::DataObserver::DataObserverRegistry>();
    registry->AddSource<SourceRewardItem>().AddSource<SourceRewardExchangeItem>().AddTarget<TargetRewardItem>();
    Core::DataObserver::DataObserverRegistry::Install(registry);
    Core::DataObserver::DataObserver::Reset();
  }
  ~RewardObserver() {
    engine::testing::LogCapture quiet;
    Core::DataObserver::DataObserverRegistry::Install(nullptr);
    Core::DataObserver::DataObserver::Reset();
  }
  RewardObserver(const RewardObserver&) = delete;
  RewardObserver& operator=(const RewardObserver&) = delete;
};

}  // namespace widgets_test
