/*
 * Turns the bytes of a stage file into one checked LadderStage, and a list of stages back into
 * bytes. Read takes the stage count, follows the links to the wanted record, then reads head, map,
 * items and enemies through one cursor, whose position carries over from each reader to the next.
 * Limits and lengths are tested before the record vectors are sized, and CheckStage then tests the
 * values. Readers and writers name the fields in the same order, so a change of layout has to be
 * made on both sides and in the header's lengths.
 */
#include "features/minigames/ladder/LadderStageFile.h"

#include <utility>

#include "features/minigames/arcade/ArcadeByteCursor.h"

namespace {

using Def = GameDefineBrindle;

bool Fail(std::string* error, std::string reason) {
  if (error) *error = std::move(reason);
  return false;
}

// Gives back nullopt_t, which converts to any optional, so Read can store the reason and leave in
// one statement.
std::nullopt_t Refuse(std::string* error, std::string reason) {
  Fail(error, std::move(reason));
  return std::nullopt;
}

// The && chain stops at the first field that cannot be read. Its order is the file layout: one
// field of 4 bytes, four of 2 and three of 1 make the 15 bytes of kHeadLength.
bool ReadHead(ArcadeByteCursor& in, Def::STAGE_DATA& d) {
  return in.I32(d.nextstagepos) && in.U16(d.StageNumber) && in.U16(d.eat_count) && in.U16(d.clear_eat_count) &&
         in.U16(d.enemy_count) && in.U8(d.clearpoint) && in.U8(d.clearpointx) && in.U8(d.clearpointy);
}

bool ReadMap(ArcadeByteCursor& in, Def::STAGE_DATA& d) {
  for (auto& row : d.bMap)
    for (auto& cell : row)
      if (!in.U8(cell)) return false;
  return true;
}

bool ReadReserved(ArcadeByteCursor& in, std::uint8_t* out, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i)
    if (!in.U8(out[i])) return false;
  return true;
}

bool ReadEat(ArcadeByteCursor& in, Def::EAT& e) {
  return in.U8(e.eat_number) && in.U8(e.posx) && in.U8(e.posy) && in.U8(e.iseffect) && in.I16(e.isfood) &&
         in.I16(e.score) && in.U8(e.addenemy) && in.U8(e.killenemy) &&
         ReadReserved(in, e.reserved.data(), e.reserved.size());
}

bool ReadEnemy(ArcadeByteCursor& in, Def::ENEMY& m) {
  return in.U8(m.enemy_number) && in.U8(m.isleft) && in.U8(m.speed) && in.U8(m.pattern) && in.U8(m.posx) &&
         in.U8(m.posy) && in.U8(m.isdanger) && in.U8(m.iseffect) && in.U8(m.areax1) && in.U8(m.areax2) &&
         in.U8(m.enemy_id) && in.U8(m.unvisible) && ReadReserved(in, m.reserved.data(), m.reserved.size());
}

// The offset of the selected record, following the links from the first.
bool FindRecord(const std::vector<std::uint8_t>& bytes, int index, std::size_t& pos, std::string* error) {
  pos = 2;
  // The hops are bounded by index, so links that form a loop still come to an end.
  for (int hop = 0; hop < index; ++hop) {
    ArcadeByteCursor in(bytes, pos);
    std::int32_t next = 0;
    if (!in.I32(next)) return Fail(error, "stage link past the end of the file");
    // The test for below 2 comes first: it refuses a negative link before the cast to size_t could
    // make it huge, and also a link into the stage count.
    if (next < 2 || static_cast<std::size_t>(next) >= bytes.size()) return Fail(error, "stage link out of the file");
    pos = static_cast<std::size_t>(next);
  }
  return true;
}

bool CheckStage(const LadderStage& s, std::string* error) {
  const auto& d = s.data;
  // The door's cell is tested only when clearpoint is 1; with another value the coordinates pass
  // as they are.
  if (d.clearpoint == 1 &&
      (d.clearpointx >= Def::GAME_AREA_BLOCK_WIDTH_COUNT || d.clearpointy >= Def::GAME_AREA_BLOCK_HEIGHT_COUNT))
    return Fail(error, "exit door outside the map");
  int counted = 0;
  for (const auto& e : s.eats) {
    if (e.eat_number < Def::ATT_EAT_00 || e.eat_number > Def::ATT_EAT_15) return Fail(error, "item kind out of range");
    if (e.isfood != 0) ++counted;
  }
  if (counted > Def::MAX_EAT_COUNT) return Fail(error, "more counted items than the board holds");
  for (const auto& m : s.enemies) {
    if (m.isleft > 1) return Fail(error, "enemy direction out of range");
    // Main_brindle::LoadStage gives an enemy the actions enemy_number + 9 and + 10, so 245 is the
    // highest number accepted.
    if (m.enemy_number + 10 > 255) return Fail(error, "enemy action out of range");
  }
  return true;
}

void PutU8(std::vector<std::uint8_t>& out, int v) { out.push_back(static_cast<std::uint8_t>(v & 0xff)); }
// Low byte first. A negative value keeps its two's complement bits: -5 is written as FB FF and
// read back by I16 as -5.
void PutU16(std::vector<std::uint8_t>& out, int v) {
  PutU8(out, v);
  PutU8(out, v >> 8);
}
void PutI32At(std::vector<std::uint8_t>& out, std::size_t at, std::int32_t v) {
  for (int i = 0; i < 4; ++i) out[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>((v >> (8 * i)) & 0xff);
}

void WriteStage(std::vector<std::uint8_t>& out, const LadderStage& s) {
  const auto& d = s.data;
  // Holds the place of the link, which Write fills in once the next stage's offset is known.
  out.insert(out.end(), 4, 0);
  PutU16(out, d.StageNumber);
  // The counts come from the vectors, not from d.eat_count and d.enemy_count, so they match the
  // records that follow.
  PutU16(out, static_cast<int>(s.eats.size()));
  PutU16(out, d.clear_eat_count);
  PutU16(out, static_cast<int>(s.enemies.size()));
  PutU8(out, d.clearpoint);
  PutU8(out, d.clearpointx);
  PutU8(out, d.clearpointy);
  for (const auto& row : d.bMap) out.insert(out.end(), row.begin(), row.end());
  for (const auto& e : s.eats) {
    for (int v : {e.eat_number, e.posx, e.posy, e.iseffect}) PutU8(out, v);
    PutU16(out, e.isfood);
    PutU16(out, e.score);
    PutU8(out, e.addenemy);
    PutU8(out, e.killenemy);
    out.insert(out.end(), e.reserved.begin(), e.reserved.end());
  }
  for (const auto& m : s.enemies) {
    for (int v : {m.enemy_number, m.isleft, m.speed, m.pattern, m.posx, m.posy, m.isdanger, m.iseffect, m.areax1,
                  m.areax2, m.enemy_id, m.unvisible})
      PutU8(out, v);
    out.insert(out.end(), m.reserved.begin(), m.reserved.end());
  }
}

}  // namespace

std::optional<int> LadderStageFile::StageCount(const std::vector<std::uint8_t>& bytes) {
  ArcadeByteCursor in(bytes);
  std::uint16_t n = 0;
  if (!in.U16(n)) return std::nullopt;
  return n;
}

std::optional<LadderStage> LadderStageFile::Read(const std::vector<std::uint8_t>& bytes, int stageNumber,
                                                 std::string* error) {
  const auto count = StageCount(bytes);
  if (!count) return Refuse(error, "stage file shorter than its head");
  if (*count == 0) return Refuse(error, "stage file without stages");
  if (stageNumber < 1) return Refuse(error, "stage number below 1");
  std::size_t pos = 0;
  // Stage 4 of 3 gives (4 - 1) % 3 = 0, the first record. The test for a zero count has to stay
  // ahead of this modulo.
  if (!FindRecord(bytes, (stageNumber - 1) % *count, pos, error)) return std::nullopt;
  LadderStage stage;
  ArcadeByteCursor in(bytes, pos);
  if (!ReadHead(in, stage.data) || !ReadMap(in, stage.data)) return Refuse(error, "stage cut short");
  if (stage.data.eat_count > Def::MAX_STAGE_EAT) return Refuse(error, "more items than the game's slots");
  if (stage.data.enemy_count > Def::MAX_STAGE_ENEMY)
    return Refuse(error, "more enemies than the game's slots");
  // Covers both record lists at once: 2 items and 1 enemy need 3 * 24 = 72 bytes. This is why the
  // results of ReadEat and ReadEnemy can be ignored below.
  if (!in.Has(kRecordLength * (stage.data.eat_count + stage.data.enemy_count)))
    return Refuse(error, "item or enemy records past the end of the file");
  stage.eats.resize(stage.data.eat_count);
  for (auto& e : stage.eats) ReadEat(in, e);
  stage.enemies.resize(stage.data.enemy_count);
  for (auto& m : stage.enemies) ReadEnemy(in, m);
  if (!CheckStage(stage, error)) return std::nullopt;
  return stage;
}

std::vector<std::uint8_t> LadderStageFile::Write(const std::vector<LadderStage>& stages) {
  std::vector<std::uint8_t> out;
  PutU16(out, static_cast<int>(stages.size()));
  std::size_t previous = 0;
  bool first = true;
  for (const auto& s : stages) {
    const std::size_t at = out.size();
    // Links the stage before to this one. The last stage's link stays 0, which Read does not
    // follow, since it makes at most count - 1 hops.
    if (!first) PutI32At(out, previous, static_cast<std::int32_t>(at));
    WriteStage(out, s);
    previous = at;
    first = false;
  }
  return out;
}
