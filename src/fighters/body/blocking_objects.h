/*
 * Declares the record of what blocks a fighter and the callbacks through which others query it.
 * BlockingObjects owns the map and fills a BlockingObjData with functions that call back into
 * itself, so each answer reflects the map at the time of the call. The lists are built afresh and
 * returned by value, and changing one leaves the map alone.
 */
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "fighters/sub_component.h"

namespace kb {

struct BlockingObjData {
    using DoSomething = std::function<void()>;
    using ReturnBool = std::function<bool()>;
    using ReturnGameObjList = std::function<std::vector<Handle<SceneObject>>()>;

    int FrontBlockingDicCount = 0;
    DoSomething ClearFrontBlockingObjDic;
    ReturnBool LeftSideBlocked, RightSideBlocked;
    ReturnGameObjList GetFrontBlockingObjList, GetFrontBlockingCharacterList;
};

// Queries over a map of the objects that block a fighter's way.
class BlockingObjects : public SubComponent {
public:
    using Objects = std::vector<Handle<SceneObject>>;
    using Map = std::map<Handle<SceneObject>, Handle<SceneObject>>;

    std::shared_ptr<BlockingObjData> blockingData;
    Map FrontBlockingObjs;

    // A key holds one blocker: adding a second under the same key replaces the first.
    static void AddBlockingObjToDic(Map& map, SceneObject& key, SceneObject& value) { map[key] = value; }
    // Does nothing if the key is absent.
    static void RemoveBlockingObjFromDic(Map& map, SceneObject& key) { map.erase(key); }
    // Right is the greater world z.
    bool RightSideIsBlocked() const { return SideIsBlocked(1); }
    bool LeftSideIsBlocked() const { return SideIsBlocked(-1); }
    void ClearFrontBlockingObjDic() { FrontBlockingObjs.clear(); }
    Objects GetFrontBlockingObjList() const;
    Objects GetFrontBlockingCharacterList() const;
    void CheckFrontBlocking() {}

    void BeforeFirstFrame() override;
    void OnUpdate() override {}
    void OnFixedUpdate() override {}
    void OnLateUpdate() override {}

private:
    bool SideIsBlocked(float side) const;
};

}  // namespace kb
