// A decoration level (dress-up, room or tree) played like a child: each category opened from its
// button, an item picked from its list (dragging the list first when the item lies outside its
// window), the copy's flight waited out, then Done with its photo.
//
//   sp_main::DecorationPlay decor(player);     // a decoration scene is running
//   decor.openCategory(2);  decor.pick(3);      // category index 2, button 3
//   decor.useEveryCategory();                   // one item in each category
//   decor.leave("Level_Map");                   // Done: the photo, then the next screen
#pragma once

#include "activities/decoration_scene.h"
#include "main/player.h"

namespace sp_main {

class DecorationPlay {
public:
    explicit DecorationPlay(Player& player) : p_(player) {}
    sp_decor::DecorationScene* scene() { return p_.game().screen<sp_decor::DecorationScene>(); }

    // Taps the category button and waits until its list has glided back to its first button.
    void openCategory(int index);
    // The scene point of the centre of button i of the open list.
    sp::Vec2 buttonPoint(int button);
    // Drags the open list until button i lies wholly inside its window; false when it never does.
    bool bringIntoView(int button);
    // Taps button i of the open list (brought into view first) and waits for the copy to land;
    // false when the button stays out of reach.
    bool pick(int button);
    // One item in every category, the later items of a list reached by dragging it; a shot named
    // `name` + "_during" half-way.
    bool useEveryCategory(const std::string& name);
    // Taps Done and waits for `next`.
    bool leave(const std::string& next);

private:
    bool vertical();
    sp::Rect window();

    Player& p_;
};

}  // namespace sp_main
