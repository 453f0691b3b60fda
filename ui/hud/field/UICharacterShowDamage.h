#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "ui/hud/field/ShowDamageData.h"
#include "util/MirelObjectPool.h"

class MirelActor;

// The damage, heal and notice texts over actors: world-space labels taken
// from one pool per template, shown after their delay, turned to the main
// camera, faded over their last 0.3 s and pooled again one second after
// they show. Only texts that involve the local player (or its summon, or a
// heal on its target) show, and only over actors whose NPC type shows them.
// The play scene makes the layer from its template and runs the per-frame
// step. Main thread only.
class UICharacterShowDamage : public engine::Behaviour {
 public:
  static constexpr const char* kBuilder = "UICharacterShowDamage";
  static constexpr int kTemplateCount = ShowDamageType::Count * 2;
  static constexpr int kPoolBatch = 5;
  // At most this many texts are listed at once; a new one beyond it retires
  // the oldest, so a burst of hits cannot grow the layer without bound.
  static constexpr std::size_t kMaxShown = 64;

  // The layer template: the root carries the component.
  static void BuildTemplate(engine::SceneObject& root);
  // Registers the layer's and the texts' builders (idempotent).
  static void RegisterTemplates();

  // `showDuration` is a delay in milliseconds; `showType` a ShowDamageType.
  void ShowDamageStrKey(MirelActor* actor, std::int64_t onwerId, const std::string& damageStr, int showDuration,
                        int showType, const engine::Color& color, const std::string& iconName1 = {},
                        const std::string& iconName2 = {}, const std::string& iconName3 = {});
  void ShowDamageStr(MirelActor* actor, std::int64_t onwerId, const std::string& damageStrKey, int showDuration,
                     int showType, const engine::Color& color, const std::string& iconName1 = {},
                     const std::string& iconName2 = {}, const std::string& iconName3 = {});
  void ShowDamageLong(MirelActor* actor, std::int64_t onwerId, std::int64_t damageLong, int showDuration, int showType,
                      const engine::Color& color, const std::string& iconName1 = {},
                      const std::string& iconName2 = {}, const std::string& iconName3 = {});
  void UpdateShowDamage();

  bool IsCanShowDamage(MirelActor* actor, std::int64_t onwerId, int showType) const;
  const std::vector<ShowDamageData>& ShowDamageList() const { return lstShowDamage; }
  // Objects idle in the pool of a template index.
  int PooledCount(int poolId) const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  enum class DataType { StringKey = 0, PlainString = 1, Number = 2 };
  struct Request {
    MirelActor* actor;
    std::int64_t onwerId;
    DataType dataType;
    const std::string* text;
    std::int64_t number;
    int showDuration;
    int showType;
    const engine::Color* color;
    const std::string* icons[3];
  };

  void InitControl();
  void _ShowDamage(const Request& request);
  engine::SceneObject* CreateText(int poolId);
  void ReleaseEntry(const ShowDamageData& data);
  void Place(ShowDamageData& data);

  bool _isInit = false;
  std::vector<std::unique_ptr<engine::Template>> _templateArray;
  std::vector<MirelObjectPool<engine::Ref<engine::SceneObject>>> damageTextPool;
  std::vector<engine::Ref<engine::SceneObject>> lstReleasePool;
  std::vector<ShowDamageData> lstShowDamage;
};
