/*
 * Turns the sky box and ecosystem records of server answers into calls on the world, platform and
 * client services. DaySettingOf is a plain conversion that ApplySkybox hands to the world, while
 * ApplyWeather and SetHour each apply one part of an ecosystem. ApplyRelayStartEnvironment chains
 * them for the relay-start answer, and nothing is stored between calls.
 */
#include "net/session/MirelFieldEnvironment.h"

#include "net/connector/records/channel.pb.h"
#include "services/ClientCoreFace.h"
#include "services/PlatformFace.h"
#include "services/WorldFace.h"

namespace {

// Also works for a colour that was not sent, because protobuf getters then return a default
// message instead of null.
MirelDaySetting::Color ColorOf(const KVNF::RGBA& c) { return {c.r(), c.g(), c.b(), c.a()}; }

}  // namespace

MirelDaySetting MirelFieldEnvironment::DaySettingOf(const KVNF::Skybox& s, float delayTime, float speed) {
  MirelDaySetting d;
  d.name = s.name();
  d.front = s.front();
  d.back = s.back();
  d.left = s.left();
  d.right = s.right();
  d.up = s.up();
  d.down = s.down();
  d.lightColor = ColorOf(s.lightcolor());
  d.lightIntensity = s.lightintensity();
  d.isNight = s.isnight();
  // Presence is tested because an unset colour would otherwise read as a default message with red
  // 0 instead of white.
  d.focusLightColor = s.has_focuslightcolor() ? ColorOf(s.focuslightcolor()) : MirelDaySetting::Color{1, 1, 1, 1};
  d.focusLightIntensity = s.focuslightintensity();
  d.focusLightRange = s.focuslightrange();
  d.useFog = s.foguse();
  d.fogMode = s.fogmode();
  d.fogColor = ColorOf(s.fogcolor());
  d.fogDensity = s.fogdensity();
  d.fogStart = s.fogstart();
  d.fogEnd = s.fogend();
  d.landscapeColor = ColorOf(s.landscapecolor());
  d.environmentSkyColor = ColorOf(s.environmentskycolor());
  d.environmentEquatorColor = ColorOf(s.environmentequatorcolor());
  d.environmentGroundColor = ColorOf(s.environmentgroundcolor());
  d.environmentFarObject = s.environmentobject();
  d.delayTime = delayTime;
  d.speed = speed;
  return d;
}

void MirelFieldEnvironment::ApplySkybox(const KVNF::Skybox& skybox, float delayTime, float speed) {
  WorldFace::Get().SetDay(DaySettingOf(skybox, delayTime, speed));
}

void MirelFieldEnvironment::ApplyWeather(const KVNF::EcoSystem& eco) {
  WorldFace& world = WorldFace::Get();
  // Comes before both branches, so while blocked the weather is neither started nor stopped.
  if (world.BlockServerAction()) return;
  // The size test also guards weather(0), which needs at least one entry.
  if (eco.weather_size() > 0) {
    world.PlayWeather(eco.season_key(), eco.winddirection(), eco.windspeed(), eco.weather(0).fvalue(), eco.remain_sec());
  } else {
    world.ResetWindZone();
    world.StopWeather();
  }
}

void MirelFieldEnvironment::SetHour(const KVNF::EcoSystem& eco) {
  PlatformFace::Get().SetBGMLayerParameter(PlatformFace::MainSE, "Hour", eco.se_hour());
}

void MirelFieldEnvironment::ApplyRelayStartEnvironment(const KVNF::FieldUpdate* fieldUpdate) {
  WorldFace& world = WorldFace::Get();
  // Runs before the null check, so the day resumes even when the answer carries no field update or
  // ecosystem.
  if (world.HasDayControl()) world.ResumeDayConrol();
  if (!fieldUpdate || !fieldUpdate->has_ecosystem()) return;
  const KVNF::EcoSystem& eco = fieldUpdate->ecosystem();
  if (eco.has_skybox() && world.HasDayControl()) ApplySkybox(eco.skybox(), kRelayStartDelay, kBlendSpeed);
  // The sound and the hour do not depend on the sky box or on the weather block, which only ends
  // ApplyWeather early.
  ClientCoreFace::Get().PlayCapsuleSE();
  SetHour(eco);
  ApplyWeather(eco);
}
