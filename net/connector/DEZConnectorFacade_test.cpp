/*
 * Checks that the face obtained from ConnectorFace::Get gives the same answers as the static
 * connector, and that asking for a face nobody provides ends the process.
 */
#include "net/connector/DEZConnectorFacade.h"

#include <gtest/gtest.h>

#include "net/connector/DEZConnector.h"
#include "net/connector/SERVERID.h"

namespace {

TEST(DEZConnectorFacadeTest, TheFaceAnswersAsTheConnectorDoes) {
  DEZConnectorFacade facade;
  ScopedFace<ConnectorFace> provided(&facade);
  ConnectorFace& connector = ConnectorFace::Get();
  // The ids differ in their low 16 bits, 0 here and 5 below.
  const SERVERID withoutId(0x0001000100010000ULL);
  EXPECT_EQ(connector.GetLocalSID(withoutId.Value()), DEZConnector::GetLocalSID(withoutId).Value());
  const SERVERID withId(0x0001000100010005ULL);
  EXPECT_EQ(connector.GetLocalSID(withId.Value()), withId.Value());  // an id part stays
  EXPECT_EQ(connector.LanguageName(), DEZConnector::LanguageName());
  EXPECT_EQ(connector.RegionName(), DEZConnector::RegionName());
}

TEST(DEZConnectorFacadeDeathTest, AskingForTheConnectorWhileNothingProvidesItStopsNamingIt) {
  // This style runs the child in a freshly executed test binary, so threads alive in the parent
  // cannot disturb it.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(ConnectorFace::Get(), "network connector is built but nothing provides it");
}

}  // namespace
