// Trace writer: the game's observers turned into JSON lines.
#include "main/trace_writer.h"

#include <cmath>
#include <cstdio>
#include <iostream>

#include "app/scene_conventions.h"
#include "engine/core/log.h"
#include "engine/core/text_escape.h"
#include "sugarplum_build_settings.h"

namespace sp_main {
namespace {

// Written by TraceWriter::str wherever the SDK key stood in a text.
constexpr char kBlanked[] = "[applovin-key]";

// Null means the operation is not one of the four music ones; the audio observer then goes on to
// test for a volume change.
const char* musicOp(sp::AudioOp op) {
    switch (op) {
        case sp::AudioOp::PlayMusic: return "play";
        case sp::AudioOp::PauseMusic: return "pause";
        case sp::AudioOp::ResumeMusic: return "resume";
        case sp::AudioOp::StopMusic: return "stop";
        default: return nullptr;
    }
}

// Turns a setting's stored text into a JSON value of its own type: an Int "12" becomes 12 without
// quotes, a String "12" keeps them. An empty number becomes 0, since nothing at all after the
// colon would break the line.
std::string storeValue(const sp::SettingsWrite& w) {
    switch (w.type) {
        case sp::SettingType::Bool: return w.value == "true" ? "true" : "false";
        case sp::SettingType::Int:
        case sp::SettingType::Float: return w.value.empty() ? "0" : w.value;
        case sp::SettingType::String: return TraceWriter::str(w.value);
    }
    return "null";
}

// Tries text, integer and flag in turn; what remains must be the list, as std::get throws on any
// other type.
std::string journalValue(const sp::JournalValue& v) {
    if (const auto* text = std::get_if<std::string>(&v.value)) return TraceWriter::str(*text);
    if (const auto* number = std::get_if<int64_t>(&v.value)) return std::to_string(*number);
    if (const auto* flag = std::get_if<bool>(&v.value)) return TraceWriter::boolean(*flag);
    std::string list = "[";
    // The size is 1 while only "[" is there, so the comma starts with the second number: 3 and 5
    // give "[3", then "[3,5".
    for (int64_t n : std::get<std::vector<int64_t>>(v.value)) list += (list.size() > 1 ? "," : "") + std::to_string(n);
    return list + "]";
}

// Drops `dir` when the path starts with it and otherwise returns the path whole. `dir` has to end
// in a slash for the rest to start without one: "/sugarplum/" turns "/sugarplum/a.png" into
// "a.png".
std::string relativeTo(const std::string& path, const std::string& dir) {
    return path.compare(0, dir.size(), dir) == 0 ? path.substr(dir.size()) : path;
}

}  // namespace

bool openTraceFile(const std::string& path, std::ofstream& out) {
    // No path counts as success and leaves the stream closed, so a run without a trace is not an
    // error.
    if (path.empty()) return true;
    out.open(path, std::ios::trunc);
    if (!out) std::cerr << "sugarplum: cannot write trace " << path << "\n";
    return static_cast<bool>(out);
}

std::string TraceWriter::str(const std::string& raw) {
    std::string text = raw;
    const std::string key = sp::build::kAppLovinSdkKey;
    // An empty key is found at every position, so without the key.empty() test this loop would
    // never end.
    for (size_t at = text.find(key); !key.empty() && at != std::string::npos; at = text.find(key, at))
        text.replace(at, key.size(), kBlanked);
    // Escaping comes last: a key holding a quote or backslash would no longer match once escaped.
    return sp::jsonString(text);
}

std::string TraceWriter::num(double v) {
    // JSON has no NaN or infinity.
    if (!std::isfinite(v)) return "null";
    char buf[32];
    // Whole numbers keep all their digits: 1234567 stays 1234567, where %.6g would give
    // 1.23457e+06. Below 1e15 they also fit the buffer easily. Fractions get six significant
    // digits.
    if (v == std::floor(v) && std::fabs(v) < 1e15) {
        std::snprintf(buf, sizeof buf, "%.0f", v);
    } else {
        std::snprintf(buf, sizeof buf, "%.6g", v);
    }
    return buf;
}

TraceWriter::TraceWriter(std::ostream& out, WiredGame& game) : out_(out), game_(game) {
    // The earlier log lines are written before any observer is attached, so they precede every
    // live event. They carry the time of this call, not the time they were logged.
    for (const std::string& line : game.linesBeforeStart()) event("log", {{"text", str(line)}});
    listen();
}

// Each callback captures `this`, so each id must be kept and removed in the destructor; a new
// observer needs both.
void TraceWriter::listen() {
    WiredGame& game = game_;
    sceneStarted_ = game.sceneStarted.add([this](sp::Scene* scene, float fade) {
        // Assigns a fresh record, so a scene started again, or a new one at a reused address,
        // counts from zero.
        live_[scene] = SceneStats{sp_app::screenName(scene)};
        event("scene", {{"name", str(sp_app::screenName(scene))}, {"fade", num(fade)}});
    });
    sceneStopped_ = game.sceneStopped.add([this](sp::Scene* scene) { stopped(scene); });
    frameEnded_ = game.frameEnded.add([this] {
        sp::Scene* running = game_.runningScene();
        // Uses find rather than [], which would add a nameless entry for a null scene or one whose
        // start was not seen.
        auto it = live_.find(running);
        if (it == live_.end()) return;
        SceneStats& s = it->second;
        ++s.frames;
        s.maxDrawCalls = std::max(s.maxDrawCalls, game_.lastDrawCalls());
        s.maxFrameMs = std::max(s.maxFrameMs, game_.lastFrameMs());
    });
    audio_ = game.audio().addObserver([this](const sp::AudioEvent& e) {
        if (e.op == sp::AudioOp::PlayEffect) {
            event("sound", {{"file", str(e.file)}});
        } else if (const char* op = musicOp(e.op)) {
            Fields f{{"op", str(op)}};
            // Pause, resume and stop are written without a file.
            if (e.op == sp::AudioOp::PlayMusic) f.push_back({"file", str(e.file)});
            event("music", f);
        } else if (e.op == sp::AudioOp::MusicVolume || e.op == sp::AudioOp::EffectsVolume) {
            event("volume", {{"channel", str(e.op == sp::AudioOp::MusicVolume ? "music" : "effects")},
                             {"value", num(e.volume)}});
        }
    });
    store_ = game.store().addObserver([this](const sp::SettingsWrite& w) {
        // Only writes of a value are traced; removals leave no line.
        if (w.removed) return;
        event("store", {{"key", str(w.key)}, {"type", str(sp::settingTypeName(w.type))}, {"value", storeValue(w)}});
    });
    host_ = game.host().addObserver([this](const sp::HostCallEvent& e) {
        Fields f{{"method", str(e.call.method)}, {"sig", str(e.call.signature)}, {"found", boolean(e.result.found)}};
        // The argument is listed only for the call kind that carries one.
        if (e.call.kind == sp::HostCallKind::VoidWithString) f.push_back({"arg", str(e.call.argument)});
        event("host", f);
    });
    urls_ = game.urls().addObserver([this](const sp::UrlEvent& e) {
        event("url", {{"url", str(e.url)}, {"opened", boolean(e.opened)}});
    });
    ads_ = game.ads().simulation().addObserver([this](const sp::AdEvent& e) {
        Fields f{{"op", str(sp::adOpName(e.op))}, {"network", str(e.network)}, {"placement", str(e.placement)}};
        if (e.op == sp::AdOp::Cache) {
            // What the network was asked for this request: a store's family rules look for these.
            f.push_back({"child_directed", boolean(e.childDirected)});
            f.push_back({"max_rating", str(e.maxAdContentRating)});
        }
        // The field is left out when there is no positive delay before the ad can be closed.
        if (e.op == sp::AdOp::Show && e.closableAfterSeconds > 0) f.push_back({"closable_in", num(e.closableAfterSeconds)});
        event("ad", f);
    });
    messages_ = game.messages().addObserver([this](const sp::MessageEvent& e) {
        event("message", {{"title", str(e.title)}, {"text", str(e.text)}});
    });
    files_ = game.files().addWriteObserver([this](const std::string& path, bool ok) {
        // The path is cut to the part below the writable directory, so traces from different
        // directories can be compared.
        event("file", {{"path", str(relativeTo(path, game_.files().writablePath()))}, {"ok", boolean(ok)}});
    });
    journal_ = game.engine().journal().addObserver([this](const sp::JournalEntry& e) {
        Fields f;
        // The entry's own kind becomes the event name and its field names go in as they are; only
        // the values are converted.
        for (const auto& [name, value] : e.fields) f.push_back({name, journalValue(value)});
        event(e.kind.c_str(), f);
    });
    // The log sink is registered with the log itself rather than with the game, so the destructor
    // removes it by a separate call.
    log_ = sp::addLogSink([this](const std::string& line) { event("log", {{"text", str(line)}}); });
}

// The game must still exist here, so the writer has to be destroyed first. Running scenes get no
// stats line from this; call finish() before.
TraceWriter::~TraceWriter() {
    sp::removeLogSink(log_);
    game_.files().removeWriteObserver(files_);
    game_.sceneStarted.remove(sceneStarted_);
    game_.sceneStopped.remove(sceneStopped_);
    game_.frameEnded.remove(frameEnded_);
    game_.audio().removeObserver(audio_);
    game_.store().removeObserver(store_);
    game_.host().removeObserver(host_);
    game_.urls().removeObserver(urls_);
    game_.messages().removeObserver(messages_);
    game_.ads().simulation().removeObserver(ads_);
    game_.engine().journal().removeObserver(journal_);
}

// Values are inserted raw and must already be JSON, made with str, num or boolean. The kind and
// field names are not escaped either, so keep them free of quotes and backslashes. A log event at
// 1.5 s reads {"t":1.500,"ev":"log","text":"hello"}.
void TraceWriter::event(const char* kind, const Fields& fields) {
    char t[32];
    std::snprintf(t, sizeof t, "%.3f", game_.time());
    out_ << "{\"t\":" << t << ",\"ev\":\"" << kind << '"';
    for (const auto& [name, value] : fields) out_ << ",\"" << name << "\":" << value;
    // Each line reaches the file as it happens: a run killed at any moment leaves every event up to
    // then, and a store event is written before the store's write returns to the game.
    out_ << "}\n" << std::flush;
}

// Serves both the sceneStopped signal and finish(). A scene without a record is ignored, so no
// scene run is reported twice.
void TraceWriter::stopped(sp::Scene* scene) {
    auto it = live_.find(scene);
    if (it == live_.end()) return;
    // A copy, because the erase below destroys the record the iterator points to.
    const SceneStats s = it->second;
    live_.erase(it);
    // The frame time is rounded to microseconds: 16.66667 ms becomes 16667 / 1000 = 16.667. The
    // texture and framebuffer figures are the whole game's at this moment, not this scene's share.
    event("stats", {{"scene", str(s.name)},
                    {"frames", num(double(s.frames))},
                    {"max_draw_calls", num(s.maxDrawCalls)},
                    {"max_frame_ms", num(std::round(s.maxFrameMs * 1000) / 1000)},
                    {"texture_bytes", num(double(game_.textureBytes()))},
                    {"gl_textures", num(game_.liveTextures())},
                    {"gl_framebuffers", num(game_.liveFramebuffers())}});
}

// The loop ends because stopped() erases the entry it is given. Scenes come out in address order,
// and a second call writes no more stats.
void TraceWriter::finish() {
    while (!live_.empty()) stopped(const_cast<sp::Scene*>(live_.begin()->first));
    out_.flush();
}

}  // namespace sp_main
