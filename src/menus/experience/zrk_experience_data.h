#pragma once

#include "app/common.h"

namespace strivix {

/// Title data "ZRK_experience": the addresses that the experience panel opens.
struct ZRK_ExperienceData {
    std::string reservations;
    std::string menu;
    std::string tickets;
    ENGINE_RECORD(reservations, menu, tickets)
};

}  // namespace strivix
