/*
 * Reads the steering back from the world's Input, so the widget stores none itself.
 */
#include "engine/ui/joystick.h"

#include "engine/core/world.h"
#include "engine/input/input.h"

namespace engine {

float Joystick::horizontal() const { return world().input().horizontal(); }
float Joystick::vertical() const { return world().input().vertical(); }

}  // namespace engine
