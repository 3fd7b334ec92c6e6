/*
 * Keeps the object tree, the poses that follow from it and the shown state of objects and
 * components. Only local poses are stored; world poses are worked out by recursing up the parents
 * on each call. Changes of visibility or parent run through refreshActive(), which walks the
 * subtree and has the world show or hide components. Until the world has instantiated an object,
 * such changes are only recorded.
 */
#include "engine/core/object.h"

#include <algorithm>

#include "engine/core/world.h"

namespace engine {

// ---- Transform

GameObject* Transform::parent() const { return owner_.parent(); }

// The parent's transformPoint() calls its own position(), so this recurses to the root. With a
// parent at x 10 and scale 2, a local x of 3 gives 16.
Vec3 Transform::position() const {
    const GameObject* p = owner_.parent();
    if (!p) return localPosition_;
    return p->transform.transformPoint(localPosition_);
}

void Transform::setPosition(Vec3 world) {
    const GameObject* p = owner_.parent();
    setLocalPosition(p ? p->transform.inverseTransformPoint(world) : world);
}

Quat Transform::rotation() const {
    const GameObject* p = owner_.parent();
    return p ? p->transform.rotation() * localRotation_ : localRotation_;
}

// World rotation is parent * local, so the parent's inverse has to stand on the left.
void Transform::setRotation(Quat world) {
    const GameObject* p = owner_.parent();
    setLocalRotation(p ? p->transform.rotation().inverse() * world : world);
}

// Scales multiply axis by axis, with no regard to rotations between the levels.
Vec3 Transform::lossyScale() const {
    const GameObject* p = owner_.parent();
    return p ? p->transform.lossyScale().scaled(localScale_) : localScale_;
}

Vec3 Transform::transformPoint(Vec3 local) const {
    return position() + rotation() * local.scaled(lossyScale());
}

// Undoes transformPoint() in reverse order: offset, rotation, scale. An axis with scale 0 gives 0
// instead of a division by zero.
Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    return (rotation().inverse() * (world - position())).unscaled(lossyScale());
}

// ---- GameObject

GameObject::GameObject(World& world, std::string name_) : name(std::move(name_)), world_(world) {}

GameObject::~GameObject() = default;

void GameObject::setActive(bool shown) {
    if (activeSelf_ == shown) return;
    activeSelf_ = shown;
    if (!instantiated_ || removed_) return;
    refreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

// Brings activeInHierarchy up to date for this subtree and runs the hooks that go
// with the change: parents are shown before children, children hidden before parents.
void GameObject::refreshActive(bool parentActive) {
    bool now = parentActive && activeSelf_ && !removed_;
    if (now == activeInHierarchy_) {
        for (GameObject* c : children_) c->refreshActive(activeInHierarchy_);
        return;
    }
    if (now) {
        // Set before the hooks run, so that isActiveAndEnabled() already holds for them.
        activeInHierarchy_ = true;
        world_.showComponents(*this);
        // A hook may have hidden this object again (a panel that starts closed): the
        // children follow what it is now.
        for (size_t i = 0; i < children_.size(); ++i)
            children_[i]->refreshActive(activeInHierarchy_);
    } else {
        // Children are hidden while this object still counts as shown. Indexing stays valid if a
        // hook adds a child and children_ reallocates.
        for (size_t i = 0; i < children_.size(); ++i) children_[i]->refreshActive(false);
        // Cleared before the components are hidden, so a setEnabled() from a hook only records its
        // flag.
        activeInHierarchy_ = false;
        world_.hideComponents(*this);
    }
}

void GameObject::detachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
    transform.restamp();
}

void GameObject::setParent(GameObject* parent, bool keepWorldPose) {
    if (parent == parent_ || parent == this) return;
    for (GameObject* p = parent; p; p = p->parent_)
        if (p == this) return;  // would make a loop
    // Read the world pose before detaching; afterwards the old parent no longer counts in it.
    Vec3 pos = transform.position();
    Quat rot = transform.rotation();
    detachFromParent();
    parent_ = parent;
    // detachFromParent() returns early for an object without a parent, so the new stamp is taken
    // here as well.
    transform.restamp();
    if (parent) parent->children_.push_back(this);
    // The local scale is left alone, so the world scale may change with the new parent.
    if (keepWorldPose) {
        transform.setPosition(pos);
        transform.setRotation(rot);
    }
    if (instantiated_ && !removed_) refreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

// Goes down one name per round: "Arm/Hand" finds Arm, then Hand inside it. An empty path returns
// this object, a missing step null. Among siblings of one name only the first is followed.
GameObject* GameObject::child(std::string_view path) const {
    const GameObject* at = this;
    while (!path.empty() && at) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (GameObject* c : at->children_)
            if (!c->removed_ && c->name == part) {
                next = c;
                break;
            }
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(at);
}

std::string GameObject::path() const { return parent_ ? parent_->path() + "/" + name : name; }

Component& GameObject::addComponent(std::unique_ptr<Component> component,
                                    std::string_view typeName) {
    Component& c = *component;
    // Must be set before the world gets the component, as world() and transform() read through it.
    c.object_ = this;
    if (!typeName.empty()) c.typeName_ = typeName;
    components_.push_back(std::move(component));
    // On a hidden object the component is tracked but not yet created.
    if (instantiated_) {
        world_.track(c);
        if (activeInHierarchy_) {
            world_.createComponent(c);
        }
    }
    return c;
}

// ---- Component

Transform& Component::transform() const { return object_->transform; }
World& Component::world() const { return object_->world(); }

bool Component::isActiveAndEnabled() const {
    return enabled_ && !removed_ && object_->activeInHierarchy();
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The flag alone is enough for a component not yet created or on a hidden object.
    if (!created_ || removed_ || !object_->activeInHierarchy()) return;
    if (enabled && !active_) {
        object_->world().activate(*this);
        // A component that has already started is activated again without a second start.
        if (!started_) {
            spawned_ = true;  // comes into play now: its start costs what a spawn's does
            object_->world().pendingStart_.push_back(this);
        }
    } else if (!enabled && active_) {
        object_->world().deactivate(*this);
    }
}

void Component::startRoutine(Routine routine) {
    object_->world().startRoutine(*this, std::move(routine));
}
void Component::stopAllRoutines() { object_->world().stopRoutines(*this); }

}  // namespace engine
