#pragma once

#include <cstdint>

#include "app/common.h"
#include "pvp/pvp_backend.h"

namespace strivix {

/// The tickets, the countdown to the next, the video that shortens it, and the play button or its lock.
class PVPTicketInfo final : public Component {
public:
    /// Gets each record that the panel itself has fetched.
    PVPBackend::OnTicket onDataReceived;

    void UpdateData(const PlayfabDataPVP& newData);
    void RunAd();
    int GetCurrentTickets() const { return currentTickets; }
    /// What a video takes off the wait, by the record last shown.
    int AdMinutes() const { return adMinutes; }

    void Describe(Description& description) override;

private:
    void OnCreate() override;
    void OnEnable() override;

    Routine Refresh(PlayfabDataPVP data);
    Routine AskForDueTicket(std::int64_t dueAt);
    double ShowTimeLeft(const PlayfabDataPVP& data);
    void ShowPlayArea(bool isOpen);
    void ShowAdButton(bool show);
    void ShowNextTicket(bool show);

    void StopListeningToAds();
    void OnShowAdResult(bool success);
    void OnAdDimished();

    Ref<Label> TicketsTx;
    bool TicketsTxIncludeMax = false;
    Ref<Object> NextTicket;
    Ref<Label> NextTicketTx;
    Ref<Button> WatchAdBtt;
    Ref<Label> WatchAdTx;
    Ref<Object> PlayArea, PlayLockArea;

    int currentTickets = 0;
    int adMinutes = 0;
    std::int64_t lastFinishedTicket = 0;  ///< The `nextTicketTS` that was last asked about.
    int queryWaitTime = 0;                ///< Seconds before asking about it again.
};

}  // namespace strivix
