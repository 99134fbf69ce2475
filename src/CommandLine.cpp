/*
 * Builds the engine's options from the arguments, the package's app.ini and the environment. CLI11
 * writes plain options straight into the result, while the screen, safe area, platform and
 * language are first held as text and translated after parsing. The order of the last steps
 * matters: the package path is made absolute, then its settings are read, and only then can the
 * default data folder be named after them.
 */
#include "CommandLine.h"

#include <CLI/CLI.hpp>
#include <unistd.h>

#include <filesystem>

#include "core/SimpleConfig.h"
#include "engine/base/Error.h"
#include "engine/base/File.h"
#include "engine/base/Strings.h"
#include "engine/input/InputEvent.h"

namespace Tavlo {

using namespace Morvex;

namespace {

// It also keeps the sums in ApplyScreen small: at most 16384, far from overflowing an int.
constexpr int kLargestScreen = 8192;

// An unset variable reads as an empty one. The view points into the environment, so it must not be
// kept across a change to that variable.
std::string_view Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The end of the path need not exist yet, as with a data folder before the first start; links and
// dots are resolved in the part that does. An empty path stays empty.
std::string Absolute(const std::string& path) {
    return path.empty() ? path : std::filesystem::weakly_canonical(std::filesystem::absolute(path)).string();
}

/// Exactly `count` numbers from 0 to the largest screen size; otherwise none at all.
std::vector<int> ParsePixels(std::string_view text, char separator, size_t count) {
    std::vector<int> numbers;
    for (const std::string_view piece : Strings::Split(text, separator)) {
        const auto number = Strings::ParseInt(piece);
        if (!number || number < 0 || number > kLargestScreen) return {};
        numbers.push_back(*number);
    }
    // Both "720" and "720x1280x2" fail here when two numbers are wanted. Callers ask for at least
    // two, so an empty result can only mean a refusal.
    return numbers.size() == count ? numbers : std::vector<int>();
}

void ApplyScreen(EngineOptions& options, const std::string& screen, const std::string& safeArea) {
    const auto size = ParsePixels(screen, 'x', 2);
    // ParsePixels lets zero through, because a safe area may begin at 0, so a screen without width
    // or height is refused here.
    if (size.empty() || size[0] == 0 || size[1] == 0)
        throw Error("--screen takes a size such as 720x1280, not \"{}\"", screen);
    options.screenWidth = size[0];
    options.screenHeight = size[1];
    if (safeArea.empty()) return;

    const auto area = ParsePixels(safeArea, ',', 4);
    // The area may touch the edge: on 720x1280, 0,80,720,1200 fits, as 80 + 1200 = 1280, but
    // 0,81,720,1200 does not.
    if (area.empty() || area[0] + area[2] > size[0] || area[1] + area[3] > size[1]) {
        throw Error("--safe-area takes X,Y,W,H inside the screen, not \"{}\"", safeArea);
    }
    options.safeArea = Rect(area[0], area[1], area[2], area[3]);
}

// A code that is given wins; otherwise the first variable that is not empty does, in the order in
// which the locale rules rank them.
SystemLanguage LanguageOf(std::string_view code) {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (code.empty()) code = Environment(variable);
    }
    return LanguageOfLocale(code);
}

// Later sources replace earlier ones: app.ini first, then the environment. Version is checked
// last, so one from the environment counts, and an empty one there is refused even if app.ini has
// its own.
void ReadSettings(EngineOptions& options) {
    if (!std::filesystem::exists(options.packagePath)) throw Error("\"{}\" does not exist", options.packagePath);
    for (const char* name : {"app.ini", "config.ini", "filelist.txt"}) {
        if (!File::Exists(Path::Combine(options.packagePath, name))) {
            throw Error("\"{}\" is no package: it has no {}", options.packagePath, name);
        }
    }
    const SimpleConfig settings(Path::Combine(options.packagePath, "app.ini"));
    for (const auto& [key, value] : settings.entries()) options.settings[key] = value;

    constexpr std::string_view kPrefix = "TAVLO_";
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view text = *entry;
        const size_t equals = text.find('=');
        if (!text.starts_with(kPrefix) || equals == text.npos) continue;
        // The first equals sign ends the name, so TAVLO_Mode=a=b sets Mode to "a=b".
        options.settings[std::string(text.substr(kPrefix.size(), equals - kPrefix.size()))] = text.substr(equals + 1);
    }
    // Without one, a first start would take the package to be extracted already, since nothing is installed.
    if (const auto version = options.settings.find("Version");
        version == options.settings.end() || version->second.empty())
        throw Error("\"{}\" is no package: its app.ini has no Version", options.packagePath);
}

std::string DefaultDataPath(const std::string& identifier) {
    // The identifier becomes part of a path, so one such as "../x", which climbs out of the data
    // folder, is refused.
    if (!Path::StaysInside(identifier)) throw Error("app.ini needs an Identifier that can name a folder");
    const std::string_view dataHome = Environment("XDG_DATA_HOME");
    return Path::Combine(dataHome.empty() ? Path::Combine(Environment("HOME"), ".local/share") : std::string(dataHome),
                         identifier);
}

}  // namespace

std::optional<EngineOptions> ParseCommandLine(int argc, char** argv) {
    EngineOptions options;
    std::string screen = "720x1280", safeArea, platform = "android", language;

    CLI::App parser("Runs a Tavlo application.", "tavlo");
    // Options take these defaults when they are added, so this comes first. A repeated option
    // keeps its last value, but a second package is an error.
    parser.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    parser.add_option("PACKAGE", options.packagePath, "The folder that tavlo-pack made")
        ->required()
        ->multi_option_policy(CLI::MultiOptionPolicy::Throw);
    parser.add_option("--data", options.dataPath, "The persistent-data folder");
    parser.add_flag("--headless", options.headless, "Draw without a window");
    parser.add_option("--screen", screen, "The screen size, WxH")->capture_default_str();
    parser.add_option("--safe-area", safeArea, "The part of the screen beside a notch, X,Y,W,H");
    parser.add_option("--platform", platform, "What the engine reports itself to be")
        ->check(CLI::IsMember({"android", "desktop"}))
        ->capture_default_str();
    parser.add_option("--language", language, "The system language; by default the locale's")
        ->check(CLI::IsMember({"en", "ar", "zh"}));
    parser.add_option("--frames", options.frameLimit, "Quit after this many frames")->check(CLI::Range(0, INT_MAX));
    parser.add_option("--step", options.fixedFrameTime, "A fixed frame time in seconds, frames back to back")
        ->check(CLI::Range(0.0, 3600.0));
    parser.add_option("--screenshot", options.screenshotPath, "Save the last frame as this PNG file");
    parser.add_option("--input", options.inputPath, "Replay the input events of this file")->check(CLI::ExistingFile);
    parser.add_option("--link", options.link, "The deep link that opened the application");
    try {
        parser.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        // CallForHelp is itself a ParseError, so it has to be caught before the general case, or
        // asking for help would end in an Error.
        std::fputs(parser.help().c_str(), stdout);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw Error("{}", error.what());
    }
    // A NaN is neither below nor above a bound, so the range check lets it by. Without --step the
    // value is taken as 0 and passes.
    if (std::isnan(options.fixedFrameTime.value_or(0))) throw Error("--step takes a number");

    if (!options.inputPath.empty()) ParseInputReplay(File::ReadAllText(options.inputPath));  // to refuse a bad one now

    ApplyScreen(options, screen, safeArea);
    options.platform = platform == "android" ? RuntimePlatform::Android : RuntimePlatform::LinuxPlayer;
    options.language = LanguageOf(language);
    options.packagePath = Absolute(options.packagePath);
    ReadSettings(options);
    // With --data given, the default is never worked out, so the package then needs no usable
    // Identifier.
    options.dataPath =
        Absolute(options.dataPath.empty() ? DefaultDataPath(options.settings["Identifier"]) : options.dataPath);
    return options;
}

}  // namespace Tavlo
