#pragma once

#include <functional>
#include <memory>
#include <string>

#include "features/privateland/testing/PrivateLandTestBed.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

// Tests of one view of the land over the private land's test bed: the
// view's template packed and the view registered with the UI manager, the
// test bed made after (with more data-observer classes when given), and
// the own private-land state set as a given owner's.
class LandViewTest : public widgets_test::WidgetsTestBed {
 protected:
  using Build = std::function<void(engine::SceneObject& root)>;

  // Call from SetUp: packs `path` (with ".template") built by `build`,
  // then `registerView` registers the view.
  void SetUpView(const std::string& path, const std::string& rootName, Build build,
                 const std::function<void()>& registerView, PrivateLandTestBed::MoreClasses more = nullptr);
  // SetUpView for the HUD's gather list, with the land's crop classes.
  void SetUpGatherListView();
  void TearDown() override;
  // The own private-land state: the land of the owner with that guid.
  static void Owner(const std::string& guid);

  std::unique_ptr<PrivateLandTestBed> bed;
};
