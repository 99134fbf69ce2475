/*
 * Turns a DrawCall into OpenGL draws. Draw rejects calls that have nothing to show, lets Prepare
 * publish the uniforms of this draw and choose the shader variant, then sets up and issues each
 * wanted pass. Shader values are looked up along a chain that starts with the call's own sheets
 * and ends with the globals. The bone and instance buffers are created on first use and refilled
 * for each draw that needs them, and the counts go to the Device's work record.
 */
#include "engine/graphics/Drawer.h"

#include <GLES3/gl3.h>
#include <glm/mat3x3.hpp>

#include "engine/base/Service.h"
#include "engine/graphics/Device.h"
#include "engine/graphics/DrawState.h"
#include "engine/graphics/Lighting.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/ShaderProgram.h"
#include "engine/graphics/VertexLayout.h"
#include "engine/scene/LevelTime.h"

namespace Morvex {
namespace {

constexpr PropertyId kInstancing = "INSTANCING_ON";
constexpr PropertyId kSkinning = "SKINNING_ON";
constexpr PropertyId kLightmap = "LIGHTMAP_ON";
constexpr PropertyId kExtraLights = "EXTRA_LIGHTS_ON";
constexpr PropertyId kObjectToWorld = "morvex_ObjectToWorld";
constexpr PropertyId kReceiveShadows = "morvex_ReceiveShadows";
constexpr PropertyId kScreenParams = "morvex_ScreenParams";
constexpr PropertyId kTime = "morvex_Time";

// Each in the order of its enumeration.
constexpr GLenum kBlendFactors[] = {GL_ZERO,
                                    GL_ONE,
                                    GL_DST_COLOR,
                                    GL_SRC_COLOR,
                                    GL_ONE_MINUS_DST_COLOR,
                                    GL_SRC_ALPHA,
                                    GL_ONE_MINUS_SRC_COLOR,
                                    GL_DST_ALPHA,
                                    GL_ONE_MINUS_DST_ALPHA,
                                    GL_SRC_ALPHA_SATURATE,
                                    GL_ONE_MINUS_SRC_ALPHA};
constexpr GLenum kBlendOps[] = {GL_FUNC_ADD, GL_FUNC_SUBTRACT, GL_FUNC_REVERSE_SUBTRACT, GL_MIN, GL_MAX};
// Entry 0 also compares as always, so a depth test of 0 in a pass that writes no depth turns the
// test off.
constexpr GLenum kComparisons[] = {GL_ALWAYS,  GL_NEVER,    GL_LESS,   GL_EQUAL, GL_LEQUAL,
                                   GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS};
constexpr GLenum kStencilOps[] = {GL_KEEP, GL_ZERO,   GL_REPLACE,   GL_INCR,
                                  GL_DECR, GL_INVERT, GL_INCR_WRAP, GL_DECR_WRAP};
// Entry 0 is only a filler, as culling is switched off for it.
constexpr GLenum kCulledFaces[] = {GL_BACK, GL_FRONT, GL_BACK};

void Switch(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }

// Sets every state it covers, whether or not it differs from the last pass, so nothing leaks from
// one pass into the next.
void Apply(const PassState& state, const PropertyChain& values) {
    const auto number = [&](const StateValue& value) { return Math::TruncateToInt(values.Resolve(value)); };
    const auto pick = [&](std::span<const GLenum> table, const StateValue& value) {
        // Values outside the table go to its nearest end: a blend factor of 20 becomes entry 10,
        // GL_ONE_MINUS_SRC_ALPHA.
        return table[Math::Clamp(number(value), 0, static_cast<int>(table.size()) - 1)];
    };

    const GLenum srcColor = pick(kBlendFactors, state.srcColor), dstColor = pick(kBlendFactors, state.dstColor);
    const GLenum srcAlpha = pick(kBlendFactors, state.srcAlpha), dstAlpha = pick(kBlendFactors, state.dstAlpha);
    const GLenum operation = pick(kBlendOps, state.blendOp);
    // One, zero and add would write the source unchanged, so blending can stay off for them.
    Switch(GL_BLEND, srcColor != GL_ONE || dstColor != GL_ZERO || srcAlpha != GL_ONE || dstAlpha != GL_ZERO ||
                         operation != GL_FUNC_ADD);
    glBlendFuncSeparate(srcColor, dstColor, srcAlpha, dstAlpha);
    glBlendEquation(operation);
    const int mask = number(state.colorMask);
    // From the highest bit down: red, green, blue, alpha. 15 writes everything and 14 leaves out
    // alpha.
    glColorMask((mask & 8) != 0, (mask & 4) != 0, (mask & 2) != 0, (mask & 1) != 0);

    Switch(GL_CULL_FACE, number(state.cull) != 0);
    glCullFace(pick(kCulledFaces, state.cull));

    const GLenum depthTest = pick(kComparisons, state.depthTest);
    const bool depthWrite = number(state.depthWrite) != 0;
    // OpenGL writes no depth while the test is disabled, so a pass that writes depth keeps it
    // enabled even if it always succeeds.
    Switch(GL_DEPTH_TEST, depthWrite || depthTest != GL_ALWAYS);
    glDepthFunc(depthTest);
    glDepthMask(depthWrite);
    const float factor = values.Resolve(state.offsetFactor), units = values.Resolve(state.offsetUnits);
    Switch(GL_POLYGON_OFFSET_FILL, factor != 0 || units != 0);
    glPolygonOffset(factor, units);

    Switch(GL_STENCIL_TEST, number(state.stencilTest) != 0);
    glStencilFunc(pick(kComparisons, state.stencilTest), number(state.stencilRef), number(state.stencilReadMask));
    glStencilOp(GL_KEEP, GL_KEEP, pick(kStencilOps, state.stencilPass));
    glStencilMask(number(state.stencilWriteMask));
}

// A negative determinant means that the matrix turns the winding of triangles around, as a scale
// of (-1, 1, 1) does. For a skinned mesh the first bone speaks for the whole skeleton.
bool IsMirrored(const DrawCall& call, bool skinned) {
    const Matrix4x4 matrix = skinned ? call.matrix * call.bones[0] : call.matrix;
    return glm::determinant(glm::mat3(matrix)) < 0;
}

void Bind(GpuObject& buffer, GLenum target) {
    if (!buffer) buffer = GpuObject(GpuObject::Kind::Buffer);
    glBindBuffer(target, buffer.name());
}

}  // namespace

void Drawer::Draw(const DrawCall& call, Shader* shader) {
    // The material is only checked for being alive, so the caller must pass one that is not null.
    // DrawList::Add drops calls without one.
    if (!shader || !call.mesh || !call.mesh->IsAlive() || !call.material->IsAlive()) return;
    if (call.mesh->GetTriangles(call.subMesh).empty()) return;

    DrawState& state = Service<DrawState>();
    const ShaderSource& source = shader->source();
    // Bones count only if there is a weight entry for every vertex; otherwise the mesh is drawn
    // rigid.
    const bool skinned = !call.bones.empty() && call.mesh->boneWeights().size() == call.mesh->vertices().size();
    const uint64_t variant = Prepare(call, source, skinned);
    // The order decides which value wins: a material's goes before the shader's default, which
    // goes before what the engine supplies.
    const PropertyChain values{
        source,
        {call.properties, call.moreProperties, call.material, &source.defaults, &state.values, &Shader::globals()}};
    const ShaderSource::Level level = source.activeLevel();
    for (size_t pass = 0; pass < level.passCount; ++pass) {
        // The call counts passes from the start of the active level. If that level begins at pass
        // 2, a call for pass 1 runs pass 3 of the source.
        if (call.pass >= 0 && static_cast<size_t>(call.pass) != pass) continue;
        ShaderProgram* program = shader->Program(level.firstPass + pass, variant);
        // The failure was logged, and a listener may have changed anything.
        if (!program) return;

        // Creating a texture disturbs bindings and masks, so everything exists before those are set.
        state.target().Create();
        program->Use(values, state.target());
        state.BindTarget();
        Apply(source.passes[level.firstPass + pass].state, values);
        // Clockwise triangles are normally the front. Mirroring and inverted culling each swap
        // that, and together they cancel out.
        glFrontFace(IsMirrored(call, skinned) != state.invertCulling ? GL_CCW : GL_CW);
        if (skinned) UploadBones(call.bones);
        if (call.mesh->Bind()) Issue(call);
    }
}

// Writes into the shared DrawState values, so it has to run again for each call before its
// uniforms are used. The target and the eye must already be those of this draw.
uint64_t Drawer::Prepare(const DrawCall& call, const ShaderSource& source, bool skinned) {
    DrawState& state = Service<DrawState>();
    const Vector2 size = state.target().size();
    state.values.SetMatrix(kObjectToWorld, call.matrix);
    state.values.SetFloat(kReceiveShadows, call.receiveShadows);
    // For a target of 800x400 this is (800, 400, 0.00125, 0.0025).
    state.values.SetVector(kScreenParams, {size, 1.f / size});
    state.values.SetVector(kTime, {Time::time(), Time::deltaTime(), Time::timeSinceLevelLoad(), 0});

    uint64_t variant = 0;
    // Each keyword owns the bit of its place in the list, and the bit moves on for keywords that
    // are off too. With only the first and third on, the variant is 1 + 4 = 5.
    for (uint64_t bit = 1; const ShaderSource::Keyword& keyword : source.keywords) {
        // The call itself decides about instancing and skinning; a material or global switch of
        // the same name has no say.
        const bool on = keyword.id == kInstancing ? !call.instances.empty()
                        : keyword.id == kSkinning
                            ? skinned
                            : call.material->IsKeywordEnabled(keyword.id) || Shader::IsKeywordEnabled(keyword.id);
        if (on) variant |= bit;
        bit <<= 1;
    }
    // Only shaders that include lighting.glsl have this keyword.
    if (const uint64_t extraLights = source.BitOf(kExtraLights)) {
        // Publish also receives the values, to fill in the lighting for this call, and its answer
        // selects the variant.
        const Lighting::Features features = Service<Lighting>().Publish(call, state.eye(), state.values);
        if (features.extraLights) variant |= extraLights;
        if (features.lightmap) variant |= source.BitOf(kLightmap);
    }
    return variant;
}

void Drawer::UploadBones(std::span<const Matrix4x4> bones) {
    constexpr size_t kBytes = Mesh::kMaxBones * sizeof(Matrix4x4);
    Bind(_boneBuffer, GL_UNIFORM_BUFFER);
    // Passing null gives the buffer fresh storage, so draws still waiting in the driver keep the
    // bones they were issued with. The size is that of kMaxBones whatever the mesh uses.
    glBufferData(GL_UNIFORM_BUFFER, kBytes, nullptr, GL_STREAM_DRAW);
    // Unused influences have weight 0 and may name any bone, which must not turn out to be NaN.
    static const std::array<Matrix4x4, Mesh::kMaxBones> kRest{};
    // Bones beyond kMaxBones are left out.
    const size_t used = std::min(kBytes, bones.size_bytes());
    glBufferSubData(GL_UNIFORM_BUFFER, 0, used, bones.data());
    glBufferSubData(GL_UNIFORM_BUFFER, used, kBytes - used, kRest.data());
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, _boneBuffer.name());
}

void Drawer::Issue(const DrawCall& call) {
    size_t firstIndex = 0;
    // The sub-meshes lie one after another in the index buffer. After two with 6 and 9 indices,
    // the third starts at index 15, which is byte 60.
    for (int subMesh = 0; subMesh < call.subMesh; ++subMesh) firstIndex += call.mesh->GetTriangles(subMesh).size();
    const auto indexCount = static_cast<GLsizei>(call.mesh->GetTriangles(call.subMesh).size());
    // With an index buffer bound, OpenGL takes this pointer as a byte offset into it.
    const void* indices = reinterpret_cast<void*>(firstIndex * sizeof(int));
    const auto copies = static_cast<GLsizei>(std::max<size_t>(1, call.instances.size()));

    if (call.instances.empty()) {
        glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, indices);
    } else {
        Bind(_instanceBuffer, GL_ARRAY_BUFFER);
        glBufferData(GL_ARRAY_BUFFER, call.instances.size_bytes(), call.instances.data(), GL_STREAM_DRAW);
        // A matrix attribute takes four locations, one for each column, 16 bytes apart in a stride
        // of 64.
        for (unsigned column = 0; column < 4; ++column) {
            const unsigned attribute = kFirstInstanceAttribute + column;
            glEnableVertexAttribArray(attribute);
            glVertexAttribPointer(attribute, 4, GL_FLOAT, false, sizeof(Matrix4x4),
                                  reinterpret_cast<void*>(column * sizeof(Vector4)));
            // Moves on once per copy instead of once per vertex.
            glVertexAttribDivisor(attribute, 1);
        }
        glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, indices, copies);
        // Left enabled, the arrays would also apply to later draws that have no instances.
        for (unsigned column = 0; column < 4; ++column) glDisableVertexAttribArray(kFirstInstanceAttribute + column);
    }

    Gpu::Work& work = Device::Get().work;
    ++work.drawCalls;
    work.instances += copies;
    // Widened before multiplying, since many copies of a large mesh can exceed an int. 36 indices
    // in 100 copies count as 1200 triangles.
    work.triangles += int64_t{indexCount} / 3 * copies;
}

}  // namespace Morvex
