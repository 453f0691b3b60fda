#pragma once

// Shared set-up of the HUD menu tests: the widgets' test bed (a clean
// engine on the manual clock, an event system and a canvas), the view
// manager with the menu's templates packed into a bundle, and recording
// doubles of the faces the views call. Header-only.

#include <string>

#include "engine/ui/RectTransform.h"
#include "services/testing/RecordingActorPresentation.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingTutorials.h"
#include "ui/framework/Manager.h"
#include "ui/hud/menu/UIMessageItem.h"
#include "ui/hud/menu/UIMessageLeft.h"
#include "ui/hud/menu/UIMessageProgress.h"
#include "ui/hud/menu/UIMessageTop.h"
#include "ui/hud/menu/UIMessageTopSub.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace hud_menu_test {

class MenuTestBed : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    Add<UI::Message::UIMessageItem>("UIMessageItem");
    Add<UI::Message::UIMessageTop>("UIMessageTop");
    Add<UI::Message::UIMessageTopSub>("UIMessageTopSub");
    Add<UI::Message::UIMessageLeft>("UIMessageLeft");
    Add<UI::Message::UIMessageProgress>("UIMessageProgress");
  }
  // Packs the templates added so far and makes the view manager.
  void Ready() {
    Pack();
    ASSERT_NE(Core::UI::Manager::instance(), nullptr);
  }
  template <class T>
  void Add(const std::string& rootName) {
    AddTemplate(std::string(T::kTemplatePath) + ".template", rootName,
                [](engine::SceneObject& root) { T::BuildTemplate(root); });
  }

  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingAssets assets;
  ScopedFace<AssetsFace> assetsFace{&assets};
  RecordingActors actors;
  ScopedFace<ActorsFace> actorsFace{&actors};
  RecordingActorPresentation presentation;
  ScopedFace<ActorPresentationFace> presentationFace{&presentation};
  RecordingItems items;
  ScopedFace<ItemsFace> itemsFace{&items};
  RecordingTutorials menuTutorials;
  ScopedFace<TutorialsFace> menuTutorialsFace{&menuTutorials};
};

}  // namespace hud_menu_test
