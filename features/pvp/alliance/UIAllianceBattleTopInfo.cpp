/*
 * Keeps the battle's running display current: player counts, points, flags and the stage's
 * countdown. Callers push each value through its own setter, which finds the blue or red label by
 * team type, 0 for blue and anything else for red. SetCenterFlag uses another numbering, 1 for
 * blue and 2 for red. The countdown runs on a timer under one id, made by Start or
 * PlayStatusTimeText, whichever comes first, and stopped in OnDestroy.
 */
#include "features/pvp/alliance/UIAllianceBattleTopInfo.h"

#include "data/rows/GameSystemValueData.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RichTextLabel.h"
#include "features/pvp/alliance/AllianceBattleTypes.h"
#include "ui/framework/UiParts.h"
#include "util/CompositeFormat.h"
#include "util/MirelTimerEvent.h"
#include "util/MirelUtil.h"

namespace {

using Stage = PROTO_ALLIANCE_BATTLE_STAGE_STATUS;

// The text's parent is what SetInitUI shows or hides, so whatever stands beside the text goes with
// it. Null for a missing label or one without a parent.
engine::SceneObject* ParentOf(engine::RichTextLabel* label) {
  if (!label || !label->sceneObject()->transform()->parent()) return nullptr;
  return label->sceneObject()->transform()->parent()->sceneObject();
}

void ScaleTo(engine::SceneObject* root, float scale) {
  if (root) root->transform()->SetLocalScale({scale, scale, scale});
}

}  // namespace

void UIAllianceBattleTopInfo::Start() {
  if (_statusTimerHash.empty()) _statusTimerHash = MirelUtil::GetGuidHashString();
  UiParts::WriteFormat(statusDescText.Get(), "alli_war_ready_condition", {MinPlayerUser()});
}

void UIAllianceBattleTopInfo::OnDestroy() {
  if (!_statusTimerHash.empty()) MirelTimerEvent::Stop(_statusTimerHash, false);
}

int UIAllianceBattleTopInfo::MaxPlayerUser() {
  // Read on the first use and kept; a negative value means not read yet.
  if (_maxPlayUser < 0) _maxPlayUser = GameSystemValueData::GetValueById(kMaxPlayUserValueId);
  return _maxPlayUser;
}

int UIAllianceBattleTopInfo::MinPlayerUser() {
  if (_minPlayUser < 0) _minPlayUser = GameSystemValueData::GetValueById(kMinPlayUserValueId);
  return _minPlayUser;
}

void UIAllianceBattleTopInfo::SetReadyRemainUser(int teamType, int teamUserCount) {
  engine::RichTextLabel* label = teamType != 0 ? redTeamUserRemainText.Get() : blueTeamUserRemainText.Get();
  // Turns the count red while the side is too small: with a minimum of 5 and a maximum of 10, 3
  // players give a red 3 in (3/10), and 5 give a plain (5/10).
  const char* format = teamUserCount < MinPlayerUser() ? "(<color=red>{0}</color>/{1})" : "({0}/{1})";
  UiParts::SetText(label, CompositeFormat::Format(format, {teamUserCount, MaxPlayerUser()}));
}

void UIAllianceBattleTopInfo::SetTeamPoint(int teamType, std::int64_t cur, std::int64_t max) {
  // The winning total comes with the battle's entry; until it is known the
  // label keeps what it shows rather than a count against -1.
  if (max < 0) return;
  engine::RichTextLabel* label = teamType != 0 ? redTeamPointText.Get() : blueTeamPointText.Get();
  UiParts::SetText(label, CompositeFormat::Format("{0}/{1}", {cur, max}));
}

void UIAllianceBattleTopInfo::SetActiveFlags(int teamType, int count) {
  const bool red = teamType != 0;
  engine::RichTextLabel* label = red ? redTeamFlagCountText.Get() : blueTeamFlagCountText.Get();
  int& shown = red ? redTeamFlagCount : blueTeamFlagCount;
  if (label && count != shown) {
    engine::Transform* t = label->sceneObject()->transform();
    // A bounce still running is cancelled and the scale put back to 1 first, or the new one would
    // start from a half-grown label.
    engine::Tween::Cancel(t);
    t->SetLocalScale({1, 1, 1});
    engine::Tween::Scale(t, {1.5f, 1.5f, 1.5f}, 0.5f)
        .SetEase(engine::Ease::OutElastic)
        .SetLoop(engine::TweenLoop::Yoyo)
        .SetRepeat(2)
        .SetOnComplete([ref = engine::Ref<engine::Transform>(t)] {
          if (engine::Transform* done = ref.Get()) done->SetLocalScale({1, 1, 1});
        });
  }
  UiParts::SetText(label, std::to_string(count));
  shown = count;
}

void UIAllianceBattleTopInfo::SetCenterFlag(int flagState) {
  switch (flagState) {
    // The leading side's flag grows and the other goes back to 1, so the two are not left large
    // together; an unlisted state changes nothing.
    case 2:
      ScaleTo(redFlagRoot.Get(), kLeadingFlagScale);
      ScaleTo(blueFlagRoot.Get(), 1);
      break;
    case 1:
      ScaleTo(blueFlagRoot.Get(), kLeadingFlagScale);
      ScaleTo(redFlagRoot.Get(), 1);
      break;
    case 0:
      ScaleTo(blueFlagRoot.Get(), 1);
      ScaleTo(redFlagRoot.Get(), 1);
      break;
    default: break;
  }
}

void UIAllianceBattleTopInfo::PlayEffect(engine::SceneObject* effect) {
  if (!effect) return;
  // Switched off first so that an effect still showing from the last time does not run on into the
  // new one.
  effect->SetActive(false);
  MirelUtil::ShowParticlePlay(effect->transform(), 0.0f, false);
}

void UIAllianceBattleTopInfo::PlayBlueGetEffect() { PlayEffect(blueGetEffect.Get()); }

void UIAllianceBattleTopInfo::PlayRedGetEffect() { PlayEffect(redGetEffect.Get()); }

void UIAllianceBattleTopInfo::PlayStatusTimeText(float remainTime) {
  if (_statusTimerHash.empty()) _statusTimerHash = MirelUtil::GetGuidHashString();
  if (remainTime <= 0) {
    MirelTimerEvent::Stop(_statusTimerHash, false);
    return;
  }
  // Reset together with the white colour; left set, it would keep a new countdown from turning
  // red.
  applyRemainTimeTextRedColor = false;
  if (engine::RichTextLabel* label = remainTimeText.Get()) label->SetColor(engine::Color::White());
  engine::Ref<UIAllianceBattleTopInfo> self(this);
  MirelTimerEvent::Play(_statusTimerHash, 0.0f, remainTime, MirelTimerEvent::UpdateEvent([self](float cur, float target) {
                          if (UIAllianceBattleTopInfo* info = self.Get()) info->OnStatusTime(cur, target);
                        }),
                        nullptr);
}

void UIAllianceBattleTopInfo::OnStatusTime(float cur, float target) {
  const double left = static_cast<double>(target - cur);
  int hour = 0, minute = 0, second = 0;
  MirelUtil::GetHourMinuteSecond(left, hour, minute, second);
  UiParts::SetText(remainTimeText.Get(), CompositeFormat::Format("{0:D2}:{1:D2}", {minute, second}));
  // Below one minute the text turns red, once per countdown: 60 left is still white, 59.9 is red.
  if (left < 60 && !applyRemainTimeTextRedColor) {
    if (engine::RichTextLabel* label = remainTimeText.Get()) label->SetColor(engine::Color(1, 0, 0, 1));
    applyRemainTimeTextRedColor = true;
  }
}

void UIAllianceBattleTopInfo::SetInitUI(int status) {
  // Waiting shows the condition text, playing shows the time, and every other status hides both.
  UiParts::Show(ParentOf(statusDescText.Get()), status == Stage::PROTO_ALLIANCE_BATTLE_STAGE_STATUS_WAIT);
  UiParts::Show(ParentOf(remainTimeText.Get()), status == Stage::PROTO_ALLIANCE_BATTLE_STAGE_STATUS_PLAY);
}
