// Recording audio backend for tests and headless runs: plays nothing, remembers every call and its time.
//
//   sp::VirtualClock clock;
//   sp::RecordingAudio audio(clock);
//   audio.playEffect("tap button.mp3");
//   audio.setEffectsVolume(0.6f);
//   ASSERT_EQ(audio.records().size(), 2u);
//   EXPECT_EQ(audio.records()[0].event.file, "tap button.mp3");   // records()[i].seconds: clock time
//   audio.markMissing("gone.mp3");        // plays of it then fail as a missing file would
//   EXPECT_EQ(audio.loopingEffects(), 0); // effects started looped and not yet stopped
#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/clock.h"

namespace sp {

struct AudioRecord {
    double seconds = 0.0;  // the clock's time of the call
    AudioEvent event;
};

class RecordingAudio final : public Audio {
public:
    explicit RecordingAudio(const Clock& clock);

    const std::vector<AudioRecord>& records() const { return records_; }
    void clearRecords() { records_.clear(); }
    // Records of one operation, in order.
    std::vector<AudioEvent> eventsOf(AudioOp op) const;

    void markMissing(const std::string& file) { missing_.insert(file); }
    int loopingEffects() const { return static_cast<int>(looping_.size()); }
    const std::string& currentMusic() const { return music_; }

    bool isMusicPlaying() const override { return !music_.empty() && !paused_; }
    void preloadEffect(const std::string&) override {}

private:
    bool startMusic(const std::string& file, bool loop) override;
    void pauseMusicNow() override { paused_ = true; }
    void resumeMusicNow() override { paused_ = false; }
    void stopMusicNow() override { music_.clear(); }
    bool startEffect(const std::string& file, bool loop, int effectId) override;
    void stopEffectNow(int effectId) override { looping_.erase(effectId); }
    void stopAllEffectsNow() override { looping_.clear(); }
    void applyMusicVolume(float) override {}
    void applyEffectsVolume(float) override {}
    void onEvent(const AudioEvent& e) override { records_.push_back({clock_.seconds(), e}); }
    bool isMissing(const std::string& file);

    const Clock& clock_;
    std::vector<AudioRecord> records_;
    std::set<std::string> missing_;
    std::set<std::string> warned_;
    std::set<int> looping_;
    std::string music_;
    bool paused_ = false;
};

}  // namespace sp
