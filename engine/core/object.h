#pragma once
// World objects and their transforms.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {

class GameObject;

// Position, rotation and scale relative to the parent (or the world, without one).
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p) {
        localPosition_ = p;
        restamp();
    }
    Quat localRotation() const { return localRotation_; }
    void setLocalRotation(Quat q) {
        localRotation_ = q;
        restamp();
    }
    Vec3 localEulerAngles() const { return localRotation_.toEuler(); }
    void setLocalEulerAngles(Vec3 degrees) { setLocalRotation(Quat::euler(degrees)); }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s) {
        localScale_ = s;
        restamp();
    }

    Vec3 position() const;
    void setPosition(Vec3 world);
    Quat rotation() const;
    void setRotation(Quat world);
    Vec3 eulerAngles() const { return rotation().toEuler(); }
    void setEulerAngles(Vec3 degrees) { setRotation(Quat::euler(degrees)); }
    Vec3 lossyScale() const;  // the world scale, product of the scales up the chain

    Vec3 right() const { return rotation() * Vec3{1, 0, 0}; }
    Vec3 up() const { return rotation() * Vec3{0, 1, 0}; }

    // A point given in this transform's space, in world space.
    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;

    void translate(Vec3 delta) { setPosition(position() + delta); }

    GameObject& gameObject() const { return owner_; }
    GameObject* parent() const;

    // Changes whenever the world pose or scale may have changed: something was set on
    // this transform or one above it, or an object on the way up took a new parent.
    // While it stays the same, position(), rotation() and lossyScale() give what they
    // gave: physics checks every object at every step, and most have not moved.
    uint64_t poseStamp() const;

private:
    friend class GameObject;
    // Each set takes a stamp above every one given before, process-wide, so the
    // highest stamp on the way up rises with any change there.
    void restamp() { stamp_ = ++lastStamp_; }
    static inline uint64_t lastStamp_ = 0;

    GameObject& owner_;
    uint64_t stamp_ = 0;
    Vec3 localPosition_{};
    Quat localRotation_{};
    Vec3 localScale_{1, 1, 1};
};

class GameObject : public Object {
public:
    GameObject(World& world, std::string name);
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    Transform transform{*this};

    World& world() const { return world_; }

    bool activeSelf() const { return activeSelf_; }
    // Shown with all its parents.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Show or hide. Showing runs onCreated for components not yet created, onShown,
    // and queues their onStart; hiding runs onHidden and ends their routines.
    void setActive(bool shown);
    bool removed() const { return removed_; }
    bool surviveLoads() const { return surviveLoads_; }

    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }
    // Reparents. keepWorldPose keeps the world position and rotation.
    void setParent(GameObject* parent, bool keepWorldPose = true);
    // A descendant by relative path ("Arm/Hand"), hidden ones included.
    GameObject* child(std::string_view path) const;
    // "Root/Arm/Hand".
    std::string path() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Adds a component at run time; it is created at once if the object is shown.
    Component& addComponent(std::unique_ptr<Component> component, std::string_view typeName = {});
    template <class T>
    T& addComponent() {
        return static_cast<T&>(addComponent(std::make_unique<T>()));
    }

    template <class T>
    T* getComponent() const {
        for (auto& c : components_)
            if (!c->removed())
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    // Self first, then children depth first. Skips hidden children unless asked.
    template <class T>
    T* getComponentInChildren(bool includeHidden = false) const {
        if (T* t = getComponent<T>()) return t;
        for (GameObject* c : children_)
            if (includeHidden || c->activeSelf_)
                if (T* t = c->getComponentInChildren<T>(includeHidden)) return t;
        return nullptr;
    }
    // Self first, then up the parents.
    template <class T>
    T* getComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (T* t = o->getComponent<T>()) return t;
        return nullptr;
    }
    template <class T>
    void getComponentsInChildren(std::vector<T*>& out, bool includeHidden = false) const {
        for (auto& c : components_)
            if (!c->removed())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (GameObject* c : children_)
            if (includeHidden || c->activeSelf_) c->getComponentsInChildren(out, includeHidden);
    }

private:
    friend class World;
    friend class Component;
    friend class SceneBuilder;
    void refreshActive(bool parentActive);
    void detachFromParent();

    World& world_;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;  // becomes true when the world instantiates it
    bool instantiated_ = false;       // the world has taken it into the scene
    bool removed_ = false;
    bool surviveLoads_ = false;
    double removeAt_ = -1;  // game time of a delayed removal asked for; -1: none
};

inline uint64_t Transform::poseStamp() const {
    uint64_t stamp = stamp_;
    for (const GameObject* p = owner_.parent(); p; p = p->parent())
        stamp = std::max(stamp, p->transform.stamp_);
    return stamp;
}

}  // namespace engine
