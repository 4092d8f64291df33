/*
 * Reports progress through two kinds of tutorial. The step-by-step ones are identified by id and
 * version, which every event about their start, steps, skipping or completion repeats so that the
 * events can be joined. Tutorial matches are identified by "TutorialPart" instead, with one event
 * at the start and one at the end.
 */
#include "engine/core/format.h"
#include "services/analytics/analytics_data_controller.h"

namespace strivix {

// The caller picks the event name, so one method serves several stages of a tutorial.
void AnalyticsDataController::LogTutorial(Text adEvent, Text tutorialID, Text tutorail_version, int tutorialDuration) {
    AnalyticsParameters parameters{{"tutorial_id", tutorialID}, {"tutorial_version", tutorail_version}};
    // Only a completed tutorial has a duration to report. Given 90, TutorialCompleted sends "90",
    // while for TutorialStarted the argument is ignored and the key is absent.
    if (adEvent == AnalyticsEvent::TutorialCompleted)
        parameters.push_back({"tutorial_duration", ToText(tutorialDuration)});
    LogEvent(adEvent, std::move(parameters));
}

void AnalyticsDataController::LogTutorialStepCompleted(Text tutorialID, Text tutorail_version, int step_duration,
                                                       int step_id, Text step_name) {
    LogEvent(AnalyticsEvent::TutorialStepCompleted, {{"tutorial_id", tutorialID},
                                                     {"tutorial_version", tutorail_version},
                                                     {"step_duration", ToText(step_duration)},
                                                     {"step_id", ToText(step_id)},
                                                     {"step_name", step_name}});
}

// Names the step at which the player left; unlike a completed step, it has no duration.
void AnalyticsDataController::LogSkipButton(Text tutorialID, Text tutorail_version, int step_id, Text step_name) {
    LogEvent(AnalyticsEvent::TutorialSkipped, {{"tutorial_id", tutorialID},
                                               {"tutorial_version", tutorail_version},
                                               {"step_id", ToText(step_id)},
                                               {"step_name", step_name}});
}

void AnalyticsDataController::LogTutorialRepeat() {
    LogEvent(AnalyticsEvent::TutorialRepeat);
}

void AnalyticsDataController::LogGameplayTutorialStarted(Text tutorialMode) {
    LogEvent(AnalyticsEvent::TutorialMatchStarted, {{"TutorialPart", tutorialMode}});
}

// Also covers a skipped match, which "HasSkipped" tells apart from one played through, so not
// every such event means that the part was finished.
void AnalyticsDataController::LogGameplayTutorialCompleted(Text tutorialMode, int timeInSeconds, int retries,
                                                           Text failureCauses, bool hasSkipped) {
    LogEvent(AnalyticsEvent::TutorialMatch, {{"TutorialPart", tutorialMode},
                                             {"Time", ToText(timeInSeconds)},
                                             {"Retries", ToText(retries)},
                                             {"FailureCauses", failureCauses},
                                             {"HasSkipped", ToText(hasSkipped)}});
}

}  // namespace strivix
