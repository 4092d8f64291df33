/*
 * Declares a component that carries one configuration per environment and the current one, whose
 * id alone decides the name that is logged.
 */
#pragma once

#include <map>

#include "app/records/application_details.h"

namespace strivix {

/// Writes to the log which backend the build talks to.
class EnvironmentController final : public Component {
public:
    void Describe(Description& description) override;

private:
    void OnStart() override;

    /// Backend title id → environment.
    const std::map<std::string, std::string> playFabIDToName = {
        {"strivix-dev", "Dev"}, {"strivix-liveops", "LiveOps"}, {"strivix", "Prod"}, {"strivix-dev-ts", "DevTS"}};
    // Has no part in the logged name, which follows from the id in m_CurrEnvConfig.
    Environment m_Environment = Environment::DEV;
    // Must be set before OnStart, which reads the id from it.
    Shared<DevelopmentEnvironmentConfig> m_CurrEnvConfig;
    Shared<DevelopmentEnvironmentConfig> m_EnvConfig_Dev;
    Shared<DevelopmentEnvironmentConfig> m_EnvConfig_QA;
    Shared<DevelopmentEnvironmentConfig> m_EnvConfig_Stage;
    Shared<DevelopmentEnvironmentConfig> m_EnvConfig_LO;
    Shared<DevelopmentEnvironmentConfig> m_EnvConfig_PROD;
    Shared<DevelopmentEnvironmentConfig> m_EnvConfig_DevTS;
};

}  // namespace strivix
