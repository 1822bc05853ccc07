// EBU R128 meter: K-weighting, gated block loudness and 4x-oversampled true peak.
#include "resources/generator/loudness.h"

#include <algorithm>
#include <cmath>

namespace sp::art {

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kBlockSeconds = 0.4, kHopSeconds = 0.1;
constexpr double kAbsoluteGate = -70.0, kRelativeGateLu = -10.0;
constexpr double kLoudnessOffset = -0.691;  // makes a 997 Hz sine at 0 dBFS on one channel read -3.01
constexpr double kPrerollSeconds = 1.0;     // a loop's filters settle over its own end first

// One biquad section, direct form I.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double step(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// The two K-weighting stages of BS.1770 (a high shelf of +4 dB for the head, and a high pass
// near 38 Hz), derived from their analogue prototypes so that any sample rate works.
Biquad shelf(int rate) {
    const double f0 = 1681.974450955533, gainDb = 3.999843853973347, q = 0.7071752369554196;
    const double k = std::tan(kPi * f0 / rate);
    const double vh = std::pow(10.0, gainDb / 20.0), vb = std::pow(vh, 0.4996667741545416);
    const double a0 = 1.0 + k / q + k * k;
    return {(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
            2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}
Biquad highPass(int rate) {
    const double f0 = 38.13547087602444, q = 0.5003270373238773;
    const double k = std::tan(kPi * f0 / rate);
    const double a0 = 1.0 + k / q + k * k;
    return {1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

// The K-weighted power of every frame, summed over the channels (a lone channel counts twice: it
// is played on both speakers).
std::vector<double> weightedPower(const Signal& s, bool looped) {
    const size_t n = s.frames();
    std::vector<double> power(n, 0.0);
    const double weight = s.channels.size() == 1 ? 2.0 : 1.0;
    for (const auto& x : s.channels) {
        Biquad a = shelf(s.rate), b = highPass(s.rate);
        if (looped)
            for (size_t done = 0; done < size_t(kPrerollSeconds * s.rate);)
                for (size_t i = 0; i < n; ++i, ++done) b.step(a.step(x[i]));
        for (size_t i = 0; i < n; ++i) {
            const double y = b.step(a.step(x[i]));
            power[i] += weight * y * y;
        }
    }
    return power;
}

// Mean power of each 400 ms block; a loop's blocks run on across its seam (several laps of a
// sound shorter than a block).
std::vector<double> blockPowers(const std::vector<double>& power, int rate, bool looped) {
    const size_t n = power.size();
    const size_t block = size_t(std::lround(kBlockSeconds * rate)), hop = size_t(std::lround(kHopSeconds * rate));
    std::vector<double> prefix(n + 1, 0.0);
    for (size_t i = 0; i < n; ++i) prefix[i + 1] = prefix[i] + power[i];
    const auto sumFrom = [&](size_t start, size_t length) {  // circular
        double sum = double(length / n) * prefix[n];
        const size_t rest = length % n, end = start + rest;
        sum += end <= n ? prefix[end] - prefix[start] : prefix[n] - prefix[start] + prefix[end - n];
        return sum;
    };
    // A loop shorter than a block is measured from many starting points across it, so the blocks'
    // mean is the loop's own mean power whatever its length.
    const size_t step = looped && n < block ? std::max<size_t>(1, n / 64) : hop;
    std::vector<double> blocks;
    for (size_t start = 0; looped ? start < n : start + block <= n; start += step)
        blocks.push_back(sumFrom(start, block) / double(block));
    return blocks;
}

double lufsOf(double meanPower) { return kLoudnessOffset + 10.0 * std::log10(meanPower); }

double gatedLoudness(const std::vector<double>& blocks) {
    const auto meanAbove = [&](double gate, size_t& count) {
        double sum = 0;
        count = 0;
        for (double z : blocks)
            if (z > 0 && lufsOf(z) > gate) {
                sum += z;
                ++count;
            }
        return count ? sum / double(count) : 0.0;
    };
    size_t count = 0;
    const double ungated = meanAbove(kAbsoluteGate, count);
    if (count == 0) return kSilentLufs;
    const double gated = meanAbove(std::max(kAbsoluteGate, lufsOf(ungated) + kRelativeGateLu), count);
    return count ? std::max(kSilentLufs, lufsOf(gated)) : kSilentLufs;
}

// Windowed-sinc taps for the three in-between phases: 16 taps each, Kaiser window (beta 6),
// normalised so that a constant passes unchanged.
constexpr int kTaps = 16, kHalf = kTaps / 2;
struct Phases {
    double taps[3][kTaps];
    Phases() {
        const auto besselI0 = [](double x) {
            double sum = 1, term = 1;
            for (int k = 1; k < 30; ++k) {
                term *= (x / (2 * k)) * (x / (2 * k));
                sum += term;
            }
            return sum;
        };
        const double beta = 6.0;
        for (int p = 0; p < 3; ++p) {
            const double t = (p + 1) / 4.0;
            double total = 0;
            for (int j = 0; j < kTaps; ++j) {
                const double u = t - (j - (kHalf - 1));  // distance from sample i + j - 7
                const double sinc = std::sin(kPi * u) / (kPi * u);
                const double r = u / kHalf;
                taps[p][j] = sinc * besselI0(beta * std::sqrt(std::max(0.0, 1 - r * r))) / besselI0(beta);
                total += taps[p][j];
            }
            for (double& c : taps[p]) c /= total;
            double sum = 0;
            for (double c : taps[p]) sum += std::fabs(c);
            reach = std::max(reach, sum * 1.0001);  // a hair over, for rounding
        }
    }
    double reach = 0;  // the most any in-between value can exceed its neighbourhood by
};
}  // namespace

double toDb(double linear) { return linear > 0 ? 20.0 * std::log10(linear) : -200.0; }
double fromDb(double db) { return std::pow(10.0, db / 20.0); }

Signal toSignal(const Pcm& pcm) {
    Signal s;
    s.rate = pcm.rate;
    s.channels.assign(size_t(std::max(pcm.channels, 0)), std::vector<float>(pcm.frames()));
    for (size_t i = 0; i < pcm.frames(); ++i)
        for (size_t c = 0; c < s.channels.size(); ++c)
            s.channels[c][i] = float(pcm.samples[i * s.channels.size() + c]) / 32768.0f;
    return s;
}

Pcm toPcm(const Signal& s) {
    Pcm pcm;
    pcm.rate = s.rate;
    pcm.channels = int(s.channels.size());
    pcm.samples.resize(s.frames() * s.channels.size());
    for (size_t i = 0; i < s.frames(); ++i)
        for (size_t c = 0; c < s.channels.size(); ++c) {
            const long v = std::lround(double(s.channels[c][i]) * 32768.0);
            pcm.samples[i * s.channels.size() + c] = int16_t(std::clamp(v, -32768L, 32767L));
        }
    return pcm;
}

namespace {
// The in-between values of one channel. Each lies within the reach of its 16 taps, so it is at
// most kReach times the largest magnitude there: where that bound cannot matter the exact value is
// not computed (in music that is nearly every frame).
class InterSamples {
public:
    InterSamples(const std::vector<float>& x, bool looped) : n_(x.size()) {
        // The signal with its neighbourhood laid out (the seam's other side for a loop, else
        // silence), padded to whole blocks of kTaps frames.
        const size_t blocks = (n_ + kTaps - 1) / kTaps + 1;
        padded_.assign(blocks * kTaps, 0.0f);
        std::copy(x.begin(), x.end(), padded_.begin() + (kHalf - 1));
        if (looped && n_ > 0)
            for (size_t k = 0; k < n_ + kTaps - 1; k = (k + 1 == kHalf - 1 ? n_ + kHalf - 1 : k + 1)) {
                const long i = long(k) - (kHalf - 1);
                padded_[k] = x[size_t(((i % long(n_)) + long(n_)) % long(n_))];
            }
        // The largest magnitude in each block: the taps of the values between frames i and i + 1
        // reach over padded_[i ... i + kTaps - 1], within blocks i / kTaps and the one after.
        blockMax_.assign(blocks, 0.0f);
        for (size_t k = 0; k < padded_.size(); ++k)
            blockMax_[k / kTaps] = std::max(blockMax_[k / kTaps], std::fabs(padded_[k]));
    }
    size_t frames() const { return n_; }
    // No value between frames i and i + 1 exceeds this.
    float bound(size_t i) const {
        return std::max(blockMax_[i / kTaps], blockMax_[i / kTaps + 1]) * float(phases().reach);
    }
    // The largest magnitude of the three values between frames i and i + 1.
    float exact(size_t i) const {
        const float* w = padded_.data() + i;
        float m = 0;
        for (int p = 0; p < 3; ++p) {
            double v = 0;
            for (int j = 0; j < kTaps; ++j) v += phases().taps[p][j] * w[j];
            m = std::max(m, float(std::fabs(v)));
        }
        return m;
    }

private:
    static const Phases& phases() {
        static const Phases p;
        return p;
    }
    size_t n_;
    std::vector<float> padded_, blockMax_;
};

double truePeak(const Signal& s, bool looped) {
    float peak = 0;
    for (const auto& x : s.channels) {
        for (float v : x) peak = std::max(peak, std::fabs(v));
        const InterSamples between(x, looped);
        for (size_t i = 0; i < between.frames(); ++i)
            if (between.bound(i) > peak) peak = std::max(peak, between.exact(i));
    }
    return peak;
}
}  // namespace

double truePeakDb(const Signal& s, bool looped) { return toDb(truePeak(s, looped)); }

std::vector<float> peakEnvelope(const Signal& s, bool looped) {
    // Exact within 12 dB of the true peak, a safe bound below (where no limiter ever acts).
    const float near = float(truePeak(s, looped) / 4.0);
    const size_t n = s.frames();
    std::vector<float> env(n, 0.0f);
    for (const auto& x : s.channels) {
        const InterSamples between(x, looped);
        std::vector<float> after(n);
        for (size_t i = 0; i < n; ++i) {
            const float bound = between.bound(i);
            after[i] = bound < near ? bound : between.exact(i);
        }
        for (size_t i = 0; i < n; ++i) {
            const size_t before = i > 0 ? i - 1 : (looped ? n - 1 : n);
            float m = std::max(std::fabs(x[i]), after[i]);
            if (before < n) m = std::max(m, after[before]);
            env[i] = std::max(env[i], m);
        }
    }
    return env;
}

bool measuredAsLoop(const Signal& s, bool looped) {
    return looped || s.frames() < size_t(std::lround(kBlockSeconds * s.rate));
}

double integratedLoudness(const Signal& s, bool looped) {
    if (s.frames() == 0 || s.rate <= 0) return kSilentLufs;
    const bool loop = measuredAsLoop(s, looped);
    return gatedLoudness(blockPowers(weightedPower(s, loop), s.rate, loop));
}

Loudness measureLoudness(const Signal& s, bool looped) {
    Loudness result;
    if (s.frames() == 0 || s.rate <= 0) return result;
    result.looped = measuredAsLoop(s, looped);
    result.lufs = integratedLoudness(s, looped);
    // A short sound played once has silence on both sides of its peaks, so only loops wrap here.
    result.truePeakDb = truePeakDb(s, looped);
    return result;
}

Loudness measureLoudness(const Pcm& pcm, bool looped) { return measureLoudness(toSignal(pcm), looped); }

}  // namespace sp::art
