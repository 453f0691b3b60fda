/*
 * Turns the JSON text of a ladder pack into stage records. Parse walks the stage list, ParseStage
 * fills one record per entry, and the small readers above it fetch numbers and map cells. The
 * helpers report bad input by throwing, and Parse is the one place that catches, so a single bad
 * entry discards the whole list.
 */
#include "tools/gamepack/LadderStageSource.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

#include "engine/io/Json.h"

namespace gamepack {
namespace {

using Def = GameDefineBrindle;
using nlohmann::json;

// Letter case matters: 'O' is a cell, while 'o' ends the parse with an error naming it.
std::uint8_t Cell(char c) {
  switch (c) {
    case '.': return Def::ATT_CANT_MOVE;
    case 'O': return Def::ATT_HOLE;
    case 'x': return Def::ATT_MOT;
    case 'H': return Def::ATT_SADARI;
    case 'T': return Def::ATT_SADARI_END;
    default: throw std::runtime_error(std::string("unknown map cell '") + c + "'");
  }
}

// The callers pass the limits of the type they cast the result to, such as 0 to 255 for Byte. The
// object check gives a bare number or string in a list its own error text.
std::int64_t Number(const json& j, const char* key, std::int64_t low, std::int64_t high) {
  if (!j.is_object()) throw std::runtime_error("an entry is not an object");
  return engine::Json::IntegerMember(j, key, 0, low, high);
}

std::uint8_t Byte(const json& j, const char* key) { return static_cast<std::uint8_t>(Number(j, key, 0, 255)); }

std::int16_t Short(const json& j, const char* key) {
  return static_cast<std::int16_t>(Number(j, key, -32768, 32767));
}

// The row and cell counts are compared with the fixed grid before anything is stored, so the
// indexes stay inside both. The length is in bytes, so a character outside ASCII counts as more
// than one cell.
void ParseMap(const json& rows, Def::STAGE_DATA& d) {
  if (!rows.is_array() || rows.size() != d.bMap.size()) throw std::runtime_error("map needs 11 rows");
  for (std::size_t r = 0; r < d.bMap.size(); ++r) {
    const std::string row = rows[r].get<std::string>();
    if (row.size() != d.bMap[r].size()) throw std::runtime_error("map row " + std::to_string(r) + " needs 31 cells");
    for (std::size_t c = 0; c < row.size(); ++c) d.bMap[r][c] = Cell(row[c]);
  }
}

Def::EAT ParseItem(const json& j) {
  Def::EAT e;
  e.eat_number = Byte(j, "eat_number");
  e.posx = Byte(j, "posx");
  e.posy = Byte(j, "posy");
  e.iseffect = Byte(j, "iseffect");
  e.isfood = Short(j, "isfood");
  e.score = Short(j, "score");
  e.addenemy = Byte(j, "addenemy");
  e.killenemy = Byte(j, "killenemy");
  return e;
}

Def::ENEMY ParseEnemy(const json& j) {
  Def::ENEMY m;
  m.enemy_number = Byte(j, "enemy_number");
  m.isleft = Byte(j, "isleft");
  m.speed = Byte(j, "speed");
  m.pattern = Byte(j, "pattern");
  m.posx = Byte(j, "posx");
  m.posy = Byte(j, "posy");
  m.isdanger = Byte(j, "isdanger");
  m.iseffect = Byte(j, "iseffect");
  m.areax1 = Byte(j, "areax1");
  m.areax2 = Byte(j, "areax2");
  m.enemy_id = Byte(j, "enemy_id");
  m.unvisible = Byte(j, "unvisible");
  return m;
}

LadderStage ParseStage(const json& j) {
  LadderStage s;
  s.data.StageNumber = static_cast<std::uint16_t>(Number(j, "number", 0, 65535));
  s.data.clear_eat_count = static_cast<std::uint16_t>(Number(j, "clear_eat_count", 0, 65535));
  // Without a door the three clearpoint fields keep their defaults. A "door" that is null counts
  // as present and is refused by Number, because null is not an object.
  if (j.contains("door")) {
    s.data.clearpoint = 1;
    s.data.clearpointx = Byte(j["door"], "column");
    s.data.clearpointy = Byte(j["door"], "row");
  }
  ParseMap(j.at("map"), s.data);
  // Unlike the map, which at() demands, both lists may be left out and then count as empty.
  for (const auto& item : j.value("items", json::array())) s.eats.push_back(ParseItem(item));
  for (const auto& enemy : j.value("enemies", json::array())) s.enemies.push_back(ParseEnemy(enemy));
  // The counts come from the lists just read, so the source has no count of its own to keep in
  // step.
  s.data.eat_count = static_cast<std::uint16_t>(s.eats.size());
  s.data.enemy_count = static_cast<std::uint16_t>(s.enemies.size());
  return s;
}

}  // namespace

std::vector<LadderStage> LadderStageSource::Parse(const std::string& text, std::string* error) {
  std::vector<LadderStage> stages;
  try {
    json root;
    std::string why;
    if (!engine::Json::Parse(text, root, &why)) throw std::runtime_error(why);
    for (const auto& stage : root.at("stages")) stages.push_back(ParseStage(stage));
    if (stages.empty()) throw std::runtime_error("no stages");
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    // Drops the stages read before the bad one, since callers tell failure by the empty result.
    stages.clear();
  }
  return stages;
}

}  // namespace gamepack
