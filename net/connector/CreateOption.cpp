/*
 * Builds connection options; a time-out of 0 or below keeps 5000 ms.
 */
#include "net/connector/CreateOption.h"

CreateOption::CreateOption(int _heartbeatTimeout) {
  if (_heartbeatTimeout > 0) heartbeatTimeout = _heartbeatTimeout;
}
