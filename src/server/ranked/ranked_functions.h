#pragma once

#include "engine/json/json.h"

namespace strivix::server {

class Call;

// The cloud functions of ranked play. The first two answer {command, data, deltaMMR}, or {command, error}.

engine::Json PlayerTicketManager(Call& call, const engine::Json& parameter);
engine::Json PlayerUpdateMMR(Call& call, const engine::Json& parameter);
engine::Json DeletePlayerPvP(Call& call, const engine::Json& parameter);

}  // namespace strivix::server
