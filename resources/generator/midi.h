// A small Standard MIDI File writer (format 1, one track per channel) and the game's scores:
// "Jingle Bells" (J. L. Pierpont, 1857, public domain) for the looping background music and
// short cues for jingles.
//
//   Score s(120);                                 // tempo in beats per minute
//   s.program(0, 10);                             // channel 0: music box
//   s.note(0, 0.0, 1.0, 76, 90);                  // channel, start beat, length, key, velocity
//   s.endAt(34);                                  // keep rendering until beat 34 (release tails)
//   writeMidi(s, "song.mid");                    // render it with fluidsynth
//   Score carol = jingleBells();                  // loops every carol.loopBeats() beats
#pragma once

#include <string>
#include <vector>

namespace sp::art {

class Score {
public:
    explicit Score(int bpm) : bpm_(bpm) {}
    void program(int channel, int gmProgram);
    void control(int channel, int controller, int value);
    void note(int channel, double beat, double length, int key, int velocity);
    void endAt(double beat) { end_ = beat; }
    double seconds() const { return end_ * 60 / bpm_; }
    int bpm() const { return bpm_; }
    double loopBeats() const { return loop_; }
    void setLoopBeats(double beats) { loop_ = beats; }
    std::string bytes() const;  // the .mid file

private:
    struct Event {
        long tick;
        int order;  // program/control before notes at the same tick; note-offs before note-ons
        std::vector<unsigned char> data;
    };
    int bpm_;
    double end_ = 0, loop_ = 0;
    std::vector<Event> events_[16];
};

bool writeMidi(const Score& s, const std::string& path);

// Background music: the chorus twice, first on music box and pizzicato, then with glockenspiel
// and strings; loopBeats() is its length without the release tail.
Score jingleBells();
// Short cues for the jingles.
Score titleJingle();
Score levelChime();
Score sparkleRun();
Score fanfare();

}  // namespace sp::art
