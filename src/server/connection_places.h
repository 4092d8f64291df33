#pragma once

#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "server/address_shares.h"

namespace strivix::server {

/// One of the service's open connections, whatever it is carried on.
class Connection {
public:
    virtual ~Connection() = default;
    virtual void Start() = 0;
    /// From any thread: closes it, once the request that has reached the endpoint, if any, is answered.
    virtual void Close() = 0;
};

/// The places of the open connections, and of what takes memory while it lasts, shared among the addresses by the
/// rules of `AddressShares`. Once every place is held, a newcomer from an address that holds fewer takes the place of
/// the connection that has waited longest on its client among those of the address that holds the most: for its
/// handshake, a request, the rest of a request or the reading of an answer. That one is closed; only a connection
/// whose request the service is working on is spared. Safe on any thread.
class ConnectionPlaces {
public:
    ConnectionPlaces(AddressShares::Limits connections, AddressShares::Limits largeBodies,
                     AddressShares::Limits largeAnswers);

    /// A place for a new connection from the address, or false if none can be had: the connection is not opened.
    bool Admit(const std::string& key);
    /// The connection for which `Admit` gave a place. It waits on its client, for its handshake or its first request.
    void Add(const std::shared_ptr<Connection>& connection, const std::string& key);
    /// Gives back its place, and forgets it.
    void Remove(const Connection* connection);

    /// The service has done its part and the connection waits on its client again, since now, so that it may be
    /// closed to make room for a newcomer.
    void Waits(const Connection* connection);
    /// The service works on its request: it is not to be closed until that is answered.
    void Works(const Connection* connection);
    /// The share of the places that are held, from 0 to 1, by which a connection judges how long it may stay silent.
    double ShareHeld();

    /// What takes memory while it lasts, so that each address holds only a few at once.
    enum class Large {
        Body,    // from its headers until it is answered
        Answer,  // until it is sent
    };
    /// False if the address, or the service, holds as many of the kind as it may.
    bool TakeLarge(Large kind, const std::string& key);
    void GiveBackLarge(Large kind, const std::string& key);

    /// How many connections have closed since it was last asked.
    int TakeClosed();

    /// Takes no connection from now on, and returns those that are open, to be closed.
    std::vector<std::shared_ptr<Connection>> Stop();
    bool Stopping();

private:
    struct Open {
        std::weak_ptr<Connection> connection;
        std::string key;
        bool waits = false;
        std::list<const Connection*>::iterator inLine;  // in `waiting_[key]` while it waits
        bool placeGivenUp = false;                      // to a newcomer, when it was chosen to be closed
    };

    void StopWaiting(Open& open);
    AddressShares& SharesOf(Large kind) { return kind == Large::Body ? largeBodies_ : largeAnswers_; }

    std::mutex mutex_;
    AddressShares connections_;
    AddressShares largeBodies_;
    AddressShares largeAnswers_;
    std::unordered_map<const Connection*, Open> open_;
    /// For each address, its connections that wait on their clients, the longest waiting first.
    std::unordered_map<std::string, std::list<const Connection*>> waiting_;
    int closed_ = 0;
    bool stopping_ = false;
};

}  // namespace strivix::server
