/*
 * Reuses scene objects: copies wait inactive in one queue per template and are listed in
 * `spawnedObjects` while in use. Spawn takes from the front of the queue or makes a copy, and
 * Recycle puts it at the back after looking up its template in `spawnedObjects`. CreatePool has to
 * come before Spawn for a copy to be recorded and so reused. The static functions share the one
 * pool that Instance finds or creates. AutoRecycle and AutoDestroyer add timers on top.
 */
#include "foundation/object_pool.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "match/game_state_manager.h"

namespace kb {

ObjectPool& ObjectPool::Instance() {
    if (!instance) instance = Scene::Current().Find<ObjectPool>();
    if (!instance) instance = SceneObject::Create("ObjectPool").Add<ObjectPool>();
    return *instance;
}

void ObjectPool::WhenCreated() {
    instance = this;
    if (startupPoolMode == StartupPoolMode::OnCreate) CreateStartupPools();
}

void ObjectPool::BeforeFirstFrame() {
    if (startupPoolMode == StartupPoolMode::OnFirstFrame) CreateStartupPools();
}

void ObjectPool::CreateStartupPools() {
    ObjectPool& pool = Instance();
    // The flag is set before the pools are made, so a later call, from a start hook or by hand,
    // does nothing.
    if (std::exchange(pool.startupPoolsCreated, true)) return;
    for (const StartupPool& startup : pool.startupPools) CreatePool(startup.template_, startup.size);
}

void ObjectPool::CreatePool(const Template& source, int initialPoolSize) {
    ObjectPool& pool = Instance();
    if (!source || pool.pooledObjects.contains(source)) return;
    // The entry is made even for size 0, and its existence is what makes Spawn record copies and
    // Recycle keep them.
    auto& copies = pool.pooledObjects[source];
    while (std::ssize(copies) < initialPoolSize) copies.push_back(source.MakeInactive(&pool.transform));
}

SceneObject& ObjectPool::Spawn(const Template& source, Transform* parent, Vec3 position, Quat rotation) {
    ObjectPool& pool = Instance();
    const auto found = pool.pooledObjects.find(source);
    const bool hasPool = found != pool.pooledObjects.end();

    SceneObject* copy = nullptr;
    // Drops entries whose object is gone or about to go. A copy recycled twice is one: the second
    // call destroys it while the queue still lists it.
    while (hasPool && !copy && !found->second.empty()) {
        const Handle<SceneObject> entry = found->second.front();
        found->second.pop_front();
        if (entry && !entry->IsDoomed()) copy = entry.Get();
    }
    if (!copy) copy = &source.MakeInactive();

    copy->transform.SetParent(parent, false);
    copy->transform.SetLocalPosition(position);
    copy->transform.SetLocalRotation(rotation);
    copy->transform.SetLocalScale(Vec3(1));
    if (hasPool) {
        // Copies that their users destroyed would otherwise pile up here.
        std::erase_if(pool.spawnedObjects, [](const auto& entry) { return !entry.first; });
        pool.spawnedObjects[copy] = source;
    }
    // Last, so that code run on activation finds the copy placed and recorded.
    copy->SetActive(true);
    return *copy;
}

void ObjectPool::Recycle(SceneObject& copy) {
    ObjectPool& pool = Instance();
    if (const auto found = pool.spawnedObjects.find(copy); found != pool.spawnedObjects.end()) {
        // Passes a copy of the template, because the overload erases the entry that `found` points
        // to.
        return Recycle(copy, Template(found->second));
    }
    copy.transform.SetParent(&pool.transform);
    copy.Destroy();
}

void ObjectPool::Recycle(SceneObject& copy, const Template& source) {
    ObjectPool& pool = Instance();
    if (const auto found = pool.pooledObjects.find(source); found != pool.pooledObjects.end()) {
        found->second.push_back(copy);
    }
    pool.spawnedObjects.erase(copy);
    // Off before it moves, so that a copy under a hidden parent does not wake up on the way.
    copy.SetActive(false);
    copy.transform.SetParent(&pool.transform);
}

void ObjectPool::RecycleAll(const Template& source) {
    // Spawned answers a snapshot, as Recycle erases from the map. The test skips copies that were
    // returned while another was being recycled; a repeated Recycle would destroy them.
    for (const Handle<SceneObject>& copy : Spawned(source)) {
        if (IsSpawned(*copy)) Recycle(*copy);
    }
}

void ObjectPool::RecycleAll() {
    const auto handedOut = Instance().spawnedObjects;
    for (const auto& [copy, source] : handedOut) {
        if (copy && IsSpawned(*copy)) Recycle(*copy);
    }
}

bool ObjectPool::IsSpawned(SceneObject& copy) { return Instance().spawnedObjects.contains(copy); }

int ObjectPool::CountPooled(const Template& source) { return static_cast<int>(Pooled(source).size()); }

int ObjectPool::CountSpawned(const Template& source) { return static_cast<int>(Spawned(source).size()); }

int ObjectPool::CountAllPooled() {
    std::size_t count = 0;
    for (const auto& [source, copies] : Instance().pooledObjects) count += copies.size();
    return static_cast<int>(count);
}

ObjectPool::Objects ObjectPool::Pooled(const Template& source) {
    const auto& pools = Instance().pooledObjects;
    const auto found = pools.find(source);
    return found == pools.end() ? Objects() : Objects(found->second.begin(), found->second.end());
}

ObjectPool::Objects ObjectPool::Spawned(const Template& source) {
    Objects copies;
    for (const auto& [copy, origin] : Instance().spawnedObjects) {
        if (copy && origin == source) copies.push_back(copy);
    }
    return copies;
}

ObjectPool::Objects ObjectPool::GetPooledByName(std::string_view name) {
    Objects found;
    for (Transform* child : Instance().transform.Children()) {
        if (Contains(child->Name(), name)) found.push_back(child->object);
    }
    return found;
}

void ObjectPool::RemovePooledByName(std::string name) {
    Instance().StartRoutine(Instance().DoRemovePooledByName(std::move(name)));
}

Routine ObjectPool::DoRemovePooledByName(std::string name) {
    co_await Seconds(0.05f);
    const Objects copies = GetPooledByName(name);
    for (const Handle<SceneObject>& copy : copies) {
        // Detached first, so that the pool's children stop listing it at once, even if the
        // destruction completes later.
        copy->transform.SetParent(nullptr);
        copy->Destroy();
    }
    // Pools go by their template's name, so `removed` counts pools while `copies` holds objects.
    const auto removed = std::erase_if(pooledObjects, [&](auto& entry) { return Contains(entry.first.Name(), name); });
    Log::Info(fmt::format("--RemovePooledByName '{}' realObj: {}   poolObj: {}", name, copies.size(), removed));
}

void AutoRecycle::WhenCreated() {
    GameStateManager::OnStateChanged.Subscribe(this, [this](GameState current, GameState) {
        const bool startsAfresh = current == GameState::Init || current == GameState::Idle;
        // An inactive object may already be back in the queue, and recycling it again would
        // destroy it.
        if (!recycleInInitState || !startsAfresh || !object.IsActiveSelf()) return;
        OffRoutine.Stop();
        ObjectPool::Recycle(object);
    });
}

void AutoRecycle::WhenEnabled() {
    // A timer left from an earlier use could return the object too early: one started at 0 s for 5
    // s would end a use begun at 3 s after only 2 s.
    OffRoutine.Stop();
    OffRoutine = StartRoutine(DoRecycle());
}

Routine AutoRecycle::DoRecycle() {
    const Wait delay = ScheduledOffTime > 0 ? Seconds(ScheduledOffTime) : NextFrame();
    co_await delay;
    ObjectPool::Recycle(object);
}

void AutoDestroyer::WhenEnabled() {
    OffRoutine.Stop();
    if (ScheduledOffTime > 0) OffRoutine = StartRoutine(DoDestroy());
}

Routine AutoDestroyer::DoDestroy() {
    co_await Seconds(ScheduledOffTime);
    object.Destroy();
}

}  // namespace kb
