// Navigation, timelines and the memory figures.

#include "bindings/Binding.h"
#include "engine/device/Profiler.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/timeline/PlayableDirector.h"

namespace Tavlo {
namespace {

void BindNavigation(const Lua::Module& navigation) {
    navigation.Table("NavMesh")
        .Static("SamplePosition", &NavMesh::SamplePosition)
        .Static("CalculatePath", &NavMesh::CalculatePath)
        .Static("CalculateTriangulation", &NavMesh::CalculateTriangulation);
    navigation.Value<NavMeshTriangulation>("NavMeshTriangulation")
        .Property("vertices", &NavMeshTriangulation::vertices)
        .Property("indices", &NavMeshTriangulation::indices);
    navigation.Class<NavMeshSurface, Behaviour>("NavMeshSurface")
        .Field("agentRadius", &NavMeshSurface::agentRadius)
        .Field("agentHeight", &NavMeshSurface::agentHeight)
        .Field("agentSlope", &NavMeshSurface::agentSlope)
        .Field("agentClimb", &NavMeshSurface::agentClimb)
        .Method("BuildNavMesh", &NavMeshSurface::BuildNavMesh);
    navigation.Class<NavMeshAgent, Behaviour>("NavMeshAgent")
        .Field("speed", &NavMeshAgent::speed)
        .Field("angularSpeed", &NavMeshAgent::angularSpeed)
        .Property("velocity", &NavMeshAgent::velocity, &NavMeshAgent::SetVelocity)
        .Property("hasPath", &NavMeshAgent::hasPath)
        .Property("isOnNavMesh", &NavMeshAgent::isOnNavMesh)
        .Method("SetDestination", &NavMeshAgent::SetDestination)
        .Method("ResetPath", &NavMeshAgent::ResetPath);
}

}  // namespace

void BindEngineWorld(const Modules& modules) {
    BindNavigation(modules.engine.Sub("Navigation"));

    modules.engine.Sub("Profiling")
        .Table("Profiler")
        .Static("GetTotalReservedMemory", &Profiler::GetTotalReservedMemory)
        .Static("GetTotalAllocatedMemory", &Profiler::GetTotalAllocatedMemory)
        .Static("GetTotalUnusedReservedMemory", &Profiler::GetTotalUnusedReservedMemory)
        .Static("GetMarkers", &Profiler::GetMarkers)
        .Static("GetHeapSize", &Profiler::GetHeapSize)
        .Static("GetUsedHeapSize", &Profiler::GetUsedHeapSize)
        .Static("GetAllocatedMemoryForGraphicsDriver", &Profiler::GetAllocatedMemoryForGraphicsDriver);

    modules.engine.Sub("Playables")
        .Class<PlayableDirector, Behaviour>("PlayableDirector")
        .Field("playableAsset", &PlayableDirector::playableAsset)
        .Field("time", &PlayableDirector::time)
        .Field("loop", &PlayableDirector::loop)
        .Field("playOnAwake", &PlayableDirector::playOnAwake)
        .Property("duration", &PlayableDirector::duration)
        .Property("isPlaying", &PlayableDirector::isPlaying)
        .Property("stopped", &PlayableDirector::stopped)
        .Method("Play", &PlayableDirector::Play)
        .Method("Pause", &PlayableDirector::Pause)
        .Method("Stop", &PlayableDirector::Stop)
        .Method("Evaluate", &PlayableDirector::Evaluate);
}

}  // namespace Tavlo
