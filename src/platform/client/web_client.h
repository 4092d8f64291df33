/*
 * Declares a web client with two ways to download: one that reports through a callback and one
 * that blocks for the answer.
 */
#pragma once

#include "engine/scene/service_channel.h"
#include "platform/client/downloader.h"
#include "platform/web.h"

namespace strivix::platform {

class WebClient final : public Web {
public:
    explicit WebClient(const Downloader& downloader) : downloader_(downloader) {}

    void Get(std::string_view address, engine::Callback<const WebResult&> onDone) override;
    WebResult GetBlocking(std::string_view address, std::chrono::milliseconds timeout) override;

private:
    // Held by reference, so the downloader must outlive this client.
    const Downloader& downloader_;
    engine::ServiceChannel channel_;
};

}  // namespace strivix::platform
