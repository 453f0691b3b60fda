#pragma once

#include <any>
#include <memory>
#include <vector>

#include "actor/presentation/look/LookEffectData.h"

namespace engine {
class SceneObject;
}

// A kind of look effect: a list of timed entries and the kind's hooks when
// an entry is pushed, ticks and ends. Keys run 1 to 999,999 and start again
// at 1; an entry is ended at the tick after its time ran out.
class ActorLookEffectBase {
 public:
  static constexpr int MAX_KEY = 1000000;
  static constexpr float MAX_REMAIN_TIME = 9999.0f;

  virtual ~ActorLookEffectBase() = default;

  // Starts an entry; a remaining time of -1 loops until a clear.
  void Push(float remainTime, const std::any& intput_param0, const std::any& intput_param1,
            const std::any& intput_param2, bool isStart);
  // Ticks the entries, last to first; the entries left.
  int Update(float deltaTime);
  // Ends every entry in list order and empties the list.
  void Clear();
  // The next key.
  int CurKey();

  const std::vector<LookEffectData>& Entries() const { return _lstData; }

 protected:
  virtual void OnPrevPush() {}
  virtual void OnPushed(float remainTime, int key, const std::any& intput_param0, const std::any& intput_param1,
                        const std::any& intput_param2) {
    (void)remainTime, (void)key, (void)intput_param0, (void)intput_param1, (void)intput_param2;
  }
  virtual void OnEnd(LookEffectData& data) { (void)data; }
  virtual void OnUpdate(LookEffectData& data) { (void)data; }

  // The entry with the key, or none.
  LookEffectData* Find(int key);
  // An entry's object came in (none: it failed): the entry, when it is
  // still there and has its object. An object whose entry has gone is
  // deactivated; an entry without its object is marked for removal.
  LookEffectData* TakeLoaded(int key, engine::SceneObject* instance);
  std::vector<LookEffectData>& Data() { return _lstData; }
  // Expires with this effect: load callbacks check it before they touch it.
  std::weak_ptr<bool> Alive() const { return _alive; }

 private:
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
  std::vector<LookEffectData> _lstData;
  int _curKey = 0;
};
