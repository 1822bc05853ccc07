// SDL2_mixer audio backend: MP3 (and whatever else SDL_mixer decodes), effects decoded once and cached.
//
//   sp::SdlAudio audio(files);                          // the system's audio device
//   sp::SdlAudio::Options headless;  headless.driver = "dummy";
//   sp::SdlAudio quiet(files, headless);                // SDL's dummy driver: decodes and mixes, no sound
//   if (!audio.hasDevice()) ...                         // no device: every play answers 0 / false
//   double s = audio.effectSeconds("tap button.mp3");   // decoded length, 0 when it cannot be decoded
//
// File names are looked up through Files::fullPath. Without a device the service still keeps the
// volumes and the observer sees every call.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio.h"
#include "engine/storage/files.h"

namespace sp {

class SdlAudio final : public Audio {
public:
    struct Options {
        const char* driver = nullptr;  // SDL audio driver name; nullptr: SDL's choice
        int frequency = 44100;         // Hz
        int effectChannels = 16;       // effects that can sound at once
    };

    explicit SdlAudio(const Files& files);
    SdlAudio(const Files& files, const Options& options);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool hasDevice() const;
    bool isMusicPlaying() const override;
    void preloadEffect(const std::string& file) override;
    double effectSeconds(const std::string& file);

private:
    bool startMusic(const std::string& file, bool loop) override;
    void pauseMusicNow() override;
    void resumeMusicNow() override;
    void stopMusicNow() override;
    bool startEffect(const std::string& file, bool loop, int effectId) override;
    void stopEffectNow(int effectId) override;
    void stopAllEffectsNow() override;
    void applyMusicVolume(float volume) override;
    void applyEffectsVolume(float volume) override;

    struct Mixer;  // keeps SDL out of this header
    std::unique_ptr<Mixer> mixer_;
};

}  // namespace sp
