#include "bindings/Binding.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/postprocess/PostProcessLayer.h"
#include "engine/postprocess/PostProcessVolume.h"

namespace Tavlo {

void BindEngineEffects(const Modules& modules) {
    modules.engine.Value<EmissionShape>("EmissionShape")
        .Field("radius", &EmissionShape::radius)
        .Field("angle", &EmissionShape::angle)
        .Field("scale", &EmissionShape::scale)
        .Field("position", &EmissionShape::position)
        .Field("rotation", &EmissionShape::rotation);

    modules.engine.Class<ParticleSystem, Behaviour>("ParticleSystem")
        .Method("Play", &ParticleSystem::Play, Defaults(true))
        .Method("Pause", &ParticleSystem::Pause, Defaults(true))
        .Method("Stop", &ParticleSystem::Stop, Defaults(true))
        .Method("Clear", &ParticleSystem::Clear, Defaults(true))
        .Method("Emit", &ParticleSystem::Emit)
        .Property("isPlaying", &ParticleSystem::isPlaying)
        .Property("particleCount", &ParticleSystem::particleCount)
        .Property("randomSeed", &ParticleSystem::randomSeed, &ParticleSystem::SetRandomSeed)
        .Field("shape", &ParticleSystem::shape)
        .Field("duration", &ParticleSystem::duration)
        .Field("loop", &ParticleSystem::loop)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("rateOverTime", &ParticleSystem::rateOverTime)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("gravity", &ParticleSystem::gravity);

    modules.engine.Class<ParticleSystemRenderer, Renderer>("ParticleSystemRenderer");

    modules.engine.Class<TrailRenderer, Renderer>("TrailRenderer")
        .Method("Clear", &TrailRenderer::Clear)
        .Property("positionCount", &TrailRenderer::positionCount)
        .Field("time", &TrailRenderer::time)
        .Field("minVertexDistance", &TrailRenderer::minVertexDistance)
        .Field("emitting", &TrailRenderer::emitting)
        .Field("widthMultiplier", &TrailRenderer::widthMultiplier);

    const Lua::Module postProcessing = modules.engine.Sub("Rendering").Sub("PostProcessing");
    postProcessing.Class<ColorGrading>("ColorGrading")
        .Constructor<>()
        .Field("postExposure", &ColorGrading::postExposure);

    postProcessing.Class<PostProcessProfile, Object>("PostProcessProfile")
        .Field("colorGrading", &PostProcessProfile::colorGrading);

    postProcessing.Class<PostProcessVolume, Behaviour>("PostProcessVolume")
        .Property("profile", &PostProcessVolume::profile)
        .Field("sharedProfile", &PostProcessVolume::sharedProfile)
        .Field("isGlobal", &PostProcessVolume::isGlobal)
        .Field("weight", &PostProcessVolume::weight)
        .Field("priority", &PostProcessVolume::priority)
        .Field("blendDistance", &PostProcessVolume::blendDistance);

    postProcessing.Class<PostProcessLayer, Behaviour>("PostProcessLayer")
        .Field("volumeTrigger", &PostProcessLayer::volumeTrigger)
        .Field("volumeLayer", &PostProcessLayer::volumeLayer);
}

}  // namespace Tavlo
