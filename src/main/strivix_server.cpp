// strivix-server: the game service for many players.
#include <csignal>
#include <cstdio>
#include <thread>

#include <fmt/format.h>
#include <malloc.h>
#include <unistd.h>
#include <CLI/CLI.hpp>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "server/game_service.h"
#include "server/http_server.h"
#include "server/relay/relay_server.h"

namespace {

using namespace strivix::server;

constexpr int kMaxPort = 65535;

struct Settings {
    ServiceOptions service;
    ListenOptions listen;
    std::optional<int> relayPort;
    std::optional<int> publicRelayPort;
};

// "HOST:PORT"; an IPv6 host stands in brackets.
void ReadAddress(const std::string& address, ListenOptions& listen) {
    const std::size_t colon = address.rfind(':');
    const bool valid =
        colon != std::string::npos && colon > 0 && CLI::Range(0, kMaxPort)(address.substr(colon + 1)).empty();
    if (!valid) throw CLI::ValidationError("--listen", "expected HOST:PORT");
    listen.host = address.substr(0, colon);
    std::erase_if(listen.host, [](char c) { return c == '[' || c == ']'; });
    listen.port = std::stoi(address.substr(colon + 1));
}

void DeclareOptions(CLI::App& app, Settings& settings) {
    app.add_option("--data", settings.service.dataFolder, "The folder of the players' database")->required();
    app.add_option_function<std::string>(
           "--listen", [&settings](const std::string& address) { ReadAddress(address, settings.listen); },
           "HOST:PORT; port 0 picks a free one")
        ->run_callback_for_default()
        ->default_val("127.0.0.1:7440");
    app.add_option("--content", settings.service.contentFolder, "The content to serve")
        ->default_val((std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../share/content").string())
        ->check(CLI::ExistingDirectory);
    app.add_option("--title-data", settings.service.titleDataOverrides, "Title-data files that replace the content's")
        ->check(CLI::ExistingDirectory);
    app.add_option("--relay-port", settings.relayPort, "The UDP port of online matches; by default that of --listen")
        ->check(CLI::Range(0, kMaxPort));
    app.add_option("--public-relay-port", settings.publicRelayPort,
                   "The port that players are told, if it is forwarded")
        ->check(CLI::Range(1, kMaxPort));
    auto* certificate = app.add_option("--cert", settings.listen.certificate, "A PEM certificate chain, for HTTPS");
    auto* key = app.add_option("--key", settings.listen.privateKey, "Its PEM private key");
    certificate->check(CLI::ExistingFile)->needs(key);
    key->check(CLI::ExistingFile)->needs(certificate);
}

// Every thread started afterwards inherits the mask, which leaves these signals to `sigwait`.
sigset_t BlockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

// The relay speaks IPv4 only.
std::string RelayHost(const std::string& host) {
    if (host == "::1") return "127.0.0.1";
    return host == "::" ? "0.0.0.0" : host;
}

// Blocks from 64 KiB up (a body, an answer, a large request's parse) are mapped for themselves and unmapped when
// freed, so that what a call took goes back to the system after it. By default the allocator raises that threshold
// to the largest block freed so far, up to 32 MiB, and then keeps such blocks in each thread's arena for good.
void GiveLargeBlocksBack() {
    mallopt(M_MMAP_THRESHOLD, 64 << 10);
}

void Serve(Settings settings) {
    GiveLargeBlocksBack();
    const sigset_t stopSignals = BlockStopSignals();
    const auto lock = engine::FolderLock::TryAcquire(settings.service.dataFolder);
    if (!lock) throw std::runtime_error("another program is using " + settings.service.dataFolder.string());
    const auto tickets = settings.service.relayTickets = std::make_shared<RelayTickets>(*settings.service.clock);
    GameService service(settings.service);
    HttpServer server(service, settings.listen);
    const RelayServer relay(*tickets, RelayHost(settings.listen.host),
                            settings.relayPort.value_or(settings.listen.port));
    tickets->SetPort(settings.publicRelayPort.value_or(relay.Port()));
    // One write for both lines, so that a reader that takes the first and closes the pipe misses nothing it needs.
    fmt::print("Listening on {}\nRelaying matches on UDP port {}\n", server.Url(), relay.Port());
    std::fflush(stdout);

    const std::jthread stopper([&] {
        int signal = 0;
        sigwait(&stopSignals, &signal);
        server.Stop();
    });
    server.Run();
    kill(getpid(), SIGTERM);  // releases the stopper if the server ended by itself
}

}  // namespace

int main(int argc, char** argv) try {
    CLI::App app("The Strivix game service.");
    Settings settings;
    DeclareOptions(app, settings);
    CLI11_PARSE(app, argc, argv);
    Serve(settings);
    return 0;
} catch (const std::exception& failure) {
    fmt::print(stderr, "strivix-server: {}\n", failure.what());
    return 1;
}
