#include <cstdio>

#include "CommandLine.h"
#include "app/FirstScene.h"
#include "bindings/LuaBinder.h"
#include "engine/Engine.h"
#include "engine/browser/Browser.h"

namespace {

constexpr int kFailure = 1;
constexpr int kBadUsage = 2;

int Refuse(const std::exception& reason, int status) {
    Morvex::Log::Error("{}", reason.what());
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);  // what scripts print arrives at once through a pipe too

    std::optional<Morvex::EngineOptions> options;
    try {
        options = Tavlo::ParseCommandLine(argc, argv);
    } catch (const std::exception& error) {
        return Refuse(error, kBadUsage);
    }
    if (!options) return 0;

    try {
        Morvex::Engine engine(*options);
        Tavlo::InstallHost();
        // On a thread of its own, and only where CaFile has changed, so that the first page seldom waits for it.
        Morvex::Service<Morvex::Browser>().PrepareCertificates();
        Tavlo::LoadFirstScene();
        engine.Run();
    } catch (const std::exception& error) {
        return Refuse(error, kFailure);
    }
    return 0;
}
