#include "platform/desktop/dialogs.h"

namespace strivix::platform {

void ShowVideoPlaceholder(std::string_view languageCode, engine::Callback<bool> onClosed) {
    onClosed(true);  // PENDING
}

void ShowAccountChooser(std::string_view languageCode, std::span<const std::string_view> names,
                        engine::Callback<int> onClosed) {
    onClosed(0);  // PENDING
}

}  // namespace strivix::platform
