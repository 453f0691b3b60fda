/*
 * Applies the server's snapshots and updates to a roulette table. Bets go to the board as chips,
 * the local player's net gain and bet total are picked out of the rows, and a non-zero status then
 * drives board, wheel, camera timer and HUD through SetStatus. A static registry maps tags to
 * tables and queues callbacks for tags that have no live table yet. The tag has to be set before
 * SetAID, which hands it on to the board. HUD values are kept while the table is not being played,
 * so that OnModeStart can show them.
 */
#include "features/minigames/roulette/MirelRoulette.h"

#include <charconv>
#include <utility>

#include "actor/presentation/BodySocketType.h"
#include "data/rows/GameSystemGameMachineData.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/minigames/roulette/MirelChip.h"
#include "features/minigames/roulette/MirelRouletteAnimation.h"
#include "features/minigames/roulette/MirelRouletteBoard.h"
#include "features/minigames/roulette/MirelRouletteModeHost.h"
#include "features/minigames/roulette/UIRouletteHUD.h"
#include "net/connector/records/channel.pb.h"
#include "net/connector/records/shared_character.pb.h"
#include "services/ActorPresentationFace.h"
#include "services/ActorsFace.h"
#include "services/ClientCoreFace.h"
#include "services/InputCameraFace.h"
#include "services/PrivateLandFace.h"
#include "services/StringsFace.h"
#include "util/CompositeFormat.h"
#include "util/EmotionType.h"
#include "util/MirelTimeStamp.h"
#include "util/MirelTimerEvent.h"

using PlayType = MirelRouletteAnimation::PlayType;

namespace {

// Seconds that the gain or loss text stays over a player's head before its effect object is
// destroyed.
constexpr float kResultTextSeconds = 4.0f;
constexpr const char* kWinEffect = "FX/common00/roulette/IncomeText_UP";
constexpr const char* kLoseEffect = "FX/common00/roulette/OutcomeText_DOWN";

// The state's milliseconds already spent, brought up to now by the server
// clock's gap since the record's timestamp.
float CorrectedSeconds(std::int32_t durationMs, std::int64_t timeStemp) {
  const double ms = static_cast<double>(durationMs) + static_cast<double>(MirelTimeStamp::TimeMiliSecondGap(timeStemp));
  // With 1500 ms spent at the time of the record and a gap of 500 ms since, the result is 2.0
  // seconds.
  return static_cast<float>(ms / 1000.0);
}

}  // namespace

// ---- registry ----

bool MirelRoulette::IsLiveAt(const std::string& tagID) {
  const auto it = _dicRoulette.find(tagID);
  // An entry can outlast its table, so finding the tag is not enough: a Ref that yields null
  // counts as a free place, which AddRoulette may overwrite.
  return it != _dicRoulette.end() && it->second.Get() != nullptr;
}

void MirelRoulette::AddRoulette(const std::string& tagID, MirelRoulette* table) {
  // The first live table keeps its tag. A second one under the same tag is ignored, and the
  // waiting callbacks are not run for it.
  if (!table || IsLiveAt(tagID)) return;
  _dicRoulette[tagID] = engine::Ref<MirelRoulette>(table);
  const auto waiting = _dicAfterGetRouletteEvent.find(tagID);
  if (waiting == _dicAfterGetRouletteEvent.end()) return;
  // The list is moved out and its entry erased before a callback runs, so a callback that calls
  // back into the registry for this tag cannot invalidate the loop.
  std::vector<Callback> callbacks = std::move(waiting->second);
  _dicAfterGetRouletteEvent.erase(waiting);
  engine::Ref<MirelRoulette> ref(table);
  for (const Callback& callback : callbacks) {
    // A callback may destroy the table. The Ref is checked again before the next one, and the
    // remaining callbacks are dropped if the table is gone.
    if (!ref.Get()) return;
    if (callback) callback(ref.Get());
  }
}

MirelRoulette* MirelRoulette::GetRoulette(const std::string& tagID) {
  const auto it = _dicRoulette.find(tagID);
  return it == _dicRoulette.end() ? nullptr : it->second.Get();
}

// Runs the callback at once, inside this call, if the table is live; otherwise queues it until
// AddRoulette brings a table for the tag. RemoveRoulette and Cleanup discard queued callbacks
// without running them, so a caller must not count on being called.
void MirelRoulette::GetRoulette(const std::string& tagID, Callback callback) {
  if (MirelRoulette* table = GetRoulette(tagID)) {
    if (callback) callback(table);
    return;
  }
  _dicAfterGetRouletteEvent[tagID].push_back(std::move(callback));
}

std::size_t MirelRoulette::WaitingCallbackCount(const std::string& tagID) {
  const auto it = _dicAfterGetRouletteEvent.find(tagID);
  return it == _dicAfterGetRouletteEvent.end() ? 0 : it->second.size();
}

std::vector<std::string> MirelRoulette::RegisteredTags() {
  std::vector<std::string> tags;
  for (const auto& [tag, table] : _dicRoulette) {
    if (table.Get()) tags.push_back(tag);
  }
  return tags;
}

void MirelRoulette::RemoveRoulette(const std::string& tagID) {
  _dicRoulette.erase(tagID);
  _dicAfterGetRouletteEvent.erase(tagID);
  // The registry entry is already gone here, so a lookup of this tag while the mode exits finds no
  // table.
  if (MirelRouletteModeHost::IsRoulettePlay(tagID)) MirelRouletteModeHost::Get()->ExitMode();
}

void MirelRoulette::Cleanup() {
  _dicRoulette.clear();
  _dicAfterGetRouletteEvent.clear();
  // The chips are cleared for all tables at once, where RemoveByTagID would clear those of one
  // tag. The selected tag is left as it is.
  if (MirelChip* chip = MirelRouletteModeHost::CurrentChip()) chip->ClearAll();
}

void MirelRoulette::OnDestroy() {
  // Stopped ahead of the early return below, so the camera timer from RESULT is cancelled on the
  // quitting path too.
  MirelTimerEvent::Stop(this, false);
  // While the application quits the scene is being torn down: the mode is
  // not left then.
  ClientCoreFace& core = ClientCoreFace::Get();
  if (engine::Engine::IsQuitting() || core.isClosingApp() || core.isRestartApp()) return;
  // Only the table registered under the tag leaves the registry.
  if (!_tagID.empty() && GetRoulette(_tagID) == this) RemoveRoulette(_tagID);
}

// ---- binding ----

void MirelRoulette::SetAID(std::int64_t rouletteAID) {
  // An actor without a game machine setting uses key 1, so its bet limit comes from that row if
  // the row exists.
  const int key = PrivateLandFace::Get().GameMachineSettingKey(rouletteAID).value_or(kDefaultGameMachineKey);
  // Without a game machine row the table takes no bets.
  const GameSystemGameMachineData::Ptr row = GameSystemGameMachineData::Find_Single(key);
  _maxBetAmount = row ? row->maxbet : 0;
  if (MirelRouletteBoard* board = _rouletteBoard.Get()) board->SetData(_tagID, rouletteAID, this);
}

void MirelRoulette::SetPlacementObjectId(int id) {
  // An id of 0 means none was given and keeps the one stored earlier.
  if (id != 0) _placementObjectId = id;
}

bool MirelRoulette::IsMine(std::int64_t playerAid) { return playerAid == ActorsFace::Get().ControlActorId(); }

bool MirelRoulette::IsPlayed() const { return MirelRouletteModeHost::IsRoulettePlay(_tagID); }

void MirelRoulette::SetBettingTotal(std::int64_t total) {
  // Stored even when the table is not being played, because UpdateRouletteUIHUD passes it to the
  // HUD once the mode starts.
  _bettingTotal = total;
  if (!IsPlayed()) return;
  if (UIRouletteHUD* hud = UIRouletteHUD::GetDefault()) hud->SetTotalBetText(total);
}

void MirelRoulette::ShowWinCells(const std::vector<std::string>& cells) {
  MirelRouletteBoard* board = _rouletteBoard.Get();
  // An empty list leaves the effects already showing; a list with cells replaces them all.
  if (!board || cells.empty()) return;
  board->HideAllResultEffect();
  for (const auto& cell : cells) board->PlayResultAreaEffect(cell);
}

// ---- server state ----

void MirelRoulette::ApplyPCCasinoActor(const KVNF::PCCasinoActor_Roulette* info, std::int64_t timeStemp) {
  if (!info) return;
  // A snapshot restates the whole table, so a camera turn still pending from an earlier RESULT is
  // cancelled first.
  MirelTimerEvent::Stop(this, false);
  const float duration = CorrectedSeconds(info->duration(), timeStemp);
  std::int64_t gain = 0;
  for (const auto& r : info->result()) {
    // The net amount of the local player: a win of 360 and a loss of 10 give 350. It stays 0 when
    // no row is the player's own.
    if (IsMine(r.player_aid())) gain = r.win() - r.lose();
  }
  MirelChip* chip = MirelRouletteModeHost::CurrentChip();
  // The table's old chips go before the snapshot's bets are laid, or the same bets would be
  // stacked twice. This is skipped when the snapshot carries no bets.
  if (chip && info->bettings_size() > 0) chip->RemoveByTagID(_tagID);
  if (MirelRouletteBoard* board = _rouletteBoard.Get()) {
    for (const auto& b : info->bettings()) {
      board->DoBet(_tagID, b.player_aid(), b.position(), b.point() - b.diff(), 0, IsMine(b.player_aid()));
    }
  }
  for (const auto& s : info->summary()) {
    if (IsMine(s.player_aid())) SetBettingTotal(s.betting_total());
  }
  ShowWinCells({info->last_win_position_list().begin(), info->last_win_position_list().end()});
  // Status 0 carries no state change: the bets, total and win cells above are applied, while the
  // timing, result and animation stay as they were.
  if (info->status() == 0) return;
  // SetStatus does not store the status it is given. The field has to be written first, because
  // the HUD refresh at the end of SetStatus reads it.
  _status = static_cast<Status>(info->status());
  SetStatus(_status, info->last_position(), info->last_animation(), info->last_color(), gain, duration,
            static_cast<float>(info->timeout()) / 1000.0f, false);
}

// Applies changes on top of what the table already shows, so the existing chips stay unless the
// update names them for removal. New bets are laid before the removals run, so a removal also
// covers bets from the same update.
void MirelRoulette::ApplyPCUpdateCasinoActor_Roulette(const KVNF::PCUpdateCasinoActor_Roulette* update,
                                                      std::int64_t timeStemp) {
  if (!update) return;
  const float duration = CorrectedSeconds(update->duration(), timeStemp);
  std::int64_t gain = 0;
  for (const auto& r : update->update_results()) {
    if (IsMine(r.player_aid())) gain = r.win() - r.lose();
    // Runs for the rows of other players too, so their gains show over their heads. The snapshot
    // path computes the gain but shows no such text.
    ShowResult(r);
  }
  if (MirelRouletteBoard* board = _rouletteBoard.Get()) {
    for (const auto& b : update->update_bettings()) {
      board->DoBet(_tagID, b.player_aid(), b.position(), 0, b.diff(), IsMine(b.player_aid()));
    }
  }
  if (MirelChip* chip = MirelRouletteModeHost::CurrentChip()) {
    for (const auto& position : update->del_bettings_position()) chip->RemoveAllChipStackByBetName(_tagID, position);
    for (std::int64_t aid : update->del_results_aid()) chip->RemoveAllChipStackByAID(aid);
  }
  ShowWinCells({update->last_win_position_list().begin(), update->last_win_position_list().end()});
  if (MirelChip* chip = MirelRouletteModeHost::CurrentChip()) {
    for (std::int64_t aid : update->del_bettings_aid()) chip->RemoveAllChipStackByAID(aid);
  }
  for (const auto& s : update->update_summary()) {
    if (IsMine(s.player_aid())) SetBettingTotal(s.betting_total());
  }
  if (update->status() == 0) return;
  _status = static_cast<Status>(update->status());
  SetStatus(_status, update->last_position(), update->last_animation(), update->last_color(), gain, duration,
            static_cast<float>(update->timeout()) / 1000.0f, false);
}

void MirelRoulette::ReadResultNumber(const std::string& last_position) {
  int number = 0;
  const char* end = last_position.data() + last_position.size();
  const auto [ptr, ec] = std::from_chars(last_position.data(), end, number);
  // The whole text has to be a number: "12a" stops before the end, an empty text sets an error,
  // and "37" is past the last pocket number.
  if (ec != std::errc() || ptr != end || number < 0 || number >= MirelRouletteAnimation::kPocketCount) {
    engine::Log::Warning("roulette", "the table {} got the result number \"{}\"", _tagID, last_position);
    return;
  }
  _resultNumber = number;
}

void MirelRoulette::SetStatus(Status status, const std::string& last_position, const std::string& last_animation,
                              const std::string& resultColor, std::int64_t resultGainAmount, float duration,
                              float totalDuration, bool /*isInit*/) {
  _curDuration = duration;
  _curTotalDuration = totalDuration;
  // Marks the local time at which _curDuration was correct. The two are set together, since
  // UpdateRouletteUIHUD adds the time passed since this mark.
  _curRemainTimeStartup = ClientCoreFace::Get().RealtimeSinceStartup();
  _resultColor = resultColor;
  _resultGainAmount = resultGainAmount;
  MirelRouletteBoard* board = _rouletteBoard.Get();
  MirelRouletteAnimation* wheel = _rouletteAnimation.Get();
  if (board) board->HideResultNumberEffect();
  switch (status) {
    case Status::BETTING:
      if (board) board->Reset();
      if (wheel) {
        wheel->PlayAnimation(PlayType::IDLE, _curDuration);
        // LAUNCH_STOP shrinks the ball to nothing and does not touch the wheel body, so the idle
        // spin started just before goes on.
        wheel->PlayAnimation(PlayType::LAUNCH_STOP, _curDuration);
      }
      break;
    case Status::ROULETTE_LAUNCH:
      // Read before DoLaunch so that the ball is aimed at this spin's number. If the text is
      // rejected, the previous number is used.
      ReadResultNumber(last_position);
      if (wheel) {
        wheel->PlayAnimation(PlayType::IDLE, _curDuration);
        wheel->DoLaunch(_tagID, _resultNumber, last_animation, _curDuration);
      }
      break;
    case Status::RESULT: {
      ReadResultNumber(last_position);
      if (board) board->PlayResultNumberEffect(_resultNumber, _resultColor);
      // The timer can outlive the table, so the callback holds a Ref instead of the raw pointer.
      // Whether the table is being played is asked when the timer ends, as the player may have
      // left by then.
      engine::Ref<MirelRoulette> self(this);
      MirelTimerEvent::PlayOneShot(this, 0.0f, kResultCameraSeconds, nullptr, MirelTimerEvent::FinishEvent([self] {
        MirelRoulette* table = self.Get();
        if (table && table->IsPlayed()) {
          InputCameraFace::Get().SetCasinoRouletteCamera(table->_tagID, true, false, false);
        }
      }));
      break;
    }
    case Status::STOPED:
    case Status::STOPING:
      if (board) board->Reset();
      if (wheel) wheel->PlayAnimation(PlayType::DEAD, _curDuration);
      break;
    default:
      break;
  }
  // Comes after the switch because ReadResultNumber may just have changed the number that the HUD
  // shows.
  UpdateRouletteUIHUD();
}

void MirelRoulette::UpdateRouletteUIHUD() {
  if (!IsPlayed()) return;
  const float now = ClientCoreFace::Get().RealtimeSinceStartup();
  // Moving the mark along with the duration keeps time from being added twice. A duration of 2.0
  // set at 100.0 becomes 5.5 at 103.5, and a call at 104.0 adds just 0.5. A table not being played
  // skips both lines and catches up on its next refresh.
  _curDuration += now - _curRemainTimeStartup;
  _curRemainTimeStartup = now;
  if (UIRouletteHUD* hud = UIRouletteHUD::GetDefault()) {
    hud->SetStatusUI(_status, _curDuration, _curTotalDuration, _resultNumber, _resultColor, _resultGainAmount,
                     _bettingTotal, _maxBetAmount);
  }
}

// The HUD is filled here only if the mode already reports this table as played; otherwise the
// refresh returns early.
void MirelRoulette::OnModeStart() {
  if (MirelRouletteBoard* board = _rouletteBoard.Get()) board->Init();
  UpdateRouletteUIHUD();
}

void MirelRoulette::OnModeClose() {
  if (MirelRouletteBoard* board = _rouletteBoard.Get()) board->OnClose();
}

// ---- a player's result of a spin ----

void MirelRoulette::ShowResult(const KVNF::PCCasinoActor_RouletteResult& result) {
  // A spin that breaks even shows neither text nor emotion.
  if (result.win() == result.lose()) return;
  const bool won = result.win() > result.lose();
  const std::string text = CompositeFormat::Format(StringsFace::Text("roulette_ui_msg20"),
                                                   {won ? "+" : "", result.win() - result.lose()});
  ActorsFace& actors = ActorsFace::Get();
  const std::int64_t aid = result.player_aid();
  if (!actors.HasActor(aid)) return;
  actors.DoEmotion(aid, static_cast<int>(EmotionType::Custom_Animation), true, won ? "roulette_win" : "roulette_lose");
  ActorPresentationFace::Get().PlayLoopAsyncActorSocket(
      won ? kWinEffect : kLoseEffect, aid, static_cast<int>(BodySocketType::HEAD),
      [text](engine::SceneObject* effect) {
        if (!effect) return;
        if (auto* label = effect->GetComponentInChildren<engine::RichTextLabel>(true)) label->SetText(text);
        engine::Object::Destroy(effect, kResultTextSeconds);
      },
      true);
}
