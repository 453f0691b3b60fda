/*
 * Floats short labels over actors for damage, heals and notices. The three public entry points
 * pack their arguments into a Request; _ShowDamage filters it, pops an inactive label from the
 * pool of its kind, fills in text, colour and icons, and lists it with two countdowns.
 * UpdateShowDamage has to run once a frame: it activates a label when its delay ends, fades it and
 * hands it back to its pool. lstReleasePool keeps a reference to each label created, pooled or
 * shown, so that OnDestroy can remove them.
 */
#include "ui/hud/field/UICharacterShowDamage.h"

#include <algorithm>

#include "actor/MirelActor.h"
#include "actor/MirelActorManager.h"
#include "actor/MirelControlActor.h"
#include "core/MirelClock.h"
#include "core/MirelHelper.h"
#include "core/play/MirelPlayScene.h"
#include "data/rows/GameNpcType.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "services/ClientCoreFace.h"
#include "services/StringsFace.h"
#include "ui/hud/field/FloatingTextAnchor.h"
#include "ui/hud/field/FloatingTextStagger.h"
#include "ui/hud/field/UIDamageAttribute.h"

namespace {

// InitControl writes the template index under this key and the label builder reads it back, as
// text.
constexpr const char* kTypeParam = "type";

}  // namespace

void UICharacterShowDamage::BuildTemplate(engine::SceneObject& root) { root.AddComponent<UICharacterShowDamage>(); }

void UICharacterShowDamage::RegisterTemplates() {
  engine::TemplateRegistry::Register(kBuilder, [](engine::SceneObject& root, const engine::TemplateParams&) {
    BuildTemplate(root);
  });
  engine::TemplateRegistry::Register(
      UIDamageAttribute::kBuilder, [](engine::SceneObject& root, const engine::TemplateParams& params) {
        const auto found = params.find(kTypeParam);
        UIDamageAttribute::BuildTemplate(root, found == params.end() ? 0 : std::stoi(found->second));
      });
}

void UICharacterShowDamage::Awake() { InitControl(); }

// Reached from Awake and again from _ShowDamage, so a text asked for before Awake still finds its
// pools.
void UICharacterShowDamage::InitControl() {
  if (_isInit) return;
  _isInit = true;
  if (_templateArray.empty()) {
    for (int i = 0; i < kTemplateCount; ++i) {
      _templateArray.push_back(std::make_unique<engine::Template>(
          "UIDamageText" + std::to_string(i), UIDamageAttribute::kBuilder, "DamageText" + std::to_string(i), true,
          engine::TemplateParams{{kTypeParam, std::to_string(i)}}));
    }
  }
  damageTextPool.reserve(_templateArray.size());
  // The templates have to exist first: a pool's factory calls CreateText, which indexes
  // _templateArray with the captured i.
  for (int i = 0; i < static_cast<int>(_templateArray.size()); ++i) {
    damageTextPool.emplace_back(kPoolBatch, [this, i] { return engine::Ref<engine::SceneObject>(CreateText(i)); });
  }
}

// Labels start inactive because UpdateShowDamage reads that state as not shown yet. A failed
// instantiation returns null, which _ShowDamage checks for after popping.
engine::SceneObject* UICharacterShowDamage::CreateText(int poolId) {
  engine::SceneObject* obj = _templateArray[poolId]->Instantiate(transform());
  if (!obj) return nullptr;
  obj->SetActive(false);
  lstReleasePool.emplace_back(obj);
  return obj;
}

int UICharacterShowDamage::PooledCount(int poolId) const {
  if (poolId < 0 || poolId >= static_cast<int>(damageTextPool.size())) return 0;
  return damageTextPool[poolId].Count();
}

void UICharacterShowDamage::ShowDamageStrKey(MirelActor* actor, std::int64_t onwerId, const std::string& damageStr,
                                             int showDuration, int showType, const engine::Color& color,
                                             const std::string& iconName1, const std::string& iconName2,
                                             const std::string& iconName3) {
  // The request only points at the caller's strings and colour, which works because _ShowDamage is
  // done with them before it returns.
  _ShowDamage({actor, onwerId, DataType::StringKey, &damageStr, 0, showDuration, showType, &color,
               {&iconName1, &iconName2, &iconName3}});
}

void UICharacterShowDamage::ShowDamageStr(MirelActor* actor, std::int64_t onwerId, const std::string& damageStrKey,
                                          int showDuration, int showType, const engine::Color& color,
                                          const std::string& iconName1, const std::string& iconName2,
                                          const std::string& iconName3) {
  // Despite the parameter's name, the string is shown as it stands, without the StringsFace lookup
  // that ShowDamageStrKey gets.
  _ShowDamage({actor, onwerId, DataType::PlainString, &damageStrKey, 0, showDuration, showType, &color,
               {&iconName1, &iconName2, &iconName3}});
}

void UICharacterShowDamage::ShowDamageLong(MirelActor* actor, std::int64_t onwerId, std::int64_t damageLong,
                                           int showDuration, int showType, const engine::Color& color,
                                           const std::string& iconName1, const std::string& iconName2,
                                           const std::string& iconName3) {
  _ShowDamage({actor, onwerId, DataType::Number, nullptr, damageLong, showDuration, showType, &color,
               {&iconName1, &iconName2, &iconName3}});
}

bool UICharacterShowDamage::IsCanShowDamage(MirelActor* actor, std::int64_t onwerId, int showType) const {
  MirelControlActor* local = MirelControlActor::Get();
  MirelActor* causing = MirelActorManager::GetActor(onwerId);
  if (!actor || !local || !causing) return false;
  const std::int64_t localId = local->InstanceID();
  bool involved = actor == local || causing == local || causing->Owner_instanceId() == localId ||
                  actor->Owner_instanceId() == localId;
  // A heal between two others still counts when it lands on the player's current target; damage to
  // that target does not.
  if (!involved && (showType == ShowDamageType::Heal_Receive || showType == ShowDamageType::Heal_Receive_Critical))
    involved = local->GetTarget() == actor;
  const auto& npcType = actor->NpcType();
  return involved && npcType && npcType->showDmgText;
}

void UICharacterShowDamage::_ShowDamage(const Request& request) {
  InitControl();
  if (request.showType < 0 || request.showType >= ShowDamageType::Count) return;
  if (!IsCanShowDamage(request.actor, request.onwerId, request.showType)) return;
  // Neither lookup can be null here, nor can request.actor, because IsCanShowDamage has just
  // passed for the same ids.
  MirelControlActor* local = MirelControlActor::Get();
  MirelActor* causing = MirelActorManager::GetActor(request.onwerId);
  ShowDamageData data;
  data.type = request.showType;
  data.IsSummonDamage = causing->Owner_instanceId() == local->InstanceID() ||
                        request.actor->Owner_instanceId() == local->InstanceID();
  // Once OnDestroy has cleared the pools _isInit stays true, so this check also turns away texts
  // asked for that late.
  if (data.PoolId() >= static_cast<int>(damageTextPool.size())) return;
  engine::SceneObject* obj = damageTextPool[data.PoolId()].pop().Get();
  if (!obj) return;
  obj->transform()->SetLocalPosition(engine::Vector3());
  obj->transform()->SetLocalRotation(engine::Quaternion::Identity());
  data.obj = obj;
  data.character = request.actor;
  // A showDuration of 500 ms gives 0.5 s until the label shows and 1.5 s until it is released, so
  // it stays up for one second.
  data.showDuration = static_cast<float>(request.showDuration) * 0.001f;
  data.hideDuration = static_cast<float>(request.showDuration) * 0.001f + 1.0f;
  const engine::Ref<MirelActor> over(request.actor);
  // Spaces out labels of one type over one actor: three such hits in a frame wait 0, 0.02 and 0.04
  // s. Labels of other types or over other actors do not count.
  FloatingTextStagger::Apply(data, lstShowDamage, MirelClock::RealtimeSinceStartup(),
                             [&](const ShowDamageData& listed) {
                               return listed.type == data.type && listed.character.Get() == over.Get();
                             });
  UIDamageAttribute* attribute = obj->GetComponent<UIDamageAttribute>();
  if (!attribute) {
    damageTextPool[data.PoolId()].push(data.obj);
    return;
  }
  data.damageAttribute = attribute;
  std::string text;
  switch (request.dataType) {
    case DataType::StringKey: text = StringsFace::Text(*request.text); break;
    case DataType::PlainString: text = *request.text; break;
    case DataType::Number: text = std::to_string(request.number); break;
  }
  attribute->SetText(text, *request.color);
  for (const std::string* icon : request.icons)
    if (!icon->empty()) attribute->SetIcon(*icon);
  Place(data);
  // New entries go to the back, so the front is the oldest. It is released before the erase
  // because ReleaseEntry reads the entry.
  if (lstShowDamage.size() >= kMaxShown) {
    ReleaseEntry(lstShowDamage.front());
    lstShowDamage.erase(lstShowDamage.begin());
  }
  lstShowDamage.push_back(std::move(data));
}

// Hides the label and returns it to the pool it came from; taking the entry out of lstShowDamage
// is left to the caller.
void UICharacterShowDamage::ReleaseEntry(const ShowDamageData& data) {
  engine::SceneObject* obj = data.obj.Get();
  if (!obj) return;
  obj->SetActive(false);
  if (data.PoolId() < static_cast<int>(damageTextPool.size())) damageTextPool[data.PoolId()].push(data.obj);
}

// Works from the stored targetPos, not the actor's present position, so a shown label stays where
// it appeared while it keeps turning with the camera.
void UICharacterShowDamage::Place(ShowDamageData& data) {
  engine::SceneObject* obj = data.obj.Get();
  MirelActor* actor = data.character.Get();
  if (!obj || !actor || !actor->Model().IsLoadedBaseModel() || !ClientCoreFace::Get().HasPlayScene()) return;
  obj->transform()->SetPosition(data.targetPos);
  MirelPlayScene* scene = MirelPlayScene::Current();
  if (engine::SceneObject* camera = scene ? scene->MainCamera() : nullptr)
    obj->transform()->SetRotation(camera->transform()->rotation());
}

void UICharacterShowDamage::UpdateShowDamage() {
  const float delta = static_cast<float>(engine::Time::deltaTime());
  // Walks backwards so that erasing entry i shifts only entries already handled.
  for (int i = static_cast<int>(lstShowDamage.size()) - 1; i >= 0; --i) {
    ShowDamageData& data = lstShowDamage[i];
    engine::SceneObject* obj = data.obj.Get();
    UIDamageAttribute* attribute = data.damageAttribute.Get();
    if (!obj || !attribute) {
      lstShowDamage.erase(lstShowDamage.begin() + i);
      continue;
    }
    data.showDuration -= delta;
    data.hideDuration -= delta;
    // Runs once per showing, since the label is active afterwards. The centre is taken now, not at
    // the request, because the actor may have moved during the delay.
    if (data.showDuration <= 0.0f && !obj->activeSelf()) {
      data.showDuration = 0.0f;
      obj->SetActive(true);
      FloatingTextAnchor::Center(data.character.Get(), data.targetPos);
      // Drawn one by one because C++ leaves the evaluation order of function arguments open; this
      // way a seeded sequence maps to the same axes on each run.
      const float x = engine::Random::value();
      const float y = engine::Random::value();
      const float z = engine::Random::value();
      data.targetPos = data.targetPos + engine::Vector3(0.6f * x, 0.3f * y, 0.5f * z);
    }
    // Falls below 1 only in the last 0.3 s: with 0.2 s left it is 0.9, and the label leaves at
    // about 0.7 instead of fading to nothing.
    attribute->SetAlpha(data.hideDuration + 0.7f);
    if (data.hideDuration <= 0.0f) {
      ReleaseEntry(data);
      lstShowDamage.erase(lstShowDamage.begin() + i);
      continue;
    }
    if (obj->activeSelf()) Place(data);
  }
}

void UICharacterShowDamage::OnDestroy() {
  if (MirelHelper::isRestartApp() || MirelHelper::isClosingApp()) return;
  lstShowDamage.clear();
  // Labels already being destroyed are skipped so that they are not destroyed a second time.
  for (const engine::Ref<engine::SceneObject>& obj : lstReleasePool)
    if (engine::SceneObject* o = obj.Get(); o && !o->IsDestroying()) engine::Object::Destroy(o);
  lstReleasePool.clear();
  damageTextPool.clear();
}
