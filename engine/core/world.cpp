/*
 * Runs the game world frame by frame: it owns the objects, calls their components' hooks, resumes
 * coroutines and swaps scenes. New objects are built apart, adopted into objects_ and then shown,
 * which queues their components in pendingStart_ for onStart. Removal has two stages, marking at
 * once and freeing in destroyMarked, so a hook that removes something does not free it under the
 * running loop. Scenes are staged in full and committed only if the build succeeded, so a failed
 * load leaves the current scene alone. step() ties these together in a fixed order.
 */
#include "engine/core/world.h"

#include <algorithm>

#include "engine/core/json_file.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/scene_builder.h"

namespace engine {

namespace {
World* g_current = nullptr;
// Game time is a sum of float frame times and can land a hair short of a due time; this slack
// stops that costing a whole frame.
constexpr double kTimeEpsilon = 1e-9;
}  // namespace

// A scene built but not yet in play: the tree still owns its objects and none of their hooks has
// been called. The index stays -1 for a scene made from text.
struct World::StagedScene {
    std::string name;
    int index = -1;
    BuiltTree tree;
};

// What a spawn allocates, from its copy of the template to the onStart of what it made,
// goes to spawnCounts(); a spawn within a spawn is part of the outer one.
class World::SpawnCost {
public:
    explicit SpawnCost(World& world) : world_(world) {
        // Only the outermost cost takes readings, so the work of nested spawns is not added twice.
        if (world_.spawnDepth_++ > 0) return;
        allocations_ = world_.allocations_ ? world_.allocations_() : 0;
        routineFrames_ = Routine::framesMade();
    }
    ~SpawnCost() {
        if (--world_.spawnDepth_ > 0) return;
        // The allocation counter is optional; without one only routine frames are counted.
        if (world_.allocations_)
            world_.spawnCounts_.allocations += world_.allocations_() - allocations_;
        world_.spawnCounts_.routineFrames += Routine::framesMade() - routineFrames_;
    }
    SpawnCost(const SpawnCost&) = delete;
    SpawnCost& operator=(const SpawnCost&) = delete;

private:
    World& world_;
    uint64_t allocations_ = 0;
    uint64_t routineFrames_ = 0;
};

World::World(const TypeRegistry& registry, Project project)
    : registry_(registry), project_(std::move(project)) {
    // Parts are made while builder_ is still null, so a maker may keep the world but must not
    // spawn or load through it.
    for (size_t i = 0; i < parts_.size(); ++i)
        if (const WorldPartMaker& make = registry.worldPart(static_cast<WorldPartSlot>(i)))
            parts_[i] = make(*this);
    builder_ = std::make_unique<SceneBuilder>(*this);
    objects_.reserve(256);
    components_.reserve(1024);
    pendingStart_.reserve(256);
    startBatch_.reserve(256);
    delayedRemovals_.reserve(256);
    routines_.reserve(256);
    g_current = this;
}

World::~World() {
    // Marking and destroying here, in the body, lets onHidden and onRemoved run while the parts
    // and the builder still exist.
    for (auto& o : objects_)
        if (!o->removed_) markRemoved(*o);
    destroyMarked();
    for (auto& e : routines_)
        if (e.coroutine) e.coroutine.destroy();
    routines_.clear();
    // A newer world may have taken over as current; its pointer must not be cleared.
    if (g_current == this) g_current = nullptr;
}

World* World::current() { return g_current; }

// ---- the frame

void World::step(float dt) {
    // A stall of 0.5 s counts as 1/3 s, which at scale 1 and with nothing carried over makes 16
    // fixed steps instead of 25.
    time_.unscaledDeltaTime = std::clamp(dt, 0.0f, Time::kMaxFrameTime);
    time_.deltaTime = time_.unscaledDeltaTime * time_.scale();
    time_.unscaledTime += time_.unscaledDeltaTime;
    time_.time += time_.deltaTime;
    ++time_.frameCount;

    for (auto& part : parts_)
        if (part) part->beginFrame();
    if (frameStart_) frameStart_(*this);

    // Components queued since the last frame start first, so the fixed steps below already reach
    // them.
    runPendingStarts();
    runFixedSteps();
    runPendingStarts();

    // The count is taken up front because onFrame may add components; those have not started yet
    // and get their first onFrame next frame.
    for (size_t i = 0, n = components_.size(); i < n; ++i) {
        Component* c = components_[i];
        if (c->active_ && c->started_ && !c->removed_) c->onFrame();
    }

    resumeRoutines();
    for (auto& part : parts_)
        if (part) part->afterRoutines(time_.deltaTime);

    // Removals come after all hooks and routines of the frame, so an object removed during it
    // stays in memory up to here.
    processRemovals();
    updateBackgroundLoads();
    // A scene asked for by loadScene goes in after any background load, so it is the one left
    // standing if both are ready.
    if (pendingScene_) {
        auto staged = std::move(pendingScene_);
        commitScene(*staged);
        // As a scene loaded now: its objects start before the next frame's input can
        // reach them (a tap on the new scene's first frame finds it ready).
        runPendingStarts();
    }

    if (draw_) draw_(*this);
}

// Turns the frame's scaled time into whole fixed steps and carries the rest over: 0.05 s gives two
// steps and leaves 0.01 s for the next frame.
void World::runFixedSteps() {
    accumulator_ += time_.deltaTime;
    // The tolerance lets a step run when rounding leaves the sum just under 0.02; the remainder
    // may then be slightly negative, which the next frame makes up.
    while (accumulator_ >= Time::kFixedStep - 1e-6f) {
        accumulator_ -= Time::kFixedStep;
        time_.inFixedStep = true;
        for (size_t i = 0, n = components_.size(); i < n; ++i) {
            Component* c = components_[i];
            if (c->active_ && c->started_ && !c->removed_) c->onFixedStep();
        }
        // What those steps spawned starts now, so it hears the events of this step
        // (a shot fired point-blank into an enemy bursts at once).
        runPendingStarts();
        for (auto& part : parts_)
            if (part) part->fixedStep(Time::kFixedStep);
        time_.inFixedStep = false;
        // Starts what the parts' fixedStep brought in, now with the flag cleared, so dt() in those
        // onStart calls gives the frame time.
        runPendingStarts();
    }
}

void World::runPendingStarts() {
    const auto startsEarlier = [](const Component* a, const Component* b) {
        return a->startOrder_ < b->startOrder_;
    };
    // An onStart may spawn more components, which land in pendingStart_ and form the next batch.
    // Order therefore holds within a batch, not across batches. Swapping the two vectors keeps the
    // capacity of both.
    while (!pendingStart_.empty()) {
        startBatch_.swap(pendingStart_);
        // Sorting only when the orders differ: a stable sort takes a buffer from the
        // heap, and most batches (a shot's, an effect's) are in order already.
        if (!std::is_sorted(startBatch_.begin(), startBatch_.end(), startsEarlier))
            std::stable_sort(startBatch_.begin(), startBatch_.end(), startsEarlier);
        for (Component* c : startBatch_) {
            // One hidden before its turn is dropped here, still unstarted; createComponent queues
            // it again when it is next shown.
            if (c->started_ || c->removed_ || !c->active_) continue;
            c->started_ = true;
            if (c->spawned_) {
                // The spawn itself returned before this onStart, so its cost is measured
                // separately and added to the same totals.
                SpawnCost cost(*this);
                c->onStart();
            } else {
                c->onStart();
            }
        }
        startBatch_.clear();
    }
}

// ---- component hooks

void World::createComponent(Component& c) {
    if (c.removed_) return;
    // One that comes into play after its scene's load (its object first shown then, or
    // the component added in play) costs, up to its onStart, what a spawn's would.
    std::optional<SpawnCost> cost;
    if (!c.created_ && !committing_ && spawnDepth_ == 0) {
        c.spawned_ = true;
        cost.emplace(*this);
    }
    if (!c.created_) {
        c.created_ = true;
        c.onCreated();
    }
    // Tested after onCreated, which may have disabled or removed the component or hidden its
    // object.
    if (c.enabled_ && !c.active_ && !c.removed_ && c.object_->activeInHierarchy_) {
        activate(c);
        if (!c.started_) pendingStart_.push_back(&c);
    }
}

// Gives the component its serial and a place in the list the frame loops walk; components_ does
// not own it.
void World::track(Component& c) {
    c.serial_ = nextSerial_++;
    components_.push_back(&c);
}

void World::activate(Component& c) {
    // The flag and the shown_ record are set before the hook, so code called from onShown already
    // finds the component active.
    c.active_ = true;
    shown_.shown(c);
    c.onShown();
}

void World::deactivate(Component& c) {
    c.active_ = false;
    shown_.hidden(c);
    c.onHidden();
}

void World::showComponents(GameObject& object) {
    // Index loop: a hook may add components to the object.
    for (size_t i = 0; i < object.components_.size(); ++i) {
        if (!object.activeInHierarchy_) return;  // a hook hid it again
        createComponent(*object.components_[i]);
    }
}

void World::hideComponents(GameObject& object) {
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (c.active_) deactivate(c);
        // Stops routines even of components that were not active. They are ended, not paused:
        // showing the object again does not bring them back.
        stopRoutines(c);
    }
}

// ---- routines

void World::startRoutine(Component& owner, Routine routine) {
    if (owner.removed_ || !owner.object_->activeInHierarchy_) {
        Log::error("A routine could not be started because the object \"" + owner.object_->name +
                   "\" is hidden or removed");
        return;
    }
    RoutineEntry e;
    e.owner = owner.handle();
    e.coroutine = routine.release();
    if (!e.coroutine) return;
    routines_.push_back(e);
    runRoutine(routines_.size() - 1);
}

void World::runRoutine(size_t index) {
    Routine::Handle h = routines_[index].coroutine;
    // Cleared before resuming, so a wait left over from the last suspension is not read as the new
    // one.
    h.promise().wait = Routine::Wait::None;
    ++routineDepth_;
    h.resume();
    --routineDepth_;
    // The vector may have grown while the routine ran: index again.
    RoutineEntry& e = routines_[index];
    if (h.done()) {
        // A finished routine is only flagged; its frame is destroyed by the next sweep, as for a
        // stopped one.
        e.cancelled = true;
        return;
    }
    const auto& p = h.promise();
    // A wait of zero or negative seconds falls through to a one-frame wait: suspended in frame 10,
    // it resumes in frame 11. Longer waits count game time, so they stand still while the scale is
    // 0.
    if (p.wait == Routine::Wait::Seconds && p.seconds > 0) {
        e.waitsFrame = false;
        e.dueTime = time_.time + p.seconds;
    } else {
        e.waitsFrame = true;
        e.dueFrame = time_.frameCount + 1;
    }
}

void World::resumeRoutines() {
    // Routines started during this pass lie beyond n; they have already run to their first wait
    // and are next looked at in the following frame.
    for (size_t i = 0, n = routines_.size(); i < n; ++i) {
        RoutineEntry& e = routines_[i];
        if (e.cancelled) continue;
        bool due =
            e.waitsFrame ? time_.frameCount >= e.dueFrame : time_.time + kTimeEpsilon >= e.dueTime;
        if (!due) continue;
        // The owner is held by handle, so a component that no longer exists reads as null here and
        // its routine is dropped.
        if (!HandleTable::get(e.owner)) {
            e.cancelled = true;
            continue;
        }
        runRoutine(i);
    }
    sweepRoutines();
}

// Only flags the entries, because the caller may be the very routine being stopped, and a running
// coroutine cannot be destroyed.
void World::stopRoutines(const Component& owner) {
    Handle h = owner.handle();
    for (auto& e : routines_)
        if (e.owner == h) e.cancelled = true;
}

void World::sweepRoutines() {
    // While any routine is on the call stack, destroying frames or shifting entries would break
    // runRoutine, which returns to its entry by index.
    if (routineDepth_ > 0) return;
    auto dead = std::remove_if(routines_.begin(), routines_.end(), [](RoutineEntry& e) {
        if (!e.cancelled) return false;
        e.coroutine.destroy();
        return true;
    });
    routines_.erase(dead, routines_.end());
}

size_t World::liveRoutines() const {
    return static_cast<size_t>(std::count_if(routines_.begin(), routines_.end(),
                                             [](const RoutineEntry& e) { return !e.cancelled; }));
}

// ---- objects

GameObject& World::createObject(std::string name, GameObject* parent) {
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& o = *object;
    if (parent) o.setParent(parent, false);
    std::vector<std::unique_ptr<GameObject>> one;
    one.push_back(std::move(object));
    // Adopted before its active state is worked out, so any hook this sets off finds the object
    // already in the world.
    adopt(one);
    o.refreshActive(o.parent_ ? o.parent_->activeInHierarchy_ : true);
    return o;
}

// Moves ownership into objects_ and leaves `built` empty. Raw pointers to the objects stay valid,
// since only the owning pointers move.
void World::adopt(std::vector<std::unique_ptr<GameObject>>& built) {
    for (auto& o : built) {
        o->instantiated_ = true;
        for (auto& c : o->components_) track(*c);
        objects_.push_back(std::move(o));
    }
    built.clear();
}

GameObject* World::spawn(std::string_view templateName, Vec3 position, Quat rotation,
                         GameObject* parent) {
    return spawnTemplate(templateName, position, rotation, parent);
}

GameObject* World::spawnWithOwnRotation(std::string_view templateName, Vec3 position) {
    return spawnTemplate(templateName, position, std::nullopt, nullptr);
}

// Copies a template, places it and brings it into play. Returns null, with the reason in
// lastError_, if the template cannot be built. onStart is left to runPendingStarts, so the caller
// can still set fields on the result first.
GameObject* World::spawnTemplate(std::string_view templateName, Vec3 position,
                                 std::optional<Quat> rotation, GameObject* parent) {
    ++spawnCounts_.spawns;
    SpawnCost cost(*this);
    BuiltTree tree;
    try {
        tree = builder_->copyTemplate(templateName);
    } catch (const ContentError& e) {
        refuse(e.what());
        return nullptr;
    }
    // Marks the components so that runPendingStarts charges their later onStart to the spawn
    // counts.
    for (auto& o : tree.objects)
        for (auto& c : o->components_) c->spawned_ = true;
    GameObject* root = tree.roots.front();
    if (parent) root->setParent(parent, false);
    root->transform.setPosition(position);
    if (rotation) root->transform.setRotation(*rotation);
    // Parent, position and rotation are set before this, so the hooks see the object in its final
    // place.
    adopt(tree.objects);
    root->refreshActive(parent ? parent->activeInHierarchy_ : true);
    return root;
}

bool World::hasTemplate(std::string_view templateName) {
    return builder_->templateExists(templateName);
}

// The earliest request wins: at time 10 a delay of 5 sets 15, a later call with 2 brings it to 12,
// and one with 8 changes nothing. A negative removeAt_ means none is set, which keeps the object
// in the list once.
void World::remove(GameObject& object, float delay) {
    if (object.removed_) return;
    if (delay <= 0) {
        markRemoved(object);
    } else {
        double due = time_.time + delay;
        if (object.removeAt_ < 0) {
            delayedRemovals_.push_back(&object);
            object.removeAt_ = due;
        } else if (due < object.removeAt_) {
            object.removeAt_ = due;
        }
    }
}

// onHidden comes at once if the component was active; onRemoved and the freeing wait for
// destroyMarked.
void World::remove(Component& c) {
    if (c.removed_) return;
    if (c.active_) deactivate(c);
    stopRoutines(c);
    c.removed_ = true;
    anyMarked_ = true;
}

void World::markRemoved(GameObject& object) {
    if (object.removed_) return;
    // Children go first, so their onHidden runs while the parent is not yet marked.
    for (size_t i = 0; i < object.children_.size(); ++i) markRemoved(*object.children_[i]);
    bool wasActive = object.activeInHierarchy_;
    // Cleared before the hooks run, so an onHidden cannot start a new routine on this object.
    object.activeInHierarchy_ = false;
    if (wasActive) hideComponents(object);
    for (auto& c : object.components_) {
        stopRoutines(*c);
        c->removed_ = true;
    }
    object.removed_ = true;
    anyMarked_ = true;
}

void World::processRemovals() {
    for (size_t i = 0; i < delayedRemovals_.size();) {
        GameObject* o = delayedRemovals_[i].get();
        if (o && !o->removed_ && time_.time + kTimeEpsilon < o->removeAt_) {
            ++i;
            continue;
        }
        if (o && !o->removed_) markRemoved(*o);
        // The last entry fills the gap and i stays put, so the moved entry is examined next. Order
        // in this list does not matter.
        delayedRemovals_[i] = delayedRemovals_.back();
        delayedRemovals_.pop_back();
    }
    destroyMarked();
}

// Calls onRemoved for everything marked, then frees it. All bare pointers and parent links must be
// dropped before the owners are, which fixes the order of the erasures below.
void World::destroyMarked() {
    sweepRoutines();
    if (!anyMarked_) return;
    anyMarked_ = false;
    // onRemoved may remove more (a component removing another object): repeat until none.
    do {
        anyMarked_ = false;
        // An object put under one already marked (spawned, made or moved there after
        // the request) goes with it: it must not outlive its parent.
        for (size_t i = 0; i < objects_.size(); ++i) {
            GameObject& o = *objects_[i];
            if (!o.removed_ && o.parent_ && o.parent_->removed_) markRemoved(o);
        }
        for (size_t i = 0; i < components_.size(); ++i) {
            Component* c = components_[i];
            if (c->removed_ && !c->removedCalled_) {
                // Set before the call, so further rounds of the loop do not call onRemoved twice.
                c->removedCalled_ = true;
                c->onRemoved();
            }
        }
    } while (anyMarked_);
    sweepRoutines();
    auto gone = [](Component* c) { return c->removed_; };
    components_.erase(std::remove_if(components_.begin(), components_.end(), gone),
                      components_.end());
    pendingStart_.erase(std::remove_if(pendingStart_.begin(), pendingStart_.end(), gone),
                        pendingStart_.end());
    // This frees the removed components, including single ones taken off objects that live on.
    for (auto& o : objects_) {
        auto& cs = o->components_;
        cs.erase(std::remove_if(cs.begin(), cs.end(), [](auto& c) { return c->removed_; }),
                 cs.end());
    }
    // Only a link to a surviving parent needs cutting, or that parent would keep a dangling child;
    // a removed parent is freed in the same sweep.
    for (auto& o : objects_)
        if (o->removed_ && o->parent_ && !o->parent_->removed_) o->detachFromParent();
    objects_.erase(
        std::remove_if(objects_.begin(), objects_.end(), [](auto& o) { return o->removed_; }),
        objects_.end());
}

// Finds active objects only, the earliest in objects_ first. "Score" matches at any depth;
// "Canvas/Score" needs a root named Canvas, and if that root lacks an active Score the search goes
// on to the next root of that name.
GameObject* World::find(std::string_view nameOrPath) const {
    size_t slash = nameOrPath.find('/');
    std::string_view first = nameOrPath.substr(0, slash);
    for (auto& o : objects_) {
        if (!o->activeInHierarchy_ || o->name != first) continue;
        if (slash == std::string_view::npos) return o.get();
        if (o->parent_) continue;  // a path starts at a root
        GameObject* c = o->child(nameOrPath.substr(slash + 1));
        if (c && c->activeInHierarchy_) return c;
    }
    return nullptr;
}

GameObject* World::findWithTag(std::string_view tag) const {
    for (auto& o : objects_)
        if (o->activeInHierarchy_ && o->tag == tag) return o.get();
    return nullptr;
}

// Appends to `out` without clearing it, so a caller reusing the vector must empty it first.
void World::findAllWithTag(std::string_view tag, std::vector<GameObject*>& out) const {
    for (auto& o : objects_)
        if (o->activeInHierarchy_ && o->tag == tag) out.push_back(o.get());
}

// ---- scenes

void World::refuse(const std::string& message) {
    lastError_ = message;
    Log::error(message);
}

// Builds a scene without touching the one in play. A negative index means look up by name;
// otherwise the index decides and the name is ignored.
bool World::stageScene(std::string_view name, int index, std::unique_ptr<StagedScene>& out) {
    ++sceneLoads_;
    std::string sceneName(name);
    if (index >= 0) {
        if (index >= static_cast<int>(project_.scenes.size())) {
            refuse("scene build index " + std::to_string(index) + " is not in the build list (" +
                   std::to_string(project_.scenes.size()) + " scenes)");
            return false;
        }
        sceneName = project_.scenes[index];
    } else {
        index = project_.sceneIndex(name);
        if (index < 0) {
            refuse("unknown scene \"" + sceneName + "\": not in the build list of " +
                   (project_.assetsDir / "project.json").string());
            return false;
        }
    }
    auto staged = std::make_unique<StagedScene>();
    staged->name = sceneName;
    staged->index = index;
    try {
        staged->tree = builder_->buildScene(sceneName);
    } catch (const ContentError& e) {
        refuse(e.what());
        return false;
    }
    // Assigned only on success, so a failed request leaves a scene already pending in place, while
    // a successful one replaces it.
    out = std::move(staged);
    return true;
}

void World::commitScene(StagedScene& staged) {
    ++sceneLoads_;
    for (auto& part : parts_)
        if (part) part->beforeSceneChange();
    // Marking a root takes its children along, so the survival flag counts only on roots.
    for (auto& o : objects_)
        if (!o->surviveLoads_ && !o->parent_) markRemoved(*o);
    // The old scene's onRemoved calls finish before any new object is adopted or shown.
    destroyMarked();
    sceneName_ = staged.name;
    sceneIndex_ = staged.index;
    std::vector<GameObject*> roots = staged.tree.roots;
    adopt(staged.tree.objects);
    committing_ = true;
    // A hook of an earlier root may have removed a later one, which must not be shown.
    for (GameObject* r : roots)
        if (!r->removed_) r->refreshActive(true);
    committing_ = false;
}

// Swaps at once and runs the new scene's onStart calls before returning, unlike loadScene, which
// waits for the end of the frame.
bool World::loadSceneNow(std::string_view name) {
    std::unique_ptr<StagedScene> staged;
    if (!stageScene(name, -1, staged)) return false;
    commitScene(*staged);
    runPendingStarts();
    return true;
}

// Needs no entry in the build list; sceneIndex_ becomes -1 afterwards.
bool World::loadSceneText(std::string_view json, std::string_view name) {
    ++sceneLoads_;
    StagedScene staged;
    staged.name = std::string(name);
    try {
        staged.tree = builder_->buildSceneJson(parseJsonText(json, staged.name), staged.name);
    } catch (const ContentError& e) {
        refuse(e.what());
        return false;
    }
    commitScene(staged);
    runPendingStarts();
    return true;
}

bool World::loadScene(std::string_view name) { return stageScene(name, -1, pendingScene_); }

bool World::loadScene(int buildIndex) { return stageScene({}, buildIndex, pendingScene_); }

// The scene is built here, within the call; only the swap is put off. The handle is returned even
// on failure, with `failed` set.
std::shared_ptr<SceneLoad> World::loadSceneInBackground(std::string_view name) {
    auto handle = std::make_shared<SceneLoad>();
    handle->sceneName = std::string(name);
    BackgroundLoad load;
    load.handle = handle;
    if (!stageScene(name, -1, load.staged)) {
        handle->failed = true;
        return handle;
    }
    backgroundLoads_.push_back(std::move(load));
    return handle;
}

// A background load shows its progress over a few frames (0.3, 0.6, 0.9), then
// replaces the scene at the end of the next frame.
void World::updateBackgroundLoads() {
    for (size_t i = 0; i < backgroundLoads_.size(); ++i) {
        auto& load = backgroundLoads_[i];
        if (load.handle->progress < 0.9f - 1e-4f) {
            load.handle->progress = std::min(0.9f, load.handle->progress + 0.3f);
            continue;
        }
        // Both are taken out before the erase, which invalidates `load`, and before the commit,
        // whose hooks may add further loads to the vector.
        auto staged = std::move(load.staged);
        auto handle = load.handle;
        backgroundLoads_.erase(backgroundLoads_.begin() + static_cast<long>(i));
        commitScene(*staged);
        handle->done = true;
        runPendingStarts();  // as for a scene loaded at the end of a frame, in step()
        return;  // the other loads belonged to the replaced scene's time; keep them waiting
    }
}

// Flags the root, since commitScene looks only there; the object's whole tree therefore survives
// with it.
void World::keepAcrossLoads(GameObject& object) {
    GameObject* root = &object;
    while (root->parent_) root = root->parent_;
    root->surviveLoads_ = true;
}

}  // namespace engine
