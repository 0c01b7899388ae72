/*
 * Sends a navigation agent to where the target stands at the time of the call, then watches the
 * distance frame by frame. On arrival it stops the agent, moves both spheres there and raises
 * StartWalk.
 */
#include "fighters/ai/path_finding_agent.h"

#include "engine/nav/nav_agent.h"

namespace kb {

void PathFindingAgent::WhenCreated() { navMeshAgent = object.Get<NavAgent>(); }

void PathFindingAgent::GoToTarget() {
    StartSphere->transform.SetParent(nullptr);
    EndSphere->transform.SetParent(nullptr);
    if (!target) return;
    StartWalk = false;
    navMeshAgent->isStopped = false;
    navMeshAgent->SetDestination(target->transform.Position());
    MoveRoutine.Stop();
    MoveRoutine = StartRoutine(Move());
}

Routine PathFindingAgent::Move() {
    const Vec3 ground{1, 0, 1};
    // Height is masked out, and 0.5 is a squared length, so arrival means within about 0.71 on the
    // ground.
    do {
        co_await EndOfFrame();
    } while (SqrLength((navMeshAgent->Destination() - transform.Position()) * ground) >= 0.5f);
    StartSphere->transform.SetPosition(navMeshAgent->Destination());
    EndSphere->transform.SetPosition(navMeshAgent->Destination());
    navMeshAgent->isStopped = true;
    StartWalk = true;
    co_await Seconds(0.5f);
}

}  // namespace kb
