/*
 * Signs the player in to one of a few fixed local accounts. Start() follows the steering, else
 * takes the remembered name, else shows the chooser. Choose() turns an index into an account and
 * remembers it, and results of all kinds leave through Answer(). SignOut() forgets the name, so
 * that the chooser can appear again.
 */
#include "platform/desktop/local_sign_in.h"

#include <algorithm>
#include <array>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "platform/desktop/dialogs.h"
#include "protocol/accounts.h"

namespace strivix::platform {
namespace {

using Status = SignInResult::Status;

// A name is its account's identity: renaming one strands the progress linked to it.
constexpr std::array<std::string_view, 3> kAccountNames{"Alex Rivera", "Sam Okafor", "Robin Laurent"};

// Derives the whole account from the name, so the same name gives the same id at each sign-in:
// "First Last" becomes "first.last".
SignInAccount AccountNamed(std::string_view name) {
    const std::string id = engine::ToLower(engine::Replace(name, " ", "."));
    const std::string code = std::string(protocol::kLocalCodePrefix) + id;
    return {.userId = id,
            .displayName = std::string(name),
            .email = id + "@localhost",
            .idToken = code,
            .serverAuthCode = code};
}

}  // namespace

LocalSignIn::LocalSignIn(const Steering& steering, std::filesystem::path file, std::string languageCode,
                         std::string_view titleKey)
    : steering_(steering), file_(std::move(file)), languageCode_(std::move(languageCode)), titleKey_(titleKey) {}

void LocalSignIn::Start(engine::Callback<const SignInResult&> onDone) {
    switch (steering_.signIn) {
        case SignInBehaviour::Fail: return Answer({.status = Status::Faulted, .error = "Sign-in failed."}, onDone);
        // Lies outside the list, so it ends as Cancelled, just as the chooser's own cancel does.
        case SignInBehaviour::Cancel: return Choose(-1, onDone);
        case SignInBehaviour::Accept: return Choose(steering_.signInAccount, onDone);
        case SignInBehaviour::Ask: break;
    }
    // Only an exact match counts; a file with other text leads to the chooser.
    if (const auto name = engine::ReadFile(file_); name && std::ranges::count(kAccountNames, *name) > 0) {
        return Answer({Status::SignedIn, AccountNamed(*name)}, onDone);
    }
    ShowAccountChooser(languageCode_, titleKey_, kAccountNames,
                       {this, [this, onDone](int index) { Choose(index, onDone); }});
}

void LocalSignIn::SignOut() {
    // Receives the error in place of an exception, as when nobody has signed in.
    std::error_code absent;
    std::filesystem::remove(file_, absent);
}

void LocalSignIn::Choose(int index, const engine::Callback<const SignInResult&>& onDone) {
    // With three names, 0 to 2 pass, while -1 and 3 cancel and leave the remembered name alone.
    if (index < 0 || index >= std::ssize(kAccountNames)) return Answer({Status::Cancelled}, onDone);
    // A failed write does not stop the sign-in; the choice just is not stored for the next start.
    if (!engine::WriteFile(file_, kAccountNames[index], engine::Durability::Cached)) {
        engine::LogWarning("The chosen account could not be remembered.");
    }
    Answer({Status::SignedIn, AccountNamed(kAccountNames[index])}, onDone);
}

void LocalSignIn::Answer(SignInResult result, const engine::Callback<const SignInResult&>& onDone) {
    channel_.Request([result = std::move(result)] { return result; }, onDone);
}

}  // namespace strivix::platform
