// Particle effects of the game (plists in the particle-designer key set) with their textures, and
// the level information file.
#include <cmath>
#include <string>

#include "resources/generator/art.h"
#include "resources/generator/ornaments.h"
#include "resources/generator/plist.h"

namespace sp::art {

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr int kSrcAlpha = 770, kOneMinusSrcAlpha = 771, kOne = 1;

struct Colour4 {
    double r, g, b, a;
};

// One effect. Angles in degrees (0 right, 90 up), speeds in units/s, sizes in units, times in s.
struct Effect {
    const char* file;
    const char* texture;
    int maxParticles;
    double duration;       // -1: forever
    double emissionRate;   // particles per second
    double angle, angleVar;
    double speed, speedVar;
    double gravityX, gravityY;
    double radialAccel, radialAccelVar, tangentialAccel, tangentialAccelVar;
    double life, lifeVar;
    double startSize, startSizeVar, finishSize, finishSizeVar;
    double rotStart, rotStartVar, rotEnd, rotEndVar;
    Colour4 start, startVar, finish, finishVar;
    double sourceVarX, sourceVarY;
    int blendSrc, blendDst;
};

// Spray direction of the shower: from its emitter towards the probe below it (down-left).
const double kShowerAngle = [] {
    const geo::Pt d = geo::spa::kTools[2].work - geo::spa::kShowerSpray;
    return std::atan2(d.y, d.x) * 180 / kPi + 360;
}();
// Rotation is clockwise; the drop texture's tail points up, and should trail the motion.
const double kShowerDropRotation = 270 - kShowerAngle;

const Effect kEffects[] = {
    // Tap on Play or a level card: a quick ring of gold and pink stars.
    {"Play_Btn.plist", "particle_star.png", 40, 0.12, 330, 90, 180, 260, 70, 0, -260, 0, 0, 0, 0, 0.55, 0.15, 44, 12, 12, 4,
     0, 180, 180, 90, {1, 0.85, 0.4, 1}, {0, 0.15, 0.3, 0}, {1, 0.6, 0.8, 0}, {0, 0.2, 0.2, 0}, 12, 12, kSrcAlpha, kOne},
    // Sparkles over the place where a tool finished.
    {"sparkel1.plist", "particle_star.png", 70, 0.6, 110, 90, 180, 90, 50, 0, 20, 0, 0, 0, 0, 0.9, 0.3, 40, 16, 8, 4, 0,
     180, 90, 90, {1, 0.95, 0.75, 1}, {0, 0.05, 0.25, 0}, {1, 0.7, 0.9, 0}, {0, 0.2, 0.1, 0}, 110, 90, kSrcAlpha, kOne},
    // The shower's spray, drops falling from the head onto the face.
    {"shower.plist", "particle_drop.png", 120, -1, 150, kShowerAngle, 9, 430, 60, 0, -500, 0, 0, 0, 0, 0.45, 0.1, 26, 6,
     16, 4, kShowerDropRotation, 6, kShowerDropRotation, 6, {0.75, 0.9, 1, 0.9}, {0.1, 0.05, 0, 0.1}, {0.6, 0.85, 1, 0.2},
     {0, 0, 0, 0.1}, 16, 8, kSrcAlpha, kOneMinusSrcAlpha},
    // Warm air of the hair dryer: soft puffs drifting up and spreading.
    {"steamWave.plist", "particle_puff.png", 40, -1, 40, 90, 14, 170, 40, 0, 20, 0, 0, 0, 0, 0.9, 0.2, 36, 10, 110, 20, 0,
     180, 0, 180, {1, 1, 1, 0.55}, {0, 0, 0, 0.1}, {1, 0.95, 0.95, 0}, {0, 0, 0, 0}, 10, 4, kSrcAlpha, kOneMinusSrcAlpha},
    // A pimple pops: a tiny burst of pink and mint sparkles.
    {"pimple.plist", "particle_dot.png", 24, 0.1, 240, 90, 180, 150, 50, 0, -250, 0, 0, 0, 0, 0.5, 0.15, 24, 8, 4, 2, 0, 0,
     0, 0, {1, 0.7, 0.8, 1}, {0, 0.3, 0.2, 0}, {1, 1, 1, 0}, {0, 0, 0, 0}, 4, 4, kSrcAlpha, kOne},
    // The whole face is clean: a big confetti burst over the screen.
    {"full_clean.plist", "particle_confetti.png", 160, 0.3, 530, 90, 180, 460, 160, 0, -380, 0, 0, 0, 0, 1.7, 0.4, 34, 10,
     26, 8, 0, 180, 720, 360, {0.85, 0.6, 0.7, 1}, {0.15, 0.4, 0.3, 0}, {0.85, 0.6, 0.7, 0.2}, {0.15, 0.4, 0.3, 0.1}, 40,
     40, kSrcAlpha, kOneMinusSrcAlpha},
    // An item landed: stars swirl out from it and slow down.
    {"ToolCompleteParticle.plist", "particle_star.png", 60, 0.2, 300, 90, 180, 280, 60, 0, 0, -260, 40, 80, 30, 0.9, 0.2,
     38, 10, 6, 3, 0, 180, 360, 90, {1, 0.85, 0.35, 1}, {0, 0.15, 0.35, 0}, {1, 0.55, 0.85, 0}, {0, 0.2, 0.15, 0}, 20, 20,
     kSrcAlpha, kOne},
};

void colour(PlistDict& d, const char* prefix, Colour4 c) {
    const std::string p = prefix;
    d.real(p + "Red", c.r);
    d.real(p + "Green", c.g);
    d.real(p + "Blue", c.b);
    d.real(p + "Alpha", c.a);
}

std::string effectPlist(const Effect& e) {
    PlistDict d;
    d.integer("emitterType", 0);
    d.integer("maxParticles", e.maxParticles);
    d.real("duration", e.duration);
    d.real("emissionRate", e.emissionRate);
    d.real("angle", e.angle);
    d.real("angleVariance", e.angleVar);
    d.real("speed", e.speed);
    d.real("speedVariance", e.speedVar);
    d.real("gravityx", e.gravityX);
    d.real("gravityy", e.gravityY);
    d.real("radialAcceleration", e.radialAccel);
    d.real("radialAccelVariance", e.radialAccelVar);
    d.real("tangentialAcceleration", e.tangentialAccel);
    d.real("tangentialAccelVariance", e.tangentialAccelVar);
    d.real("particleLifespan", e.life);
    d.real("particleLifespanVariance", e.lifeVar);
    d.real("startParticleSize", e.startSize);
    d.real("startParticleSizeVariance", e.startSizeVar);
    d.real("finishParticleSize", e.finishSize);
    d.real("finishParticleSizeVariance", e.finishSizeVar);
    d.real("rotationStart", e.rotStart);
    d.real("rotationStartVariance", e.rotStartVar);
    d.real("rotationEnd", e.rotEnd);
    d.real("rotationEndVariance", e.rotEndVar);
    colour(d, "startColor", e.start);
    colour(d, "startColorVariance", e.startVar);
    colour(d, "finishColor", e.finish);
    colour(d, "finishColorVariance", e.finishVar);
    d.real("sourcePositionVariancex", e.sourceVarX);
    d.real("sourcePositionVariancey", e.sourceVarY);
    d.integer("blendFuncSource", e.blendSrc);
    d.integer("blendFuncDestination", e.blendDst);
    d.string("textureFileName", e.texture);
    return d.document();
}

// Textures are white (tinted by the particle colours) on transparency.
void textures(Catalog& out) {
    const Size s = {64, 64};
    {
        Image im = Image::local(s);
        sparkle(im.cr, {0, 0}, 30, pal::kWhite);
        circle(im.cr, {0, 0}, 12);
        fillRadial(im.cr, {0, 0}, 12, pal::kWhite, pal::kWhite.withAlpha(0));
        im.save(out, "particle_star.png");
    }
    {
        Image im = Image::local(s);
        circle(im.cr, {0, 0}, 30);
        fillRadial(im.cr, {0, 0}, 30, pal::kWhite, pal::kWhite.withAlpha(0));
        im.save(out, "particle_dot.png");
    }
    {
        Image im = Image::local({32, 48});
        cairo_t* cr = im.cr;
        cairo_new_sub_path(cr);
        cairo_move_to(cr, 0, 22);
        cairo_curve_to(cr, 6, 8, 13, 0, 13, -8);
        cairo_arc_negative(cr, 0, -8, 13, 0, kPi);
        cairo_curve_to(cr, -13, 0, -6, 8, 0, 22);
        cairo_close_path(cr);
        fillOnly(cr, pal::kWhite.withAlpha(0.9));
        ellipse(cr, {-4, -6}, 3, 5);
        fillOnly(cr, pal::kWhite);
        im.save(out, "particle_drop.png");
    }
    {
        Image im = Image::local(s);
        for (geo::Pt c : {geo::Pt{-10, -4}, geo::Pt{10, -2}, geo::Pt{0, 8}}) {
            circle(im.cr, c, 20);
            fillRadial(im.cr, c, 20, pal::kWhite.withAlpha(0.8), pal::kWhite.withAlpha(0));
        }
        im.save(out, "particle_puff.png");
    }
    {
        Image im = Image::local({40, 40});
        roundedBox(im.cr, {0, 0}, {30, 16}, 5);
        fillOnly(im.cr, pal::kWhite);
        im.save(out, "particle_confetti.png");
    }
}
}  // namespace

void writeParticles(Catalog& out) {
    textures(out);
    for (const Effect& e : kEffects) out.addFile(e.file, "plist", effectPlist(e));
}

void writeLevelInfo(Catalog& out) {
    struct Level {
        const char* name;
        const char* scene;
        const char* photo;
    };
    const Level levels[] = {{"Spa", "spa_View", ""},
                            {"Makeup", "Makup_up", ""},
                            {"Dress Up", "Dressup_1", "Dress_Photo_1.png"},
                            {"Room Decoration", "Room_Decoration", "Room_Photo_1.png"},
                            {"Tree Decoration", "Tree_Decoration", "Tree_Photo_1.png"}};
    PlistDict d;
    d.integer("LevelCount", 5);
    for (int i = 0; i < 5; ++i) {
        PlistDict& l = d.dict("Level_" + std::to_string(i + 1));
        l.integer("Number", i + 1);
        l.string("Name", levels[i].name);
        l.string("Scene", levels[i].scene);
        l.string("Card", "Level_main_new_" + std::to_string(i + 1) + ".png");
        if (*levels[i].photo) l.string("Photo", levels[i].photo);
    }
    out.addFile("LevelInfo.plist", "plist", d.document());
}

}  // namespace sp::art
