/*
 * Times the start of the host up to the first line its script prints, against a small program that
 * draws one frame, and then the unpacking of a patch against the unzip tool. The baselines run as
 * separate processes, while the unpacking runs inside this one, where its memory can be measured.
 */
#include <random>

#include "app/launcher/UnzipRequest.h"
#include "engine/base/Error.h"
#include "engine/base/File.h"
#include "support/Deployment.h"
#include "support/Measure.h"
#include "support/Process.h"

using namespace Testing;

namespace {

/// Text that deflates to about half, as bundles and scripts do.
std::string MakePatch(const TempFolder& server) {
    constexpr int kFiles = 2000;
    // The generator keeps its default seed, so each run packs the same bytes.
    std::mt19937 random;
    Resources files;
    for (int i = 0; i < kFiles; ++i) {
        std::string& content = files[fmt::format("{}/{}.ab", i % 40, i)];
        // (250 << 20) / 2000 is 131,072 bytes, or 128 KiB, for each file.
        content.resize((250 << 20) / kFiles);
        // One of 16 letters carries 4 bits in a byte of 8, hence the half.
        for (char& c : content) c = static_cast<char>('a' + random() % 16);
    }
    return Deployment::PublishPatch(server, "1.0.0", "1.0.1", files);
}

void MeasureUnpacking() {
    Sandbox sandbox;
    const std::string patch = MakePatch(sandbox.folder);
    int round = 0;
    // Each round unpacks into a folder of its own, so none has to overwrite the files of another.
    const auto nextFolder = [&] { return sandbox.folder / std::to_string(++round); };
    const auto ours = [&] {
        Tavlo::UnzipRequest request(patch, nextFolder());
        request.Start();
        // Frames go on while the request works. A timeout or an error throws, so that a failed
        // round never counts as a fast one.
        if (!sandbox.StepUntil([&] { return request.isDone(); }, 600) || request.error())
            throw Error("The patch was not unpacked");
    };
    // Ours is on the disk when it is done, so the baseline has to get there too.
    const auto baseline = [&] {
        OutputOf({"unzip", "-q", patch, "-d", nextFolder()});
        FileWriter::FlushFileSystem(sandbox.folder.path());
    };
    ReportAtMost("extra MiB for unpacking 2,000 files, 250 MiB", ExtraMemoryOf(ours), 16);
    ReportAtMost("time to unpack them while frames run, against unzip and sync", TimeRatio(ours, baseline, 2), 1);
}

void MeasureSecondStart() {
    const TempFolder folder;
    Deployment::WritePackage(folder, "1.0.0", {{"lua64/main.lua", "print 'ready'"}}, "Update = false");
    double peakMemory = 0;
    const auto ours = [&] {
        Process host({ProgramPath("tavlo"), folder / "package", "--headless", "--data", folder / "data"});
        host.WaitForText("ready");
        // Read while the host still runs, as its entry in /proc goes away with it. The last
        // round's figure is the one reported.
        peakMemory = PeakMemoryOf(host.id());
    };
    const auto baseline = [] { Process({ProgramPath("bare-window")}).WaitForText("ready"); };
    // The first start, with no data folder yet, stays out of the timing.
    ours();
    ReportAtMost("time from a second start to main, against a bare program that draws a frame",
                 TimeRatio(ours, baseline), 1.75);
    ReportAtMost("MiB held by then", peakMemory, 160);
}

}  // namespace

int main() {
    MeasureSecondStart();
    MeasureUnpacking();
}
