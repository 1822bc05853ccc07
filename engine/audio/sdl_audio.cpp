// SDL2_mixer backend: one music stream, a chunk cache for effects, effect ids mapped to mixer channels.
#include "engine/audio/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#if !defined(__EMSCRIPTEN__)
#include <dlfcn.h>
#endif

#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "engine/core/log.h"

namespace sp {
namespace {

constexpr int kOutputChannels = 2;      // stereo
constexpr int kChunkSamples = 1024;     // mixer buffer, in sample frames
constexpr int kBytesPerSample = 2;      // AUDIO_S16SYS

int mixerVolume(float v) { return static_cast<int>(std::lround(v * MIX_MAX_VOLUME)); }

// libasound writes its own errors to stderr (eight lines on a machine without a sound card) before SDL
// hears of the failure, which our one log line then reports. Its handler is set through the library
// SDL itself loads, when the system has it: the game needs no link to ALSA.
#if defined(__EMSCRIPTEN__)
void quietAlsa() {}  // the browser's audio has no ALSA, and a page loads no libraries
#else
extern "C" void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

void quietAlsa() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    static void* alsa = dlopen("libasound.so.2", RTLD_LAZY);
    if (!alsa) return;
    if (auto set = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"))) set(&ignoreAlsaError);
}
#endif

// The driver hint is process-wide; it is put back afterwards so that it only picks this device.
bool initAudioSubsystem(const char* driver) {
    if (!driver) return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    const char* previous = SDL_GetHint(SDL_HINT_AUDIODRIVER);
    // Copied because setting the hint below may free the string that SDL_GetHint returned.
    const std::string saved = previous ? previous : "";
    SDL_SetHint(SDL_HINT_AUDIODRIVER, driver);
    const bool ok = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (previous)
        SDL_SetHint(SDL_HINT_AUDIODRIVER, saved.c_str());
    else
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    return ok;
}

}  // namespace

// The open flag gates the SDL_mixer calls: it stays false when the constructor fails, and the
// methods then do nothing or report failure.
struct SdlAudio::Mixer {
    const Files& files;
    bool open = false;
    int frequency = 0;
    Mix_Music* music = nullptr;
    std::string musicPath;
    std::map<std::string, Mix_Chunk*> chunks;  // by the name the game plays it under
    std::set<std::string> failed;              // names already logged as missing or undecodable
    std::vector<int> channelEffect;            // effect id last started on each channel

    explicit Mixer(const Files& f) : files(f) {}

    // The full path of a playable file, or "" after one log line for a file that is not there.
    std::string locate(const std::string& name) {
        // Music and effects share this set, so a name that failed once is neither looked up nor
        // logged again.
        if (failed.count(name)) return std::string();
        std::string path = files.fullPath(name);
        if (path.empty()) {
            failed.insert(name);
            log("Sound not found: %s", name.c_str());
        }
        return path;
    }

    // The cache owns the returned chunk until the destructor frees it; callers must not free it.
    // Null means no device, no file or a failed decode.
    Mix_Chunk* chunk(const std::string& name) {
        // Mix_LoadWAV converts to the opened device's format, so nothing can be decoded before the
        // device is open.
        if (!open) return nullptr;
        auto it = chunks.find(name);
        if (it != chunks.end()) return it->second;
        const std::string path = locate(name);
        if (path.empty()) return nullptr;
        Mix_Chunk* c = Mix_LoadWAV(path.c_str());
        if (!c) {
            failed.insert(name);
            log("Cannot decode sound %s: %s", path.c_str(), Mix_GetError());
            return nullptr;
        }
        chunks.emplace(name, c);
        return c;
    }

    void freeMusic() {
        if (!music) return;
        Mix_HaltMusic();
        Mix_FreeMusic(music);
        music = nullptr;
        // startMusic compares against this path; if it stayed set, the next play of the same file
        // would skip loading and use the null pointer.
        musicPath.clear();
    }
};

SdlAudio::SdlAudio(const Files& files) : SdlAudio(files, Options{}) {}

SdlAudio::SdlAudio(const Files& files, const Options& options) : mixer_(std::make_unique<Mixer>(files)) {
    quietAlsa();
    if (!initAudioSubsystem(options.driver)) {
        log("Audio: no audio device (%s); sounds will not play", SDL_GetError());
        return;
    }
    if ((Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0) log("Audio: no MP3 decoder (%s)", Mix_GetError());
    if (Mix_OpenAudio(options.frequency, AUDIO_S16SYS, kOutputChannels, kChunkSamples) != 0) {
        log("Audio: cannot open the audio device (%s); sounds will not play", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    mixer_->open = true;
    Mix_QuerySpec(&mixer_->frequency, nullptr, nullptr);
    mixer_->channelEffect.assign(static_cast<size_t>(Mix_AllocateChannels(options.effectChannels)), 0);
    applyMusicVolume(musicVolume());
    applyEffectsVolume(effectsVolume());
}

SdlAudio::~SdlAudio() {
    if (!mixer_->open) return;
    // Channels are halted before their chunks are freed, and chunks and music are freed before the
    // device closes, so the mixer does not read released memory.
    Mix_HaltChannel(-1);
    mixer_->freeMusic();
    for (auto& entry : mixer_->chunks) Mix_FreeChunk(entry.second);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::hasDevice() const { return mixer_->open; }

bool SdlAudio::isMusicPlaying() const {
    // Mix_PlayingMusic also answers true for paused music, hence the separate pause test.
    return mixer_->open && mixer_->music && Mix_PlayingMusic() && !Mix_PausedMusic();
}

void SdlAudio::preloadEffect(const std::string& file) { mixer_->chunk(file); }

double SdlAudio::effectSeconds(const std::string& file) {
    const Mix_Chunk* c = mixer_->chunk(file);
    if (!c || mixer_->frequency <= 0) return 0.0;
    // alen counts bytes of decoded audio. At 44100 Hz, stereo, 2 bytes per sample, one second
    // takes 176400 bytes, so 88200 bytes give 0.5 s.
    return static_cast<double>(c->alen) / (mixer_->frequency * kOutputChannels * kBytesPerSample);
}

bool SdlAudio::startMusic(const std::string& file, bool loop) {
    if (!mixer_->open) return false;
    const std::string path = mixer_->locate(file);
    if (path.empty()) return false;
    // Replaying the loaded file reuses its stream. A new path frees the old music first, so a
    // failed decode leaves none loaded.
    if (path != mixer_->musicPath) {
        mixer_->freeMusic();
        mixer_->music = Mix_LoadMUS(path.c_str());
        if (!mixer_->music) {
            mixer_->failed.insert(file);
            log("Cannot decode music %s: %s", path.c_str(), Mix_GetError());
            return false;
        }
        mixer_->musicPath = path;
    }
    // For music the count is the number of plays: 1 plays once, -1 loops for ever.
    if (Mix_PlayMusic(mixer_->music, loop ? -1 : 1) != 0) {
        log("Cannot play music %s: %s", path.c_str(), Mix_GetError());
        return false;
    }
    return true;
}

void SdlAudio::pauseMusicNow() {
    if (mixer_->open) Mix_PauseMusic();
}

void SdlAudio::resumeMusicNow() {
    if (mixer_->open) Mix_ResumeMusic();
}

void SdlAudio::stopMusicNow() {
    // The stream stays loaded after the halt, so playing the same file again needs no decoder
    // setup.
    if (mixer_->open) Mix_HaltMusic();
}

bool SdlAudio::startEffect(const std::string& file, bool loop, int effectId) {
    Mix_Chunk* c = mixer_->chunk(file);
    if (!c) return false;
    // Channel -1 picks a free one. Here the count is of extra repeats, so 0 plays once, unlike the
    // music call.
    const int channel = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    if (channel < 0) {
        logOnce("sdl-audio-channels", "Audio: every effect channel is busy; an effect was skipped");
        return false;
    }
    mixer_->channelEffect[static_cast<size_t>(channel)] = effectId;
    return true;
}

void SdlAudio::stopEffectNow(int effectId) {
    if (!mixer_->open) return;
    for (size_t ch = 0; ch < mixer_->channelEffect.size(); ++ch)
        if (mixer_->channelEffect[ch] == effectId && Mix_Playing(static_cast<int>(ch)))
            Mix_HaltChannel(static_cast<int>(ch));
}

void SdlAudio::stopAllEffectsNow() {
    // Channel -1 means all effect channels; music has its own stream and plays on.
    if (mixer_->open) Mix_HaltChannel(-1);
}

void SdlAudio::applyMusicVolume(float volume) {
    if (mixer_->open) Mix_VolumeMusic(mixerVolume(volume));
}

void SdlAudio::applyEffectsVolume(float volume) {
    if (mixer_->open) Mix_Volume(-1, mixerVolume(volume));
}

}  // namespace sp
