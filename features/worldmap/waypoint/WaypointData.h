#pragma once

// One registered waypoint: its tower, its floor (from 1) and its area type
// (MirelAreaType: a tower's field and tower floors are separate waypoints).
struct WaypointData {
  int ttowerkey = 0;
  int floor = 0;
  int typeOption = 0;
};
