/*
 * Answers a request in the calling thread and turns what goes wrong into an error answer. A GET is
 * looked up among two fixed paths and then the hosted content; any other method runs a named
 * operation on a fresh Call, whose writes are kept by its commit. Refusals and database errors
 * travel as exceptions up to Send, which picks the answer for them. The operator's write takes the
 * same path through a Call, but its exceptions reach the caller.
 */
#include "server/game_service.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "server/schema.h"
#include "server/user_data.h"

namespace strivix::server {
namespace {

using engine::Json;
using protocol::ErrorCode;
using protocol::HttpResponse;

constexpr std::string_view kDatabaseFile = "service.db";

HttpResponse Ok(const Json& body) {
    return {.status = protocol::kHttpOk, .body = body.Dump()};
}

void RequireSize(const std::string& body, const RequestBounds& bounds) {
    if (body.size() > bounds.bytes) {
        // The shift turns bytes into whole KiB: a bound of 65,536 is told as 64.
        throw Refusal(ErrorCode::TooLarge, fmt::format("The request is too large: this operation takes at most {} KiB.",
                                                       bounds.bytes >> 10));
    }
}

Json ParseBody(const std::string& body, const RequestBounds& bounds) {
    std::string error;
    std::optional<Json> json = engine::ParseWithin(body, bounds.json, &error);
    if (!json) throw Refusal(ErrorCode::InvalidRequest, fmt::format("The body must be a JSON object: {}.", error));
    if (!json->IsObject()) throw Refusal(ErrorCode::InvalidRequest, "The body must be a JSON object.");
    return std::move(*json);
}

// The cause goes to the log alone, and the client gets a fixed text without it.
HttpResponse Failed(const std::exception& failure) {
    engine::LogError("The service failed: {}", failure.what());
    return ErrorResponse(protocol::Error::Make(ErrorCode::ServiceFailure, "The service failed. Try again later."));
}

}  // namespace

// Members are built in the header's order, so options_ comes first and the others read it, not the
// moved-from parameter. fullDisk_ keeps a reference to the clock, which must outlive it.
GameService::GameService(ServiceOptions options)
    : options_(std::move(options)),
      database_(OpenDatabase(options_.dataFolder / kDatabaseFile), options_.dataFolder / kDatabaseFile),
      fullDisk_(*options_.clock, options_.dataFolder),
      storage_(options_.dataFolder),
      passwords_{.hasher = PasswordHasher(options_.passwordHashing), .guesses = GuessLimiter(options_.guesses)},
      sessions_(options_.sessions),
      titleData_(options_.contentFolder, options_.titleDataOverrides),
      content_(options_.contentFolder) {
    // The table is filled here and only searched afterwards, so the entry that Execute points to
    // stays valid while its operation runs.
    AddLoginOperations(operations_);
    AddProfileOperations(operations_);
    AddDataOperations(operations_);
    AddLeaderboardOperations(operations_);
    AddCloudFunctionOperations(operations_);
    AddRelayOperations(operations_);
}

HttpResponse GameService::Send(const protocol::HttpRequest& request, const protocol::TransferProgress& progress) {
    const std::string_view path = std::string_view(request.path).substr(0, request.path.find('?'));
    try {
        HttpResponse response = request.method == protocol::Method::Get ? Download(path) : Execute(path, request);
        // Reported once, with the whole size, and not for an error answer.
        if (progress) progress(response.body.size());
        return response;
    } catch (const Refusal& refusal) {
        return ErrorResponse(refusal.GetError());
    } catch (const engine::SqliteError& failure) {
        // SqliteError is itself a std::exception, so this handler must stand before the general
        // one, or a full disk would be told as a plain failure. Execute's Call is already
        // destroyed when Refuse takes the database's lock.
        if (failure.IsFull()) return ErrorResponse(fullDisk_.Refuse(database_, failure));
        return Failed(failure);
    } catch (const std::exception& failure) {
        return Failed(failure);
    }
}

HttpResponse GameService::Download(std::string_view path) {
    // The fixed paths come first, so a content file of the same name cannot replace them.
    if (path == protocol::kHealthPath) return Ok(Json::Object{{"ok", true}});
    if (path == protocol::kStatusFilePath) return Ok(Json::Object{{"googleLogin", options_.trustsLocalSignIn}});
    if (std::optional<HttpResponse> file = content_.Get(path)) return std::move(*file);
    throw Refusal(ErrorCode::NotFound, "There is no such file.");
}

HttpResponse GameService::Execute(std::string_view path, const protocol::HttpRequest& request) {
    // A path without the prefix gives null, and so the same answer as an unknown operation.
    const Operations::Entry* operation =
        path.starts_with(protocol::kApiPrefix) ? operations_.Find(path.substr(protocol::kApiPrefix.size())) : nullptr;
    if (!operation) throw Refusal(ErrorCode::NotFound, "There is no such operation.");
    // Checked before a Call is made or any of the body is parsed.
    RequireSize(request.body, operation->bounds);

    Call call(options_, titleData_, database_, passwords_, sessions_, storage_, request.peer, operation->effect);
    try {
        // The session is checked before the body is parsed, so a caller without one learns nothing
        // about the body's faults.
        if (operation->access == Access::LoggedIn) call.Authenticate(request.sessionToken);
        const Json answer = operation->run(call, ParseBody(request.body, operation->bounds));
        // The answer is sent only once the commit has returned; if that throws, the answer is
        // dropped and the client is told of the failure.
        call.Commit();
        return Ok(answer);
    } catch (const engine::SqliteError&) {
        // A full disk, say, that took the others' writes of this commit with it: they are told the same.
        call.Abandon(std::current_exception());
        // Send still needs the error itself, to tell a full disk from other failures.
        throw;
    }
}

void GameService::SetUserData(const std::string& playerId, std::string_view key, std::string_view value) {
    Call call(options_, titleData_, database_, passwords_, sessions_, storage_);
    UserData(call.Records(), playerId).Set(key, value);
    call.Commit();
}

// Both checks share one list; the packing is run here for the problems it finds.
Problems CheckServiceContent(const std::filesystem::path& contentFolder) {
    Problems problems = TitleData(contentFolder).Check();
    PackRemoteContent(contentFolder, problems);
    return problems;
}

}  // namespace strivix::server
