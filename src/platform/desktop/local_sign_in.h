#pragma once

#include <filesystem>
#include <string>

#include "engine/scene/service_channel.h"
#include "platform/desktop/steering.h"
#include "platform/sign_in.h"

namespace strivix::platform {

/// A choice among a few accounts that exist on this computer only, and that only the embedded service believes.
class LocalSignIn final : public SignIn, public engine::Tracked {
public:
    /// The file remembers who is signed in.
    LocalSignIn(const Steering& steering, std::filesystem::path file, std::string languageCode);

    void Start(engine::Callback<const SignInResult&> onDone) override;
    void SignOut() override;

private:
    void Choose(int index, const engine::Callback<const SignInResult&>& onDone);
    void Answer(SignInResult result, const engine::Callback<const SignInResult&>& onDone);

    const Steering& steering_;
    std::filesystem::path file_;
    std::string languageCode_;
    engine::ServiceChannel channel_;
};

}  // namespace strivix::platform
