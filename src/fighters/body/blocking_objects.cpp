/*
 * Answers what blocks a fighter, and on which side, from the map FrontBlockingObjs. At start-up
 * the queries are wrapped as callbacks in a shared BlockingObjData, so other components can ask
 * through the processor without knowing this class.
 */
#include "fighters/body/blocking_objects.h"

#include "fighters/character_control.h"
#include "fighters/character_manager.h"
#include "fighters/lists.h"

namespace kb {

void BlockingObjects::BeforeFirstFrame() {
    const Handle<BlockingObjects> self = this;
    subComponentProcessor->blockingData = blockingData = std::make_shared<BlockingObjData>(BlockingObjData{
        .ClearFrontBlockingObjDic = [self] { self->ClearFrontBlockingObjDic(); },
        .LeftSideBlocked = [self] { return self->LeftSideIsBlocked(); },
        .RightSideBlocked = [self] { return self->RightSideIsBlocked(); },
        .GetFrontBlockingObjList = [self] { return self->GetFrontBlockingObjList(); },
        .GetFrontBlockingCharacterList = [self] { return self->GetFrontBlockingCharacterList(); },
    });
    TakeSlot(SubComponentType::BLOCKING_OBJECTS);
}

// The sign of side picks the direction. A blocker at z 3 and a fighter at z 1 give +2: blocked for
// side 1, not for -1. Equal z blocks neither side.
bool BlockingObjects::SideIsBlocked(float side) const {
    return std::ranges::any_of(GetFrontBlockingObjList(), [&](const auto& blocker) {
        return control().GroundOffsetTo(blocker->transform.Position()).z * side > 0;
    });
}

BlockingObjects::Objects BlockingObjects::GetFrontBlockingObjList() const {
    Objects blockers;
    // The blockers are the map's values. Empty handles are skipped, and one object stored under
    // two keys appears once.
    for (const auto& entry : FrontBlockingObjs) {
        if (entry.second) ListOnce(blockers, entry.second);
    }
    return blockers;
}

BlockingObjects::Objects BlockingObjects::GetFrontBlockingCharacterList() const {
    Objects fighters;
    for (const auto& blocker : GetFrontBlockingObjList()) {
        // Looked up by root, so several parts of one fighter yield a single entry; blockers that
        // belong to no fighter drop out.
        const CharacterControl* fighter = CharacterManager::instance->GetCharacter(blocker->transform.Root().object);
        if (fighter) ListOnce(fighters, fighter->object);
    }
    return fighters;
}

}  // namespace kb
