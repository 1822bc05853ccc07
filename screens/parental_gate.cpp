// Parental gate: the question, the layout over the running scene, then the touch and key handlers.
#include "screens/parental_gate.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "app/file_names.h"
#include "app/scene_conventions.h"
#include "engine/core/actions.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace {

// --- layout (design units; panel positions in the panel's own space, W x H its size) ---
constexpr char kBackdropImage[] = "RP_BG.png";  // the rate popup's dimmed backdrop
constexpr char kPanelImage[] = "Gate_Panel.png";
constexpr char kCloseImage[] = "Rate_Close_Button.png";
constexpr char kDigitImageFormat[] = "Gate_Digit_%d.png";
constexpr char kTimesImage[] = "Gate_Times.png";
constexpr char kEqualsImage[] = "Gate_Equals.png";
constexpr char kAnswerImage[] = "Gate_Answer.png";
constexpr sp::Vec2 kBackdropAt{320, 568};
constexpr uint8_t kBackdropOpacity = 150;
constexpr sp::Vec2 kPanelAt{320, 600};
constexpr float kCloseInset = 48;         // from the panel's top right corner
constexpr float kQuestionY = 0.56f;       // of H, centred on W/2
constexpr float kAnswerY = 0.22f;         // of H
constexpr float kAnswerSpacingX = 0.31f;  // of W, between the centres of neighbouring answers
constexpr float kAnswerDigitScale = 0.8f;
constexpr float kAnswerDigitY = 0.54f;    // of the answer button's height: over its shadow

// --- feedback ---
constexpr float kPopFrom = 0.85f;
constexpr float kPopSeconds = 0.15f;

std::string digitImage(int digit) { return sp_app::fileName(kDigitImageFormat, digit); }

// Sprites side by side, centred together on `centre` in `parent`'s space.
void addRow(sp::Node* parent, const std::vector<std::string>& images, sp::Vec2 centre, float scale) {
    std::vector<sp::Sprite*> row;
    float width = 0;
    for (const std::string& image : images) {
        sp::Sprite* s = sp::Sprite::create(image);  // a missing one is logged and has no width
        s->setScale(scale);
        width += s->getContentSize().width * scale;
        row.push_back(s);
    }
    float x = centre.x - width / 2;
    for (sp::Sprite* s : row) {
        const float w = s->getContentSize().width * scale;
        s->setPosition(x + w / 2, centre.y);
        parent->addChild(s);
        x += w;
    }
}

std::vector<std::string> numberImages(int value) {
    std::vector<std::string> images;
    for (char c : std::to_string(value)) images.push_back(digitImage(c - '0'));
    return images;
}

}  // namespace

// --- the question ---

GateQuestion GateQuestion::make(sp::Random& random) {
    GateQuestion q;
    q.left = random.range(kLowest, kHighest);
    q.right = random.range(kLowest, kHighest);
    const int product = q.left * q.right;
    std::vector<int> near;
    for (const auto& [dl, dr] : {std::pair{-1, 0}, std::pair{1, 0}, std::pair{0, -1}, std::pair{0, 1}}) {
        const int v = (q.left + dl) * (q.right + dr);
        if (v != product && std::find(near.begin(), near.end(), v) == near.end()) near.push_back(v);
    }
    // (left - 1) x right and (left + 1) x right always differ from the product and from each other,
    // so there are at least two.
    const int firstWrong = random.range(0, static_cast<int>(near.size()) - 1);
    const int wrongA = near[firstWrong];
    near.erase(near.begin() + firstWrong);
    const int wrongB = near[random.range(0, static_cast<int>(near.size()) - 1)];
    const int count = static_cast<int>(q.choices.size());
    q.answerIndex = random.range(0, count - 1);
    int wrong[] = {wrongA, wrongB};
    for (int i = 0, w = 0; i < count; ++i) q.choices[i] = i == q.answerIndex ? product : wrong[w++];
    return q;
}

// --- layout ---

void ParentalGate::show(const char* purpose, std::function<void()> passed) {
    sp::Scene* scene = sp::Engine::current().director().getRunningScene();
    if (!scene) {
        sp::log("Parental gate: no running scene; the way out (%s) stays shut", purpose);
        return;
    }
    if (scene->getChildByName(kName)) return;  // one question at a time; the one up takes the taps
    if (ParentalGate* gate = create(purpose, std::move(passed))) scene->addChild(gate, kZ, kName);
}

ParentalGate* ParentalGate::create(const std::string& purpose, std::function<void()> passed) {
    auto* gate = new ParentalGate();
    gate->autorelease();
    return gate->initFor(purpose, std::move(passed)) ? gate : nullptr;
}

bool ParentalGate::initFor(const std::string& purpose, std::function<void()> passed) {
    if (!sp::Layer::init()) return false;
    // A gate that could not be answered or closed would hold the game: without its panel, answer or
    // close image it is not shown, and the way out stays shut.
    for (const char* image : {kPanelImage, kAnswerImage, kCloseImage}) {
        if (sp::Sprite::create(image)->getContentSize().width > 0) continue;
        sp::log("Parental gate: %s missing; the way out (%s) stays shut", image, purpose.c_str());
        return false;
    }
    purpose_ = purpose;
    passed_ = std::move(passed);
    sp::Engine& engine = sp::Engine::current();
    question_ = GateQuestion::make(engine.random());

    auto* touches = sp::EventListenerTouchAllAtOnce::create();
    touches->onTouchesBegan = [this](const std::vector<sp::Touch*>& t, sp::Event* e) { onTouchesBegan(t, e); };
    // Nothing beneath the gate follows a finger while it is up.
    touches->onTouchesMoved = [](const std::vector<sp::Touch*>&, sp::Event* e) { e->stopPropagation(); };
    touches->onTouchesEnded = [](const std::vector<sp::Touch*>&, sp::Event* e) { e->stopPropagation(); };
    touches->onTouchesCancelled = touches->onTouchesEnded;
    engine.events().addEventListenerWithSceneGraphPriority(touches, this);
    auto* keys = sp::EventListenerKeyboard::create();
    keys->onKeyPressed = [](sp::KeyCode, sp::Event* e) { e->stopPropagation(); };
    keys->onKeyReleased = [this](sp::KeyCode k, sp::Event* e) { onKeyReleased(k, e); };
    engine.events().addEventListenerWithSceneGraphPriority(keys, this);

    dimBackground = sp::Sprite::create(kBackdropImage);
    dimBackground->setPosition(kBackdropAt);
    dimBackground->setOpacity(kBackdropOpacity);
    addChild(dimBackground);
    backPanel = sp::Sprite::create(kPanelImage);
    backPanel->setPosition(kPanelAt);
    addChild(backPanel);
    const sp::Size panel = backPanel->getContentSize();
    closeButton = sp::Sprite::create(kCloseImage);
    closeButton->setPosition(panel.width - kCloseInset, panel.height - kCloseInset);
    backPanel->addChild(closeButton);
    buildQuestionRow();
    buildAnswers();
    backPanel->setScale(kPopFrom);
    backPanel->runAction(sp::ScaleTo::create(kPopSeconds, 1.0f));

    char text[8];
    std::snprintf(text, sizeof text, "%dx%d", question_.left, question_.right);
    engine.journal().note("gate", {{"state", "shown"},
                                   {"for", purpose_},
                                   {"question", std::string(text)},
                                   {"choices", std::vector<int64_t>(question_.choices.begin(), question_.choices.end())}});
    return true;
}

void ParentalGate::buildQuestionRow() {
    const sp::Size panel = backPanel->getContentSize();
    addRow(backPanel, {digitImage(question_.left), kTimesImage, digitImage(question_.right), kEqualsImage},
           {panel.width / 2, kQuestionY * panel.height}, 1.0f);
}

void ParentalGate::buildAnswers() {
    const sp::Size panel = backPanel->getContentSize();
    for (int i = 0; i < kChoiceCount; ++i) {
        sp::Sprite* button = sp::Sprite::create(kAnswerImage);
        button->setPosition(panel.width / 2 + kAnswerSpacingX * panel.width * static_cast<float>(i - 1),
                            kAnswerY * panel.height);
        backPanel->addChild(button);
        const sp::Size b = button->getContentSize();
        addRow(button, numberImages(question_.choices[i]), {b.width / 2, kAnswerDigitY * b.height},
               kAnswerDigitScale);
        answerButton[i] = button;
    }
}

// --- touch and key handlers ---

void ParentalGate::onTouchesBegan(const std::vector<sp::Touch*>& touches, sp::Event* event) {
    event->stopPropagation();
    if (touches.empty() || finished_) return;
    const sp::Vec2 p = backPanel->convertToNodeSpace(touches.front()->getLocation());
    if (sp_app::hits(closeButton, p)) {
        sp_app::playSound(sp_app::kTapSound);
        finish(false);
        return;
    }
    for (int i = 0; i < kChoiceCount; ++i) {
        if (!sp_app::hits(answerButton[i], p)) continue;
        sp_app::playSound(sp_app::kTapSound);
        finish(i == question_.answerIndex);
        return;
    }
}

void ParentalGate::onKeyReleased(sp::KeyCode key, sp::Event* event) {
    event->stopPropagation();
    if (key == sp::KeyCode::Back && !finished_) finish(false);
}

void ParentalGate::finish(bool rightAnswer) {
    finished_ = true;
    sp::Engine::current().journal().note("gate", {{"state", rightAnswer ? "passed" : "failed"}, {"for", purpose_}});
    sp::RefPtr<ParentalGate> self(this);  // the way out may replace the scene that holds the gate
    std::function<void()> passed = std::move(passed_);
    removeFromParent();
    if (rightAnswer && passed) passed();
}
