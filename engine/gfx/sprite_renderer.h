#pragma once
// Draws a sprite, or a plain shape where no sprite is named, at its object's
// transform (a negative scale mirrors it). Disabling the component hides the drawing.
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/gfx/shape.h"

namespace engine {

class SpriteRenderer : public Component {
public:
    // A named asset, assets/sprites/NAME.json (a small drawing of shapes). Game code
    // swaps pictures by assigning another name.
    std::string sprite;
    Color color = Color::white();  // tints the sprite; the fill of the shape
    bool flipX = false;
    bool flipY = false;
    int sortingOrder = 0;  // higher draws on top
    // Used when `sprite` is empty: the shape and its size in world units, centred on
    // the object.
    Shape shape = Shape::Rect;
    Vec2 size{1, 1};
};

}  // namespace engine
