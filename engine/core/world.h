#pragma once
// The world: every object of the current scene, the frame loop, scenes and
// templates, routines, removal, and the engine's parts (physics, input, services),
// which live a floor above core and are held as WorldParts (world_part.h).
//
// The frame (step), on one thread, with frame time dt scaled by the time scale:
//  1. Fixed steps: while the accumulated scaled time holds one fixed step (0.02 s),
//     run every onFixedStep, then the physics step, then deliver the overlap and
//     contact events it produced. At time scale 0 no fixed step runs.
//  2. onFrame of every component.
//  3. Resume routines whose wait is due, then advance tweens.
//  4. Removal: objects asked to be removed now go at the end of the frame (they get
//     no calls from the moment they were asked); delayed removals fall due by game
//     time, the earliest request winning. Scene loads requested this frame happen here.
//  5. Draw (the backend's business).
// Pending onStart calls run before steps 1 and 2.
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/project.h"
#include "engine/core/shown_lists.h"
#include "engine/core/time.h"
#include "engine/core/world_part.h"

namespace engine {

class TypeRegistry;
class Physics;
class Input;
class Services;
class Tweens;
class Backend;
struct ObjectSpec;
class SceneBuilder;

// A scene load running in the background. progress rises to 0.9 while the scene is
// read; the new scene replaces the old one at the end of a later frame, and then
// done is true.
struct SceneLoad {
    std::string sceneName;
    float progress = 0;
    bool done = false;
    bool failed = false;  // the scene was refused; the current one stays
};

class World {
public:
    World(const TypeRegistry& registry, Project project);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world of this process (the most recently constructed live one).
    static World* current();

    const TypeRegistry& registry() const { return registry_; }
    const Project& project() const { return project_; }
    Time& time() { return time_; }
    const Time& time() const { return time_; }
    // The parts, as their own types: the caller includes the part's header (the
    // template argument is only there so that core needs none of them). A part the
    // registry was given no maker for is missing; asking for it is a fault.
    template <class P = Physics>
    P& physics() {  // engine/physics/physics.h
        return part<P>(WorldPartSlot::Physics);
    }
    template <class P = Input>
    P& input() {  // engine/input/input.h
        return part<P>(WorldPartSlot::Input);
    }
    // engine/services/services.h
    template <class P = Services>
    P& services() {
        return part<P>(WorldPartSlot::Services);
    }
    // engine/services/tween.h
    template <class P = Tweens>
    P& tweens() {
        return part<P>(WorldPartSlot::Tweens);
    }

    // Runs one displayed frame of unscaled length dt (capped at 1/3 s).
    void step(float dt);
    // Called at step 5 of every frame; the headless backend sets none.
    void setDrawHook(std::function<void(World&)> draw) { draw_ = std::move(draw); }
    // Called at the start of every frame, before anything else (scripted input).
    void setFrameStartHook(std::function<void(World&)> hook) { frameStart_ = std::move(hook); }

    // ---- scenes
    // Loads a scene now, outside a frame (the app's first scene, tests). On failure
    // returns false, logs the error and keeps the current scene.
    bool loadSceneNow(std::string_view name);
    // The same for a scene given as JSON text (tests); `name` stands for the file.
    bool loadSceneText(std::string_view json, std::string_view name = "inline scene");
    // Requests a scene load by name or build index: the file is read and checked at
    // once; the new scene replaces the current one at the end of this frame. A
    // refused load logs one error line, returns false and leaves the current scene.
    bool loadScene(std::string_view name);
    bool loadScene(int buildIndex);
    std::shared_ptr<SceneLoad> loadSceneInBackground(std::string_view name);
    const std::string& sceneName() const { return sceneName_; }
    int sceneBuildIndex() const { return sceneIndex_; }
    // Keeps the object (a root) and its children across scene loads.
    void keepAcrossLoads(GameObject& object);
    // How many times a scene was read or put in place so far, refused ones included.
    uint64_t sceneLoads() const { return sceneLoads_; }
    // The last error of a refused scene or template, as logged.
    const std::string& lastError() const { return lastError_; }

    // ---- objects
    // A new empty object, shown, at the world origin (or under parent).
    GameObject& createObject(std::string name, GameObject* parent = nullptr);
    // Spawns a template at a world position and rotation. Its objects run onCreated at
    // once and onStart before their first frame. nullptr (and an error line) for a
    // missing or bad template.
    GameObject* spawn(std::string_view templateName, Vec3 position, Quat rotation = {},
                      GameObject* parent = nullptr);
    // The same, keeping the rotation written in the template file.
    GameObject* spawnWithOwnRotation(std::string_view templateName, Vec3 position);
    // Whether a template exists and is well formed (logs nothing).
    bool hasTemplate(std::string_view templateName);
    // Removes the object and its children at the end of this frame, or after delay
    // seconds of game time. The earliest request wins; later ones never postpone it.
    void remove(GameObject& object, float delay = 0);
    void remove(Component& component);

    // Finding skips hidden objects and ones being removed.
    GameObject* find(std::string_view nameOrPath) const;  // "Name" or "Root/Child"
    GameObject* findWithTag(std::string_view tag) const;
    void findAllWithTag(std::string_view tag, std::vector<GameObject*>& out) const;
    template <class T>
    T* findComponent() const {
        for (Component* c : components_)
            if (!c->removed_ && c->object_->activeInHierarchy())
                if (auto* t = dynamic_cast<T*>(c)) return t;
        return nullptr;
    }
    template <class T>
    void findComponents(std::vector<T*>& out) const {
        for (Component* c : components_)
            if (!c->removed_ && c->object_->activeInHierarchy())
                if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    }
    // Every object, roots and children, in creation order (hidden ones included).
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    // Every live component in creation order.
    const std::vector<Component*>& components() const { return components_; }
    // The shown and enabled components of type T, in creation order, kept up to date
    // as they are shown and hidden (shown_lists.h): for what looks things up every
    // frame.
    template <class T>
    const std::vector<T*>& shown() const {
        return shown_.of<T>(components_);
    }

    // ---- what spawns cost (the timedemo reports it)
    struct SpawnCounts {
        uint64_t spawns = 0;       // templates spawned, refused ones included
        uint64_t allocations = 0;  // heap allocations they made (up to and with the
                                   // onStart of what they made), with a counter set,
                                   // and those of objects first shown in play

        uint64_t routineFrames = 0;  // routines started by their hooks, among those
    };
    // Counts the heap allocations of every spawn (the template copied, its objects
    // taken in, shown, created and started) with `allocations`, the process's running count of
    // them; a program that does not count them sets none.
    void countSpawnAllocationsWith(uint64_t (*allocations)()) { allocations_ = allocations; }
    const SpawnCounts& spawnCounts() const { return spawnCounts_; }

    // ---- used by the engine's own parts
    void startRoutine(Component& owner, Routine routine);
    void stopRoutines(const Component& owner);
    size_t liveRoutines() const;

private:
    friend class GameObject;
    friend class Component;
    friend class SceneBuilder;
    struct RoutineEntry {
        Handle owner;
        Routine::Handle coroutine;
        double dueTime = 0;
        uint64_t dueFrame = 0;
        bool waitsFrame = false;
        bool cancelled = false;
    };
    struct StagedScene;
    class SpawnCost;

    GameObject* spawnTemplate(std::string_view templateName, Vec3 position,
                              std::optional<Quat> rotation, GameObject* parent);
    void adopt(std::vector<std::unique_ptr<GameObject>>& built);
    void instantiate(GameObject& root);
    void showComponents(GameObject& object);
    void hideComponents(GameObject& object);
    void createComponent(Component& c);
    void track(Component& c);  // a new live component, last in creation order
    void activate(Component& c);
    void deactivate(Component& c);
    void runPendingStarts();
    void runFixedSteps();
    void resumeRoutines();
    void sweepRoutines();
    void runRoutine(size_t index);
    void processRemovals();
    void markRemoved(GameObject& object);
    void destroyMarked();
    bool stageScene(std::string_view name, int index, std::unique_ptr<StagedScene>& out);
    void commitScene(StagedScene& staged);
    void updateBackgroundLoads();
    void refuse(const std::string& message);

    template <class P>
    P& part(WorldPartSlot slot) {
        return static_cast<P&>(*parts_[static_cast<size_t>(slot)]);
    }

    const TypeRegistry& registry_;
    Project project_;
    Time time_;
    std::array<std::unique_ptr<WorldPart>, static_cast<size_t>(WorldPartSlot::Count)> parts_;
    std::unique_ptr<SceneBuilder> builder_;
    std::function<void(World&)> draw_;
    std::function<void(World&)> frameStart_;

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;
    uint64_t nextSerial_ = 0;
    mutable ShownLists shown_;
    std::vector<Component*> pendingStart_;
    std::vector<Component*> startBatch_;
    float accumulator_ = 0;
    std::vector<RoutineEntry> routines_;
    // Objects with a removal due later; the due time is on the object, so asking again
    // every frame costs nothing and never postpones it.
    std::vector<Ref<GameObject>> delayedRemovals_;
    bool anyMarked_ = false;
    int routineDepth_ = 0;

    std::string sceneName_;
    int sceneIndex_ = -1;
    std::unique_ptr<StagedScene> pendingScene_;
    struct BackgroundLoad {
        std::shared_ptr<SceneLoad> handle;
        std::unique_ptr<StagedScene> staged;
    };
    std::vector<BackgroundLoad> backgroundLoads_;
    std::string lastError_;
    uint64_t sceneLoads_ = 0;
    uint64_t (*allocations_)() = nullptr;
    SpawnCounts spawnCounts_;
    int spawnDepth_ = 0;
    bool committing_ = false;  // a scene's objects are being shown as it is put in place  // a
                               // spawn's hooks may spawn: the outermost one counts
};

}  // namespace engine
