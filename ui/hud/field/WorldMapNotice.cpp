/*
 * Works out whether the world map's dot is lit and hands the answer to one callback. Listen
 * subscribes to notice changes and, while the content is not yet known to be open, to content
 * conditions; both paths end in Refresh, which asks IsLit anew. The callbacks capture this, so the
 * destructor has to undo the subscriptions through Stop.
 */
#include "ui/hud/field/WorldMapNotice.h"

#include <string>
#include <utility>

#include "services/ClientCoreFace.h"
#include "services/TutorialsFace.h"
#include "services/WorldMapFace.h"
#include "ui/hud/menu/ContentsButtonType.h"
#include "ui/hud/menu/NoticeKeys.h"
#include "ui/hud/notice/MirelNoticeManager.h"

WorldMapNotice::~WorldMapNotice() { Stop(); }

bool WorldMapNotice::IsLit() {
  if (!ClientCoreFace::Get().HasPlayScene() || !WorldMapFace::Get().CheckShowConditions(false)) return false;
  const Data::Notice::NoticeKey key = MirelNoticeManager::ConvertToNoticeKeyType(ContentsButtonType::WorldMap);
  return key != Data::Notice::NoticeKey::empty &&
         MirelNoticeManager::getDefault()->GetNoticeState(std::string(Data::Notice::NoticeKeys::Name(key)));
}

void WorldMapNotice::Listen(std::function<void(bool)> show) {
  // A second Listen replaces the first: its subscriptions are dropped before new ones overwrite
  // the token and the listener number.
  Stop();
  show_ = std::move(show);
  noticeToken_ = MirelNoticeManager::SubscribeNoticeInfo([this](Data::Notice::TargetNoticeInfo*) { Refresh(); }, false);
  noticeSubscribed_ = true;
  if (!contentsOpened_)
    conditionListener_ = TutorialsFace::Get().AddContentsMapConditionListener([this] { OnContentsCondition(); });
  Refresh();
}

void WorldMapNotice::Stop() {
  if (noticeSubscribed_ && MirelNoticeManager::IsDefault()) MirelNoticeManager::UnsubscribeNoticeInfo(noticeToken_);
  noticeSubscribed_ = false;
  // Zero stands for no listener, so a repeated Stop removes nothing twice.
  if (conditionListener_ != 0) TutorialsFace::Get().RemoveContentsMapConditionListener(conditionListener_);
  conditionListener_ = 0;
  show_ = nullptr;
}

void WorldMapNotice::Refresh() const {
  if (show_) show_(IsLit());
}

// Once the world map's content has opened its unlock is remembered and no
// later unlock moves the dot.
void WorldMapNotice::OnContentsCondition() {
  if (contentsOpened_ || !TutorialsFace::Get().IsOpened(kWorldmapContents)) return;
  // Stop leaves this flag set, so a later Listen skips the condition listener.
  contentsOpened_ = true;
  Refresh();
}
