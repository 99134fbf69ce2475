#include <algorithm>
#include <ctime>
#include <thread>

#include "core/utility/Paths.h"
#include "engine/graphics/Texture2D.h"
#include "media/pictures/AnimatedImageRenderer.h"
#include "support/Measure.h"
#include "support/MediaFiles.h"

using namespace Testing;

namespace {

constexpr int kAnimations = 20;
constexpr int kSide = 320;
constexpr std::chrono::milliseconds kPause{130};  // long enough for each animation to have a new frame

/// The main thread's own time, which leaves out what the decoders beside it take.
double ThreadSecondsOf(const Callback<void()>& work) {
    timespec start, end;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
    work();
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &end);
    return static_cast<double>(end.tv_sec - start.tv_sec) + (end.tv_nsec - start.tv_nsec) / 1e9;
}

}  // namespace

int main() {
    Sandbox sandbox;
    std::vector<Ref<Tavlo::RawImageExtension>> widgets;
    for (const char* name : {"a.gif", "a.webp"}) {
        MakeMedia(Tavlo::Utility::MakeSeparateResourcePath(name),
                  fmt::format("-f lavfi -i testsrc2=s={0}x{0}:r=10:d=1", kSide));
    }
    std::vector<Ref<Texture2D>> bare;
    std::vector<Picture> pictures;
    for (int i = 0; i < kAnimations; ++i) {
        widgets.push_back(i % 2 ? Ref<Tavlo::RawImageExtension>(Spawn<Tavlo::GifImageRenderer>())
                                : Spawn<Tavlo::WebPImageRenderer>());
        widgets.back()->SetPath(i % 2 ? "a.gif" : "a.webp");
        bare.push_back(Create<Texture2D>(kSide, kSide));
    }
    const auto allShow = [&] {
        return std::ranges::all_of(widgets, [](const auto& widget) { return bool(widget->texture()); });
    };
    if (!sandbox.StepUntil(allShow)) return 1;

    // The widgets are on no canvas, so nothing is drawn: binding a texture is what hands its pixels to the driver.
    std::vector<double> ratios;
    const Picture picture(kSide, kSide, Colors::kRed);
    for (int round = 0; round < 21; ++round) {
        std::this_thread::sleep_for(kPause);
        const double ours = ThreadSecondsOf([&] {
            sandbox.Step();
            for (const auto& widget : widgets) widget->texture()->Bind();
        });
        pictures.assign(kAnimations, picture);
        std::this_thread::sleep_for(kPause);  // so that these pixels too have left the processor's cache
        const double uploads = ThreadSecondsOf([&] {
            for (int i = 0; i < kAnimations; ++i) {
                bare[i]->SetPicture(std::move(pictures[i]));
                bare[i]->Bind();
            }
        });
        ratios.push_back(ours / uploads);
        sandbox.Step();
    }
    std::ranges::sort(ratios);
    ReportAtMost("Main thread's frame with 20 animations / their bare uploads", ratios[ratios.size() / 2], 1.5);
}
