// The pack tool: the sample ladder pack builds into a stage file the game
// reads, the sample skimlet pack into one its template plays; a source the
// game would refuse builds nothing.
#include "tools/gamepack/GamePackBuilder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/io/Paths.h"
#include "features/minigames/ladder/LadderStageFile.h"
#include "features/minigames/ladder/testing/LadderTestPack.h"
#include "engine/core/Engine.h"
#include "engine/math/Random.h"
#include "features/minigames/GamePackFolder.h"
#include "features/minigames/skimlet/DataManager.h"
#include "features/minigames/skimlet/SkimletStageFile.h"
#include "features/minigames/skimlet/SkimletTemplate.h"
#include "features/minigames/skimlet/testing/SkimletPilot.h"
#include "tools/gamepack/ArcadePackSource.h"
#include "tools/gamepack/LadderStageSource.h"
#include "tools/gamepack/SkimletStageSource.h"

namespace {

using Def = GameDefineBrindle;

// A folder of its own under the process's temp folder, removed at the end.
class Scratch {
 public:
  // Clears the folder first, since a run that was cut short may have left files that would make a
  // later check pass or fail wrongly. Tests that share a temp folder need different names, or one
  // would delete the other's output.
  explicit Scratch(const char* name) : path_(engine::Paths::TempDir() / name) {
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~Scratch() { std::filesystem::remove_all(path_); }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// A file that cannot be opened gives an empty vector and no error, so a missing output shows up
// only when the caller's reader refuses the bytes. Binary mode keeps line-end bytes as they are.
std::vector<std::uint8_t> ReadFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(GamePackBuilderTest, TheSampleLadderPackBuildsIntoAStageFileTheGameReads) {
  Scratch out("gamepack_sample");
  std::string error;
  // The sample folder holds two packs, ladder and skimlet, so a successful build returns 2;
  // another sample pack would change this number in several tests.
  ASSERT_EQ(gamepack::GamePackBuilder::Build(MIREL_GAMEPACK_SAMPLE_DIR, out.path(), &error), 2) << error;
  const auto bytes = ReadFile(out.path() / "ladder" / "game" / "stage_bin");
  // Stages are numbered from 1 here, as in the builder's own read-back loop.
  const auto stage = LadderStageFile::Read(bytes, 1, &error);
  ASSERT_TRUE(stage) << error;
  EXPECT_EQ(stage->data.clearpoint, 1);
  EXPECT_EQ(stage->data.bMap[9][18], Def::ATT_HOLE);
  EXPECT_EQ(stage->data.bMap[7][6], Def::ATT_SADARI_END);
  EXPECT_EQ(stage->eats.size(), 3u);
}

TEST(GamePackBuilderTest, TheSampleLadderStagePlaysToItsClear) {
  Scratch out("gamepack_play");
  std::string error;
  ASSERT_EQ(gamepack::GamePackBuilder::Build(MIREL_GAMEPACK_SAMPLE_DIR, out.path(), &error), 2) << error;
  LadderTestPack pack;
  // The built bytes go into the test pack before the game is made on it, so the play below runs on
  // the tool's output.
  pack.SetStageFile(ReadFile(out.path() / "ladder" / "game" / "stage_bin"));
  LadderTestGame game(pack);
  game.TurnOnAndPlay();
  ASSERT_TRUE(game.PlaySampleStageToClear());
  EXPECT_EQ(game.gameInfo.wEatCount, 3);
  EXPECT_EQ(game.gameInfo.iLeftLife, 3);
  // The time left is taken from the game itself, so the check does not depend on how long the play
  // took: with 20 left, the score must be 1601 + 60 = 1661.
  EXPECT_EQ(game.gameInfo.iScore, 600 + 1000 + 1 + game.gameInfo.wLeftTime * 3);
}

TEST(GamePackBuilderTest, TheSampleSkimletStagePlaysWithScriptedPresses) {
  Scratch out("gamepack_skimlet");
  std::string error;
  ASSERT_EQ(gamepack::GamePackBuilder::Build(MIREL_GAMEPACK_SAMPLE_DIR, out.path(), &error), 2) << error;
  const auto stage = SkimletStageFile::Read(ReadFile(out.path() / "skimlet" / "game" / "stage_bin"), &error);
  ASSERT_TRUE(stage) << error;
  EXPECT_EQ(stage->sounds.size(), 8u);
  // Engine state outlives a test, so it is reset before the scene is built and again at the end.
  // The ASSERT calls above leave the test before the engine is touched.
  engine::Engine::Reset();
  engine::testing::FrameDriver frames;
  // The seed is fixed before the template is built, so anything drawn from engine::Random during
  // the build or the flight repeats from run to run.
  engine::Random::InitState(11);
  engine::SceneObject* root = SkimletTemplate::Build(*stage, nullptr);
  frames.Step();
  SkimletPilot pilot(root, frames);
  pilot.Start();
  pilot.FlyFor(30 * 10);
  EXPECT_FALSE(DataManager::Instance()->isGameOver);
  // A lower bound, not an exact score: the flight has to get somewhere without ending the game,
  // and small changes in the pilot's timing do not break the test.
  EXPECT_GE(DataManager::Instance()->score, 3);
  engine::Engine::Reset();
}

TEST(GamePackBuilderTest, SkimletSourcesThatAreNotObjectsOrBreakABoundAreRefused) {
  std::string error;
  EXPECT_FALSE(gamepack::SkimletStageSource::Parse("[1]", &error));
  EXPECT_FALSE(gamepack::SkimletStageSource::Parse("{\"bird\": [1]}", &error));
  EXPECT_FALSE(error.empty());
  Scratch src("gamepack_bad_skimlet");
  std::filesystem::create_directories(src.path() / "skimlet");
  // The temporary stream closes at the end of the statement, so the file is complete on disk
  // before Build reads it.
  std::ofstream(src.path() / "skimlet" / "stage.json") << "{\"moveSpeed\": 0}";
  EXPECT_EQ(gamepack::GamePackBuilder::Build(src.path(), src.path() / "out", &error), -1);
  // The message shows the whole path of a refusal: BuildStep puts the folder name in front,
  // MakeSkimletStage adds "stage refused: ", and the rest is the reason from
  // SkimletStageFile::Read. So this source parses and is stopped only at the read-back.
  EXPECT_EQ(error, "skimlet: stage refused: the scrolling speed is out of range");
}

TEST(GamePackBuilderTest, SourcesTheGameWouldRefuseAreNotParsedOrBuilt) {
  const std::string row(31, '.');
  // Makes a JSON array of 11 rows, all of them 31 dots except row 3, which is `bad`. Passing `row`
  // itself gives a map without a fault, so an item can be the only thing wrong.
  auto map = [&](const std::string& bad) {
    std::string m = "[";
    for (int r = 0; r < 11; ++r) m += (r ? ",\"" : "\"") + (r == 3 ? bad : row) + "\"";
    return m + "]";
  };
  // In order: no stages, a row of 30 characters, a row of the right length with an unknown
  // character, an item number of 300, and text that is not JSON. Parse reports a refusal as an
  // empty list, so the reason is checked as well.
  for (const std::string& text :
       {std::string("{\"stages\": []}"), "{\"stages\": [{\"map\": " + map(row.substr(1)) + "}]}",
        "{\"stages\": [{\"map\": " + map(std::string(30, '.') + "?") + "}]}",
        "{\"stages\": [{\"map\": " + map(row) + ", \"items\": [{\"eat_number\": 300}]}]}", std::string("{")}) {
    std::string error;
    EXPECT_TRUE(gamepack::LadderStageSource::Parse(text, &error).empty()) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
  Scratch src("gamepack_bad");
  std::filesystem::create_directories(src.path() / "bad");
  std::ofstream(src.path() / "bad" / "stages.json")
      << "{\"stages\": [{\"map\": " + map(row) + ", \"items\": [{\"eat_number\": 12}]}]}";
  std::string error;
  // The item number 12 goes through the whole build, not just Parse, and must still stop it with
  // -1.
  EXPECT_EQ(gamepack::GamePackBuilder::Build(src.path(), src.path() / "out", &error), -1);
  EXPECT_NE(error.find("item kind out of range"), std::string::npos) << error;
  EXPECT_FALSE(std::filesystem::exists(src.path() / "out" / "bad" / "game" / "stage_bin"));
}

// A pack whose later source is wrong writes nothing: not the pack's files
// made before it, nor those of the packs before it.
TEST(GamePackBuilderTest, AWrongSourceLeavesNoHalfOfTheOutput) {
  Scratch src("gamepack_half");
  // Works on a copy, because the next statement overwrites one of its sources. The output folder
  // lies beside the copy, outside the folder that Build scans.
  std::filesystem::copy(MIREL_GAMEPACK_SAMPLE_DIR, src.path() / "sample", std::filesystem::copy_options::recursive);
  std::ofstream(src.path() / "sample" / "ladder" / "pictures.json", std::ios::trunc)
      << R"({"pictures": [{"width": "16", "height": 16}]})";
  std::string error;
  // BuildLadderPack makes the stages and actions before the pictures, so files are already
  // collected when the width "16", a string, is refused. Build returns before WriteFiles, so not
  // even the output folder exists.
  EXPECT_EQ(gamepack::GamePackBuilder::Build(src.path() / "sample", src.path() / "out", &error), -1);
  EXPECT_NE(error.find("ladder: pictures.json"), std::string::npos) << error;
  EXPECT_FALSE(std::filesystem::exists(src.path() / "out")) << "nothing written";
}

// The whole sample pack as the client loads it: the action file, every
// picture and the font sheet read back from the built folder, and the
// game played on them to the stage's clear.
TEST(GamePackBuilderTest, TheBuiltSampleFolderLoadsAsAPackThatPlaysToItsClear) {
  Scratch out("gamepack_folder");
  std::string error;
  ASSERT_EQ(gamepack::GamePackBuilder::Build(MIREL_GAMEPACK_SAMPLE_DIR, out.path(), &error), 2) << error;
  std::unique_ptr<ArcadeMemoryResources> files = GamePackFolder::Load(out.path(), "ladder");
  ASSERT_NE(files, nullptr);
  EXPECT_TRUE(files->LoadBytes("ladder/game/action_bin"));
  // Every picture number below _IM_MAX must be present in the pack; the number in the message
  // tells which one is missing.
  for (int n = 0; n < Def::_IM_MAX; ++n) EXPECT_NE(files->LoadPicture("ladder/sprite/" + std::to_string(n)), nullptr) << n;
  const auto background = files->LoadPicture("ladder/sprite/107");
  ASSERT_NE(background, nullptr);
  EXPECT_EQ(background->texture->width(), 256);
  // The sheet comes apart into 96 pictures, one for each 8 x 8 cell of its 16 x 6 grid.
  EXPECT_EQ(files->LoadAllPictures("GameCenter/font_8x8").size(), 96u);
  // An id that climbs out of the folder and an id without a pack both give null.
  EXPECT_EQ(GamePackFolder::Load(out.path(), "../ladder"), nullptr);
  EXPECT_EQ(GamePackFolder::Load(out.path(), "nothing"), nullptr);

  LadderTestPack unused;
  LadderTestGame game(unused);
  // The constructor needs a test pack, but the game is pointed at the loaded folder before it is
  // turned on. It gets a raw pointer, and `files` is declared earlier, so it is destroyed after
  // the game.
  game.SetGamePack(files.get(), "ladder");
  game.TurnOnAndPlay();
  ASSERT_TRUE(game.PlaySampleStageToClear());
  EXPECT_EQ(game.gameInfo.wEatCount, 3);
}

TEST(GamePackBuilderTest, ActionAndPictureSourcesThatAreNotSuchFilesAreRefusedWithTheReason) {
  struct Case {
    // `why` is only a part of the expected reason, found by substring, so wording around it may
    // change.
    const char* text;
    const char* why;
  };
  // The cases cover both ways of refusing: "neither" comes from Fail, while 5 as an action, the id
  // "1" and the numbers too large for an int throw and are caught in ParseActions.
  for (const Case& c : {Case{"{}", "no list of actions"},
                        Case{R"({"actions": [{"id": 1, "frames": [{"items": [{"sound": {}}]}]}]})", "neither"},
                        Case{R"({"actions": [5]})", "actions.json: "},
                        Case{R"({"actions": [{"id": "1"}]})", "\"id\" is not a whole number"},
                        Case{R"({"actions": [{"id": 1, "frames": [{"delay": 1e30}]}]})", "\"delay\""},
                        Case{R"({"actions": [{"frames": [{"items": [{"image": {"x": 1e12}}]}]}]})", "\"x\""}}) {
    std::string why;
    EXPECT_FALSE(gamepack::ArcadePackSource::ParseActions(c.text, &why)) << c.text;
    EXPECT_NE(why.find(c.why), std::string::npos) << why;
  }
  // The size case also checks that the reason names the picture. In the row "az" the 'a' is drawn
  // and 'z' is refused. A palette that is an array makes value() throw, which gives the prefixed
  // reason.
  for (const Case& c : {Case{"[1]", "no list of pictures"},
                        Case{R"({"pictures": [{"n": 4, "width": 2000, "height": 2}]})", "picture 4 has no size"},
                        Case{R"({"pictures": [{"n": 1, "width": 2, "height": 1, "rows": ["az"], "palette": {"a": "#ffffff"}}]})",
                             "no colour for 'z'"},
                        Case{R"({"pictures": [{"width": "16", "height": 16}]})", "\"width\" is not a whole number"},
                        Case{R"({"pictures": [7]})", "pictures.json: "},
                        Case{R"({"pictures": [{"width": 1, "height": 1, "rows": ["a"], "palette": []}]})", "pictures.json: "}}) {
    std::string why;
    EXPECT_FALSE(gamepack::ArcadePackSource::ParsePictures(c.text, &why)) << c.text;
    EXPECT_NE(why.find(c.why), std::string::npos) << why;
  }
  std::string many = R"({"pictures": [)";
  // Each picture is within the side limit, so only the total can refuse them: 17 x 1,048,576 =
  // 17,825,792 pixels, over the limit of 16,777,216.
  for (int n = 0; n < 17; ++n) many += (n ? "," : "") + std::string(R"({"width": 1024, "height": 1024})");
  std::string tooMany;
  EXPECT_FALSE(gamepack::ArcadePackSource::ParsePictures(many + "]}", &tooMany));
  EXPECT_NE(tooMany.find("pixels in all"), std::string::npos) << tooMany;
  // Rows draw over the fill from the top-left; '.' leaves the fill.
  std::string why;
  const auto pictures = gamepack::ArcadePackSource::ParsePictures(
      R"({"pictures": [{"n": 3, "width": 2, "height": 2, "fill": "#000010", "rows": ["a.", ".a"], "palette": {"a": "#ff0000"}}]})",
      &why);
  ASSERT_TRUE(pictures) << why;
  EXPECT_EQ((*pictures)[0].number, 3);
  EXPECT_EQ((*pictures)[0].image.At(0, 0).r, 255);
  // The '.' at (1, 0) keeps the fill "#000010", whose blue is 0x10 = 16; both 'a' pixels turn red.
  EXPECT_EQ((*pictures)[0].image.At(1, 0).b, 16);
  EXPECT_EQ((*pictures)[0].image.At(1, 1).r, 255);
}

// The sample ladder pack's clips load as the game's sounds; a sounds source
// with a number out of range, twice, or a length that is none is refused.
TEST(GamePackBuilderTest, TheSampleLadderClipsLoadAndBadSoundSourcesAreRefused) {
  Scratch out("gamepack_sounds");
  std::string error;
  ASSERT_GE(gamepack::GamePackBuilder::Build(MIREL_GAMEPACK_SAMPLE_DIR, out.path(), &error), 1) << error;
  std::unique_ptr<ArcadeMemoryResources> files = GamePackFolder::Load(out.path(), "ladder");
  ASSERT_NE(files, nullptr);
  for (int n = 0; n < Def::SOUND_MAX; ++n) {
    const std::optional<float> clip = files->LoadClip("ladder/sounds/" + std::to_string(n));
    ASSERT_TRUE(clip) << n;
    EXPECT_GT(*clip, 0.0f) << n;
  }
  // The length is written as text with six decimals and read back, so it is compared with a
  // tolerance.
  EXPECT_NEAR(*files->LoadClip("ladder/sounds/10"), 0.15f, 1e-4f);

  struct Case {
    const char* text;
    const char* why;
  };
  // 13 and -1 lie just outside 0 to 12, and the repeated 2 fails on its second entry although its
  // length is good. The bad lengths follow a valid number, so their reasons name the sound; 601 is
  // just over the limit of 600.
  for (const Case& c : {Case{"{}", "no list of sounds"},
                        Case{R"({"sounds": [{"n": 13, "seconds": 1}]})", "no number of its own"},
                        Case{R"({"sounds": [{"n": -1, "seconds": 1}]})", "no number of its own"},
                        Case{R"({"sounds": [{"n": 2, "seconds": 1}, {"n": 2, "seconds": 2}]})", "no number of its own"},
                        Case{R"({"sounds": [{"n": 3, "seconds": 0}]})", "sound 3 has no length"},
                        Case{R"({"sounds": [{"n": 3, "seconds": "long"}]})", "sound 3 has no length"},
                        Case{R"({"sounds": [{"n": 4, "seconds": 601}]})", "sound 4 has no length"}}) {
    std::string why;
    EXPECT_FALSE(gamepack::ArcadePackSource::ParseSounds(c.text, &why)) << c.text;
    EXPECT_NE(why.find(c.why), std::string::npos) << why;
  }
}

}  // namespace
