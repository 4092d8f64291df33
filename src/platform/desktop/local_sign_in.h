#pragma once

#include <filesystem>
#include <string>

#include "engine/scene/service_channel.h"
#include "platform/desktop/steering.h"
#include "platform/sign_in.h"

namespace strivix::platform {

/// The texts that head the two choosers.
constexpr std::string_view kGoogleAccountsTitle = "platform.accounts.title";
constexpr std::string_view kAppleAccountsTitle = "platform.accounts.apple.title";

/// A choice among a few accounts that exist on this computer only, and that only the embedded service believes.
/// It stands for Google's sign-in and for Apple's, which the same steering drives.
class LocalSignIn final : public SignIn, public engine::Tracked {
public:
    /// The file remembers who is signed in.
    LocalSignIn(const Steering& steering, std::filesystem::path file, std::string languageCode,
                std::string_view titleKey = kGoogleAccountsTitle);

    void Start(engine::Callback<const SignInResult&> onDone) override;
    void SignOut() override;

private:
    void Choose(int index, const engine::Callback<const SignInResult&>& onDone);
    void Answer(SignInResult result, const engine::Callback<const SignInResult&>& onDone);

    const Steering& steering_;
    std::filesystem::path file_;
    std::string languageCode_;
    std::string titleKey_;
    engine::ServiceChannel channel_;
};

}  // namespace strivix::platform
