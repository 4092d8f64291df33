#pragma once

#include <optional>
#include <string>

#include "engine/core/callback.h"

namespace strivix::platform {

struct SignInConfiguration {
    std::string webClientId{};
    bool useGameSignIn = false;
    bool requestIdToken = false;
    bool requestAuthCode = false;
    bool requestEmail = false;
};

struct SignInAccount {
    std::string userId;
    std::string displayName;
    std::string email;
    std::string idToken;
    std::string serverAuthCode;  // for `protocol::LoginWithProvider` and `protocol::LinkProvider`; never log it
};

struct SignInResult {
    enum class Status { SignedIn, Cancelled, Faulted };

    Status status = Status::Faulted;
    SignInAccount account{};
    std::string error{};  // may be empty even when faulted
};

/// The platform's account sign-in, with its own dialog.
class SignIn {
public:
    virtual ~SignIn() = default;

    /// Answers without a dialog while an account is still signed in, also from an earlier run.
    virtual void Start(engine::Callback<const SignInResult&> onDone) = 0;
    virtual void SignOut() = 0;

    std::optional<SignInConfiguration> configuration;
};

}  // namespace strivix::platform
