/*
 * Looks up the login scene by dynamic cast, so a null reference yields null.
 */
#include "core/MirelLoginSceneBase.h"

#include "core/MirelHelper.h"

MirelLoginSceneBase* MirelLoginSceneBase::Loaded() {
  return dynamic_cast<MirelLoginSceneBase*>(MirelHelper::LoginScene.Get());
}
