/*
 * Translates the stored kind numbers into the engine's ease and loop values. One enum serves both
 * functions: a kind named in one switch falls to the default of the other.
 */
#include "ui/framework/tween/TweenerType.h"

// Maps case by case rather than by casting, so the stored numbers need not match the order of the
// engine's own enum.
engine::Ease ToEase(TweenerType type) {
  using E = engine::Ease;
  switch (type) {
    case TweenerType::easeOutQuad: return E::OutQuad;
    case TweenerType::easeInQuad: return E::InQuad;
    case TweenerType::easeInOutQuad: return E::InOutQuad;
    case TweenerType::easeInCubic: return E::InCubic;
    case TweenerType::easeOutCubic: return E::OutCubic;
    case TweenerType::easeInOutCubic: return E::InOutCubic;
    case TweenerType::easeInQuart: return E::InQuart;
    case TweenerType::easeOutQuart: return E::OutQuart;
    case TweenerType::easeInOutQuart: return E::InOutQuart;
    case TweenerType::easeInQuint: return E::InQuint;
    case TweenerType::easeOutQuint: return E::OutQuint;
    case TweenerType::easeInOutQuint: return E::InOutQuint;
    case TweenerType::easeInSine: return E::InSine;
    case TweenerType::easeOutSine: return E::OutSine;
    case TweenerType::easeInOutSine: return E::InOutSine;
    case TweenerType::easeInExpo: return E::InExpo;
    case TweenerType::easeOutExpo: return E::OutExpo;
    case TweenerType::easeInOutExpo: return E::InOutExpo;
    case TweenerType::easeInCirc: return E::InCirc;
    case TweenerType::easeOutCirc: return E::OutCirc;
    case TweenerType::easeInOutCirc: return E::InOutCirc;
    case TweenerType::easeInBounce: return E::InBounce;
    case TweenerType::easeOutBounce: return E::OutBounce;
    case TweenerType::easeInOutBounce: return E::InOutBounce;
    case TweenerType::easeInBack: return E::InBack;
    case TweenerType::easeOutBack: return E::OutBack;
    case TweenerType::easeInOutBack: return E::InOutBack;
    case TweenerType::easeInElastic: return E::InElastic;
    case TweenerType::easeOutElastic: return E::OutElastic;
    case TweenerType::easeInOutElastic: return E::InOutElastic;
    case TweenerType::easeSpring: return E::Spring;
    case TweenerType::easeShake: return E::Shake;
    case TweenerType::punch: return E::Punch;
    // linear, notUsed, once, clamp, pingPong and animationCurve land here, as does a stored number
    // outside the enum, such as 99.
    default: return E::Linear;
  }
}

engine::TweenLoop ToLoop(TweenerType type) {
  switch (type) {
    case TweenerType::clamp: return engine::TweenLoop::Restart;
    case TweenerType::pingPong: return engine::TweenLoop::Yoyo;
    // once needs no case of its own: it lands here together with the ease kinds, so easeOutQuad
    // also plays once.
    default: return engine::TweenLoop::Once;
  }
}
