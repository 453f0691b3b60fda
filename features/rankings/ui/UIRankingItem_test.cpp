// A ranking row's weapon symbol, its fallback icons and the colours of its
// texts by place.
#include "features/rankings/ui/UIRankingItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/playfx/MirelIconCache.h"
#include "data/rows/GameDimensionData.h"
#include "engine/assets/Sprite.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/UiMaterial.h"
#include "net/connector/records/pvp_ranking.pb.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingStrings.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

// Gives each test a fresh row over small tables and recording services. Weapon type 3 has an icon,
// type 4 has the text "null" for one, and 99 is used as a type without a row. Loads finish only
// when a test calls CompleteAll, which lets the tests choose when an icon arrives.
class UIRankingItemTest : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    Pack();
    tables
        .Add("GameSkillWeaponType", R"([{"index": 3, "klass": "humanM", "itemType": "sword", "iconRes": "icon_sword"},
                                        {"index": 4, "klass": "humanM", "itemType": "none", "iconRes": "null"}])")
        .Add("GameDimensionData", R"([{"key": 1, "desc": "dim_1"}])")
        .Open();
    GameDimensionData::ReadAllCaches();
    // Cleared before the row is built, because a new row asks for the fist icon at once and a
    // leftover from another test could answer it.
    MirelIconCache::ResetForTests();
    row = UIRankingItem::Build(canvas->transform(), "row", 0, 0);
  }
  void TearDown() override {
    // A test that destroys the row itself sets the pointer to null, and this step is then skipped.
    if (row) engine::SceneObject::Destroy(row->sceneObject());
    // The destruction takes effect with the frame step, so the row hands its sprites back while
    // the recording services still exist.
    frames.Step();
    MirelIconCache::ResetForTests();
    WidgetsTestBed::TearDown();
  }
  // The path under which an icon is requested. The loaded sprites carry it as their name, so it
  // serves for checking both requests and shown symbols.
  static std::string Path(const char* icon) { return std::string("UI/Mirel2/RuntimeLoad/") + icon + ".png"; }
  // The rank counts from 0, and dimension 1 is the one in the fixture table.
  static KVNF::RankingInfo Person(int rank, int weaponType) {
    KVNF::RankingInfo info;
    info.set_rank(rank);
    info.set_name("p");
    info.mutable_user_info()->set_weapontype(weaponType);
    info.mutable_user_info()->set_dimension(1);
    return info;
  }
  std::string ShownName() const {
    const engine::Sprite* sprite = row->ShownSymbol();
    return sprite ? sprite->name() : std::string();
  }
  // Both the icon and its back have to be on, since the row switches them separately.
  bool SymbolShown() const { return row->_symbolImage->sceneObject()->activeSelf() && row->_symbolBack->activeSelf(); }

  tablebuilder::FixtureTables tables;
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingAssets assets;
  ScopedFace<AssetsFace> assetsFace{&assets};
  UIRankingItem* row = nullptr;
};

TEST_F(UIRankingItemTest, APlayersRowShowsItsWeaponIconAndTheFistWhereThereIsNone) {
  EXPECT_EQ(assets.PendingPaths(), std::vector<std::string>{Path(UIRankingItem::kFistIcon)})
      << "a new row asks for the fallback at once";
  // While the fallback has not come, a weapon type without a row asks for
  // the fist and one whose icon is "null" for the empty-hand icon.
  struct Fallback {
    int weaponType;
    const char* icon;
  };
  // No load has finished yet, so the row holds no fallback and has to request the icon each type
  // calls for; the newest request is the last in the list.
  for (const Fallback& c : {Fallback{4, UIRankingItem::kNullIcon}, Fallback{99, UIRankingItem::kFistIcon}}) {
    const KVNF::RankingInfo info = Person(0, c.weaponType);
    row->SetBase(&info);
    row->SetPerson(info);
    EXPECT_TRUE(SymbolShown()) << c.weaponType;
    EXPECT_EQ(assets.PendingPaths().back(), Path(c.icon)) << c.weaponType;
  }
  assets.CompleteAll();
  struct Case {
    int weaponType;
    std::string shown;
  };
  // Now a fallback is held, so type 4 shows the fist too: ShowFallbackSymbol prefers the held
  // sprite to the icon asked for.
  for (const Case& c : {Case{3, Path("icon_sword")}, Case{4, Path(UIRankingItem::kFistIcon)},
                        Case{99, Path(UIRankingItem::kFistIcon)}}) {
    const KVNF::RankingInfo info = Person(0, c.weaponType);
    row->SetBase(&info);
    row->SetPerson(info);
    assets.CompleteAll();
    EXPECT_TRUE(SymbolShown()) << c.weaponType;
    EXPECT_EQ(ShownName(), c.shown) << c.weaponType;
  }
}

// A recycled row: the icon asked for the entry it showed before, arriving
// after the row took another entry, is not shown on it.
TEST_F(UIRankingItemTest, ALateIconOfTheRowsEarlierEntryIsNotShown) {
  assets.CompleteAll();  // the fallback is there
  const KVNF::RankingInfo sword = Person(0, 3);
  row->SetBase(&sword);
  row->SetPerson(sword);
  // There is no CompleteAll between the two fills, so the sword is still loading when the second
  // entry takes the row and raises _symbolSetting.
  const KVNF::RankingInfo unknown = Person(1, 99);
  row->SetBase(&unknown);
  row->SetPerson(unknown);
  // The held fallback appears without a load, so it is there before the sword arrives.
  EXPECT_EQ(ShownName(), Path(UIRankingItem::kFistIcon));
  // The sword arrives here with the earlier setting number, and the callback drops it.
  assets.CompleteAll();
  EXPECT_EQ(ShownName(), Path(UIRankingItem::kFistIcon)) << "the sword came for the entry before";
}

// A weapon icon the row stops showing goes back to the loader; the fallback
// it keeps for later entries goes back only with the row.
TEST_F(UIRankingItemTest, AWeaponIconTheRowDropsGoesBackToTheLoader) {
  assets.CompleteAll();  // the fallback is there
  const KVNF::RankingInfo sword = Person(0, 3);
  row->SetBase(&sword);
  row->SetPerson(sword);
  assets.CompleteAll();
  ASSERT_EQ(ShownName(), Path("icon_sword"));
  // Nothing may have gone back yet, so the release checked below comes from the next fill.
  ASSERT_TRUE(assets.released.empty());
  const KVNF::RankingInfo unknown = Person(1, 99);
  row->SetBase(&unknown);
  // ShowWeaponSymbol takes the sword off the image and releases it before it puts the fallback
  // there.
  row->SetPerson(unknown);
  EXPECT_EQ(assets.released, std::vector<std::string>{Path("icon_sword")});
  KVNF::RankingInfo guild;
  guild.mutable_guild_info()->set_dimension(1);
  row->SetBase(&guild);
  // HideSymbol takes the fallback off the image, but it equals the held sprite, so the list does
  // not grow.
  row->SetGuild(guild);
  EXPECT_EQ(assets.released, std::vector<std::string>{Path("icon_sword")}) << "the fallback is kept";
  engine::SceneObject::Destroy(row->sceneObject());
  // Keeps TearDown from destroying the row a second time.
  row = nullptr;
  frames.Step();
  // The order tells the two releases apart: the sword went back at the refill, the fist only when
  // the row was destroyed.
  EXPECT_EQ(assets.released, (std::vector<std::string>{Path("icon_sword"), Path(UIRankingItem::kFistIcon)}));
}

TEST_F(UIRankingItemTest, GuildAndDimensionRowsAndAResetRowShowNoSymbol) {
  const KVNF::RankingInfo person = Person(0, 3);
  row->SetBase(&person);
  row->SetPerson(person);
  assets.CompleteAll();
  ASSERT_TRUE(SymbolShown());
  KVNF::RankingInfo guild;
  guild.mutable_guild_info()->set_dimension(0);
  row->SetBase(&guild);
  EXPECT_FALSE(SymbolShown()) << "a reset row hides the symbol";
  // Brings the symbol back first, so the next check tests SetGuild itself and not the reset before
  // it.
  row->SetPerson(person);
  row->SetGuild(guild);
  EXPECT_FALSE(SymbolShown());
  EXPECT_EQ(row->ShownSymbol(), nullptr);
  KVNF::RankingInfo dimension;
  // The key has to exist in the table: SetDimension returns before hiding the symbol when it finds
  // no row.
  dimension.mutable_union_info()->set_key(1);
  row->SetPerson(person);
  row->SetDimension(dimension, 10);
  EXPECT_FALSE(SymbolShown());
  // Asks for the state in the hierarchy, because the line's own flag stays on while its parent,
  // the name label, is hidden.
  EXPECT_FALSE(row->_nameLine->activeInHierarchy()) << "the name's line goes with the name";
}

TEST_F(UIRankingItemTest, TheFirstThreePlacesTakeTheFirstColoursAndTheRestTheSecond) {
  row->NumTextRankColors = {engine::Color(1, 0, 0, 1), engine::Color(0, 0, 1, 1)};
  row->NameTextRankColors = {engine::Color(0, 1, 0, 1), engine::Color(0, 0, 0, 1)};
  struct Case {
    int rank;
    std::size_t index;
  };
  // Ranks 2 and 3 are the two sides of the limit between the colour pairs.
  for (const Case& c : {Case{0, 0}, Case{2, 0}, Case{3, 1}, Case{40, 1}}) {
    const KVNF::RankingInfo info = Person(c.rank, 3);
    row->SetBase(&info);
    EXPECT_EQ(row->_rankLabel->color(), row->NumTextRankColors[c.index]) << c.rank;
    EXPECT_EQ(row->_nameLabel->color(), row->NameTextRankColors[c.index]) << c.rank;
  }
  // A material pair is used only whole: the name's pair lacks its second.
  const auto top = engine::UiMaterial::Create("top"), rest = engine::UiMaterial::Create("rest");
  const auto nameTop = engine::UiMaterial::Create("nameTop");
  row->DimensionRankRichTextMaterial = {engine::Ref<engine::UiMaterial>(top.get()),
                                        engine::Ref<engine::UiMaterial>(rest.get())};
  // With one entry the pair counts as incomplete, so the name label gets no material even for a
  // top place, where index 0 would exist.
  row->NameRankRichTextMaterial = {engine::Ref<engine::UiMaterial>(nameTop.get())};
  for (const Case& c : {Case{1, 0}, Case{5, 1}}) {
    const KVNF::RankingInfo info = Person(c.rank, 3);
    row->SetBase(&info);
    EXPECT_EQ(row->_dimensionLabel->material(), c.index == 0 ? top.get() : rest.get()) << c.rank;
    EXPECT_EQ(row->_nameLabel->material(), nullptr) << c.rank;
  }
  // A row with nothing assigned to it, to check the default colours.
  const UIRankingItem* fresh = UIRankingItem::Build(canvas->transform(), "fresh", 0, 0);
  EXPECT_EQ(fresh->DimensionTextRankColors[0], engine::Color::White());
  EXPECT_EQ(fresh->DimensionTextRankColors[1], engine::Color(56 / 255.0f, 56 / 255.0f, 59 / 255.0f, 1.0f));
}

TEST_F(UIRankingItemTest, EachPlaceShowsItsBackgroundAndAPlaceBelowZeroShowsNone) {
  struct Case {
    int rank;
    int medal;
  };
  // All cases fill the same row, and ShownMedal gives the first active panel, so a background left
  // on from a lower place would fail the next case.
  for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{2, 2}, Case{3, 3}, Case{99, 3}, Case{-1, -1}}) {
    const KVNF::RankingInfo info = Person(c.rank, 3);
    row->SetBase(&info);
    EXPECT_EQ(row->ShownMedal(), c.medal) << c.rank;
  }
  // A reset row shows the other background.
  row->SetBase(nullptr);
  EXPECT_EQ(row->ShownMedal(), 3);
}

}  // namespace
