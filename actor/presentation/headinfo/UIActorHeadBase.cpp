#include "actor/presentation/headinfo/UIActorHeadBase.h"

#include "engine/core/Transform.h"

void UIActorHeadBase::SetParent(engine::Transform* parent) { transform()->SetParent(parent, false); }
