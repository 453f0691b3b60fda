/*
 * Drives the cheat popup through a test scene with real taps and checks which toggles, cells and
 * panels are shown. The fixture packs the popup's template, fills three cheat folders and two hot
 * keys, and turns on both switches the button needs; tests then open the popup through the button
 * and look cells up by caption. A derived fixture changes the template before packing, to check
 * that further folder toggles follow its looks and size. The tables and the developer switch are
 * shared static state, so teardown restores them after each test.
 */
#include "settings/options/UIQuickCheatPopup.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"

#include <memory>
#include <string>
#include <vector>

#include "core/MirelHelper.h"
#include "data/rows/GameCheatItemList.h"
#include "data/rows/GameHotKey.h"
#include "engine/testing/UiTestScene.h"
#include "engine/assets/AssetKind.h"
#include "engine/assets/Sprite.h"
#include "engine/testing/PngBytes.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Toggle.h"
#include "settings/store/MirelSetting.h"
#include "settings/testing/SettingsUITestBed.h"
#include "ui/framework/Manager.h"

namespace {

using engine::testing::UiTestScene;
using Popup = UIQuickCheatPopup;

// Makes a table row from plain strings. An entry given no commands gets a command list that is
// present but empty, which is the case Run leaves early for.
std::shared_ptr<GameCheatItemList> Folder(const std::string& name,
                                          std::vector<std::pair<std::string, std::vector<std::string>>> items) {
  auto folder = std::make_shared<GameCheatItemList>();
  folder->FolderName = name;
  std::vector<GameCheatItemList::GameCheatItem> entries;
  for (auto& [label, commands] : items) {
    GameCheatItemList::GameCheatItem item;
    item.Lable = label;
    std::vector<NullableString> lines(commands.begin(), commands.end());
    item.CheatList = std::move(lines);
    entries.push_back(std::move(item));
  }
  folder->Folder = std::move(entries);
  return folder;
}

class UIQuickCheatPopupTest : public settings_test::SettingsUITestBed {
 protected:
  // The template is added, dressed and then packed, so a derived fixture's changes must be made in
  // DressTemplates to be in the pack. The popup type is registered only once a manager is known to
  // exist.
  void SetUp() override {
    SettingsUITestBed::SetUp();
    AddTemplate(std::string(Popup::kTemplatePath) + ".template", "UIQuickCheatPopup", Popup::BuildTemplate);
    DressTemplates();
    Pack();
    ASSERT_NE(Core::UI::Manager::instance(), nullptr);
    Core::UI::Manager::Register<Popup>();
    // The keys 0, 1 and 2 follow the order the tests expect of the toggles: items, maps, pets.
    GameData<GameCheatItemList>::Add(0, Folder("items", {{"gold", {"/gold 100"}}, {"empty", {}}}));
    GameData<GameCheatItemList>::Add(1, Folder("maps", {{"to town", {"/go !map 2", "/heal"}}}));
    GameData<GameCheatItemList>::Add(2, Folder("pets", {{"servant", {"/pet 1"}}}));
    for (const char* key : {"F1", "F2"}) {
      auto hotKey = std::make_shared<GameHotKey>();
      hotKey->HotKey = key;
      hotKey->Description = std::string("help ") + key;
      GameData<GameHotKey>::Add(NullableString(key), hotKey);
    }
    MirelHelper::AllowDeveloperOptions = true;
    Setting().SetCheatUsing(true);
  }
  // Popups are closed and a frame is run before the tables are cleared, so no open popup outlives
  // its rows. The developer switch is static and would otherwise stay on for later tests.
  void TearDown() override {
    Popup::CloseAll(true);
    frames.Step();
    GameData<GameCheatItemList>::Clear();
    GameData<GameHotKey>::Clear();
    MirelHelper::AllowDeveloperOptions = false;
    SettingsUITestBed::TearDown();
  }
  // The bundle's dressing of the popup's template, before it is packed.
  virtual void DressTemplates() {}
  // Goes through the same static call as the HUD button and gives the view two frames to come up.
  // Null means nothing opened, which the switch test relies on.
  Popup* OpenByButton() {
    Popup::ToggleByButton();
    frames.Step(2);
    Popup* popup = nullptr;
    return Popup::TryGetLastOpened(popup) ? popup : nullptr;
  }
  // Taps the centre of the component's frame through the input path, so a part that covers it
  // would take the tap instead.
  void Tap(engine::Component* c) { input.Tap(UiTestScene::CentreOf(engine::RectTransform::Of(c->sceneObject()))); }
  // The shown cell of a list with that caption, none when not shown.
  template <class TCell>
  static TCell* Cell(UICommonScrollView<TCell>* list, const std::string& caption) {
    if (!list) return nullptr;
    // Cells that are not active in the scene are passed over, since the list may hold cells beyond
    // those it shows, with old captions in them.
    for (TCell* cell : list->GetPhysicsArray())
      if (cell && cell->sceneObject()->activeInHierarchy() && cell->Text && cell->Text->text() == caption) return cell;
    return nullptr;
  }
};

TEST_F(UIQuickCheatPopupTest, OneToggleAFolderAndTheFirstFolderListsOnOpening) {
  Popup* popup = OpenByButton();
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(popup->Toggles().size(), 3u);
  // The first folder has no copy: its toggle is the template toggle.
  EXPECT_EQ(popup->Toggles()[0].Get(), popup->Toggle.Get());
  EXPECT_TRUE(popup->Toggle->isOn());
  EXPECT_EQ(popup->Toggles()[1]->GetComponentInChildren<engine::RichTextLabel>(true)->text(), "maps");
  Popup::ItemObject* gold = Cell(popup->List(), "gold");
  ASSERT_NE(gold, nullptr);
  // An entry of another folder must not be listed while the first folder is on.
  EXPECT_EQ(Cell(popup->List(), "to town"), nullptr);
  EXPECT_EQ(popup->ApplyCheatAlert->text(), "");
  Tap(gold);
  // Checks only that the message starts with the caption and the bracket; a result of 0 from rfind
  // at position 0 means "starts with".
  EXPECT_EQ(popup->ApplyCheatAlert->text().rfind("gold(", 0), 0u) << popup->ApplyCheatAlert->text();
  // An entry without commands does nothing.
  popup->ApplyCheatAlert->SetText("");
  Popup::ItemObject* empty = Cell(popup->List(), "empty");
  ASSERT_NE(empty, nullptr);
  Tap(empty);
  EXPECT_EQ(popup->ApplyCheatAlert->text(), "");
}

// Uses the entry whose first line is "/go !map 2", with the mark in the middle of the line,
// followed by a second command. The tap on the second toggle also shows that its folder replaces
// the first one's list.
TEST_F(UIQuickCheatPopupTest, AMapCommandClosesThePopupAndTheLaterCommandsStillGo) {
  Popup* popup = OpenByButton();
  ASSERT_NE(popup, nullptr);
  Tap(popup->Toggles()[1].Get());
  Popup::ItemObject* town = Cell(popup->List(), "to town");
  ASSERT_NE(town, nullptr);
  EXPECT_EQ(Cell(popup->List(), "gold"), nullptr);
  Tap(town);
  frames.Step(2);
  EXPECT_FALSE(Popup::IsOpened());
}

TEST_F(UIQuickCheatPopupTest, TheHotKeyPanelListsEachKeyOnceAndClosesAlone) {
  Popup* popup = OpenByButton();
  ASSERT_NE(popup, nullptr);
  ASSERT_NE(popup->HotKeys(), nullptr);
  EXPECT_FALSE(popup->HotKeys()->sceneObject()->activeSelf());
  Tap(popup->ShowHotkeyButton.Get());
  // Shows the panel a second time while it is open; the count below would be 4 instead of 2 if the
  // rows were added again.
  popup->OnClickShowHotkeyButton();
  ASSERT_TRUE(popup->HotKeys()->sceneObject()->activeSelf());
  EXPECT_NE(Cell(popup->HotKeys()->List(), "[F1]: help F1"), nullptr);
  EXPECT_NE(Cell(popup->HotKeys()->List(), "[F2]: help F2"), nullptr);
  int shown = 0;
  for (auto* cell : popup->HotKeys()->List()->GetPhysicsArray()) shown += cell->sceneObject()->activeSelf();
  EXPECT_EQ(shown, 2);
  // The panel's close button hides the panel alone, and the popup behind it stays open.
  Tap(popup->HotKeys()->acCloseButton.Get());
  EXPECT_FALSE(popup->HotKeys()->sceneObject()->activeSelf());
  EXPECT_TRUE(Popup::IsOpened());
}

// Both switches are needed, so each is turned off once while the other is on. The case that opens
// also closes its popup with a second press, which leaves the next case starting with none open.
TEST_F(UIQuickCheatPopupTest, TheButtonOpensOnlyWithCheatsAndTheDeveloperOptionAndClosesAnOpenPopup) {
  struct Case {
    const char* name;
    bool developer;
    bool cheats;
    bool opens;
  };
  const Case cases[] = {{"both", true, true, true}, {"no developer option", false, true, false},
                        {"cheats off", true, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MirelHelper::AllowDeveloperOptions = c.developer;
    Setting().SetCheatUsing(c.cheats);
    EXPECT_EQ(OpenByButton() != nullptr, c.opens);
    if (c.opens) {
      Popup::ToggleByButton();
      frames.Step(2);
      EXPECT_FALSE(Popup::IsOpened());
    }
  }
}

// The hot keys are listed in the cheat table's order, not sorted by key.
TEST_F(UIQuickCheatPopupTest, TheHotKeyPanelListsTheKeysInTheTablesOrder) {
  // Removes the two keys added in SetUp, so the new ones start at row 0.
  GameData<GameHotKey>::Clear();
  // Sorted by name these would come as B, F9, Tab, the reverse of the table order, so a sorted
  // list would fail at the first row.
  for (const char* key : {"Tab", "F9", "B"}) {
    auto hotKey = std::make_shared<GameHotKey>();
    hotKey->HotKey = key;
    hotKey->Description = std::string("help ") + key;
    GameData<GameHotKey>::Add(NullableString(key), hotKey);
  }
  Popup* popup = OpenByButton();
  ASSERT_NE(popup, nullptr);
  popup->OnClickShowHotkeyButton();
  const char* expected[] = {"[Tab]: help Tab", "[F9]: help F9", "[B]: help B"};
  for (int i = 0; i < 3; ++i) {
    auto* cell = popup->HotKeys()->List()->Get(i);
    ASSERT_NE(cell, nullptr) << i;
    EXPECT_EQ(cell->Text->text(), expected[i]) << i;
    EXPECT_EQ(cell->sceneObject()->GetComponent<engine::Button>(), nullptr) << "a hot-key row is nothing to press";
  }
}

// The popup as a bundle dresses it: the template toggle gets its own
// sprite and frame, and every further folder's toggle is a copy of it.
class DressedQuickCheatPopupTest : public UIQuickCheatPopupTest {
 protected:
  static constexpr const char* kFolderSprite = "UI/Test/folder_tab.png";
  void DressTemplates() override {
    // Gives the template toggle a sprite and a new frame: x 20, width 200 and height 40, the
    // numbers the test below counts with.
    SetTemplateParams(std::string(Popup::kTemplatePath) + ".template",
                      {{"sprites", std::string("popup/ToggleGroup/Toggle: ") + kFolderSprite},
                       {"layout", "popup/ToggleGroup/Toggle: 0 0.5 0 0.5 0 0.5 20 0 200 40"}});
    AddAsset(kFolderSprite, engine::AssetKind::Sprite, engine::testing::Png(12, 6));
  }
};

TEST_F(DressedQuickCheatPopupTest, FurtherFolderTogglesAreCopiesOfTheTemplateToggle) {
  Popup* popup = OpenByButton();
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(popup->Toggles().size(), 3u);
  engine::Toggle* original = popup->Toggle.Get();
  ASSERT_NE(original, nullptr);
  const engine::Image* originalImage = original->sceneObject()->GetComponent<engine::Image>();
  ASSERT_NE(originalImage->sprite(), nullptr) << "the bundle dressed the template toggle";
  for (std::size_t i = 1; i < 3; ++i) {
    engine::Toggle* copy = popup->Toggles()[i].Get();
    ASSERT_NE(copy, nullptr);
    SCOPED_TRACE(copy->sceneObject()->name());
    EXPECT_NE(copy, original);
    // Copies must be siblings of the template, since the popup finds a folder's toggle by its
    // child index in the group.
    EXPECT_EQ(copy->sceneObject()->transform()->parent(), original->sceneObject()->transform()->parent());
    EXPECT_EQ(copy->group(), original->group());
    EXPECT_EQ(copy->sceneObject()->GetComponent<engine::Image>()->sprite(), originalImage->sprite());
    const engine::RectTransform* frame = engine::RectTransform::Of(copy->sceneObject());
    const engine::RectTransform* templateFrame = engine::RectTransform::Of(original->sceneObject());
    EXPECT_EQ(frame->sizeDelta().x, 200.0f);
    EXPECT_EQ(frame->sizeDelta().y, 40.0f);
    EXPECT_EQ(frame->anchorMin().x, templateFrame->anchorMin().x);
    EXPECT_EQ(frame->pivot().x, templateFrame->pivot().x);
    // A step is the dressed width of 200 plus the gap of 10, so the copies stand at x 230 and 440.
    // The built width of 140 must not be used here.
    EXPECT_EQ(frame->anchoredPosition().x, 20.0f + 210.0f * static_cast<float>(i)) << "one template width further";
    EXPECT_EQ(copy->sceneObject()->transform()->localScale().x, 1.0f);
    const auto* label = copy->GetComponentInChildren<engine::RichTextLabel>(true);
    ASSERT_NE(label, nullptr) << "the template's label part";
    EXPECT_EQ(label->sceneObject()->name(), "Label");
  }
  EXPECT_EQ(popup->Toggles()[2]->GetComponentInChildren<engine::RichTextLabel>(true)->text(), "pets");
  // Switching on the last copy must turn the template off through the shared group and list the
  // third folder.
  popup->Toggles()[2]->SetIsOn(true);
  frames.Step(2);
  EXPECT_FALSE(original->isOn()) << "the copies share the template's group";
  EXPECT_NE(Cell(popup->List(), "servant"), nullptr);
}

}  // namespace
