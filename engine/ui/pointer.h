#pragma once
// Whether a canvas point (canvas.h) is over screen UI: over any widget of a shown
// object whose component is enabled. Game code asks with the pointer's position
// (Input::pointer()); the window backend asks which widget a touch lands on.
#include "engine/core/math.h"

namespace engine {

class World;
class GameObject;
class Widget;

bool pointerOverUi(const World& world, Vec2 canvasPoint);
// Whether the point is over a widget of this very object.
bool pointerOverObject(const GameObject& object, Vec2 canvasPoint);
// The widget on top at the point (highest sorting order, then the latest created),
// or nullptr. With `within`, only widgets on that object or below it count.
Widget* widgetAt(const World& world, Vec2 canvasPoint, const GameObject* within = nullptr);
// Whether the object is `root` or below it.
bool isWithin(const GameObject& object, const GameObject& root);

}  // namespace engine
