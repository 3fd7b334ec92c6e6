#pragma once
// Component: a piece of behaviour on a world object. The world calls its hooks:
//
//   onCreated      when its object is instantiated (scene load or spawn) and shown;
//                  on a hidden object, when the object is first shown.
//   onStart        once, before its first onFrame or onFixedStep, after every object
//                  of the same load or spawn has run onCreated.
//   onFrame        every displayed frame.        onFixedStep   every physics step (0.02 s).
//   onShown        each time it becomes active (object shown, or component enabled),
//                  after onCreated.              onHidden      the reverse.
//   onRemoved      once, when the component or its object is removed.
//   onOverlapBegin/onOverlapEnd   an area of its own object starts/stops overlapping another
//                  area and either of them is a trigger.
//   onContactBegin a solid area of its own object starts touching another solid area.
//
// Hidden objects and disabled components get none of the per-frame, fixed-step or
// physics calls, and their routines end when the object is hidden or removed.
#include <cstdint>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace engine {

class GameObject;
class Transform;
class World;
class Area;
struct Contact;

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject& gameObject() const { return *object_; }
    Transform& transform() const;
    World& world() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Enabled, on an object that is shown with all its parents, and not removed.
    bool isActiveAndEnabled() const;
    bool removed() const { return removed_; }
    // Creation order among the world's components: lower came first.
    uint64_t serial() const { return serial_; }
    // onStart has run (physics events wait for it, like per-frame calls do).
    bool started() const { return started_; }
    // The name this type is registered under ("Movement"); empty if unregistered.
    std::string_view typeName() const { return typeName_; }

    // Starts a routine owned by this component (see routine.h). Runs it at once up
    // to its first wait. Refused, with an error line, on a hidden or removed object; a
    // disabled component on a shown object may start one (it keeps running).
    void startRoutine(Routine routine);
    void stopAllRoutines();

    virtual void onCreated() {}
    virtual void onStart() {}
    virtual void onFrame() {}
    virtual void onFixedStep() {}
    virtual void onShown() {}
    virtual void onHidden() {}
    virtual void onRemoved() {}
    virtual void onOverlapBegin(Area& /*other*/) {}
    virtual void onOverlapEnd(Area& /*other*/) {}
    virtual void onContactBegin(const Contact& /*contact*/) {}
    // The window changed size (Services::resizeScreen); the new size is in
    // world().services().screen(). Shown components hear it, started or not.
    virtual void onScreenResized() {}

private:
    friend class GameObject;
    friend class World;
    friend class SceneBuilder;
    friend class ShownLists;
    GameObject* object_ = nullptr;
    uint64_t serial_ = 0;  // creation order among the world's components
    std::string_view typeName_;
    int startOrder_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool active_ = false;  // onShown has run and onHidden has not since
    bool removed_ = false;
    bool removedCalled_ = false;
    // Came into play after its scene's load (spawned, or first shown then): its onStart
    // counts towards the spawns' cost.
    bool spawned_ = false;
};

}  // namespace engine
