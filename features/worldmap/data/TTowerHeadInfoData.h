#pragma once

// A tower's cleared floor and top floor, in one dimension.
struct TTowerHeadInfoData {
  int dimesionKey = 0;
  int towerKey = 0;
  int clearFloor = 0;
  int roofFloor = 0;
};
