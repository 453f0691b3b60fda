/*
 * Shows a chat line's emotion on the sender's actor by building a channel update with one changed
 * actor and one emotion state. Lines that are no emotion, or lack a key or lock text, are turned
 * down before anything is sent.
 */
#include "tools/devfield/DevFieldEmotions.h"

#include "net/connector/records/channel.pb.h"
#include "net/connector/records/shared_character.pb.h"
#include "net/connector/records/shared_texts.pb.h"
#include "tools/devfield/DevFieldCall.h"
#include "tools/devfield/DevFieldWorld.h"

namespace devfield {

bool DevFieldEmotions::Play(const DevFieldCall& call, const KVNF::ChattingMessage& line) {
  const DevFieldScenario::Character* pc = call.Character();
  if (!pc || line.type() != kTypeEmotion || line.emotion_key() == 0 || line.emotion_lock().empty()) return false;
  KVNF::sc_channel_update_push push;
  push.set_timestamp(DevFieldWorld::NowMs());
  KVNF::PCUpdate& update = *push.add_pcupdate();
  update.set_id(pc->id);
  KVNF::PCEmotion& emotion = *update.mutable_update_interaction_state()->add_update_emotion_state();
  emotion.set_key(line.emotion_key());
  emotion.set_emotion_lock(line.emotion_lock());
  emotion.set_loop(true);
  // The sender's place: a capsule, or its room when it stands in one.
  const std::string capsule = call.Session().Place();
  // Without a place, or while not in the field, there is no capsule to send to, so the update goes
  // out through the call alone.
  if (!capsule.empty() && call.Session().inField) {
    call.World().SendToCapsule(capsule, push);
  } else {
    call.Push(push);
  }
  return true;
}

}  // namespace devfield
