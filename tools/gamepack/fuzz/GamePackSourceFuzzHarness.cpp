/*
 * Runs one fuzz input through one of five pack source parsers and checks the result. The entry
 * point at the end picks a helper by the first byte; the helper parses the text and hands any
 * refusal to Refused. The two stage helpers go further and pass the parsed stages through the
 * stage file's writer and reader.
 */
#include "tools/gamepack/fuzz/GamePackSourceFuzzHarness.h"

#include <set>
#include <string>

#include "engine/core/ScopedLogLevel.h"
#include "engine/testing/FuzzCheck.h"
#include "features/minigames/arcade/CACTIONMGR.h"
#include "features/minigames/ladder/LadderStageFile.h"
#include "features/minigames/skimlet/SkimletStageFile.h"
#include "tools/gamepack/ArcadePackSource.h"
#include "tools/gamepack/LadderStageSource.h"
#include "tools/gamepack/SkimletStageSource.h"

namespace {

using engine::testing::FuzzCheck;
using gamepack::ArcadePackSource;

// Returns 0, the value for a source that was not accepted, so a helper can return this call
// directly.
std::size_t Refused(const std::string& why) {
  FuzzCheck(!why.empty(), "a refused source says why");
  return 0;
}

std::size_t Actions(const std::string& text) {
  std::string why;
  const auto file = ArcadePackSource::ParseActions(text, &why);
  if (!file) return Refused(why);
  CACTIONMGR reader;
  reader.Read(file->bytes());  // the game may refuse it, but reads it safely
  return 1;
}

std::size_t Pictures(const std::string& text) {
  std::string why;
  const auto pictures = ArcadePackSource::ParsePictures(text, &why);
  if (!pictures) return Refused(why);
  for (const ArcadePackSource::Picture& p : *pictures) {
    FuzzCheck(p.image.width() > 0 && p.image.width() <= 1024 && p.image.height() > 0 && p.image.height() <= 1024,
              "a picture is up to 1024 a side");
  }
  return 1;
}

std::size_t Sounds(const std::string& text) {
  std::string why;
  const auto clips = ArcadePackSource::ParseSounds(text, &why);
  if (!clips) return Refused(why);
  std::set<int> numbers;
  // The range is tested before the insert, and insert reports false for a number already in the
  // set, so two clips numbered 3 fail at the second.
  for (const ArcadePackSource::Clip& c : *clips) {
    FuzzCheck(c.number >= 0 && c.number <= 12 && numbers.insert(c.number).second, "clips are numbered once, 0 to 12");
    // A NaN length fails as well, since it compares false with both limits.
    FuzzCheck(c.seconds > 0.0f && c.seconds <= 600.0f, "a clip lasts up to 600 seconds");
  }
  return 1;
}

std::size_t LadderStagesOf(const std::string& text) {
  std::string why;
  const auto stages = gamepack::LadderStageSource::Parse(text, &why);
  // This parser returns a plain list, so an empty one is the refusal.
  if (stages.empty()) return Refused(why);
  const auto bytes = LadderStageFile::Write(stages);
  FuzzCheck(LadderStageFile::StageCount(bytes) == static_cast<int>(stages.size()), "the stage file counts its stages");
  // Stages are numbered from 1 in the reader. Its result is not looked at: the source still counts
  // as accepted when the reader turns a stage down.
  for (int s = 1; s <= static_cast<int>(stages.size()); ++s) LadderStageFile::Read(bytes, s, &why);
  return 1;
}

std::size_t SkimletStageSourceOf(const std::string& text) {
  std::string why;
  const auto stage = gamepack::SkimletStageSource::Parse(text, &why);
  if (!stage) return Refused(why);
  const auto bytes = SkimletStageFile::Write(*stage);
  SkimletStageFile::Read(bytes, &why);  // refused when the stage breaks the game's bounds
  return 1;
}

}  // namespace

std::size_t GamePackSourceFuzzOne(const std::uint8_t* data, std::size_t size) {
  // An empty input has no byte to choose by, and size - 1 below would wrap around to a huge
  // length.
  if (size == 0) return 0;
  const engine::ScopedLogLevel quiet(engine::LogLevel::Off);
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  // A first byte of 8 gives 8 % 5 = 3, the ladder parser. An input of one byte hands its parser an
  // empty text.
  switch (data[0] % 5) {
    case 0: return Actions(text);
    case 1: return Pictures(text);
    case 2: return Sounds(text);
    case 3: return LadderStagesOf(text);
    default: return SkimletStageSourceOf(text);
  }
}
