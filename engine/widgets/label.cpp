// Labels: text laid out once per change, then one colour quad per stroke.
#include "engine/widgets/label.h"

#include <sstream>

#include "engine/core/sprite.h"
#include "engine/render/text_quads.h"

namespace sp {

namespace {
// Converts a line height to a font scale: if "M" measured 7 units at scale 1, a height of 28 would
// give 28 / 7 = 4. A zero measurement gives 1, avoiding a division by zero.
float fontScale(float lineHeight) {
    const float unit = measureText("M", 1.0f).height;
    return unit > 0 ? lineHeight / unit : 1.0f;
}
}  // namespace

Label* Label::create(const std::string& text, float lineHeight) {
    auto* l = new Label();
    l->autorelease();
    l->anchor_ = {0.5f, 0.5f};
    l->cascadeOpacity_ = true;
    // Must be set before setString(), which lays the text out at once with this height.
    l->lineHeight_ = lineHeight;
    l->setString(text);
    return l;
}

void Label::setString(const std::string& text) {
    text_ = text;
    layout();
}

void Label::layout() {
    setContentSize(layoutText(text_, fontScale(lineHeight_), boxes_));
}

std::string Label::wrap(const std::string& text, float lineHeight, float maxWidth) {
    const float scale = fontScale(lineHeight);
    std::istringstream words(text);
    std::string word, line, out;
    while (words >> word) {
        const std::string longer = line.empty() ? word : line + " " + word;
        // A word landing on an empty line is not measured, so one wider than maxWidth stays whole.
        // Line breaks in the input count as spaces.
        if (!line.empty() && measureText(longer, scale).width > maxWidth) {
            out += (out.empty() ? "" : "\n") + line;
            line = word;
        } else {
            line = longer;
        }
    }
    // The last line is still pending when the words run out.
    if (!line.empty()) out += (out.empty() ? "" : "\n") + line;
    return out;
}

void Label::draw(Renderer& renderer, const Affine& m, uint8_t opacity) {
    if (opacity == 0) return;
    const Color4B c(color_, opacity);
    for (const Rect& b : boxes_)
        submitFrameQuad(renderer, m, b, nullptr, 0, 0, 0, 0, c, BlendFunc::premultiplied(), globalZ_);
}

}  // namespace sp
