#pragma once
// Writes a line to the log once, a number of seconds of game time after it starts.
// Handy in sample scenes and demos to see that time runs as it should.
#include <string>

#include "engine/core/component.h"

namespace engine {

class TimedLog : public Component {
public:
    float seconds = 1;
    std::string text = "time is up";

    void onStart() override;

private:
    Routine writeLater();
};

}  // namespace engine
