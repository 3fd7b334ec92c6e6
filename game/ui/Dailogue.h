#pragma once
// One conversation, scene content: sentence i is spoken by Dailoug_Name[i].
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace game {

class Dailogue : public engine::Component {
public:
    std::vector<std::string> Dailoug_Name;
    std::vector<std::string> sentences;
};

}  // namespace game
