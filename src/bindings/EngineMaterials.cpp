/*
 * Gives Lua scripts access to shaders, shader variant collections, materials and material property
 * blocks. Two helpers save repetition: one adds the same set of value accessors to materials and
 * to property blocks, the other turns members of PropertySheet into plain functions that work on
 * the one sheet of global shader values. What a script sets through the global functions is
 * therefore shared, while the accessors of a material or block work on that object.
 */
#include "bindings/PropertyIdConverter.h"
#include "engine/graphics/Material.h"

namespace Tavlo {
namespace {

// Adds the value accessors to a class builder that already has its other members. T needs a member
// for every name listed, and an overloaded one would not compile, since its address would be
// ambiguous. Nothing is returned, so the call has to wrap the finished chain. The two array
// setters have no matching getters.
template <class T>
void BindValues(Lua::ClassBuilder<T> builder) {
    builder.Method("HasProperty", &T::HasProperty)
        .Method("GetFloat", &T::GetFloat)
        .Method("SetFloat", &T::SetFloat)
        .Method("GetInt", &T::GetInt)
        .Method("SetInt", &T::SetInt)
        .Method("GetVector", &T::GetVector)
        .Method("SetVector", &T::SetVector)
        .Method("GetColor", &T::GetColor)
        .Method("SetColor", &T::SetColor)
        .Method("GetMatrix", &T::GetMatrix)
        .Method("SetMatrix", &T::SetMatrix)
        .Method("GetTexture", &T::GetTexture)
        .Method("SetTexture", &T::SetTexture)
        .Method("SetFloatArray", &T::SetFloatArray)
        .Method("SetVectorArray", &T::SetVectorArray);
}

/// A member of the sheet as a plain function on the globals.
template <class Result, class... Params>
auto OnGlobals(Result (PropertySheet::*member)(Params...) const) {
    // Only the member pointer is captured. The globals are fetched anew on every call, not at
    // registration. The deduced return type drops references, so a member that returns a reference
    // hands over a copy.
    return [member](Params... params) { return (Shader::globals().*member)(params...); };
}

// Chosen for setters: they aren't const, so SetFloat matches only this overload and GetFloat only
// the one above. A member that isn't const and returns a value fits neither and stops the build.
template <class... Params>
auto OnGlobals(void (PropertySheet::*member)(Params...)) {
    return [member](Params... params) { (Shader::globals().*member)(params...); };
}

}  // namespace

void BindEngineMaterials(const Modules& modules) {
    // PropertyToID just returns its argument, because the conversion to a PropertyId has already
    // happened by the time the body runs. The global functions drop the word Global on the C++
    // side: GetGlobalFloat calls GetFloat on the shared sheet. renderQueue is read-only here but
    // writable on a material.
    modules.engine.Class<Shader, Object>("Shader")
        .Static("Find", &Shader::Find)
        .Static("PropertyToID", [](PropertyId id) { return id; })
        .Property("isSupported", &Shader::isSupported)
        .Property("renderQueue", &Shader::renderQueue)
        .Property("passCount", &Shader::passCount)
        .StaticProperty("globalMaximumLOD", &Shader::globalMaximumLOD, &Shader::SetGlobalMaximumLOD)
        .Static("EnableKeyword", &Shader::EnableKeyword)
        .Static("DisableKeyword", &Shader::DisableKeyword)
        .Static("IsKeywordEnabled", &Shader::IsKeywordEnabled)
        .Static("GetGlobalFloat", OnGlobals(&PropertySheet::GetFloat))
        .Static("SetGlobalFloat", OnGlobals(&PropertySheet::SetFloat))
        .Static("GetGlobalInt", OnGlobals(&PropertySheet::GetInt))
        .Static("SetGlobalInt", OnGlobals(&PropertySheet::SetInt))
        .Static("GetGlobalVector", OnGlobals(&PropertySheet::GetVector))
        .Static("SetGlobalVector", OnGlobals(&PropertySheet::SetVector))
        .Static("GetGlobalColor", OnGlobals(&PropertySheet::GetColor))
        .Static("SetGlobalColor", OnGlobals(&PropertySheet::SetColor))
        .Static("GetGlobalMatrix", OnGlobals(&PropertySheet::GetMatrix))
        .Static("SetGlobalMatrix", OnGlobals(&PropertySheet::SetMatrix))
        .Static("GetGlobalTexture", OnGlobals(&PropertySheet::GetTexture))
        .Static("SetGlobalTexture", OnGlobals(&PropertySheet::SetTexture));

    // Created empty of arguments, then filled with Add before WarmUp; the count and the warmed-up
    // state can only be read.
    modules.engine.Class<ShaderVariantCollection, Object>("ShaderVariantCollection")
        .Constructor<>()
        .Property("variantCount", &ShaderVariantCollection::variantCount)
        .Property("isWarmedUp", &ShaderVariantCollection::isWarmedUp)
        .Method("Add", &ShaderVariantCollection::Add)
        .Method("WarmUp", &ShaderVariantCollection::WarmUp);

    // A script can construct a material from a shader, or pass New an existing material, which
    // returns the result of its Clone. The properties color and mainTexture write through
    // SetMainColor and SetMainTexture. shaderKeywords has no setter, so keywords are switched one
    // at a time with EnableKeyword and DisableKeyword.
    BindValues(modules.engine.Class<Material, Object>("Material")
                   .Constructor<Ref<Shader>>()
                   .Static("New", [](Material& original) { return original.Clone(); })
                   .Property("shader", &Material::shader, &Material::SetShader)
                   .Property("passCount", &Material::passCount)
                   .Property("color", &Material::color, &Material::SetMainColor)
                   .Property("mainTexture", &Material::mainTexture, &Material::SetMainTexture)
                   .Property("renderQueue", &Material::renderQueue, &Material::SetRenderQueue)
                   .Property("enableInstancing", &Material::enableInstancing, &Material::SetEnableInstancing)
                   .Property("shaderKeywords", &Material::shaderKeywords)
                   .Method("CopyPropertiesFromMaterial", &Material::CopyPropertiesFromMaterial)
                   .Method("GetTextureScale", &Material::GetTextureScale)
                   .Method("SetTextureScale", &Material::SetTextureScale)
                   .Method("GetTextureOffset", &Material::GetTextureOffset)
                   .Method("SetTextureOffset", &Material::SetTextureOffset)
                   .Method("EnableKeyword", &Material::EnableKeyword)
                   .Method("DisableKeyword", &Material::DisableKeyword)
                   .Method("IsKeywordEnabled", &Material::IsKeywordEnabled)
                   .Method("GetTag", &Material::GetTag)
                   .Method("SetOverrideTag", &Material::SetOverrideTag));

    // No base is named, so unlike Material this class doesn't have the members of Object.
    BindValues(modules.engine.Class<MaterialPropertyBlock>("MaterialPropertyBlock")
                   .Constructor<>()
                   .Property("isEmpty", &MaterialPropertyBlock::isEmpty)
                   .Method("Clear", &MaterialPropertyBlock::Clear));
}

}  // namespace Tavlo
