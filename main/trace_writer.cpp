// Trace writer: the session's observers turned into JSON lines.
#include "main/trace_writer.h"

#include <cmath>
#include <cstdio>

#include "app/scene_conventions.h"
#include "engine/core/log.h"
#include "sugarplum_build_settings.h"

namespace sp_main {
namespace {

// Must never contain the key itself: str() resumes its search at the start of this replacement and
// would then loop forever.
constexpr char kBlanked[] = "[applovin-key]";

// Null marks an operation that is not about music, which the audio observer uses to move on to the
// volume case.
const char* musicOp(sp::AudioOp op) {
    switch (op) {
        case sp::AudioOp::PlayMusic: return "play";
        case sp::AudioOp::PauseMusic: return "pause";
        case sp::AudioOp::ResumeMusic: return "resume";
        case sp::AudioOp::StopMusic: return "stop";
        default: return nullptr;
    }
}

// Returns finished JSON, not raw text: strings come back quoted, numbers and booleans bare. An
// empty number becomes 0, since a field with nothing after its colon would spoil the line.
std::string storeValue(const sp::SettingsWrite& w) {
    switch (w.type) {
        case sp::SettingType::Bool: return w.value == "true" ? "true" : "false";
        case sp::SettingType::Int:
        case sp::SettingType::Float: return w.value.empty() ? "0" : w.value;
        case sp::SettingType::String: return TraceWriter::str(w.value);
    }
    return "null";
}

// With the directory "/sugarplum/", the path "/sugarplum/a.png" becomes "a.png". A path outside
// the directory is returned whole.
std::string relativeTo(const std::string& path, const std::string& dir) {
    return path.compare(0, dir.size(), dir) == 0 ? path.substr(dir.size()) : path;
}

}  // namespace

// The key is blanked before escaping, because escaping could alter characters of the key and hide
// it from the search.
std::string TraceWriter::str(const std::string& raw) {
    std::string text = raw;
    const std::string key = sp::build::kAppLovinSdkKey;
    // An empty key is found at every position, so without the check the loop would never end.
    for (size_t at = text.find(key); !key.empty() && at != std::string::npos; at = text.find(key, at))
        text.replace(at, key.size(), kBlanked);
    std::string out = "\"";
    // Read as unsigned so that bytes of multi-byte UTF-8 characters count as 0x80 and up. As
    // negative values they would be taken for control characters.
    for (unsigned char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    return out + "\"";
}

// JSON has no NaN or infinity, hence null. Whole numbers avoid %.6g, which would turn 2500000 into
// 2.5e+06; fractions keep six significant digits, so 0.1234567 becomes 0.123457.
std::string TraceWriter::num(double v) {
    if (!std::isfinite(v)) return "null";
    char buf[32];
    if (v == std::floor(v) && std::fabs(v) < 1e15) {
        std::snprintf(buf, sizeof buf, "%.0f", v);
    } else {
        std::snprintf(buf, sizeof buf, "%.6g", v);
    }
    return buf;
}

// Every callback captures this object, so the destructor must undo each one; add new observers in
// both places. saveAfterEachCommit in the web build wraps the store observer it finds, so it has
// to run after this constructor.
TraceWriter::TraceWriter(std::ostream& out, GameSession& game) : out_(out), game_(game) {
    game.onSceneStart = [this](sp::Scene* scene, float fade) {
        // Starts fresh counters even if a new scene reuses an old one's address. The name is
        // copied for the stats line written when the scene stops.
        live_[scene] = SceneStats{sp_app::screenName(scene)};
        event("scene", {{"name", str(sp_app::screenName(scene))}, {"fade", num(fade)}});
    };
    game.onSceneStop = [this](sp::Scene* scene) { stopped(scene); };
    game.onFrame = [this] {
        sp::Scene* running = game_.runningScene();
        auto it = live_.find(running);
        // Frames drawn with no started scene count towards no one's stats.
        if (it == live_.end()) return;
        SceneStats& s = it->second;
        ++s.frames;
        s.maxDrawCalls = std::max(s.maxDrawCalls, game_.lastDrawCalls());
        s.maxFrameMs = std::max(s.maxFrameMs, game_.lastFrameMs());
    };
    game.audio().setObserver([this](const sp::AudioEvent& e) {
        if (e.op == sp::AudioOp::PlayEffect) {
            event("sound", {{"file", str(e.file)}});
        } else if (const char* op = musicOp(e.op)) {
            Fields f{{"op", str(op)}};
            if (e.op == sp::AudioOp::PlayMusic) f.push_back({"file", str(e.file)});
            event("music", f);
        } else if (e.op == sp::AudioOp::MusicVolume || e.op == sp::AudioOp::EffectsVolume) {
            event("volume", {{"channel", str(e.op == sp::AudioOp::MusicVolume ? "music" : "effects")},
                             {"value", num(e.volume)}});
        }
    });
    game.store().setObserver([this](const sp::SettingsWrite& w) {
        // Removing a key leaves no line in the trace; only written values do.
        if (w.removed) return;
        event("store", {{"key", str(w.key)}, {"type", str(sp::settingTypeName(w.type))}, {"value", storeValue(w)}});
    });
    game.host().setObserver([this](const sp::HostCallEvent& e) {
        Fields f{{"method", str(e.call.method)}, {"sig", str(e.call.signature)}, {"found", boolean(e.result.found)}};
        if (e.call.kind == sp::HostCallKind::VoidWithString) f.push_back({"arg", str(e.call.argument)});
        event("host", f);
    });
    game.urls().setObserver([this](const sp::UrlEvent& e) {
        event("url", {{"url", str(e.url)}, {"opened", boolean(e.opened)}});
    });
    game.ads().simulation().setObserver([this](const sp::AdEvent& e) {
        event("ad", {{"op", str(sp::adOpName(e.op))}, {"network", str(e.network)}, {"placement", str(e.placement)}});
    });
    game.messages().setObserver([this](const sp::MessageEvent& e) {
        event("message", {{"title", str(e.title)}, {"text", str(e.text)}});
    });
    game.files().setWriteObserver([this](const std::string& path, bool ok) {
        event("file", {{"path", str(relativeTo(path, game_.files().writablePath()))}, {"ok", boolean(ok)}});
    });
    // The earlier sink still gets each line, after the trace has it. It is read from the member at
    // call time, since it is assigned only once setLogSink returns.
    previousSink_ = sp::setLogSink([this](const std::string& line) {
        event("log", {{"text", str(line)}});
        if (previousSink_) previousSink_(line);
    });
}

// Puts back the earlier log sink and clears the callbacks, which would otherwise call into a
// destroyed writer. It writes no stats, so call finish() first.
TraceWriter::~TraceWriter() {
    sp::setLogSink(previousSink_);
    game_.files().setWriteObserver(nullptr);
    game_.onSceneStart = nullptr;
    game_.onSceneStop = nullptr;
    game_.onFrame = nullptr;
    game_.audio().setObserver(nullptr);
    game_.store().setObserver(nullptr);
    game_.host().setObserver(nullptr);
    game_.urls().setObserver(nullptr);
    game_.messages().setObserver(nullptr);
    game_.ads().simulation().setObserver(nullptr);
}

// Values go out exactly as given, so pass each through str, num or boolean. The kind and field
// names are not escaped either and must be plain text.
void TraceWriter::event(const char* kind, const Fields& fields) {
    char t[32];
    std::snprintf(t, sizeof t, "%.3f", game_.time());
    out_ << "{\"t\":" << t << ",\"ev\":\"" << kind << '"';
    for (const auto& [name, value] : fields) out_ << ",\"" << name << "\":" << value;
    out_ << "}\n";
}

void TraceWriter::stopped(sp::Scene* scene) {
    auto it = live_.find(scene);
    if (it == live_.end()) return;
    // A copy, because erasing the entry would leave a reference dangling. The erase also ensures
    // that a second stop of the same scene writes nothing.
    const SceneStats s = it->second;
    live_.erase(it);
    // Frame time is rounded to thousandths of a millisecond: 16.66789 becomes 16668 / 1000,
    // written as 16.668.
    event("stats", {{"scene", str(s.name)},
                    {"frames", num(double(s.frames))},
                    {"max_draw_calls", num(s.maxDrawCalls)},
                    {"max_frame_ms", num(std::round(s.maxFrameMs * 1000) / 1000)},
                    {"texture_bytes", num(double(game_.textureBytes()))}});
}

// Each call to stopped() erases the entry it reports, which is what ends the loop. The map is
// ordered by address, so several remaining scenes need not appear in the order they started.
void TraceWriter::finish() {
    while (!live_.empty()) stopped(const_cast<sp::Scene*>(live_.begin()->first));
    out_.flush();
}

}  // namespace sp_main
