/*
 * On start, looks up the current configuration's Playfab id in a fixed table and logs the
 * environment's name under the QA mask.
 */
#include "app/environment_controller.h"

#include "app/utilities/x_debug.h"
#include "engine/scene/description.h"

namespace strivix {

ENGINE_COMPONENT(EnvironmentController);

void EnvironmentController::Describe(Description& description) {
    ENGINE_FIELDS(description, m_Environment, m_CurrEnvConfig, m_EnvConfig_Dev, m_EnvConfig_QA, m_EnvConfig_Stage,
                  m_EnvConfig_LO, m_EnvConfig_PROD, m_EnvConfig_DevTS);
}

void EnvironmentController::OnStart() {
    const auto found = playFabIDToName.find(m_CurrEnvConfig->PlayfabSharedID);
    // An id that is not in the table is logged as "unknown".
    XDebug::Log("PlayFab environment = " + (found != playFabIDToName.end() ? found->second : "unknown"), Mask::QA);
}

}  // namespace strivix
