/*
 * Keeps an object's animation parameters in one flat list, looked up by comparing names from the
 * front. Setters go through parameter(), which finds or adds the entry and stamps it with the kind
 * being written; getters go through find(), which never adds one. Each kind has its own value
 * member, and getters read theirs without checking the kind.
 */
#include "engine/gfx/animator.h"

namespace engine {

using Kind = AnimatorParameter::Kind;

const AnimatorParameter* Animator::find(std::string_view name) const {
    for (const AnimatorParameter& p : parameters_)
        if (p.name == name) return &p;
    return nullptr;
}

AnimatorParameter& Animator::parameter(std::string_view name, Kind kind) {
    for (AnimatorParameter& p : parameters_)
        if (p.name == name) {
            // The latest setter decides the kind but leaves the other values alone: after
            // setBool("x", true) and setFloat("x", 2), getBool("x") still gives true.
            p.kind = kind;
            return p;
        }
    // Growing past the reserved 16 entries moves them all, so no reference or pointer to a
    // parameter may be held across the setting of a new name.
    AnimatorParameter& p = parameters_.emplace_back();
    p.name = std::string(name);
    p.kind = kind;
    return p;
}

void Animator::setBool(std::string_view name, bool value) {
    parameter(name, Kind::Bool).boolValue = value;
}
bool Animator::getBool(std::string_view name) const {
    const AnimatorParameter* p = find(name);
    return p && p->boolValue;
}

void Animator::setFloat(std::string_view name, float value) {
    parameter(name, Kind::Float).floatValue = value;
}
float Animator::getFloat(std::string_view name) const {
    const AnimatorParameter* p = find(name);
    return p ? p->floatValue : 0.0f;
}

void Animator::setInteger(std::string_view name, int value) {
    parameter(name, Kind::Int).intValue = value;
}
int Animator::getInteger(std::string_view name) const {
    const AnimatorParameter* p = find(name);
    return p ? p->intValue : 0;
}

void Animator::setTrigger(std::string_view name) {
    AnimatorParameter& p = parameter(name, Kind::Trigger);
    p.triggerSet = true;
    ++p.triggerCount;
}

void Animator::resetTrigger(std::string_view name) {
    // Without the find() check, resetting an unknown name would add it.
    if (find(name)) parameter(name, Kind::Trigger).triggerSet = false;
}

bool Animator::isTriggerSet(std::string_view name) const {
    const AnimatorParameter* p = find(name);
    return p && p->triggerSet;
}

bool Animator::consumeTrigger(std::string_view name) {
    if (!isTriggerSet(name)) return false;
    parameter(name, Kind::Trigger).triggerSet = false;
    return true;
}

int Animator::triggerCount(std::string_view name) const {
    const AnimatorParameter* p = find(name);
    return p ? p->triggerCount : 0;
}

}  // namespace engine
