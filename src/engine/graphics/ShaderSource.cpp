/*
 * Parses shader files into a ShaderSource and assembles the GLSL text of a stage from it. Parser
 * reads line by line: lines that begin with @ or #include go to Directive, and the others are
 * appended to the code of the current section. Enter moves between sections as @lod, @pass,
 * @vertex and @fragment appear, which decides where both code and render state land. An include
 * runs Read again on the same parser, so its directives act as if written in place. StageText
 * later joins common, shared and stage code behind the keyword defines.
 */
#include "engine/graphics/ShaderSource.h"

#include <algorithm>

#include "engine/base/Application.h"
#include "engine/base/Error.h"
#include "engine/base/File.h"
#include "engine/base/Strings.h"

namespace Morvex {
namespace {

using Words = std::span<const std::string_view>;

// Each in the order of its enumeration.
constexpr std::string_view kBlendFactors[] = {"Zero",
                                              "One",
                                              "DstColor",
                                              "SrcColor",
                                              "OneMinusDstColor",
                                              "SrcAlpha",
                                              "OneMinusSrcColor",
                                              "DstAlpha",
                                              "OneMinusDstAlpha",
                                              "SrcAlphaSaturate",
                                              "OneMinusSrcAlpha"};
constexpr std::string_view kBlendOps[] = {"Add", "Subtract", "ReverseSubtract", "Min", "Max"};
constexpr std::string_view kComparisons[] = {"Disabled", "Never",    "Less",         "Equal", "LessEqual",
                                             "Greater",  "NotEqual", "GreaterEqual", "Always"};
constexpr std::string_view kStencilOps[] = {
    "Keep", "Zero", "Replace", "IncrementSaturate", "DecrementSaturate", "Invert", "IncrementWrap", "DecrementWrap"};
constexpr std::string_view kCullModes[] = {"Off", "Front", "Back"};
constexpr std::string_view kSwitches[] = {"Off", "On"};
constexpr std::string_view kFallbacks[] = {"white", "black", "gray", "clear", "normal"};

constexpr std::pair<std::string_view, int> kQueues[] = {{"Background", RenderQueue::kBackground},
                                                        {"Geometry", RenderQueue::kGeometry},
                                                        {"AlphaTest", RenderQueue::kAlphaTest},
                                                        {"Transparent", RenderQueue::kTransparent},
                                                        {"Overlay", RenderQueue::kOverlay}};

float Number(std::string_view word) {
    if (const auto number = Strings::ParseFloat(word)) return *number;
    throw Error("unexpected \"{}\"", word);
}

// The position is the value of the enumeration: "SrcAlpha" in kBlendFactors gives 5, as in
// BlendFactor. Reordering one without the other would change the render state without an error.
int IndexIn(Words names, std::string_view word) {
    const auto found = std::ranges::find(names, word);
    if (found == names.end()) throw Error("unexpected \"{}\"", word);
    return static_cast<int>(found - names.begin());
}

// Reads a state in one of three forms: "[_Cull]" names a property to look up at draw time, "2" is
// the value itself, and "Back" among the cull modes also gives 2. Without names, a word that is
// neither a property nor a number throws.
StateValue State(std::string_view word, Words names = {}) {
    if (word.starts_with('[') && word.ends_with(']')) return {0, Strings::Trim(word, "[]")};
    if (const auto number = Strings::ParseFloat(word)) return {*number};
    return StateValue::Of(IndexIn(names, word));
}

StateValue ColorMask(std::string_view word) {
    // Anything but channel letters, such as a number or a property in brackets, is read as an
    // ordinary state.
    if (word.find_first_not_of("RGBA") != word.npos) return State(word);
    int mask = 0;
    // Alpha is bit 0 and red bit 3, so "RGB" gives 8 + 4 + 2 = 14 and "RGBA" 15. The order of the
    // letters does not matter.
    for (const char channel : word) mask |= 1 << std::string_view("ABGR").find(channel);
    return StateValue::Of(mask);
}

// Serves a single file and whatever it includes: Parse moves the result out, and sections, common
// state and includes are not reset.
class Parser {
public:
    ShaderSource Parse(std::string_view text, std::string_view origin) {
        Read(text, origin);
        if (_source.name.empty()) throw Error("{}: there is no @shader line", origin);
        if (_source.passes.empty()) throw Error("{}: there is no @pass", origin);
        return std::move(_source);
    }

private:
    // The order counts: Enter compares sections to decide which includes to forget, so the stages
    // must stay last.
    enum class Section { Common, Pass, Vertex, Fragment };

    void Read(std::string_view text, std::string_view origin) {
        bool numbered = false;
        for (int number = 0; const std::string_view line : Strings::SplitLines(text)) {
            ++number;
            const std::string_view content = Strings::Trim(line);
            if (!content.starts_with('@') && !content.starts_with("#include")) {
                // Keeps the compiler's messages pointing at the lines of the file.
                if (!std::exchange(numbered, true)) code() += fmt::format("#line {}\n", number);
                code().append(line) += '\n';
                continue;
            }
            // The skipped line, an included file or a change of section breaks the count, so the
            // code that follows must be numbered anew.
            numbered = false;
            try {
                Directive(Strings::Trim(content.substr(0, content.find("//"))));
            } catch (const Error& error) {
                // An error inside an include is wrapped once per file, so the message leads from
                // the outer file to the inner line.
                throw Error("{}, line {}: {}", origin, number, error.what());
            }
        }
    }

    void Directive(std::string_view line) {
        // The words are views into the text being read and are replaced by the next directive, so
        // whatever must last is copied into the source. Runs of spaces leave empty words, which
        // are dropped next.
        _words = Strings::Split(line, ' ');
        std::erase(_words, "");
        const std::string_view directive = _words[0];
        if (directive == "#include") {
            Include(std::string(Strings::Trim(Word(1), "\"")));
        } else if (directive == "@shader") {
            _source.name = ShaderSource::NameIn(line);
        } else if (directive == "@queue") {
            const auto named = std::ranges::find(kQueues, Word(1), [](const auto& queue) { return queue.first; });
            // "AlphaTest" and "2450" give the same queue.
            _source.queue = named != std::end(kQueues) ? named->second : Math::TruncateToInt(Number(Word(1)));
        } else if (directive == "@tag") {
            _source.tags[std::string(Word(1))] = Word(2);
        } else if (directive == "@keywords") {
            for (const std::string_view keyword : Words(_words).subspan(1)) AddKeyword(keyword);
        } else if (directive == "@property") {
            AddProperty(Word(1), Word(2));
        } else if (directive == "@lod") {
            // A level begins at the number of passes so far: after two passes under "@lod 300",
            // "@lod 100" begins at pass 2. Its passes are counted as they come.
            _source.levels.push_back({Math::TruncateToInt(Number(Word(1))), _source.passes.size()});
            Enter(Section::Common);
        } else if (directive == "@pass") {
            // A file without @lod gets one default level to hold its passes.
            if (_source.levels.empty()) _source.levels.emplace_back();
            ++_source.levels.back().passCount;
            // The pass takes a copy of the common state, so its own directives do not leak into
            // later passes.
            _source.passes.push_back({std::string(_words.size() > 1 ? Word(1) : ""), _commonState});
            Enter(Section::Pass);
        } else if (directive == "@vertex" || directive == "@fragment") {
            // Also reached after @lod, which returns to the common section: each level must open a
            // pass before a stage.
            if (_section == Section::Common) throw Error("{} needs a @pass first", directive);
            Enter(directive == "@vertex" ? Section::Vertex : Section::Fragment);
        } else {
            // State given inside @vertex or @fragment still belongs to the whole pass.
            SetState(directive, _section == Section::Common ? _commonState : _source.passes.back().state);
        }
    }

    void SetState(std::string_view directive, PassState& state) {
        if (directive == "@blend") {
            // With two factors, alpha reuses them: "@blend SrcAlpha OneMinusSrcAlpha" reads words
            // 1 and 2 twice. Four factors set alpha apart, and three throw, since word 4 is then
            // missing.
            const bool separate = _words.size() > 3;
            state.srcColor = State(Word(1), kBlendFactors);
            state.dstColor = State(Word(2), kBlendFactors);
            state.srcAlpha = State(Word(separate ? 3 : 1), kBlendFactors);
            state.dstAlpha = State(Word(separate ? 4 : 2), kBlendFactors);
        } else if (directive == "@blendop") {
            state.blendOp = State(Word(1), kBlendOps);
        } else if (directive == "@cull") {
            state.cull = State(Word(1), kCullModes);
        } else if (directive == "@zwrite") {
            state.depthWrite = State(Word(1), kSwitches);
        } else if (directive == "@ztest") {
            state.depthTest = State(Word(1), kComparisons);
        } else if (directive == "@colormask") {
            state.colorMask = ColorMask(Word(1));
        } else if (directive == "@offset") {
            state.offsetFactor = State(Word(1));
            state.offsetUnits = State(Word(2));
        } else if (directive == "@stencil") {
            state.stencilRef = State(Word(1));
            state.stencilTest = State(Word(2), kComparisons);
            // Values left out keep what the pass had, which may come from the common state.
            if (_words.size() > 3) state.stencilPass = State(Word(3), kStencilOps);
            if (_words.size() > 4) state.stencilReadMask = State(Word(4));
            if (_words.size() > 5) state.stencilWriteMask = State(Word(5));
        } else {
            throw Error("unknown directive {}", directive);
        }
    }

    void AddKeyword(std::string_view keyword) {
        // Declaring a keyword again is harmless and keeps its bit, as BitOf is 0 only for unknown
        // ones.
        if (_source.BitOf(keyword)) return;
        // Each keyword takes one bit of a uint64_t, so the limit cannot exceed 64.
        if (_source.keywords.size() == ShaderSource::kMaxKeywords) throw Error("too many keywords");
        _source.keywords.push_back({std::string(keyword), keyword});
    }

    void AddProperty(PropertyId id, std::string_view type) {
        if (type == "texture" || type == "cube") {
            // "@property _MainTex texture black" stores index 1; without a fourth word it is 0,
            // white. An entry here also makes FindTexture stop after the sheets of kOwn.
            _source.textures[id] = static_cast<FallbackTexture>(_words.size() > 3 ? IndexIn(kFallbacks, Word(3)) : 0);
            // Declares the property without a texture, so that lookups pass over it and the
            // fallback is used.
            _source.defaults.SetTexture(id, nullptr);
        } else if (type == "float") {
            _source.defaults.SetFloat(id, Number(Word(3)));
        } else if (type == "color" || type == "vector") {
            _source.defaults.SetVector(id, {Number(Word(3)), Number(Word(4)), Number(Word(5)), Number(Word(6))});
        } else {
            throw Error("unknown property type \"{}\"", type);
        }
    }

    void Include(const std::string& name) {
        // Acts as an include guard: a file already visible from this section is skipped.
        if (std::ranges::any_of(_included, [&](const auto& file) { return file.first == name; })) return;
        if (!Path::StaysInside(name)) throw Error("\"{}\" is outside the include folder", name);
        // Noted before it is read, so that a file that includes itself, directly or through
        // another, does not recurse forever.
        _included.emplace_back(name, _section);
        Read(File::ReadAllText(Application::BuiltInPath("shaders/include/" + name)), name);
    }

    /// What a finished pass or stage included, the next one has not seen.
    void Enter(Section section) {
        // A stage sees what the common section and its pass included, a new pass only what the
        // common section did. A file included in @vertex can therefore be included again in
        // @fragment, which is compiled separately.
        const Section kept = section > Section::Pass ? Section::Pass : Section::Common;
        std::erase_if(_included, [kept](const auto& file) { return file.second > kept; });
        _section = section;
    }

    std::string& code() {
        if (_section == Section::Common) return _source.common;
        // The current pass is the last one; other sections than Common are entered only once there
        // is a pass.
        ShaderSource::Pass& pass = _source.passes.back();
        return _section == Section::Pass ? pass.shared : _section == Section::Vertex ? pass.vertex : pass.fragment;
    }

    std::string_view Word(size_t index) const {
        if (index >= _words.size()) throw Error("{} needs more values", _words[0]);
        return _words[index];
    }

    ShaderSource _source;
    PassState _commonState;
    Section _section = Section::Common;
    std::vector<std::string_view> _words;
    std::vector<std::pair<std::string, Section>> _included;
};

}  // namespace

ShaderSource ShaderSource::Parse(std::string_view text, std::string_view origin) {
    return Parser().Parse(text, origin);
}

std::string_view ShaderSource::NameIn(std::string_view text) {
    constexpr std::string_view kStart = "@shader ";
    // Trimming first allows blank lines above the name, and lets this serve both a whole file and
    // a single directive. Text that starts with anything else gives an empty name.
    text = Strings::Trim(text);
    if (!text.starts_with(kStart)) return {};
    // Only the first line counts, and quotes are optional: @shader "Water/Calm" gives Water/Calm.
    return Strings::Trim(text.substr(0, text.find('\n')).substr(kStart.size()), " \t\r\"");
}

ShaderSource::Level ShaderSource::activeLevel() const {
    // Takes the first match in file order, so levels belong from the highest number down: with 300
    // and 100 and a maximum of 200, the second is chosen. When none fits, the empty level has no
    // passes.
    const auto level =
        std::ranges::find_if(levels, [](const Level& level) { return level.lod <= Shader::globalMaximumLOD(); });
    return level == levels.end() ? Level() : *level;
}

uint64_t ShaderSource::BitOf(PropertyId keyword) const {
    const auto found = std::ranges::find(keywords, keyword, &Keyword::id);
    // The third keyword has index 2 and gives 4. The bits follow the order of declaration, and
    // StageText reads them back the same way.
    return found == keywords.end() ? 0 : uint64_t{1} << (found - keywords.begin());
}

std::string ShaderSource::StageText(size_t pass, uint64_t variant, bool vertexStage) const {
    // GLSL requires #version before everything else, so nothing may be put ahead of it.
    std::string text = "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2D;\n";
    // Lets both stages share one declaration: varying becomes an output of the vertex stage and an
    // input of the fragment stage.
    text += vertexStage ? "#define VERTEX\n#define varying out\n" : "#define FRAGMENT\n#define varying in\n";
    for (size_t bit = 0; bit < keywords.size(); ++bit) {
        // A variant of 5 defines the first and third keywords. The defines come before the code so
        // that its #ifdef lines can test them.
        if (variant >> bit & 1) text += fmt::format("#define {} 1\n", keywords[bit].name);
    }
    return text + common + passes[pass].shared + (vertexStage ? passes[pass].vertex : passes[pass].fragment);
}

}  // namespace Morvex
