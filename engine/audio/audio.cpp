// The backend-independent half of the audio service.
#include "engine/audio/audio.h"

namespace sp {
namespace {

// NaN counts as silence: a volume computed from bad host input must not blast at full level.
float clampVolume(float v) {
    // Written as a negation because every comparison with NaN is false: a plain v <= 0 test would
    // let NaN through to the next line, which would return it. So -0.2 gives 0 and 1.5 gives 1.
    if (!(v > 0.0f)) return 0.0f;
    return v > 1.0f ? 1.0f : v;
}

AudioEvent eventOf(AudioOp op, const std::string& file = std::string(), bool loop = false) {
    AudioEvent e;
    e.op = op;
    e.file = file;
    e.loop = loop;
    return e;
}

}  // namespace

const char* audioOpName(AudioOp op) {
    switch (op) {
        case AudioOp::PlayMusic: return "playMusic";
        case AudioOp::PauseMusic: return "pauseMusic";
        case AudioOp::ResumeMusic: return "resumeMusic";
        case AudioOp::StopMusic: return "stopMusic";
        case AudioOp::PlayEffect: return "playEffect";
        case AudioOp::StopEffect: return "stopEffect";
        case AudioOp::StopAllEffects: return "stopAllEffects";
        case AudioOp::MusicVolume: return "musicVolume";
        case AudioOp::EffectsVolume: return "effectsVolume";
    }
    // Reached only by a value outside the enumerators. With no default case, compilers can warn
    // when a new operation lacks a name.
    return "?";
}

void Audio::notify(const AudioEvent& event) {
    // The backend's hook runs before the observers, and callers notify after acting, so both see
    // the state the call left.
    onEvent(event);
    observers_.notify(event);
}

void Audio::playMusic(const std::string& file, bool loop) {
    AudioEvent e = eventOf(AudioOp::PlayMusic, file, loop);
    // A failed start is still reported, with ok false.
    e.ok = startMusic(file, loop);
    notify(e);
}

void Audio::pauseMusic() {
    pauseMusicNow();
    notify(eventOf(AudioOp::PauseMusic));
}

void Audio::resumeMusic() {
    resumeMusicNow();
    notify(eventOf(AudioOp::ResumeMusic));
}

void Audio::stopMusic() {
    stopMusicNow();
    notify(eventOf(AudioOp::StopMusic));
}

int Audio::playEffect(const std::string& file, bool loop) {
    // Incrementing first makes ids begin at 1 and keeps 0 for failure. A failed start uses up its
    // id: if the first play fails it returns 0, and the next success returns 2.
    const int id = ++lastEffectId_;
    AudioEvent e = eventOf(AudioOp::PlayEffect, file, loop);
    e.ok = startEffect(file, loop, id);
    e.effectId = e.ok ? id : 0;
    notify(e);
    return e.effectId;
}

void Audio::stopEffect(int effectId) {
    // The 0 from a failed playEffect can be passed here unchecked: the backend is not called, but
    // the event still goes out with that id.
    if (effectId > 0) stopEffectNow(effectId);
    AudioEvent e = eventOf(AudioOp::StopEffect);
    e.effectId = effectId;
    notify(e);
}

void Audio::stopAllEffects() {
    stopAllEffectsNow();
    notify(eventOf(AudioOp::StopAllEffects));
}

void Audio::setMusicVolume(float volume) {
    // The clamped value is what gets stored, applied and reported, so setting 1.5 yields 1 in all
    // three.
    musicVolume_ = clampVolume(volume);
    applyMusicVolume(musicVolume_);
    AudioEvent e = eventOf(AudioOp::MusicVolume);
    e.volume = musicVolume_;
    notify(e);
}

void Audio::setEffectsVolume(float volume) {
    effectsVolume_ = clampVolume(volume);
    applyEffectsVolume(effectsVolume_);
    AudioEvent e = eventOf(AudioOp::EffectsVolume);
    e.volume = effectsVolume_;
    notify(e);
}

}  // namespace sp
