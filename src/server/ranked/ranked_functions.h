#pragma once

#include <optional>

#include "engine/core/date_time.h"
#include "engine/json/json.h"

namespace strivix::server {

class Call;

/// The season that the title data "PVP_SeasonData" names now. Both ends belong to it.
struct SeasonWindow {
    int id = 0;
    engine::DateTime start;
    engine::DateTime end;
};
/// None without a readable season whose id is not 0.
std::optional<SeasonWindow> CurrentSeason(const Call& call);

// The cloud functions of ranked play. The first two answer {command, data, deltaMMR}, or {command, error}.

engine::Json PlayerTicketManager(Call& call, const engine::Json& parameter);
engine::Json PlayerUpdateMMR(Call& call, const engine::Json& parameter);
engine::Json DeletePlayerPvP(Call& call, const engine::Json& parameter);

}  // namespace strivix::server
