/*
 * Turns a pushed time into a fade: OnPushed keeps the model and the full time and sets layer and
 * shader, and OnUpdate then writes the share of time left as the alpha value.
 */
#include "actor/presentation/look/AlphaHideLookEffect.h"

#include <algorithm>

#include "actor/presentation/MirelActorAsset.h"
#include "actor/presentation/MirelModelAssets.h"
#include "actor/presentation/effect/MirelEffect.h"
#include "actor/presentation/look/MirelModelLooks.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "util/MirelUtil.h"

void AlphaHideLookEffect::OnPushed(float remainTime, int, const std::any& intput_param0, const std::any&,
                                   const std::any&) {
  // any_cast matches the exact pointer type; anything else leaves _model null, and the entry runs
  // its time without a fade.
  const auto* model = std::any_cast<MirelModelLooks*>(&intput_param0);
  _model = model ? *model : nullptr;
  _totRemainTime = remainTime;
  MirelModelLooks* looks = _model.Get();
  if (!looks || !looks->model()) return;
  const int layer = engine::Layers::NameToLayer("Default");
  for (MirelActorAsset* asset : looks->model()->ModelAssetBundle().GetActivedModelAsset()) {
    if (asset && asset->assetObject()) MirelUtil::SetLayerRecursively(asset->assetObject(), layer);
  }
  looks->SetChangeShader(MirelEffect::Instance()->GetAbnormalShader(SHADER_KEY));
}

void AlphaHideLookEffect::OnUpdate(LookEffectData& data) {
  MirelModelLooks* looks = _model.Get();
  // A looping push stores -1 here, which gives no share to compute, so nothing is written.
  if (!looks || _totRemainTime <= 0.0f) return;
  // The last tick may pass zero: the fade ends at 0, never below.
  looks->SetAlphaBlendValue(std::max(0.0f, data.remainTime / _totRemainTime));
}
