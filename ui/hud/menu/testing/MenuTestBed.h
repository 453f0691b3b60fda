#pragma once

// Shared set-up of the HUD menu tests: the widgets' test bed (a clean
// engine on the manual clock, an event system and a canvas), the view
// manager with the menu's templates packed into a bundle, and recording
// doubles of the faces the views call. The doubles are declared here and
// built in MenuTestBed.cpp: a test includes the double it reads or sets.

#include <memory>
#include <string>

#include "ui/widgets/testing/WidgetsTestBed.h"

class RecordingActorPresentation;
class RecordingActors;
class RecordingAssets;
class RecordingItems;
class RecordingStrings;
class RecordingTutorials;

namespace hud_menu_test {

class MenuTestBed : public widgets_test::WidgetsTestBed {
 protected:
  MenuTestBed();
  ~MenuTestBed() override;

  void SetUp() override;
  // Packs the templates added so far and makes the view manager.
  void Ready();
  template <class T>
  void Add(const std::string& rootName) {
    AddTemplate(std::string(T::kTemplatePath) + ".template", rootName,
                [](engine::SceneObject& root) { T::BuildTemplate(root); });
  }

 private:
  struct Doubles;
  std::unique_ptr<Doubles> doubles_;

 protected:
  RecordingStrings& strings;
  RecordingAssets& assets;
  RecordingActors& actors;
  RecordingActorPresentation& presentation;
  RecordingItems& items;
  RecordingTutorials& menuTutorials;
};

}  // namespace hud_menu_test
