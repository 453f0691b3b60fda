#include "net/connector/DEZConnectorFacade.h"

#include <gtest/gtest.h>

#include "net/connector/AgentTypes.h"
#include "net/connector/DEZConnector.h"
#include "net/connector/ResultData.h"
#include "net/connector/SERVERID.h"
#include "net/connector/records/login.pb.h"

namespace {

TEST(DEZConnectorFacadeTest, TheFaceAnswersAsTheConnectorDoes) {
  DEZConnectorFacade facade;
  ScopedFace<ConnectorFace> provided(&facade);
  ConnectorFace& connector = ConnectorFace::Get();
  const SERVERID withoutId(0x0001000100010000ULL);
  EXPECT_EQ(connector.GetLocalSID(withoutId.Value()), DEZConnector::GetLocalSID(withoutId).Value());
  const SERVERID withId(0x0001000100010005ULL);
  EXPECT_EQ(connector.GetLocalSID(withId.Value()), withId.Value());  // an id part stays
  EXPECT_EQ(connector.LanguageName(), DEZConnector::LanguageName());
  EXPECT_EQ(connector.RegionName(), DEZConnector::RegionName());
}

TEST(DEZConnectorFacadeTest, WithoutTheConnectorNothingIsSentOrReceived) {
  ConnectorFace& absent = ConnectorFace::Get();  // nothing provided: the null connector
  ResultData result;
  EXPECT_FALSE(absent.Recv(AGENTTYPE::FIELD, result));
  EXPECT_FALSE(absent.Send(AGENTTYPE::FIELD, KVNF::cs_login_req()));
  EXPECT_EQ(absent.GetLocalSID(0x0001000100010000ULL), 0x0001000100010000ULL);
  EXPECT_TRUE(absent.LanguageName().empty());
  EXPECT_TRUE(absent.RegionName().empty());
}

}  // namespace
