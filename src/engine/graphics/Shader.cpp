/*
 * Registers shaders by name, compiles their passes on demand and holds the global shader settings.
 * FromText parses a ShaderSource, and the constructor enters the shader in LoadedShaders, where
 * Find looks before it turns to the files of BuiltInShaders. Program, Compile and isSupported all
 * go through Build, which compiles a pass with given keyword bits once and keeps the outcome, good
 * or bad, until OnDestroy. Program logs a failure, while Compile throws it.
 * ShaderVariantCollection runs Compile ahead of the first draw.
 */
#include "engine/graphics/Shader.h"

#include <algorithm>

#include "engine/base/Application.h"
#include "engine/base/Error.h"
#include "engine/base/File.h"
#include "engine/base/Service.h"
#include "engine/graphics/Device.h"
#include "engine/graphics/ShaderProgram.h"

namespace Morvex {
namespace {

struct Globals {
    PropertySheet values;
    std::map<PropertyId, bool> keywords;
    // Lets every level through until a lower limit is set.
    int maximumLod = std::numeric_limits<int>::max();
};

/// The living shaders, oldest first. They are not held by Refs, so that unused ones can be unloaded.
struct LoadedShaders {
    std::vector<Shader*> shaders;
};

/// The files of assets/shaders, by the name on their first line.
struct BuiltInShaders {
    BuiltInShaders() {
        const std::string folder = Application::BuiltInPath("shaders");
        for (const std::string& file : Directory::ListFiles(folder)) {
            if (!file.ends_with(".shader")) continue;
            const std::string path = Path::Combine(folder, file);
            // When two files give the same name, emplace keeps the first one listed.
            paths.emplace(ShaderSource::NameIn(File::ReadAllText(path)), path);
        }
    }

    std::map<std::string, std::string, std::less<>> paths;
    std::vector<Ref<Shader>> kept;
};

}  // namespace

// The outcome of compiling one pass with one set of keyword bits: either program is set, or
// failure says why not. Both outcomes are final, as Build does not try again.
struct Shader::Variant {
    size_t pass;
    uint64_t keywords;
    std::unique_ptr<ShaderProgram> program;
    std::string failure;
    bool reported = false;
};

Shader::Shader(ShaderSource source) : _source(std::make_unique<ShaderSource>(std::move(source))) {
    SetName(_source->name);
    Service<LoadedShaders>().shaders.push_back(this);
}

Shader::~Shader() = default;

void Shader::OnDestroy() {
    // The list holds plain pointers, so one left behind would let Find return a destroyed shader.
    std::erase(Service<LoadedShaders>().shaders, this);
    _variants.clear();
}

Ref<Shader> Shader::FromText(std::string_view text, std::string_view origin) {
    return Create<Shader>(ShaderSource::Parse(text, origin));
}

Ref<Shader> Shader::Find(std::string_view name) {
    const auto& loaded = Service<LoadedShaders>().shaders;
    // Searching from the back lets the newest shader of a name hide older ones, and built-in files
    // too.
    const auto newest =
        std::find_if(loaded.rbegin(), loaded.rend(), [name](const Shader* shader) { return shader->name() == name; });
    if (newest != loaded.rend()) return *newest;

    BuiltInShaders& builtIn = Service<BuiltInShaders>();
    const auto file = builtIn.paths.find(name);
    if (file == builtIn.paths.end()) return nullptr;
    // The constructor has also listed the shader, so the next Find returns it from there; the Ref
    // in kept is what holds it alive between uses.
    return builtIn.kept.emplace_back(FromText(File::ReadAllText(file->second), Path::GetFileName(file->second)));
}

Ref<Shader> Shader::Require(std::string_view name) {
    if (Ref<Shader> shader = Find(name)) return shader;
    throw Error("There is no shader \"{}\"", name);
}

Shader::Variant& Shader::Build(size_t pass, uint64_t keywords) {
    for (Variant& variant : _variants) {
        if (variant.pass == pass && variant.keywords == keywords) return variant;
    }
    Device::Get();  // a missing driver is not the shader's failure
    // A later Build may grow the vector and move its elements, so callers must finish with the
    // returned reference first. The ShaderProgram itself stays where it is.
    Variant& variant = _variants.emplace_back(Variant{pass, keywords});
    try {
        variant.program = std::make_unique<ShaderProgram>(_source->StageText(pass, keywords, true),
                                                          _source->StageText(pass, keywords, false));
    } catch (const Error& error) {
        variant.failure = fmt::format("Pass {} of the shader \"{}\" does not compile: {}", pass, name(), error.what());
    }
    return variant;
}

ShaderProgram* Shader::Program(size_t sourcePass, uint64_t keywords) {
    Variant& variant = Build(sourcePass, keywords);
    if (variant.program) return variant.program.get();
    if (!std::exchange(variant.reported, true)) Log::Error("{}", variant.failure);
    return nullptr;
}

void Shader::Compile(std::span<const std::string> keywords) {
    uint64_t bits = 0;
    // A keyword that the source does not declare adds 0, so it is ignored and not an error.
    for (const std::string& keyword : keywords) bits |= _source->BitOf(keyword);
    for (size_t pass = 0; pass < _source->passes.size(); ++pass) {
        const Variant& variant = Build(pass, bits);
        // Leaves reported alone: a later draw with this variant still logs the failure once.
        if (!variant.program) throw Error("{}", variant.failure);
    }
}

bool Shader::isSupported() {
    for (size_t pass = 0; pass < _source->passes.size(); ++pass) {
        if (!Build(pass, 0).program) return false;
    }
    return true;
}

int Shader::renderQueue() const { return _source->queue; }
int Shader::passCount() const { return static_cast<int>(_source->activeLevel().passCount); }
const PropertySheet& Shader::defaults() const { return _source->defaults; }

std::string_view Shader::GetTag(std::string_view tag) const {
    const auto found = _source->tags.find(tag);
    return found == _source->tags.end() ? std::string_view() : found->second;
}

PropertySheet& Shader::globals() { return Service<Globals>().values; }
void Shader::SetKeyword(PropertyId keyword, bool enabled) { Service<Globals>().keywords[keyword] = enabled; }

bool Shader::IsKeywordEnabled(PropertyId keyword) {
    const auto& keywords = Service<Globals>().keywords;
    const auto found = keywords.find(keyword);
    return found != keywords.end() && found->second;
}

int Shader::globalMaximumLOD() { return Service<Globals>().maximumLod; }
void Shader::SetGlobalMaximumLOD(int lod) { Service<Globals>().maximumLod = lod; }

void ShaderVariantCollection::Add(Ref<Shader> shader, std::vector<std::string> keywords) {
    _variants.emplace_back(std::move(shader), std::move(keywords));
    _warmedUp = false;
}

void ShaderVariantCollection::WarmUp() {
    // By index and by value: whoever hears of a failure may add more.
    for (size_t i = 0; i < _variants.size(); ++i) {
        // The size is read again each round, so variants added during the loop are compiled in it
        // as well.
        Guarded([variant = _variants[i]] { variant.first->Compile(variant.second); });
    }
    _warmedUp = true;
}

}  // namespace Morvex
