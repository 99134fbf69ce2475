/*
 * Exposes cameras, command buffers, lights and scene render settings to scripts. BindEngineCameras
 * is the entry point and hands a module to three helpers that are private to this source file.
 * Camera and lighting types go straight into the engine module, whereas command buffers and their
 * enums go into its Rendering submodule. The pieces meet in use: a script builds a CommandBuffer,
 * attaches it to a Camera for a CameraEvent, and picks an AmbientMode for RenderSettings.
 */
#include "bindings/PropertyIdConverter.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/RenderSettings.h"

namespace Tavlo {
namespace {

// The using enum brings names such as Skybox and Depth into this whole function. There Skybox
// means the enumerator and hides the component class of the same name.
void BindCamera(const Lua::Module& engine) {
    using enum CameraClearFlags;
    // These short names come from the using enum above; without it they would need the
    // CameraClearFlags prefix.
    engine.Enum<CameraClearFlags>(
        "CameraClearFlags", {{"Skybox", Skybox}, {"SolidColor", SolidColor}, {"Depth", Depth}, {"Nothing", Nothing}});
    // Written with the full enum name because Depth alone already means the CameraClearFlags
    // enumerator in this function.
    engine.Enum<DepthTextureMode>("DepthTextureMode",
                                  {{"None", DepthTextureMode::None}, {"Depth", DepthTextureMode::Depth}});
    // A member pointer carries no C++ default arguments, so the direct ViewportPointToRay and
    // ScreenPointToRay entries need the complete argument list; the lambdas beside them add a form
    // that takes the point alone. Plain state is bound as fields, while values with an accessor
    // run code when assigned. The aspect, projectionMatrix and worldToCameraMatrix setters come
    // with a matching Reset method, whereas pixelRect has a setter but no such method and
    // cameraToWorldMatrix has no setter at all.
    engine.Class<Camera, Behaviour>("Camera")
        .StaticProperty("main", &Camera::main)
        .StaticProperty("current", &Camera::current)
        .StaticProperty("allCameras", &Camera::allCameras)
        .StaticProperty("onPreCull", &Camera::onPreCull)
        .StaticProperty("onPreRender", &Camera::onPreRender)
        .StaticProperty("onPostRender", &Camera::onPostRender)
        .Field("clearFlags", &Camera::clearFlags)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("rect", &Camera::rect)
        .Field("depth", &Camera::depth)
        .Field("targetTexture", &Camera::targetTexture)
        .Field("depthTextureMode", &Camera::depthTextureMode)
        .Field("allowHDR", &Camera::allowHDR)
        .Property("pixelRect", &Camera::pixelRect, &Camera::SetPixelRect)
        .Property("pixelWidth", &Camera::pixelWidth)
        .Property("pixelHeight", &Camera::pixelHeight)
        .Property("aspect", &Camera::aspect, &Camera::SetAspect)
        .Property("projectionMatrix", &Camera::projectionMatrix, &Camera::SetProjectionMatrix)
        .Property("worldToCameraMatrix", &Camera::worldToCameraMatrix, &Camera::SetWorldToCameraMatrix)
        .Property("cameraToWorldMatrix", &Camera::cameraToWorldMatrix)
        .Method("ResetAspect", &Camera::ResetAspect)
        .Method("ResetProjectionMatrix", &Camera::ResetProjectionMatrix)
        .Method("ResetWorldToCameraMatrix", &Camera::ResetWorldToCameraMatrix)
        .Method("CopyFrom", &Camera::CopyFrom)
        .Method("WorldToViewportPoint", &Camera::WorldToViewportPoint)
        .Method("WorldToScreenPoint", &Camera::WorldToScreenPoint)
        .Method("ViewportToWorldPoint", &Camera::ViewportToWorldPoint)
        .Method("ScreenToWorldPoint", &Camera::ScreenToWorldPoint)
        .Method("ScreenToViewportPoint", &Camera::ScreenToViewportPoint)
        .Method("ViewportToScreenPoint", &Camera::ViewportToScreenPoint)
        .Method("ViewportPointToRay", &Camera::ViewportPointToRay)
        .Method("ViewportPointToRay", [](Camera& self, Vector3 point) { return self.ViewportPointToRay(point); })
        .Method("ScreenPointToRay", &Camera::ScreenPointToRay)
        .Method("ScreenPointToRay", [](Camera& self, Vector3 point) { return self.ScreenPointToRay(point); })
        .Method("Render", &Camera::Render)
        .Method("RenderWithShader", &Camera::RenderWithShader, Defaults(""))
        .Method("SetReplacementShader", &Camera::SetReplacementShader, Defaults(""))
        .Method("ResetReplacementShader", &Camera::ResetReplacementShader)
        .Method("AddCommandBuffer", &Camera::AddCommandBuffer)
        .Method("RemoveCommandBuffer", &Camera::RemoveCommandBuffer)
        .Method("RemoveAllCommandBuffers", &Camera::RemoveAllCommandBuffers);
    // Places the delegate under the name the class has just taken, so scripts find it as
    // Camera.CameraCallback.
    engine.Sub("Camera").Delegate("CameraCallback");
    // The namespace prefix is required: a bare Skybox would name the CameraClearFlags enumerator
    // here, which is not a type and would not compile.
    engine.Class<Morvex::Skybox, Behaviour>("Skybox").Field("material", &Morvex::Skybox::material);
}

// Receives the submodule rather than the engine module, so names registered here end up one level
// deeper.
void BindRendering(const Lua::Module& rendering) {
    using enum CameraEvent;
    // Scripts know just the events listed here, so a new CameraEvent enumerator needs an entry
    // before scripts can name it.
    rendering.Enum<CameraEvent>("CameraEvent", {{"BeforeForwardOpaque", BeforeForwardOpaque},
                                                {"AfterForwardOpaque", AfterForwardOpaque},
                                                {"BeforeForwardAlpha", BeforeForwardAlpha},
                                                {"AfterForwardAlpha", AfterForwardAlpha},
                                                {"AfterEverything", AfterEverything}});
    // Used by RenderSettings.ambientMode, which lives in the engine module, so scripts take the
    // enum and the setting from different tables.
    rendering.Enum<AmbientMode>("AmbientMode", {{"Trilight", AmbientMode::Trilight}, {"Flat", AmbientMode::Flat}});
    // Defaults fill in trailing arguments: Blit gets nullptr and -1, DrawMesh gets 0 and -1. A
    // script that wants to set the last one must also pass the one before it. The constructor's
    // name argument may be left out as well.
    rendering.Class<CommandBuffer>("CommandBuffer")
        .Constructor<std::string>(Defaults(""))
        .Field("name", &CommandBuffer::name)
        .Method("Blit", &CommandBuffer::Blit, Defaults(nullptr, -1))
        .Method("DrawMesh", &CommandBuffer::DrawMesh, Defaults(0, -1))
        .Method("SetGlobalTexture", &CommandBuffer::SetGlobalTexture)
        .Method("Clear", &CommandBuffer::Clear);
}

// Covers the light component and the scene-wide ambient, fog and skybox settings.
void BindLighting(const Lua::Module& engine) {
    engine.Enum<LightType>(
        "LightType", {{"Spot", LightType::Spot}, {"Directional", LightType::Directional}, {"Point", LightType::Point}});
    engine.Enum<LightShadows>(
        "LightShadows", {{"None", LightShadows::None}, {"Hard", LightShadows::Hard}, {"Soft", LightShadows::Soft}});
    // Every entry is a plain field, so range and spotAngle can be assigned whatever the light's
    // type is.
    engine.Class<Light, Behaviour>("Light")
        .Field("type", &Light::type)
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("range", &Light::range)
        .Field("spotAngle", &Light::spotAngle)
        .Field("cullingMask", &Light::cullingMask)
        .Field("shadows", &Light::shadows);

    engine.Enum<FogMode>("FogMode", {{"Linear", FogMode::Linear},
                                     {"Exponential", FogMode::Exponential},
                                     {"ExponentialSquared", FogMode::ExponentialSquared}});
    // ambientLight and ambientSkyColor lead to the same static, so they cannot hold different
    // colors: after a script sets ambientLight to red, ambientSkyColor reads red too. The equator
    // and ground colors have their own storage and stay as they were.
    engine.Table("RenderSettings")
        .StaticField("ambientMode", &RenderSettings::ambientMode)
        .StaticField("ambientLight", &RenderSettings::ambientSkyColor)
        .StaticField("ambientSkyColor", &RenderSettings::ambientSkyColor)
        .StaticField("ambientEquatorColor", &RenderSettings::ambientEquatorColor)
        .StaticField("ambientGroundColor", &RenderSettings::ambientGroundColor)
        .StaticField("ambientIntensity", &RenderSettings::ambientIntensity)
        .StaticField("fog", &RenderSettings::fog)
        .StaticField("fogMode", &RenderSettings::fogMode)
        .StaticField("fogColor", &RenderSettings::fogColor)
        .StaticField("fogDensity", &RenderSettings::fogDensity)
        .StaticField("fogStartDistance", &RenderSettings::fogStartDistance)
        .StaticField("fogEndDistance", &RenderSettings::fogEndDistance)
        .StaticField("skybox", &RenderSettings::skybox);
}

}  // namespace

// The helpers are in an unnamed namespace, so this is the function other sources can call.
void BindEngineCameras(const Modules& modules) {
    BindCamera(modules.engine);
    // The submodule is a temporary that lasts until this call returns, so BindRendering must not
    // keep the reference it is given.
    BindRendering(modules.engine.Sub("Rendering"));
    BindLighting(modules.engine);
}

}  // namespace Tavlo
