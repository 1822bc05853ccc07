// Audio: looping background music and sound effects by file name, one volume per channel.
//
//   sp::SdlAudio audio(files);                        // SDL2_mixer (sdl_audio.h); RecordingAudio in tests
//   audio.playMusic("bg_music.mp3");                  // loops until stopped
//   audio.setMusicVolume(0.5f);                       // 0.0 to 1.0; values outside are clamped
//   int id = audio.playEffect("tap button.mp3");      // once; 0 when nothing plays
//   int shower = audio.playEffect("Shower.mp3", true); // looped until stopped
//   audio.stopEffect(shower);
//   audio.stopAllEffects();
//   audio.pauseMusic();  audio.resumeMusic();  audio.stopMusic();
//   audio.addObserver([](const sp::AudioEvent& e) { trace(sp::audioOpName(e.op), e.file, e.volume); });
//
// A missing or undecodable file logs one line (once per file) and plays nothing.
#pragma once

#include <functional>
#include <string>

#include "engine/core/listeners.h"

namespace sp {

enum class AudioOp {
    PlayMusic,
    PauseMusic,
    ResumeMusic,
    StopMusic,
    PlayEffect,
    StopEffect,
    StopAllEffects,
    MusicVolume,
    EffectsVolume,
};

// "playMusic", "pauseMusic", ... "effectsVolume": the call's name.
const char* audioOpName(AudioOp op);

struct AudioEvent {
    AudioOp op = AudioOp::PlayMusic;
    std::string file;     // PlayMusic, PlayEffect
    bool loop = false;    // PlayMusic, PlayEffect
    float volume = 0.0f;  // MusicVolume, EffectsVolume: the value after clamping
    int effectId = 0;     // PlayEffect (0: nothing plays), StopEffect
    bool ok = true;       // PlayMusic, PlayEffect: false when the file could not be played
};

using AudioObserver = std::function<void(const AudioEvent&)>;

// The calls every backend shares: clamping, effect ids and the observer live here; a backend only
// makes the sound.
class Audio {
public:
    static constexpr float kDefaultVolume = 1.0f;

    virtual ~Audio() = default;

    void playMusic(const std::string& file, bool loop = true);
    void pauseMusic();
    void resumeMusic();
    void stopMusic();
    virtual bool isMusicPlaying() const = 0;

    // Returns an id for stopEffect, or 0 when the file could not be played.
    int playEffect(const std::string& file, bool loop = false);
    void stopEffect(int effectId);
    void stopAllEffects();
    // Decodes an effect ahead of its first play (a file that fails logs here instead).
    virtual void preloadEffect(const std::string& file) = 0;

    void setMusicVolume(float volume);
    void setEffectsVolume(float volume);
    float musicVolume() const { return musicVolume_; }
    float effectsVolume() const { return effectsVolume_; }

    ListenerId addObserver(AudioObserver observer) { return observers_.add(std::move(observer)); }
    void removeObserver(ListenerId id) { observers_.remove(id); }

protected:
    virtual bool startMusic(const std::string& file, bool loop) = 0;
    virtual void pauseMusicNow() = 0;
    virtual void resumeMusicNow() = 0;
    virtual void stopMusicNow() = 0;
    virtual bool startEffect(const std::string& file, bool loop, int effectId) = 0;
    virtual void stopEffectNow(int effectId) = 0;
    virtual void stopAllEffectsNow() = 0;
    virtual void applyMusicVolume(float volume) = 0;
    virtual void applyEffectsVolume(float volume) = 0;
    // Sees every call before the observer does (the recording backend writes them down here).
    virtual void onEvent(const AudioEvent&) {}

private:
    void notify(const AudioEvent& event);

    float musicVolume_ = kDefaultVolume;
    float effectsVolume_ = kDefaultVolume;
    int lastEffectId_ = 0;
    Listeners<const AudioEvent&> observers_;
};

}  // namespace sp
