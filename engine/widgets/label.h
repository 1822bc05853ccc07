// A line or block of text in the built-in stroke font, drawn as solid quads in one batch.
//
//   auto* title = sp::Label::create("No Ads To Display", 28);   // 28 design units per line
//   title->setColor({90, 40, 20});
//   title->setPosition(320, 700);                               // centred on its position
//   auto* body = sp::Label::create(sp::Label::wrap("Please Try After Sometime", 24, 400), 24);
#pragma once

#include <string>
#include <vector>

#include "engine/core/node.h"

namespace sp {

class Label : public Node {
public:
    static Label* create(const std::string& text, float lineHeight);
    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    // Breaks `text` at spaces so that no line is wider than `maxWidth` at this line height.
    static std::string wrap(const std::string& text, float lineHeight, float maxWidth);

    void draw(Renderer& renderer, const Affine& nodeToWorld, uint8_t displayedOpacity) override;

private:
    Label() = default;
    void layout();
    std::string text_;
    float lineHeight_ = 0;
    std::vector<Rect> boxes_;
};

}  // namespace sp
