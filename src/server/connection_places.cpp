/*
 * Keeps the counts of held places together with a line of waiting connections per address, all
 * under one mutex. A connection passes Admit, then Add, then moves between Waits and Works until
 * Remove. While it waits it stands in its address's line, and only from there can Admit choose it
 * to make room; while it is worked on it is in no line.
 */
#include "server/connection_places.h"

namespace strivix::server {

ConnectionPlaces::ConnectionPlaces(AddressShares::Limits connections, AddressShares::Limits largeBodies,
                                   AddressShares::Limits largeAnswers)
    : connections_(connections), largeBodies_(largeBodies), largeAnswers_(largeAnswers) {}

bool ConnectionPlaces::Admit(const std::string& key) {
    // Closed only after the lock is released: the mutex is not recursive, so a Close that led to
    // Remove on this thread would block.
    std::shared_ptr<Connection> closed;
    {
        const std::scoped_lock lock(mutex_);
        if (stopping_) return false;
        if (connections_.Take(key)) return true;
        if (!connections_.Full()) return false;  // the address holds as many as it may
        const auto yielder = connections_.Yielder(key);
        if (!yielder) return false;
        const auto line = waiting_.find(*yielder);
        if (line == waiting_.end()) return false;  // the service works on a request of each of its connections
        // The front has waited longest. StopWaiting may erase the whole line, so `line` is not
        // used after it.
        Open& chosen = open_.at(line->second.front());
        StopWaiting(chosen);
        // Its place passes on now, before it has closed, so Remove must not give it back a second
        // time.
        chosen.placeGivenUp = true;
        connections_.GiveBack(*yielder);
        // Cannot fail: the yielder held at least two more than `key`, which is therefore below its
        // own limit. Holding 5 and 3, they end with 4 each.
        connections_.Take(key);
        closed = chosen.connection.lock();
    }
    if (closed) closed->Close();
    return true;
}

void ConnectionPlaces::Add(const std::shared_ptr<Connection>& connection, const std::string& key) {
    const std::scoped_lock lock(mutex_);
    Open& open = open_[connection.get()];
    open.connection = connection;
    open.key = key;
    open.waits = true;
    std::list<const Connection*>& line = waiting_[key];
    open.inLine = line.insert(line.end(), connection.get());
}

void ConnectionPlaces::Remove(const Connection* connection) {
    const std::scoped_lock lock(mutex_);
    const auto entry = open_.find(connection);
    if (entry == open_.end()) return;
    // Must come before the erase, since the line would otherwise keep a pointer to a forgotten
    // connection.
    StopWaiting(entry->second);
    if (!entry->second.placeGivenUp) connections_.GiveBack(entry->second.key);
    open_.erase(entry);
    ++closed_;
}

int ConnectionPlaces::TakeClosed() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(closed_, 0);
}

void ConnectionPlaces::Waits(const Connection* connection) {
    const std::scoped_lock lock(mutex_);
    const auto entry = open_.find(connection);
    if (entry != open_.end() && !entry->second.placeGivenUp) {
        Open& open = entry->second;
        // Leaves the line first, so that one already waiting moves to the back and its wait counts
        // from now. The line is looked up afterwards because this may erase it.
        StopWaiting(open);
        std::list<const Connection*>& line = waiting_[open.key];
        open.inLine = line.insert(line.end(), connection);
        open.waits = true;
    }
}

double ConnectionPlaces::ShareHeld() {
    const std::scoped_lock lock(mutex_);
    // The cast keeps the fraction: 30 of 120 places give 0.25, not 0.
    return static_cast<double>(connections_.Held()) / connections_.GetLimits().total;
}

void ConnectionPlaces::Works(const Connection* connection) {
    const std::scoped_lock lock(mutex_);
    if (const auto entry = open_.find(connection); entry != open_.end()) StopWaiting(entry->second);
}

// The caller holds the mutex. `inLine` is valid only while `waits` is set, so a repeated call does
// nothing.
void ConnectionPlaces::StopWaiting(Open& open) {
    if (!std::exchange(open.waits, false)) return;
    const auto line = waiting_.find(open.key);
    line->second.erase(open.inLine);
    // No empty line is kept, because Admit takes the front of whatever line it finds.
    if (line->second.empty()) waiting_.erase(line);
}

bool ConnectionPlaces::TakeLarge(Large kind, const std::string& key) {
    const std::scoped_lock lock(mutex_);
    return SharesOf(kind).Take(key);
}

void ConnectionPlaces::GiveBackLarge(Large kind, const std::string& key) {
    const std::scoped_lock lock(mutex_);
    SharesOf(kind).GiveBack(key);
}

std::vector<std::shared_ptr<Connection>> ConnectionPlaces::Stop() {
    std::vector<std::shared_ptr<Connection>> open;
    const std::scoped_lock lock(mutex_);
    stopping_ = true;
    for (const auto& [raw, entry] : open_) {
        if (auto alive = entry.connection.lock()) open.push_back(std::move(alive));
    }
    return open;
}

bool ConnectionPlaces::Stopping() {
    const std::scoped_lock lock(mutex_);
    return stopping_;
}

}  // namespace strivix::server
