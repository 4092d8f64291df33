/*
 * Derives events from position and playing flag: a falling position counts a loop, and a started
 * item stopped at 0 without looping has finished.
 */
#include "match_ui/audio/audio_player_data.h"

namespace strivix {

void AudioPlayerData::SetIsPlaying(bool value) {
    playing = value;
    started |= value;
}

void AudioPlayerData::DispatchEvents() {
    if (looping && position < lastPosition) {
        ++loops;
        OnLoop.Raise(*this);
    } else if (!looping && started && !ended && !playing && position == 0) {
        // Latched, so the finish is raised once.
        ended = true;
        OnFinishedPlaying.Raise(*this);
    }
    lastPosition = position;
}

}  // namespace strivix
