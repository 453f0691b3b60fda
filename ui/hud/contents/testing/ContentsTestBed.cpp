/*
 * Builds the recording doubles in one private struct, so that the header needs only their names,
 * and hands them to the tests as references. Construction puts the faces in place before SetUp
 * runs; the helpers then add templates, tap objects and read the top line.
 */
#include "ui/hud/contents/testing/ContentsTestBed.h"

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

struct ContentsTestBed::Doubles {
  // The message views' templates and the shortcut nodes.
  MirelHudMenu menu;
  // Each face is declared after its double, so it is destroyed first and does not outlive what it
  // points to.
  RecordingAssets assets;
  ScopedFace<AssetsFace> assetsFace{&assets};
  RecordingDungeons dungeons;
  ScopedFace<DungeonsFace> dungeonsFace{&dungeons};
  RecordingQuests quests;
  ScopedFace<QuestsFace> questsFace{&quests};
  RecordingServants servants;
  ScopedFace<ServantsFace> servantsFace{&servants};
};

// The class declares doubles_ before the references, so it is already built when they bind to it.
ContentsTestBed::ContentsTestBed()
    : doubles_(std::make_unique<Doubles>()),
      assets(doubles_->assets),
      dungeons(doubles_->dungeons),
      quests(doubles_->quests),
      servants(doubles_->servants) {}

// Defaulted here because the unique_ptr needs the complete Doubles to delete it.
ContentsTestBed::~ContentsTestBed() = default;

void ContentsTestBed::AddTemplates() {
  Add<UIContentsMenuPanel>("UIContentsMenuPanel");
  Add<UI::Message::UIMessageItem>("UIMessageItem");
  Add<UI::Message::UIMessageTop>("UIMessageTop");
}

void ContentsTestBed::Tap(const engine::SceneObject* target) {
  input.Tap(engine::testing::UiTestScene::CentreOf(engine::RectTransform::Of(target)));
}

// A line that is not open and an open one without text look the same to the caller.
std::string ContentsTestBed::TopLine() {
  UI::Message::UIMessageItem* line = nullptr;
  return UI::Message::UIMessageItem::TryGetOpenedUIById("MessageTop#100", line)
             ? line->_richTextLabelMessage->text()
             : std::string();
}

}  // namespace contents_test
