/*
 * Turns a SkimletStage into bytes and back. The layout is a four-byte head, version, value count,
 * the values as whole thousandths, then a counted list of length-prefixed sound names. Read
 * refuses at the first mismatch and hands the finished stage to Check; Write does not call Check.
 */
#include "features/minigames/skimlet/SkimletStageFile.h"

#include <array>
#include <cmath>

#include "features/minigames/arcade/ArcadeByteCursor.h"

namespace {

constexpr char kHead[] = "SKLT";

// The values in file order.
std::array<float*, SkimletStageFile::kValueCount> Values(SkimletStage& s) {
  // Read and Write both walk this list, so its order is the file layout: moving an entry changes
  // what existing files mean. The pointers lead into `s` and last only as long as it does.
  return {&s.moveSpeed, &s.blockMakeTime, &s.blockMin,  &s.blockMax,    &s.blockCreateX, &s.blockCreateZ,
          &s.jumpPower, &s.smooth,        &s.gravity,   &s.birdWidth,   &s.birdHeight,   &s.blockWidth,
          &s.gapHeight, &s.columnHeight,  &s.floorY,    &s.floorHeight};
}

// Both ends count as within; NaN and infinities do not.
bool Within(float v, float lo, float hi) { return std::isfinite(v) && v >= lo && v <= hi; }

bool SoundNameChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

void PutU16(std::vector<std::uint8_t>& out, std::uint16_t v) {
  out.push_back(static_cast<std::uint8_t>(v & 0xff));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void PutI32(std::vector<std::uint8_t>& out, std::int32_t v) {
  // Unsigned shifts give the low byte first for negatives too: -1000 becomes 18 FC FF FF.
  const auto u = static_cast<std::uint32_t>(v);
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>((u >> (8 * i)) & 0xff));
}

// `error` may be null. ReadSounds uses only the message and returns false through the comma.
std::optional<SkimletStage> Refuse(std::string* error, const char* why) {
  if (error) *error = why;
  return std::nullopt;
}

// Names are appended as they are read, so on failure the stage holds a partial list; Read then
// drops it. A count of zero is a valid, empty list.
bool ReadSounds(ArcadeByteCursor& in, SkimletStage& stage, std::string* error) {
  std::uint8_t count = 0;
  if (!in.U8(count)) return Refuse(error, "the sound list is cut short"), false;
  if (count > SkimletStageFile::kMaxSounds) return Refuse(error, "more sounds than the pack holds"), false;
  for (int i = 0; i < count; ++i) {
    std::uint8_t length = 0;
    std::string name;
    if (!in.U8(length) || !in.Bytes(length, name)) return Refuse(error, "a sound name is cut short"), false;
    if (length == 0 || length > SkimletStageFile::kMaxSoundName) return Refuse(error, "a sound name is too long"), false;
    for (char c : name)
      if (!SoundNameChar(c)) return Refuse(error, "a sound name holds a character it may not"), false;
    stage.sounds.push_back(std::move(name));
  }
  return true;
}

}  // namespace

std::string SkimletStageFile::Check(const SkimletStage& s) {
  if (!Within(s.moveSpeed, 0.01f, 50.0f)) return "the scrolling speed is out of range";
  if (!Within(s.blockMakeTime, 0.1f, 60.0f)) return "the obstacle time is out of range";
  // The lower height is the floor for the upper one: equal heights pass, but 2 with 1 does not.
  if (!Within(s.blockMin, -10.0f, 10.0f) || !Within(s.blockMax, s.blockMin, 10.0f))
    return "the obstacle heights are out of range";
  if (!Within(s.blockCreateX, -100.0f, 100.0f) || !Within(s.blockCreateZ, -100.0f, 100.0f))
    return "the obstacle place is out of range";
  if (!Within(s.jumpPower, 0.01f, 50.0f) || !Within(s.smooth, 0.01f, 50.0f) || !Within(s.gravity, 0.01f, 100.0f))
    return "the flight values are out of range";
  const SkimletStage& c = s;
  for (float size : {c.birdWidth, c.birdHeight, c.blockWidth, c.gapHeight, c.columnHeight, c.floorHeight})
    if (!Within(size, 0.01f, 20.0f)) return "a size is out of range";
  if (!Within(s.floorY, -20.0f, 20.0f)) return "the floor height is out of range";
  // An empty answer means the numbers pass; sound names are not looked at here but in ReadSounds.
  return {};
}

std::optional<SkimletStage> SkimletStageFile::Read(const std::vector<std::uint8_t>& bytes, std::string* error) {
  ArcadeByteCursor in(bytes);
  std::string head;
  if (!in.Bytes(4, head) || head != kHead) return Refuse(error, "not a skimlet stage file");
  std::uint16_t version = 0;
  std::uint16_t count = 0;
  if (!in.U16(version) || !in.U16(count)) return Refuse(error, "the head is cut short");
  if (version != kVersion) return Refuse(error, "an unknown stage file version");
  if (count != kValueCount) return Refuse(error, "the value count does not match");
  SkimletStage stage;
  for (float* v : Values(stage)) {
    // Thousandths: 4500 is read as 4.5.
    std::int32_t milli = 0;
    if (!in.I32(milli)) return Refuse(error, "the values are cut short");
    *v = static_cast<float>(static_cast<double>(milli) / 1000.0);
  }
  if (!ReadSounds(in, stage, error)) return std::nullopt;
  // The list must end exactly at the last byte, so a file with anything appended is refused.
  if (in.pos() != in.size()) return Refuse(error, "bytes follow the sound list");
  if (std::string why = Check(stage); !why.empty()) {
    if (error) *error = why;
    return std::nullopt;
  }
  return stage;
}

std::vector<std::uint8_t> SkimletStageFile::Write(const SkimletStage& stage) {
  // Four bytes leave out the literal's closing null.
  std::vector<std::uint8_t> out(kHead, kHead + 4);
  PutU16(out, kVersion);
  PutU16(out, kValueCount);
  // Values needs a stage it could change, hence the copy.
  SkimletStage copy = stage;
  // Rounding matters: 0.24f times 1000 is just under 240, and cutting it off would store 239.
  for (float* v : Values(copy)) PutI32(out, static_cast<std::int32_t>(std::lround(static_cast<double>(*v) * 1000.0)));
  // Sounds past the limit are dropped and long names cut, keeping count and lengths within what
  // ReadSounds takes.
  const std::size_t count = std::min(stage.sounds.size(), kMaxSounds);
  out.push_back(static_cast<std::uint8_t>(count));
  for (std::size_t i = 0; i < count; ++i) {
    const std::string& name = stage.sounds[i];
    const std::size_t length = std::min(name.size(), kMaxSoundName);
    out.push_back(static_cast<std::uint8_t>(length));
    out.insert(out.end(), name.begin(), name.begin() + static_cast<std::ptrdiff_t>(length));
  }
  return out;
}
