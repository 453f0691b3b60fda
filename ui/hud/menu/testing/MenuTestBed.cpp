/*
 * Sets up what the menu tests share: service doubles for the bed's lifetime, the message views,
 * and a final packing step. A test fixture calls SetUp, adds its own views and tables, then calls
 * Ready.
 */
#include "ui/hud/menu/testing/MenuTestBed.h"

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

// Each double stands before the ScopedFace that points to it; members are destroyed in reverse, so
// a face goes before its double.
struct MenuTestBed::Doubles {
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

// The references bind to members of *doubles_, so the class must declare doubles_ ahead of them.
MenuTestBed::MenuTestBed()
    : doubles_(std::make_unique<Doubles>()),
      strings(doubles_->strings),
      assets(doubles_->assets),
      actors(doubles_->actors),
      presentation(doubles_->presentation),
      items(doubles_->items),
      menuTutorials(doubles_->menuTutorials) {}

// Defined here, where Doubles is complete, as unique_ptr needs the full type to delete it.
MenuTestBed::~MenuTestBed() = default;

void MenuTestBed::SetUp() {
  WidgetsTestBed::SetUp();
  Add<UI::Message::UIMessageItem>("UIMessageItem");
  Add<UI::Message::UIMessageTop>("UIMessageTop");
  Add<UI::Message::UIMessageTopSub>("UIMessageTopSub");
  Add<UI::Message::UIMessageLeft>("UIMessageLeft");
  Add<UI::Message::UIMessageProgress>("UIMessageProgress");
}

void MenuTestBed::Ready() {
  Pack();
  // A failure here returns from Ready only; the calling SetUp goes on.
  ASSERT_NE(Core::UI::Manager::instance(), nullptr);
}

}  // namespace hud_menu_test
