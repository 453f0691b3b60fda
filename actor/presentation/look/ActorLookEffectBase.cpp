/*
 * Keeps a list of timed entries and calls the subclass hooks as they are pushed, updated and
 * ended. A load reports back by key through TakeLoaded, which rejects entries that are gone and
 * marks those whose load failed.
 */
#include "actor/presentation/look/ActorLookEffectBase.h"

#include <algorithm>

#include "engine/core/SceneObject.h"

int ActorLookEffectBase::CurKey() {
  _curKey = _curKey + 1 >= MAX_KEY ? 1 : _curKey + 1;
  return _curKey;
}

LookEffectData* ActorLookEffectBase::Find(int key) {
  for (LookEffectData& data : _lstData) {
    if (data.key == key) return &data;
  }
  return nullptr;
}

LookEffectData* ActorLookEffectBase::TakeLoaded(int key, engine::SceneObject* instance) {
  LookEffectData* data = Find(key);
  if (!data) {
    if (instance) instance->SetActive(false);
    return nullptr;
  }
  if (!instance) {
    data->isRemove = true;
    return nullptr;
  }
  return data;
}

void ActorLookEffectBase::Push(float remainTime, const std::any& intput_param0, const std::any& intput_param1,
                               const std::any& intput_param2, bool isStart) {
  OnPrevPush();
  const int key = CurKey();
  std::erase_if(_lstData, [key](const LookEffectData& d) { return d.key == key; });
  LookEffectData data;
  data.key = key;
  data.isLoop = remainTime == -1.0f;
  data.isStart = isStart;
  data.remainTime = std::min(MAX_REMAIN_TIME, remainTime);
  // This second clock runs even before isStart, so an entry whose load never reports still ends.
  data.maxRemainTime = MAX_REMAIN_TIME;
  _lstData.push_back(data);
  OnPushed(remainTime, key, intput_param0, intput_param1, intput_param2);
}

int ActorLookEffectBase::Update(float deltaTime) {
  // Walking backwards lets an erase leave the unvisited indexes unchanged.
  for (std::size_t i = _lstData.size(); i-- > 0;) {
    if (i >= _lstData.size()) continue;  // a hook ended entries meanwhile
    if (_lstData[i].isRemove) {
      LookEffectData ended = _lstData[i];
      _lstData.erase(_lstData.begin() + static_cast<std::ptrdiff_t>(i));
      OnEnd(ended);
      continue;
    }
    if (_lstData[i].isLoop) {
      OnUpdate(_lstData[i]);
      continue;
    }
    LookEffectData data = _lstData[i];
    if (data.isStart) {
      data.remainTime -= deltaTime;
      // Removal follows one call later: 0.5 left with steps of 0.3 is marked on the second Update
      // and ended on the third.
      if (data.remainTime <= 0.0f) data.isRemove = true;
    }
    OnUpdate(data);
    data.maxRemainTime -= deltaTime;
    if (data.maxRemainTime <= 0.0f) data.isRemove = true;
    // OnUpdate may have changed the list, so the copy is written back only where the key still
    // matches.
    if (i < _lstData.size() && _lstData[i].key == data.key) _lstData[i] = data;
  }
  return static_cast<int>(_lstData.size());
}

void ActorLookEffectBase::Clear() {
  std::vector<LookEffectData> ended;
  // Swapped out first, so OnEnd hooks see an already empty list.
  ended.swap(_lstData);
  for (LookEffectData& data : ended) OnEnd(data);
}
