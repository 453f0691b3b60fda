/*
 * Forwards both the opening and the is-it-open question to ServantsFace, keeping no state.
 */
#include "ui/hud/notice/ServantAlarmControl.h"

#include "services/ServantsFace.h"

void ServantAlarmControl::Excute() { ServantsFace::Get().OpenServantManagement(); }

bool ServantAlarmControl::IsCanOpen() { return !ServantsFace::Get().IsServantManagementOpen(); }
