/*
 * Describes a mask's position and size to a material as fractions of this object's own rect. Start
 * finds that rect and settles which mask to fall back on, so it has to run before SetMask. SetMask
 * works from the rects as they are when it is called, so a later move or resize needs another
 * call.
 */
#include "ui/framework/OverlayBlendWithSoftMaskScript.h"

#include "engine/math/Vector4.h"

void OverlayBlendWithSoftMaskScript::Start() {
  _myRect = engine::RectTransform::Of(this);
  if (!MaskArea) MaskArea = _myRect;
  // Decided once, here: SetMask returns early while this is set, so `mat` has to be assigned
  // before Start.
  _materialNotSupported = !mat;
}

void OverlayBlendWithSoftMaskScript::SetMask() {
  engine::UiMaterial* material = mat.Get();
  engine::RectTransform* own = _myRect.Get();
  // maskScalingRect takes precedence over MaskArea when both are given.
  engine::RectTransform* mask = maskScalingRect ? maskScalingRect.Get() : MaskArea.Get();
  if (!material || _materialNotSupported || !own || !mask) return;
  const engine::Rect maskRect = mask->rect();
  const engine::Rect contentRect = own->rect();
  // The centre goes through world space because the two rects may have different parents, pivots
  // or scales.
  const engine::Vector3 maskCentreWorld =
      mask->TransformPoint({maskRect.x + maskRect.width / 2.0f, maskRect.y + maskRect.height / 2.0f, 0.0f});
  const engine::Vector3 local = own->InverseTransformPoint(maskCentreWorld);
  const engine::Vector2 ownCentre(contentRect.x + contentRect.width / 2.0f, contentRect.y + contentRect.height / 2.0f);
  const engine::Vector2 centre(local.x - ownCentre.x, local.y - ownCentre.y);
  // A rect of zero width or height divides by 1 instead of by 0.
  const float cw = contentRect.width != 0.0f ? contentRect.width : 1.0f;
  const float ch = contentRect.height != 0.0f ? contentRect.height : 1.0f;
  const engine::Vector2 alphaUV(maskRect.width / cw, maskRect.height / ch);
  const engine::Vector2 siz(maskRect.width / 2.0f, maskRect.height / 2.0f);
  // A mask 100 wide, centred on a rect 200 wide, runs from -50 / 200 = -0.25 to 0.25, each shifted
  // by tp.x; its alphaUV.x is 0.5.
  const engine::Vector2 mn((centre.x - siz.x) / cw + tp.x, (centre.y - siz.y) / ch + tp.y);
  const engine::Vector2 mx((centre.x + siz.x) / cw + tp.x, (centre.y + siz.y) / ch + tp.y);
  material->SetFloat("_HardBlend", HardBlend ? 1.0f : 0.0f);
  material->SetVector("_Min", engine::Vector4(mn.x, mn.y, 0.0f, 0.0f));
  material->SetVector("_Max", engine::Vector4(mx.x, mx.y, 0.0f, 0.0f));
  material->SetInt("_FlipAlphaMask", FlipAlphaMask ? 1 : 0);
  material->SetTexture("_AlphaMask", AlphaMask.Get());
  material->SetFloat("_NoOuterClip", DontClipMaskScalingRect && maskScalingRect ? 1.0f : 0.0f);
  material->SetVector("_AlphaUV", engine::Vector4(alphaUV.x, alphaUV.y, 0.0f, 0.0f));
  material->SetFloat("_CutOff", CutOff);
}
