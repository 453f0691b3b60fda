#pragma once

#include "tests/tutorials/TutorialRoadTest.h"

class UICommonRewardPanel;

// The field server keeps the character away for an hour at offline-reward
// level 2 (a sword a minute), with a second level above it.
class OfflineRewardRoadTest : public TutorialRoadTest {
 protected:
  void Adjust(devfield::DevFieldScenario& scenario) override;
  // The return popup while it shows its rewards, or none.
  static UICommonRewardPanel* OfflinePanel();
};
