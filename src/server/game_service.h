#pragma once

#include <string>
#include <string_view>

#include "protocol/http.h"
#include "server/call.h"
#include "server/content_host.h"
#include "server/full_disk.h"
#include "server/operations.h"
#include "server/service_options.h"
#include "server/storage_guard.h"
#include "server/title_data.h"

namespace strivix::server {

/// The whole service behind one function, which the game calls directly and `HttpServer` over the network.
class GameService final : public protocol::Endpoint {
public:
    /// Throws if the database cannot be opened.
    explicit GameService(ServiceOptions options);

    /// Never throws: a failure is an error answer, and changes nothing.
    protocol::HttpResponse Send(const protocol::HttpRequest& request,
                                const protocol::TransferProgress& progress = {}) override;

    /// Writes as the operator does, so also the keys that no client may write.
    void SetUserData(const std::string& playerId, std::string_view key, std::string_view value);

private:
    protocol::HttpResponse Download(std::string_view path);
    protocol::HttpResponse Execute(std::string_view path, const protocol::HttpRequest& request);

    ServiceOptions options_;
    SharedDatabase database_;
    FullDisk fullDisk_;
    StorageGuard storage_;
    PasswordGuard passwords_;
    SessionUses sessions_;
    TitleData titleData_;
    ContentHost content_;
    Operations operations_;
};

/// What is wrong with a content folder's title data, texts and remote content.
Problems CheckServiceContent(const std::filesystem::path& contentFolder);

}  // namespace strivix::server
