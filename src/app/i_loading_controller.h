#pragma once

#include "app/common.h"
#include "app/i_controller_base.h"

namespace strivix {

using LoadingEvent = Event<>;
using LoadingEventString = Event<const std::string&>;

/// The road from a successful login to the first real screen. `Initialize` sets off.
class ILoadingController : public IControllerBase {
public:
    /// The first screen has been opened.
    LoadingEvent onLoadingSuccess;
    /// A step has failed, and the chain has stopped. The message is translated.
    LoadingEventString onLoadingFail;
};

}  // namespace strivix
