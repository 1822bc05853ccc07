// Standard MIDI File writer and the scores of the music and jingles.
#include "resources/generator/midi.h"

#include <algorithm>
#include <cmath>

#include "resources/generator/catalog.h"

namespace sp::art {

namespace {
constexpr int kTicksPerBeat = 480;
constexpr int kDrums = 9;  // General MIDI percussion channel

// Rounds to the nearest tick, so off-grid beats work: 0.22 * 480 = 105.6 becomes 106.
long ticks(double beat) { return std::lround(beat * kTicksPerBeat); }

// Writes a variable-length quantity: seven bits per byte, most significant group first, with the
// high bit set on each byte but the last. The loop collects groups from the low end and the second
// loop emits them reversed, so 480 becomes 0x83 0x60 and 0 becomes a single 0x00. The buffer holds
// five groups, so v must stay below 2^35.
void varLen(std::string& out, unsigned long v) {
    unsigned char buf[5];
    int n = 0;
    buf[n++] = v & 0x7f;
    while (v >>= 7) buf[n++] = 0x80 | (v & 0x7f);
    while (n) out += char(buf[--n]);
}

void be32(std::string& out, unsigned long v) {
    for (int s = 24; s >= 0; s -= 8) out += char((v >> s) & 0xff);
}
void be16(std::string& out, unsigned v) {
    out += char((v >> 8) & 0xff);
    out += char(v & 0xff);
}
}  // namespace

// The channel must be 0 to 15, as it indexes events_ and fills the low four bits of the status
// byte. Tick 0 with order 0 puts the event ahead of any note starting at beat 0, whenever it is
// called.
void Score::program(int channel, int gmProgram) {
    events_[channel].push_back({0, 0, {static_cast<unsigned char>(0xc0 | channel), static_cast<unsigned char>(gmProgram)}});
}

void Score::control(int channel, int controller, int value) {
    events_[channel].push_back(
        {0, 0, {static_cast<unsigned char>(0xb0 | channel), static_cast<unsigned char>(controller), static_cast<unsigned char>(value)}});
}

// Stores a note as two independent events. At equal ticks the note-off (order 1) sorts before a
// note-on (order 2), so a key struck again exactly when it ends is not silenced by its own earlier
// release.
void Score::note(int channel, double beat, double length, int key, int velocity) {
    const auto ch = static_cast<unsigned char>(channel);
    const auto k = static_cast<unsigned char>(key);
    events_[channel].push_back({ticks(beat), 2, {static_cast<unsigned char>(0x90 | ch), k, static_cast<unsigned char>(velocity)}});
    events_[channel].push_back({ticks(beat + length), 1, {static_cast<unsigned char>(0x80 | ch), k, 0}});
    // This only ever raises end_, while endAt() overwrites it, so a score calls endAt() after its
    // last note.
    end_ = std::max(end_, beat + length);
}

std::string Score::bytes() const {
    std::vector<std::string> tracks;
    {
        // Tempo track; its end-of-track event keeps the file (and the render) going to end_.
        std::string t;
        varLen(t, 0);
        // Tempo is stored as microseconds per beat in three bytes: 120 bpm gives 500000, or 07 A1
        // 20. The bpm must be at least 4 for the value to fit, and zero would divide by zero.
        const unsigned long usPerBeat = 60000000ul / unsigned(bpm_);
        t += "\xff\x51\x03";
        t += char((usPerBeat >> 16) & 0xff);
        t += char((usPerBeat >> 8) & 0xff);
        t += char(usPerBeat & 0xff);
        varLen(t, static_cast<unsigned long>(ticks(end_)));
        // The explicit length keeps the trailing zero byte, which a plain string literal would
        // lose.
        t += std::string("\xff\x2f\x00", 3);
        tracks.push_back(t);
    }
    for (int ch = 0; ch < 16; ++ch) {
        if (events_[ch].empty()) continue;
        std::vector<Event> ev = events_[ch];
        // Events were added in call order, but delta times need ascending ticks. The stable sort
        // also keeps program and control changes in the order they were requested.
        std::stable_sort(ev.begin(), ev.end(), [](const Event& a, const Event& b) {
            return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
        });
        std::string t;
        long now = 0;
        for (const Event& e : ev) {
            // Each event stores its distance from the previous one, not its absolute tick.
            varLen(t, static_cast<unsigned long>(e.tick - now));
            now = e.tick;
            t.append(e.data.begin(), e.data.end());
        }
        varLen(t, 0);
        t += std::string("\xff\x2f\x00", 3);
        tracks.push_back(t);
    }
    std::string out = "MThd";
    // The header body is 6 bytes: format, track count and ticks per beat, two bytes each.
    be32(out, 6);
    be16(out, 1);
    be16(out, unsigned(tracks.size()));
    be16(out, kTicksPerBeat);
    for (const std::string& t : tracks) {
        out += "MTrk";
        be32(out, t.size());
        out += t;
    }
    return out;
}

bool writeMidi(const Score& s, const std::string& path) { return writeTextFile(path, s.bytes()); }

// --- scores ----------------------------------------------------------------------------------------

namespace {
// Keys.
constexpr int C2 = 36, D2 = 38, F2 = 41, G2 = 43;
constexpr int B3 = 59, C4 = 60, D4 = 62, E4 = 64, F4 = 65, Fs4 = 66, G4 = 67, A4 = 69;
constexpr int C5 = 72, D5 = 74, E5 = 76, F5 = 77, G5 = 79;
constexpr int C6 = 84, E6 = 88, G6 = 91, C7 = 96;

// General MIDI programs (0-based) and drum keys.
constexpr int kMusicBox = 10, kGlockenspiel = 9, kCelesta = 8, kPizzicato = 45, kStrings = 48, kBass = 32;
constexpr int kTrumpet = 56, kHarp = 46;
constexpr int kTambourine = 54, kTriangle = 81, kCrash = 49;

// One melody step; beats is also the distance to the next step, so kChorus must add up to 64 beats
// to stay aligned with the 16 bars of kBars.
struct Tone {
    int key;
    double beats;
};

// The chorus of "Jingle Bells", 16 bars of 4/4 (key 0 is a rest).
const std::vector<Tone> kChorus = {
    {E5, 1}, {E5, 1}, {E5, 2}, {E5, 1}, {E5, 1}, {E5, 2}, {E5, 1}, {G5, 1}, {C5, 1.5}, {D5, 0.5}, {E5, 4},
    {F5, 1}, {F5, 1}, {F5, 1.5}, {F5, 0.5}, {F5, 1}, {E5, 1}, {E5, 1}, {E5, 0.5}, {E5, 0.5}, {E5, 1}, {D5, 1},
    {D5, 1}, {E5, 1}, {D5, 2}, {G5, 2},
    {E5, 1}, {E5, 1}, {E5, 2}, {E5, 1}, {E5, 1}, {E5, 2}, {E5, 1}, {G5, 1}, {C5, 1.5}, {D5, 0.5}, {E5, 4},
    {F5, 1}, {F5, 1}, {F5, 1}, {F5, 1}, {F5, 1}, {E5, 1}, {E5, 1}, {E5, 0.5}, {E5, 0.5}, {G5, 1}, {G5, 1},
    {F5, 1}, {D5, 1}, {C5, 4}};

// One chord per bar: the bass root and three tones for the accompaniment.
struct Chord {
    int root;
    int tones[3];
};
constexpr Chord kC = {C2, {E4, G4, C5}}, kF = {F2, {F4, A4, C5}}, kD7 = {D2, {Fs4, A4, C5}}, kG7 = {G2, {B3, D4, F4}};
const Chord kBars[16] = {kC, kC, kC, kC, kF, kC, kD7, kG7, kC, kC, kC, kC, kF, kC, kG7, kC};

// Channels of jingleBells(), kept clear of kDrums.
constexpr int kMelody = 0, kDouble = 1, kChords = 2, kLow = 3, kPad = 4;
constexpr double kBeatsPerBar = 4;
}  // namespace

Score jingleBells() {
    Score s(120);  // one bar = 2 s; the loop is a whole number of milliseconds and of samples
    s.program(kMelody, kMusicBox);
    s.program(kDouble, kGlockenspiel);
    s.program(kChords, kPizzicato);
    s.program(kLow, kBass);
    s.program(kPad, kStrings);
    for (int ch : {kMelody, kDouble, kChords, kLow, kPad}) s.control(ch, 91, 40);  // reverb send
    s.control(kPad, 7, 70);
    const int passes = 2;
    for (int pass = 0; pass < passes; ++pass) {
        const double start = pass * 16 * kBeatsPerBar;
        double t = start;
        for (const Tone& n : kChorus) {
            if (n.key) {
                // Sounding for 90% of the step leaves a gap between repeated keys: a one-beat E5
                // stops at tick 432 and the next starts at 480.
                s.note(kMelody, t, n.beats * 0.9, n.key, 92);
                if (pass == 1) s.note(kDouble, t, n.beats * 0.8, n.key + 12, 64);
            }
            // Rests advance the time too.
            t += n.beats;
        }
        for (int bar = 0; bar < 16; ++bar) {
            const double b = start + bar * kBeatsPerBar;
            const Chord& c = kBars[bar];
            s.note(kLow, b, 1.8, c.root, 84);
            s.note(kLow, b + 2, 1.8, c.root + 7, 78);  // the fifth on beat 3
            // Plucked chords fall on beats 2 and 4, between the bass notes on 1 and 3.
            for (double off : {1.0, 3.0})
                for (int k : c.tones) s.note(kChords, b + off, 0.5, k, 62);
            // The second pass adds strings an octave below the chord, held almost to the next bar.
            if (pass == 1)
                for (int k : c.tones) s.note(kPad, b, 3.9, k - 12, 48);
            // Eight tambourine eighths per bar, with those on the beat louder than those between.
            for (int e = 0; e < 8; ++e) s.note(kDrums, b + e * 0.5, 0.25, kTambourine, e % 2 ? 34 : 52);
        }
    }
    // 2 * 16 * 4 = 128 beats, or 64 s at 120 bpm; the tail below extends the file to 136 beats.
    s.setLoopBeats(passes * 16 * kBeatsPerBar);
    s.endAt(s.loopBeats() + 8);  // release and reverb tails, folded back onto the start
    return s;
}

Score titleJingle() {
    Score s(150);
    s.program(0, kCelesta);
    s.program(1, kGlockenspiel);
    s.program(2, kHarp);
    const int run[] = {C5, E5, G5, C6, E6, G6, C7};
    // The run starts a note every quarter beat, the last at 1.5, and the full chord answers on
    // beat 2.
    for (int i = 0; i < 7; ++i) {
        s.note(0, i * 0.25, 0.5, run[i], 100);
        s.note(2, i * 0.25, 0.5, run[i] - 12, 80);
    }
    for (int k : {C5, E5, G5, C6}) s.note(0, 2, 2, k, 96);
    s.note(1, 2, 2, C7, 90);
    s.note(kDrums, 2, 1, kTriangle, 90);
    for (int i = 0; i < 6; ++i) s.note(kDrums, i * 0.25, 0.2, kTambourine, 50);
    s.endAt(5);
    return s;
}

Score levelChime() {
    Score s(160);
    s.program(0, kGlockenspiel);
    s.program(1, kMusicBox);
    s.note(0, 0, 0.5, G5, 104);
    s.note(0, 0.5, 1.2, C6, 110);
    s.note(1, 0.5, 1.2, E6, 80);
    // 2.4 beats at 160 bpm is 0.9 s, leaving 0.7 beats after the last note-off.
    s.endAt(2.4);
    return s;
}

Score sparkleRun() {
    Score s(180);
    s.program(0, kGlockenspiel);
    s.program(1, kCelesta);
    const int run[] = {C6, E6, G6, C7, G6, C7};
    // Notes alternate between the two instruments and overlap, each lasting 0.6 beats but starting
    // 0.22 apart, while velocity falls from 96 to 76.
    for (int i = 0; i < 6; ++i) s.note(i % 2, i * 0.22, 0.6, run[i], 96 - i * 4);
    s.note(kDrums, 0.9, 1, kTriangle, 80);
    s.endAt(3.0);
    return s;
}

Score fanfare() {
    Score s(140);
    s.program(0, kTrumpet);
    s.program(1, kGlockenspiel);
    s.program(2, kStrings);
    // The three pickup notes total exactly one beat (0.33 + 0.33 + 0.34), so the long G5 lands on
    // beat 1 together with the strings, crash and triangle below.
    const Tone line[] = {{G4, 0.33}, {C5, 0.33}, {E5, 0.34}, {G5, 2.0}};
    double t = 0;
    for (const Tone& n : line) {
        s.note(0, t, n.beats, n.key, 100);
        s.note(1, t, n.beats, n.key + 12, 80);
        t += n.beats;
    }
    for (int k : {C4, E4, G4, C5}) s.note(2, 1, 2, k, 70);
    s.note(kDrums, 1, 1.5, kCrash, 90);
    s.note(kDrums, 1, 1, kTriangle, 80);
    s.endAt(4.5);
    return s;
}

}  // namespace sp::art
