#pragma once

#include "app/common.h"
#include "engine/core/date_time.h"

namespace strivix {

class IControllerManager;
class UiStageView;
struct SpecialEvents;

/// The card of one event in the events screen: live with a countdown to its end, coming with one to its start, or
/// hidden once over. It opens the stage view, or pays the finishing reward of a difficulty that cannot be replayed.
class UIEventBanner final : public Component {
public:
    void Init(IControllerManager* controllerManager, Shared<SpecialEvents> eventsData, Ref<UiStageView> uiStageView,
              Ref<CanvasGroup> canvasGrp);

    const Shared<SpecialEvents>& SpecialEvents() const { return eventsData; }
    const std::string& getTimeRemaing() const { return remaingTime; }
    bool isEventOver() const { return eventOver; }
    bool HasTwoTeams() const;

    /// The side is 1 or 2 in an event of two teams; 0 leaves the match controller's choice as it is.
    void ShowStageView(int difficulty, int teamSelected);
    void InitStageView(int difficulty, int teamSelected);
    bool IsLevelNoReplyAndComplete(int difficulty) const;
    void OnEventEnd();

    void OnRightArrow();
    void OnLeftArrow();
    void OnChangeTeam();

    /// Whole days left, plus one when the hour of day has already passed the target's.
    static int GetRemainingDays(TimeSpan timeSpan, DateTime targetTime, DateTime currentTime);
    /// What follows the number of days, for one day and for more.
    struct DayText {
        std::string one, many;
    };
    /// "days remaining", in the player's language.
    static DayText RemainingDayText();
    /// The countdown's text: the clock under a day, else the days and `dayText`.
    static std::string CountdownText(TimeSpan left, DateTime targetTime, DateTime startedAt, const DayText& dayText);

    void Describe(Description& description) override;

private:
    void OnEnable() override;
    void OnFocus(bool focused) override;
    void OnPause(bool paused) override;

    void OpenStageView();
    void SetEventDescription();
    void SetTeamData();
    void ShowCompletion();
    void SelectDifficulty(int next);
    void RunTimeWindow();
    void LockEvent();
    void UnlockEvent();
    Routine TimerCountDown(DateTime endTime, DateTime currentTime);
    Routine ComingSoonEventTimerCountDown(DateTime startTime, DateTime currentTime);
    /// False when the stage view is not to open.
    bool PayFinishingReward(int difficulty);
    std::string ProgressKey() const;

    Ref<Label> eventName, eventDesc, timeRemaning, modeText;
    Ref<Image> banner;
    Ref<Button> enterButton, leftArrow, rightArrow;
    Ref<Object> modeTransform;
    Ref<Image> completionStatusImage;
    Ref<Object> _teamSelector;
    Ref<Image> _teamIcon;
    Ref<Label> _teamName;
    Ref<Button> _teamSelectorLeftArrow, _teamSelectorRightArrow;
    Ref<Object> lockEventObj;
    Ref<Label> commingSoonText, commingSoonTimerText;
    Ref<Image> lockEventBanner;

    Shared<strivix::SpecialEvents> eventsData;
    Ref<UiStageView> stageView;
    IControllerManager* controllerManager = nullptr;
    int difficulty = 0;
    Ref<CanvasGroup> bgCanvasGrp;
    std::string remaingTime;
    bool eventOver = false;
    int _indexTeam = 0;
    Routine countdown;
};

}  // namespace strivix
