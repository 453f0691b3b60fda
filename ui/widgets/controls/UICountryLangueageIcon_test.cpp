/*
 * Drives the badge through MirelWidgets while a recording fake holds the asset loads until
 * CompleteAll, so a test can look at the badge both before and after a flag lands. Language and
 * nation rows come from sample files, and the one label text from SetUp. The tests cover the known
 * and unknown looks, the reuse of a badge and its sprite, and loads that land late or after the
 * badge is destroyed.
 */
#include "ui/widgets/controls/UICountryLangueageIcon.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/io/Files.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextBase.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingStrings.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/widgets/MirelWidgets.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

// A file that can't be read gives an empty table, so the trouble shows up in a test's expectations
// and not here.
std::string SampleRows(const std::string& className) {
  std::string error;
  auto text = engine::Files::ReadText(std::string(MIREL_SAMPLE_DIR) + "/" + className + ".json", &error);
  return text ? *text : std::string("[]");
}

class UICountryLangueageIconTest : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    tables.Add("GameLanguageData", SampleRows("GameLanguageData"))
        .Add("GameNationInfoData", SampleRows("GameNationInfoData"))
        .Open();
    strings.texts["opt_lang_kor"] = "Korean";
    icon = engine::SceneObject::CreateWith<engine::RectTransform>("UICountryLangueageIcon", canvas->transform());
  }

  // The badge as a screen draws it, through the widgets' face.
  UICountryLangueageIcon* Show(bool hasCulture, const std::string& continent, const std::string& language) {
    widgets.SetCountryLanguageIcon(*icon, hasCulture, continent, language);
    return icon->GetComponent<UICountryLangueageIcon>();
  }
  std::string Label(UICountryLangueageIcon* badge) const { return badge->_languageText->text(); }
  std::string Flag(UICountryLangueageIcon* badge) const {
    engine::Sprite* s = badge->_iconImage->sprite();
    return s ? s->name() : std::string();
  }

  tablebuilder::FixtureTables tables;
  // Each fake is declared before the scoped face that points at it. Members are destroyed in
  // reverse order, so the face goes before its fake.
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingAssets assets;
  ScopedFace<AssetsFace> assetsFace{&assets};
  MirelWidgets widgets;
  engine::SceneObject* icon = nullptr;
};

TEST_F(UICountryLangueageIconTest, AKnownCultureShowsTheLanguageNameAndTheContinentFlag) {
  UICountryLangueageIcon* badge = Show(true, "asia", "ko");
  ASSERT_NE(badge, nullptr);
  EXPECT_EQ(Label(badge), "Korean");
  assets.CompleteAll();
  EXPECT_EQ(Flag(badge), "UI/ic_continent_asia.png");
  EXPECT_TRUE(badge->_iconImage->sceneObject()->activeSelf());
  // A second culture reuses the badge on the same object.
  EXPECT_EQ(Show(true, "asia", "ko"), badge);
}

TEST_F(UICountryLangueageIconTest, AnUnknownContinentOrAMissingCultureShowsTheUnknownFlag) {
  struct Case {
    bool hasCulture;
    const char* continent;
    const char* language;
  };
  // One case for each way to the unknown look: no nation row, no language row, no culture at all.
  // In the first the language is known, so its name must be blanked again.
  const Case cases[] = {{true, "atlantis", "ko"}, {true, "asia", "tlh"}, {false, "asia", "ko"}};
  int unknownLoads = 0;
  for (const Case& c : cases) {
    UICountryLangueageIcon* badge = Show(c.hasCulture, c.continent, c.language);
    // Counted before CompleteAll, while the loads still wait. The three cases share one badge, so
    // the first asks for the unknown flag and the other two reuse the kept sprite: 1 + 0 + 0 = 1.
    for (const auto& r : assets.pending) unknownLoads += r.path == UICountryLangueageIcon::kUnknownFlagPath ? 1 : 0;
    assets.CompleteAll();
    EXPECT_EQ(Label(badge), "") << c.continent << " " << c.language;
    EXPECT_EQ(Flag(badge), UICountryLangueageIcon::kUnknownFlagPath) << c.continent << " " << c.language;
  }
  // The unknown flag is loaded once and kept.
  EXPECT_EQ(unknownLoads, 1);
}

// A list row set again every frame before the unknown flag lands shows it
// once it lands; a flag asked for after the unknown look keeps its place.
TEST_F(UICountryLangueageIconTest, TheUnknownFlagShowsWhenTheRowIsSetAgainBeforeItLands) {
  UICountryLangueageIcon* badge = Show(false, "", "");
  // With the call made through Show, the unknown look is asked for four times, yet only the first
  // may start a load.
  for (int frame = 0; frame < 3; ++frame) badge->SetUnknown();
  EXPECT_EQ(assets.pending.size(), 1u) << "one load in flight";
  EXPECT_FALSE(badge->_iconImage->sceneObject()->activeSelf()) << "no empty flag while it loads";
  assets.CompleteAll();
  EXPECT_EQ(Flag(badge), UICountryLangueageIcon::kUnknownFlagPath);
  EXPECT_TRUE(badge->_iconImage->sceneObject()->activeSelf());

  // A new object is needed here, as the first badge already keeps the unknown sprite and would
  // show it without a load.
  icon = engine::SceneObject::CreateWith<engine::RectTransform>("Second", canvas->transform());
  badge = Show(false, "", "");
  // The unknown look is request 1 and this culture's flag is request 2. Both loads are in flight,
  // and the unknown one must not be shown when it lands.
  badge->SetData(true, "asia", "ko");
  assets.CompleteAll();
  EXPECT_EQ(Flag(badge), "UI/ic_continent_asia.png") << "the later culture's flag";
}

TEST_F(UICountryLangueageIconTest, AFlagThatArrivesAfterTheBadgeIsGoneIsDropped) {
  Show(true, "south_america", "ko");
  // Destroyed at once, so the load's callback finds its badge gone; the test passes if completing
  // the load does no harm.
  engine::Object::DestroyImmediate(icon);
  assets.CompleteAll();  // nothing to apply it to
  SUCCEED();
}

}  // namespace
