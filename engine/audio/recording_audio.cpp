// Recording audio backend: every call is written down with the clock's time.
#include "engine/audio/recording_audio.h"

#include "engine/core/log.h"

namespace sp {

RecordingAudio::RecordingAudio(const Clock& clock) : clock_(clock) {}

bool RecordingAudio::isMissing(const std::string& file) {
    if (!missing_.count(file)) return false;
    // insert().second is true only when the name was not yet in the set, which limits the log to
    // one line per file.
    if (warned_.insert(file).second) log("Sound not found: %s", file.c_str());
    return true;
}

std::vector<AudioEvent> RecordingAudio::eventsOf(AudioOp op) const {
    std::vector<AudioEvent> out;
    for (const auto& r : records_)
        if (r.event.op == op) out.push_back(r.event);
    return out;
}

bool RecordingAudio::startMusic(const std::string& file, bool) {
    if (isMissing(file)) {
        // A missing file also ends the current music, so isMusicPlaying turns false.
        music_.clear();
        return false;
    }
    music_ = file;
    paused_ = false;
    return true;
}

bool RecordingAudio::startEffect(const std::string& file, bool loop, int effectId) {
    if (isMissing(file)) return false;
    // One-shot effects are not tracked, since nothing here would mark their end; loopingEffects
    // counts looped ids alone.
    if (loop) looping_.insert(effectId);
    return true;
}

}  // namespace sp
