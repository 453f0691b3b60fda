#pragma once

// Shared set-up of the contents menu tests: the notice tests' bed (a clean
// engine on the manual clock, the view manager's bundle, the notice tree,
// recording doubles of the faces the notices call) with the contents
// menu's and the top message line's templates, the HUD menus' share with
// its shortcut nodes, and recording doubles of
// the faces the menu's buttons open contents through. Header-only.

#include <string>

#include "engine/testing/UiTestScene.h"
#include "engine/ui/RectTransform.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingDungeons.h"
#include "services/testing/RecordingQuests.h"
#include "services/testing/RecordingServants.h"
#include "ui/hud/contents/MirelHudContents.h"
#include "ui/hud/contents/UIContentsMenuPanel.h"
#include "ui/hud/menu/MirelHudMenu.h"
#include "ui/hud/menu/UIMessageItem.h"
#include "ui/hud/menu/UIMessageTop.h"
#include "ui/hud/notice/testing/NoticeTestBed.h"

namespace contents_test {

class ContentsTestBed : public notice_test::NoticeTestBed {
 protected:
  void AddTemplates() override {
    Add<UIContentsMenuPanel>("UIContentsMenuPanel");
    Add<UI::Message::UIMessageItem>("UIMessageItem");
    Add<UI::Message::UIMessageTop>("UIMessageTop");
  }
  template <class T>
  void Add(const std::string& rootName) {
    AddTemplate(std::string(T::kTemplatePath) + ".template", rootName,
                [](engine::SceneObject& root) { T::BuildTemplate(root); });
  }
  // Taps the middle of an object on the screen.
  void Tap(const engine::SceneObject* target) {
    input.Tap(engine::testing::UiTestScene::CentreOf(engine::RectTransform::Of(target)));
  }
  // The text of the common top message line, empty when it is not shown.
  static std::string TopLine() {
    UI::Message::UIMessageItem* line = nullptr;
    return UI::Message::UIMessageItem::TryGetOpenedUIById("MessageTop#100", line)
               ? line->_richTextLabelMessage->text()
               : std::string();
  }

  // The message views' templates and the shortcut nodes.
  MirelHudMenu menu;
  RecordingAssets assets;
  ScopedFace<AssetsFace> assetsFace{&assets};
  RecordingDungeons dungeons;
  ScopedFace<DungeonsFace> dungeonsFace{&dungeons};
  RecordingQuests quests;
  ScopedFace<QuestsFace> questsFace{&quests};
  RecordingServants servants;
  ScopedFace<ServantsFace> servantsFace{&servants};
};

}  // namespace contents_test
