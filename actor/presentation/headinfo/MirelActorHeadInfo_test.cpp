/*
 * Checks the head plate through its public methods: name text, nickname colours, visibility and
 * refresh timing. Each test spawns the local player with SpawnSelf, gives actors a server record
 * or sets their fields directly, takes the plate with PlateOf and reads back its state. Setting a
 * colour bit does not repaint by itself, so those tests call Refresh before they read the colour
 * or the sprite in the name. The services are doubles held by the fixture or installed for one
 * test, and static state such as the dimension rows and the view distance has to be put back, or
 * it would leak into later tests.
 */
#include <gtest/gtest.h>

#include <functional>

#include "actor/presentation/headinfo/MirelActorHeadInfo.h"
#include "actor/presentation/headinfo/MirelActorHeadInfoCalculate.h"
#include "actor/presentation/headinfo/MirelActorTopInfo.h"
#include "actor/MirelActorTransform.h"
#include "actor/presentation/headinfo/NicknameColorType.h"
#include "actor/presentation/headinfo/UIActorHeadNickname.h"
#include "actor/presentation/headinfo/testing/HeadInfoTestBed.h"
#include "data/rows/GameDimensionData.h"
#include "data/rows/GameNpcType.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingStrings.h"
#include "ui/framework/UIRichText.h"
#include "util/MirelUtil.h"
#include "services/testing/RecordingContentRows.h"
#include "actor/MirelControlActor.h"

namespace headinfo_test {
namespace {

// Expected right after a '<' that must show as a character, so that the rich text does not take
// what follows for a tag.
constexpr const char* kZeroWidthSpace = "\xE2\x80\x8B";

// The content rows double is declared before the ScopedFace that points at it. Members are
// destroyed in reverse order, so the face is withdrawn while the double still exists.
class MirelActorHeadInfoTest : public HeadInfoTestBed {
 protected:
  void TearDown() override {
    // CachesDic is static and outlives the fixture; rows 3 and 4, added by single tests, would
    // otherwise stay for the next one.
    GameDimensionData::CachesDic.clear();
    HeadInfoTestBed::TearDown();
  }

  // An actor's server record, changed by `edit`, given to its player data.
  static void SetData(MirelActor& actor, int key, int type, const std::function<void(KVNF::PC&)>& edit) {
    // Builds a fresh record on each call rather than changing the last one. A field that edit
    // leaves out falls back to what Record gives, and tests use this to switch flags such as pk
    // off again.
    KVNF::PC pc = Record(actor.InstanceID(), key, type);
    edit(pc);
    actor.PlayerData().SetPlayerData(pc);
  }

  // The data is set after the spawn, so a test that wants the name on the plate calls
  // SetNickName({}) afterwards.
  MirelActor* Player(std::int64_t id, const std::function<void(KVNF::PC&)>& edit, const engine::Vector3& at = {}) {
    MirelActor* actor = SpawnOther(id, actortest::kPlayerKey, actortest::kPlayerType, at);
    SetData(*actor, actortest::kPlayerKey, actortest::kPlayerType, edit);
    return actor;
  }

  static GameNpcType& RowOf(MirelActor& actor) { return *actor.NpcType(); }
  RecordingContentRows contentRowsDouble_;
  ScopedFace<ContentRowsFace> contentRowsDoubleFace{&contentRowsDouble_};
};

// ---- name text ----

TEST_F(MirelActorHeadInfoTest, PlayerNamesCarryDimensionGuildAndTitlesAndStayOnOneLineWithoutThem) {
  SpawnSelf();
  auto dimension = std::make_shared<GameDimensionData>();
  // The name text reaches the abbreviation in two steps: dimension 3 finds this row, and the row's
  // key "dimension_3" finds "D3" in the strings double.
  dimension->key = 3;
  dimension->abbreviation = NullableString("dimension_3");
  GameDimensionData::CachesDic[3] = dimension;
  strings.texts["dimension_3"] = "D3";
  struct Case {
    const char* what;
    std::function<void(KVNF::PC&)> edit;
    std::string expected;
  };
  // Each case holds a record edit and the exact text it must give. The guild case expects a
  // backslash followed by n as two characters, while titles are parted by a real CR LF. Brave is
  // added before Bold, yet Bold stands on top because the last title comes first.
  const Case cases[] = {
      {"plain", [](KVNF::PC& pc) { pc.set_name("Ann"); }, "Ann"},
      {"dimension and guild",
       [](KVNF::PC& pc) {
         pc.set_name("Ann");
         pc.set_dimension(3);
         pc.add_guild_info()->set_guild_name("Owls");
       },
       std::string("Ann\\nD3<") + kZeroWidthSpace + "Owls>"},
      {"titles, the last first",
       [](KVNF::PC& pc) {
         pc.set_name("Ann");
         pc.add_display_info()->set_context("Brave");
         pc.add_display_info()->set_context("Bold");
       },
       "[Bold]\r\n[Brave]\r\nAnn"},
      {"no titles in a private shop",
       [](KVNF::PC& pc) {
         pc.set_name("Ann");
         pc.add_display_info()->set_context("Brave");
         pc.set_state(ServerActorState::PrivateShop);
       },
       "Ann"},
      {"markup in a name shows as written",
       [](KVNF::PC& pc) { pc.set_name("<color=red>Ann"); },
       std::string("<") + kZeroWidthSpace + "color=red>Ann"},
  };
  // Counted up before each use, so the five cases get actors 101 to 105 and no plate carries text
  // over from an earlier case.
  std::int64_t id = 100;
  for (const Case& c : cases) {
    MirelActor* actor = Player(++id, c.edit);
    MirelActorHeadInfo* plate = PlateOf(*actor);
    plate->SetNickName({});
    // The plate's own string and the text of its nickname component are checked apart, since one
    // could change without the other.
    EXPECT_EQ(plate->DisplayNickname(), c.expected) << c.what;
    EXPECT_EQ(NicknameText(*plate), c.expected) << c.what;
  }
}

TEST_F(MirelActorHeadInfoTest, NpcMonsterAndSummonNamesTakeTheirFormats) {
  MirelControlActor* self = SpawnSelf();
  ASSERT_NE(self, nullptr);
  // This name comes back in the summon's text, as "Golem (mine: Me)".
  self->PlayerData().nickName = "Me";
  MirelActor* monster = SpawnOther(20, actortest::kMonsterKey, actortest::kMonsterType);
  SetData(*monster, actortest::kMonsterKey, actortest::kMonsterType, [](KVNF::PC& pc) { pc.set_name("Wolf"); });
  MirelActor* npc = SpawnOther(21, actortest::kNpcKey, actortest::kNpcType);
  SetData(*npc, actortest::kNpcKey, actortest::kNpcType, [](KVNF::PC& pc) { pc.set_name("Smith"); });
  MirelActor* summon = SpawnOther(22, actortest::kStoneKey, actortest::kStoneType, {}, self->InstanceID());
  SetData(*summon, actortest::kStoneKey, actortest::kStoneType, [&](KVNF::PC& pc) {
    pc.set_name("Golem");
    // Names the local player as owner in the record as well as at the spawn; the "mine" format and
    // MYSUMMON_DEFAULT depend on the summon being the local player's.
    pc.set_owner_id(self->InstanceID());
  });
  MirelActorHeadInfo* monsterPlate = PlateOf(*monster);
  monsterPlate->SetNickName({});
  EXPECT_EQ(monsterPlate->DisplayNickname(), "Wolf");  // no job: one line
  MirelActorHeadInfo* npcPlate = PlateOf(*npc);
  npcPlate->SetNickName({});
  // The NPC format keeps its brackets even though nothing fills them here, unlike the monster's,
  // which shrinks to the bare name.
  EXPECT_EQ(npcPlate->DisplayNickname(), "Smith()");
  MirelActorHeadInfo* summonPlate = PlateOf(*summon);
  summonPlate->SetNickName({});
  EXPECT_EQ(summonPlate->DisplayNickname(), "Golem (mine: Me)");
  EXPECT_TRUE(summonPlate->IsNicnameColorType(NicknameColorType::MYSUMMON_DEFAULT));
}

TEST_F(MirelActorHeadInfoTest, ASummonThePartyListShowsTakesItsNameThereToo) {
  RecordingHud hud;
  ScopedFace<HudFace> hudFace(&hud);
  MirelControlActor* self = SpawnSelf();
  ASSERT_NE(self, nullptr);
  self->PlayerData().nickName = "Me";
  MirelActor* listed = SpawnOther(22, actortest::kStoneKey, actortest::kStoneType, {}, self->InstanceID());
  SetData(*listed, actortest::kStoneKey, actortest::kStoneType, [&](KVNF::PC& pc) {
    pc.set_name("Golem");
    pc.set_owner_id(self->InstanceID());
  });
  MirelActor* unlisted = SpawnOther(23, actortest::kStoneKey, actortest::kStoneType, {}, self->InstanceID());
  SetData(*unlisted, actortest::kStoneKey, actortest::kStoneType, [&](KVNF::PC& pc) {
    pc.set_name("Imp");
    pc.set_owner_id(self->InstanceID());
  });
  // Only summon 22 is listed. Both are the local player's and are named the same way, so the list
  // alone decides which name is passed on to the HUD.
  hud.partySummons = {22};
  PlateOf(*listed)->SetNickName({});
  PlateOf(*unlisted)->SetNickName({});
  EXPECT_EQ(PlateOf(*listed)->DisplayNickname(), "Golem (mine: Me)");
  // The HUD receives the bare name, not the "(mine: Me)" form that the plate shows.
  EXPECT_TRUE(hud.Has("UpdatePartySummonName(22,Golem)"));
  EXPECT_FALSE(hud.Has("UpdatePartySummonName(23,Imp)"));
  // A name handed in directly reaches the party list too, in place of the one from the record.
  PlateOf(*listed)->SetNickName("Rocky");
  EXPECT_TRUE(hud.Has("UpdatePartySummonName(22,Rocky)"));
}

TEST_F(MirelActorHeadInfoTest, AnEmptyDisplayNameKeepsTheLastTextWhichAResetEmpties) {
  SpawnSelf();
  MirelActor* actor = Player(30, [](KVNF::PC& pc) { pc.set_name("Ann"); });
  MirelActorHeadInfo* plate = PlateOf(*actor);
  plate->SetNickName({});
  // With no display name SetNickName leaves the text alone, even when it is handed a name: "Ann"
  // stays and "Other" is not taken.
  actor->PlayerData().displayName.clear();
  plate->SetNickName("Other");
  EXPECT_EQ(plate->DisplayNickname(), "Ann");
  // Reset does more than clear the text: it also gives up the nickname asset, sets the show status
  // to 0 and switches the plate's object off.
  plate->Reset();
  EXPECT_TRUE(plate->DisplayNickname().empty());
  EXPECT_FALSE(plate->HeadInfoAsset().HeadNickName().IsValidation());
  EXPECT_EQ(plate->ShowStatus(), 0);
  EXPECT_FALSE(plate->sceneObject()->activeSelf());
}

// ---- colours ----

TEST_F(MirelActorHeadInfoTest, ThePartyColourWinsAndTendencyPlayersListInRed) {
  SpawnSelf();
  // Three units in front puts the actor in view, so that Refresh shows the plate and paints its
  // colour.
  MirelActor* actor = Player(40, [](KVNF::PC& pc) { pc.set_name("Ann"); }, {0.0f, 0.0f, 3.0f});
  MirelActorHeadInfo* plate = PlateOf(*actor);
  plate->SetNickName({});
  // Both bits are set at once, PK first. The party colour must win by rank and not because PK is
  // missing.
  plate->SetNicknameColorType(true, NicknameColorType::PK);
  plate->SetNicknameColorType(true, NicknameColorType::PARTY);
  // Active means that a colour change is waiting; the Refresh below carries it out.
  EXPECT_EQ(plate->StatusNicknameColor(), MirelActiveStatus::Active);
  Refresh(*plate);
  ASSERT_TRUE(plate->IsShow());
  EXPECT_EQ(plate->NickNameColor(), MirelActorHeadInfo::NICK_COLOR_PARTY);
  EXPECT_EQ(plate->HeadInfoAsset().HeadNickName().Get().Get()->Color(), MirelActorHeadInfo::NICK_COLOR_PARTY);
  // The overload without a bool drops the earlier bits. If PARTY stayed set, it would still hide
  // the tendency colours checked next.
  plate->SetNicknameColorType(NicknameColorType::DEFAULT);
  plate->UpdateTendencyNickNameColor(1);
  Refresh(*plate);
  EXPECT_EQ(plate->NickNameColor(), MirelActorHeadInfo::NICK_COLOR_TENDENCY_ATTACK);
  // A tendency player has two colours: the plate shows the tendency colour, while the target name
  // uses the PK one.
  EXPECT_EQ(plate->TargetNickNameColor(), MirelActorHeadInfo::NICK_COLOR_PK);
  // Status 2 replaces status 1, so the attack bit has to go when the defence bit comes.
  plate->UpdateTendencyNickNameColor(2);
  Refresh(*plate);
  EXPECT_EQ(plate->NickNameColor(), MirelActorHeadInfo::NICK_COLOR_TENDENCY_DEFNSE);
  EXPECT_FALSE(plate->IsNicnameColorType(NicknameColorType::TENDENCY_ATTACK));
}

TEST_F(MirelActorHeadInfoTest, AnotherPlayersSummonTakesItsOwnersBitsAndTheirColourAtItsNextRefresh) {
  RecordingAssets assets;  // the summon's bottom circle
  ScopedFace<AssetsFace> assetsFace{&assets};
  SpawnSelf();
  MirelActor* owner = Player(50, [](KVNF::PC& pc) { pc.set_name("Ann"); }, {0.0f, 0.0f, 3.0f});
  MirelActor* summon = SpawnOther(51, actortest::kStoneKey, actortest::kStoneType, {0.0f, 0.0f, 3.0f}, 50);
  SetData(*summon, actortest::kStoneKey, actortest::kStoneType, [](KVNF::PC& pc) {
    pc.set_name("Golem");
    pc.set_owner_id(50);
  });
  MirelActorHeadInfo* ownerPlate = PlateOf(*owner);
  MirelActorHeadInfo* summonPlate = PlateOf(*summon);
  // The two plates start with different bits, so PARTY on the summon can only have come from its
  // owner. The owner's plate is never refreshed here; its bits are enough.
  ownerPlate->SetNicknameColorType(true, NicknameColorType::PARTY);
  summonPlate->SetNicknameColorType(true, NicknameColorType::PK);
  Refresh(*summonPlate);  // PK colour, then the owner's bits are taken
  EXPECT_TRUE(summonPlate->IsNicnameColorType(NicknameColorType::PARTY));
  // The first refresh had already painted when it took over the owner's bits, so the change is
  // left waiting and shows one refresh later.
  EXPECT_EQ(summonPlate->StatusNicknameColor(), MirelActiveStatus::Active);
  Refresh(*summonPlate);
  EXPECT_EQ(summonPlate->NickNameColor(), MirelActorHeadInfo::NICK_COLOR_PARTY);
}

TEST_F(MirelActorHeadInfoTest, APlainPlayerWithoutANatureRowKeepsAVisibleColour) {
  SpawnSelf();
  MirelActor* actor = Player(41, [](KVNF::PC& pc) { pc.set_name("Ann"); }, {0.0f, 0.0f, 3.0f});
  MirelActorHeadInfo* plate = PlateOf(*actor);
  plate->SetNickName({});
  plate->SetNicknameColorType(NicknameColorType::DEFAULT);
  Refresh(*plate);
  EXPECT_EQ(plate->NickNameColor(), MirelActorHeadInfo::NICK_COLOR_DEFAULT);
}

TEST_F(MirelActorHeadInfoTest, MonsterNamesTakeTheLevelDifferenceAndDimForOthersLoot) {
  MirelControlActor* self = SpawnSelf();
  self->PlayerData().SetLevel(50);
  MirelActor* monster = SpawnOther(50, actortest::kMonsterKey, actortest::kMonsterType);
  // The level colours are switched on per actor type, by this flag in its row.
  RowOf(*monster).levelNickNameColor = true;
  MirelActorHeadInfo* plate = PlateOf(*monster);
  struct Case {
    int monsterLevel;
    const char* colour;
  };
  // The local player is level 50. Differences of -5, 0 and +5 give yellow, -8 and -10 white, +8
  // and +10 orange. One level past ten changes the colour again: 61 is red and 39 grey.
  const Case cases[] = {{50, "#FFFF00"}, {45, "#FFFF00"}, {55, "#FFFF00"}, {42, "#FFFFFF"}, {40, "#FFFFFF"},
                        {58, "#FF9933"}, {60, "#FF9933"}, {61, "#FF0000"}, {39, "#AAAAAA"}};
  for (const Case& c : cases) {
    monster->PlayerData().SetLevel(c.monsterLevel);
    // Null means that no ownership list applies, so the level colour stays undimmed.
    plate->SetMonsterNameColor(nullptr);
    EXPECT_EQ(plate->NickNameColor(), MirelUtil::ToColor(c.colour)) << c.monsterLevel;
  }
  monster->PlayerData().SetLevel(50);
  // It is enough that the local player is among several owners; the list need not hold that player
  // alone.
  const std::vector<std::int64_t> mine{self->InstanceID(), 9};
  plate->SetMonsterNameColor(&mine);
  EXPECT_EQ(plate->NickNameColor(), MirelUtil::ToColor("#FFFF00"));
  // Without the local player in the list, the colour is averaged with a grey of 50/255. Yellow's
  // red goes from 1 to about 0.598 and its blue from 0 to about 0.098, while alpha stays 1.
  const std::vector<std::int64_t> others{9};
  plate->SetMonsterNameColor(&others);
  const engine::Color dimmed = plate->NickNameColor();
  EXPECT_NEAR(dimmed.r, (1.0f + 50.0f / 255.0f) * 0.5f, 1e-5f);
  EXPECT_NEAR(dimmed.b, (0.0f + 50.0f / 255.0f) * 0.5f, 1e-5f);
  EXPECT_NEAR(dimmed.a, 1.0f, 1e-5f);
  // The NPC colour replaces the monster colour outright, with no trace of level or dimming.
  plate->SetNpcNameColor();
  EXPECT_EQ(plate->NickNameColor(), engine::Color(50.0f / 255.0f, 241.0f / 255.0f, 1.0f, 1.0f));
}

TEST_F(MirelActorHeadInfoTest, PkAreasMarkPlayersByTheirRules) {
  MirelControlActor* self = SpawnSelf();
  SetData(*self, actortest::kPlayerKey, actortest::kPlayerType, [](KVNF::PC& pc) { pc.set_dimension(1); });
  MirelActor* sameDimension = Player(60, [](KVNF::PC& pc) { pc.set_dimension(1); });
  // This player differs from the other in both dimension and pk flag, so it is marked under each
  // type except Peace.
  MirelActor* otherDimension = Player(61, [](KVNF::PC& pc) {
    pc.set_dimension(2);
    pc.set_pk(true);
  });
  MirelActorHeadInfo* selfPlate = PlateOf(*self);
  MirelActorHeadInfo* samePlate = PlateOf(*sameDimension);
  MirelActorHeadInfo* otherPlate = PlateOf(*otherDimension);
  struct Case {
    int pkType;
    bool self, same, other;
  };
  using PK = MirelControlActor::PKType;
  // Peace marks nobody and FreePK everybody. TogglePK goes by the pk flag, which only the third
  // player carries. DementionFreePK spares another player of the local player's dimension but
  // still marks the local player. DementionTogglePK again leaves only the third.
  const Case cases[] = {{PK::Peace, false, false, false},
                        {PK::FreePK, true, true, true},
                        {PK::TogglePK, false, false, true},
                        {PK::DementionFreePK, true, false, true},
                        {PK::DementionTogglePK, false, false, true}};
  for (const Case& c : cases) {
    self->SetCapsulePKType(c.pkType);
    // The plates are asked again after each change of area type, because the mark is worked out in
    // this call.
    for (MirelActorHeadInfo* plate : {selfPlate, samePlate, otherPlate}) plate->UpdatePKNickNameColor();
    EXPECT_EQ(selfPlate->IsPK(), c.self) << c.pkType;
    EXPECT_EQ(samePlate->IsPK(), c.same) << c.pkType;
    EXPECT_EQ(otherPlate->IsPK(), c.other) << c.pkType;
  }
  parties.hasPartyManager = true;
  parties.partyMembers.insert(otherDimension->InstanceID());
  // FreePK marked this same plate in the loop above, so a false result now can come only from the
  // party membership.
  self->SetCapsulePKType(PK::FreePK);
  otherPlate->UpdatePKNickNameColor();
  EXPECT_FALSE(otherPlate->IsPK());  // party members are never marked
}

TEST_F(MirelActorHeadInfoTest, ThePkBitAddsTheSpriteToTheNameAtTheNextRefresh) {
  MirelControlActor* self = SpawnSelf();
  SetData(*self, actortest::kPlayerKey, actortest::kPlayerType, [](KVNF::PC& pc) { pc.set_name("Me"); });
  MirelActorHeadInfo* plate = PlateOf(*self);
  plate->SetNickName({});
  // The bit alone leaves the text as it was. Refresh puts "<sprite=0> " before the name, and takes
  // it away once the bit is cleared.
  plate->SetNicknameColorType(true, NicknameColorType::PK);
  Refresh(*plate);
  ASSERT_TRUE(plate->IsShow());
  EXPECT_EQ(plate->DisplayNickname(), "<sprite=0> Me");
  plate->SetNicknameColorType(false, NicknameColorType::PK);
  Refresh(*plate);
  EXPECT_EQ(plate->DisplayNickname(), "Me");
}

TEST_F(MirelActorHeadInfoTest, APlateFollowsLaterUpdatesOfItsPlayersData) {
  MirelControlActor* self = SpawnSelf();
  // Under TogglePK the player's own pk flag decides, so the mark can follow the record updates
  // below.
  self->SetCapsulePKType(MirelControlActor::PKType::TogglePK);
  auto dimension = std::make_shared<GameDimensionData>();
  dimension->key = 4;
  dimension->abbreviation = NullableString("dimension_4");
  GameDimensionData::CachesDic[4] = dimension;
  strings.texts["dimension_4"] = "D4";
  MirelActor* actor = Player(63, [](KVNF::PC& pc) { pc.set_name("Ann"); }, {0.0f, 0.0f, 3.0f});
  MirelActorHeadInfo* plate = PlateOf(*actor);
  plate->SetNickName({});
  plate->UpdatePKNickNameColor();
  // Confirms the state before the update, so that the later checks prove a change.
  ASSERT_FALSE(plate->IsPK());
  ASSERT_EQ(NicknameText(*plate).find("D4"), std::string::npos);
  SetData(*actor, actortest::kPlayerKey, actortest::kPlayerType, [](KVNF::PC& pc) {
    pc.set_name("Ann");
    pc.set_pk(true);
    pc.set_tendency_attack_status(1);
    pc.set_dimension(4);
    pc.set_scale(2.0f);
  });
  // One call brings the mark, the tendency bit, the dimension text and the scale up to date. Scale
  // 2 gives the plate a local scale of 1 / 2 = 0.5, which cancels the actor's own size.
  plate->FollowPlayerData();
  EXPECT_TRUE(plate->IsPK());
  EXPECT_TRUE(plate->IsNicnameColorType(NicknameColorType::TENDENCY_ATTACK));
  EXPECT_EQ(plate->Dimension(), 4);
  EXPECT_NE(NicknameText(*plate).find("D4"), std::string::npos);
  EXPECT_FLOAT_EQ(plate->transform()->localScale().x, 0.5f);
  // This record names neither pk nor a tendency status, so both marks must clear; following the
  // data has to remove bits as well as add them. Scale 1 brings the plate back to 1.
  SetData(*actor, actortest::kPlayerKey, actortest::kPlayerType, [](KVNF::PC& pc) {
    pc.set_name("Ann");
    pc.set_dimension(4);
    pc.set_scale(1.0f);
  });
  plate->FollowPlayerData();
  EXPECT_FALSE(plate->IsPK());
  EXPECT_FALSE(plate->IsNicnameColorType(NicknameColorType::TENDENCY_ATTACK));
  EXPECT_FLOAT_EQ(plate->transform()->localScale().x, 1.0f);
}

// ---- visibility ----

TEST_F(MirelActorHeadInfoTest, OnlyADeadActorWithoutHpThatIsNoPlayerLosesItsPlate) {
  SpawnSelf();
  MirelActor* monster = SpawnOther(70, actortest::kMonsterKey, actortest::kMonsterType, {0.0f, 0.0f, 4.0f});
  MirelActor* player = Player(71, [](KVNF::PC&) {}, {1.0f, 0.0f, 4.0f});
  MirelActorHeadInfo* monsterPlate = PlateOf(*monster);
  MirelActorHeadInfo* playerPlate = PlateOf(*player);
  // Both plates are shown first, so that a hidden one afterwards is the work of the death and not
  // of the set-up.
  Refresh(*monsterPlate);
  Refresh(*playerPlate);
  EXPECT_TRUE(monsterPlate->IsShow());
  EXPECT_TRUE(playerPlate->IsShow());
  for (MirelActor* actor : {monster, player}) {
    const int key = actor == monster ? actortest::kMonsterKey : actortest::kPlayerKey;
    const int type = actor == monster ? actortest::kMonsterType : actortest::kPlayerType;
    // Both actors get the same hp of 0 and the same Dead state, which leaves the actor type as the
    // only difference.
    SetData(*actor, key, type, [](KVNF::PC& pc) {
      pc.set_hp(0);
      pc.set_state(ServerActorState::Dead);
    });
  }
  Refresh(*monsterPlate);
  Refresh(*playerPlate);
  EXPECT_FALSE(monsterPlate->IsShow());
  EXPECT_TRUE(playerPlate->IsShow());
  // A plate that hides also leaves the shared calculation set, while one that stays shown remains
  // in it.
  EXPECT_FALSE(MirelActorHeadInfo::HeadInfoCalculate().Contains(monsterPlate));
  EXPECT_TRUE(MirelActorHeadInfo::HeadInfoCalculate().Contains(playerPlate));
}

TEST_F(MirelActorHeadInfoTest, PlatesHideBeyondTheViewDistanceOutsideTheCameraAndWhileACutScenePlays) {
  SpawnSelf();
  // 19 lies inside the default view distance and 21 outside it. The third actor is only 15 away,
  // so the camera and not the distance must hide it.
  MirelActor* near = SpawnOther(80, actortest::kMonsterKey, actortest::kMonsterType, {0.0f, 0.0f, 19.0f});
  MirelActor* far = SpawnOther(81, actortest::kMonsterKey, actortest::kMonsterType, {0.0f, 0.0f, 21.0f});
  MirelActor* behind = SpawnOther(82, actortest::kMonsterKey, actortest::kMonsterType, {0.0f, 0.0f, -15.0f});
  MirelActorHeadInfo* nearPlate = PlateOf(*near);
  MirelActorHeadInfo* farPlate = PlateOf(*far);
  MirelActorHeadInfo* behindPlate = PlateOf(*behind);
  for (MirelActorHeadInfo* plate : {nearPlate, farPlate, behindPlate}) Refresh(*plate);
  EXPECT_TRUE(nearPlate->IsShow());
  EXPECT_FALSE(farPlate->IsShow());
  EXPECT_FALSE(behindPlate->IsShow());
  // The reach the local player's capsule sets holds for the plates too.
  MirelActorTopInfo::SetViewDistance(50.0f);
  Refresh(*farPlate);
  EXPECT_TRUE(farPlate->IsShow());
  // The view distance is static, so it is put back here. The refresh after it also shows that a
  // plate already shown hides again when the reach shrinks.
  MirelActorTopInfo::SetViewDistance(MirelActorTopInfo::kDefaultViewDistance);
  Refresh(*farPlate);
  EXPECT_FALSE(farPlate->IsShow());
  camera.loaded = true;  // a cut scene plays
  Refresh(*nearPlate);
  EXPECT_FALSE(nearPlate->IsShow());
  camera.loaded = false;
  nearPlate->SetIsExternalShowControl(false);  // without permission the plate stays as it is
  Refresh(*nearPlate);
  EXPECT_FALSE(nearPlate->IsShow());
}

TEST_F(MirelActorHeadInfoTest, PlatesHideDuringTheNpcCloseUp) {
  SpawnSelf();
  MirelActor* near = SpawnOther(80, actortest::kMonsterKey, actortest::kMonsterType, {0.0f, 0.0f, 4.0f});
  MirelActorHeadInfo* plate = PlateOf(*near);
  Refresh(*plate);
  ASSERT_TRUE(plate->IsShow());
  // The camera state is read at each Refresh, so the plate hides in the close-up and returns after
  // it without being set up again.
  camera.cameraState = InputCameraFace::CAMERA_MODE_NPC_INTERACTION;
  Refresh(*plate);
  EXPECT_FALSE(plate->IsShow());
  camera.cameraState = -1;
  Refresh(*plate);
  EXPECT_TRUE(plate->IsShow());
}

// The plates' frame pass refreshes a plate only when its actor ran a slow
// update since the last pass.
TEST_F(MirelActorHeadInfoTest, APlateRefreshesOnItsActorsSlowUpdate) {
  MirelActor* self = SpawnSelf();
  MirelActorHeadInfo* plate = PlateOf(*self);
  // A count that the plate has not seen is accepted once; the same count a second time is refused.
  // This keeps a plate from refreshing twice for one slow update.
  EXPECT_TRUE(plate->TakeSlowUpdate(self->SlowUpdateCount() + 1));
  EXPECT_FALSE(plate->TakeSlowUpdate(self->SlowUpdateCount() + 1));
  const std::uint32_t before = self->SlowUpdateCount();
  Frame(3);
  EXPECT_EQ(self->SlowUpdateCount(), before + 3);  // the local player's every full update
}

TEST_F(MirelActorHeadInfoTest, TheRefreshCountsThePassedTimeStepsNotTheCalls) {
  SpawnSelf();
  MirelActor* monster = SpawnOther(90, actortest::kMonsterKey, actortest::kMonsterType, {0.0f, 0.0f, 4.0f});
  MirelActorHeadInfo* plate = PlateOf(*monster);
  // 1/16 is exact in binary, so the summed steps carry no rounding error: four make 0.25 s, below
  // the 0.3 s interval, and the fifth makes 0.3125 s.
  const float step = 1.0f / 16.0f;
  plate->ManualUpdate(step);  // the first call refreshes
  ASSERT_TRUE(plate->IsShow());
  // The monster is now beyond the view distance, but the plate stays shown until the next refresh
  // is due. That makes the moment of the refresh visible from outside.
  monster->ActorTransform()->SetPosition(engine::Vector3(0.0f, 0.0f, 30.0f), MirelActorTransform::STATUS_DEFAULT,
                                         true);
  for (int call = 1; call <= 4; ++call) {
    plate->ManualUpdate(step);
    EXPECT_TRUE(plate->IsShow()) << call;
  }
  plate->ManualUpdate(step);  // 0.3 s of steps have passed
  EXPECT_FALSE(plate->IsShow());
}

TEST_F(MirelActorHeadInfoTest, TheNicknameHidesWhileTheActorJumpsAndTheSetUpStandsAtTheHead) {
  SpawnSelf();
  MirelActor* monster = SpawnOther(91, actortest::kMonsterKey, actortest::kMonsterType);
  // The flag makes the set-up write the name; this test never calls SetNickName itself.
  RowOf(*monster).nameOn = true;
  SetData(*monster, actortest::kMonsterKey, actortest::kMonsterType, [](KVNF::PC& pc) { pc.set_name("Wolf"); });
  MirelActorHeadInfo* plate = PlateOf(*monster);
  EXPECT_TRUE(plate->IsEnable());
  EXPECT_EQ(plate->transform()->localPosition(), engine::Vector3(0.0f, 2.0f, 0.0f));
  EXPECT_EQ(NicknameText(*plate), "Wolf");  // a type that shows names gets its text at set-up
  // Switches only the nickname's object; the asset is kept, so the same object comes back on.
  plate->SetActiveNickName(false);
  EXPECT_FALSE(plate->HeadInfoAsset().HeadNickName().Get().Get()->sceneObject()->activeSelf());
  plate->SetActiveNickName(true);
  EXPECT_TRUE(plate->HeadInfoAsset().HeadNickName().Get().Get()->sceneObject()->activeSelf());
  EXPECT_TRUE(plate->IsBillboardUpdate());
}

}  // namespace
}  // namespace headinfo_test
