#pragma once

#include "app/common.h"
#include "engine/core/date_time.h"
#include "liveops/events/i_events_controller.h"

namespace strivix {

class IControllerManager;
struct Level;
struct LevelData;
struct SpecialEvents;
struct SpecialEventsPlayerDifficultyDetails;

/// What every stage button shares: the click rule, the pre-match popup with the event's own content, and the start of
/// the match. It spends and saves nothing: the match counts the ticket.
class UiEventButtonBase : public Component {
public:
    void BaseInit(IControllerManager* controllerManager, Shared<SpecialEvents> eventsData, Shared<LevelData> levelData,
                  int levelNo, int currentDifficulty);

    /// The progress under the event's id and the side chosen, if any.
    Shared<SpecialEventsPlayerDifficultyDetails> GetDataLevel() const;
    void OnButtonClick();
    void OnPlayPressed();
    void PlayEventGame(Shared<Level> level);
    void ShowNoTicketLevel();
    void ShowCompletedLevel();

protected:
    void ShowInfo(const std::string& header, const std::string& description, const std::string& image);
    void Play();
    void OpenLockerRoom();

    IControllerManager* controllerManager = nullptr;
    Shared<SpecialEvents> eventsData;
    Shared<LevelData> levelData;
    int levelNo = 0;
    int currentDifficulty = 0;
};

/// A numbered stage: "03".
class UiEventButton final : public UiEventButtonBase {
public:
    void Init(IControllerManager* controllerManager, Shared<SpecialEvents> eventsData, Shared<LevelData> levelData,
              int levelNo, int currentDifficulty);

    void Describe(Description& description) override;

private:
    Picture completed, selected, locked;
    Ref<Image> buttonImage;
    Ref<Button> button;
    Ref<Label> levelText;
};

/// A stage of a match-per-day event: "5 MAR".
class UiMatchPerDayEventButton final : public UiEventButtonBase {
public:
    using EventStatus = EventEnums::EventStatus;

    void Init(IControllerManager* controllerManager, Shared<SpecialEvents> eventsData, Shared<LevelData> levelData,
              int levelNo, int currentDifficulty);
    void SetData();
    void SetTexts();
    EventStatus SetStatus() const;
    void ApplyStatus();
    void SubscribeToEvents();
    void UnsubscribeFromEvents();
    EventStatus Status() const { return status; }

    /// The first three letters of the month's English name: "MAR".
    static std::string MonthTag(DateTime time);

    void Describe(Description& description) override;

private:
    Ref<Image> buttonImage;
    Ref<Button> button;
    Ref<Label> levelText;
    std::vector<Picture> statusSprites;  ///< By status; at least up to COMPLETED.
    EventStatus status = EventStatus::LOCKED;
};

}  // namespace strivix
