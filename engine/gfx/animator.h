#pragma once
// The parameters that drive an object's animation: named bools, floats, whole
// numbers and triggers. The states and their transitions are content (`controller`);
// code only sets and reads parameters.
//
// A parameter comes into being when it is first set; reading one that was never set
// gives false / 0. Looking up a name that exists allocates nothing, so per-frame
// setters are free of heap traffic.
//
// A trigger stays set until something consumes it (the state machine, a test) or it
// is reset. Each setTrigger is also counted, so a trigger fired and consumed within
// one frame still shows in triggerCount().
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

namespace engine {

struct AnimatorParameter {
    enum class Kind { Bool, Float, Int, Trigger };
    std::string name;
    Kind kind = Kind::Bool;
    bool boolValue = false;
    float floatValue = 0;
    int intValue = 0;
    bool triggerSet = false;
    int triggerCount = 0;  // setTrigger calls so far
};

class Animator : public Component {
public:
    Animator() { parameters_.reserve(16); }

    std::string controller;  // the named states and transitions (content)

    void setBool(std::string_view name, bool value);
    bool getBool(std::string_view name) const;
    void setFloat(std::string_view name, float value);
    float getFloat(std::string_view name) const;
    void setInteger(std::string_view name, int value);
    int getInteger(std::string_view name) const;

    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    bool isTriggerSet(std::string_view name) const;
    // Clears the trigger; true if it was set.
    bool consumeTrigger(std::string_view name);
    int triggerCount(std::string_view name) const;

    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }

private:
    AnimatorParameter& parameter(std::string_view name, AnimatorParameter::Kind kind);
    const AnimatorParameter* find(std::string_view name) const;

    std::vector<AnimatorParameter> parameters_;
};

}  // namespace engine
