#pragma once

#include "economy/shop/shop_data.h"

namespace strivix {

/// A designer's draft of a catalogue. The game reads only the one in title data.
struct ShopSO {
    std::string dataJson;
    strivix::ShopData ShopData;
    ENGINE_RECORD(dataJson, ShopData)

    std::string Print() const { return ToJsonText(ShopData); }
};

}  // namespace strivix
