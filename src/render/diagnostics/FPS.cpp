/*
 * Draws two on-screen readouts. FPS works everything out anew at each GUI pass and keeps nothing
 * between frames, while FPSCheck gathers samples in its update and draws the last finished
 * average, which stays 0.0 until the first interval has run out.
 */
#include "render/diagnostics/FPS.h"

#include "core/LuaScriptManager.h"
#include "core/utility/Display.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/device/Profiler.h"
#include "engine/graphics/Screen.h"
#include "engine/scene/Fields.h"

namespace Tavlo {

using namespace Morvex;

void FPS::OnStart() {
    if (!LuaScriptManager::Instance()) Log::Error("FPS: there is no script host whose memory could be shown");
}

void FPS::OnGUI() {
    const GUIStyle style{Math::TruncateToInt(Utility::GetUIFontScale() * 24), Colors::kGreen};
    const Rect safe = Utility::GetSafeArea();
    // The safe area counts y from the bottom and the GUI from the top: with a height of 2000 and a
    // yMax of 1900, the text starts at 100.
    Rect area{safe.x, Screen::height() - safe.yMax(), safe.width, 100};
    const auto show = [&](const std::string& text) {
        GUI::Label(area, text, style);
        area.y += 30;
    };
    // The factor 2^-20 turns bytes into units of 1048576, so 3145728 bytes show as 3.
    const auto showMemory = [&](const char* label, int64_t bytes) {
        show(label + Strings::FormatFloat(bytes * 0x1p-20f) + " M Bytes");
    };

    show("- Fps: " + Strings::FormatFloat(1 / Time::unscaledDeltaTime()));
    showMemory("- Total Reserved memory by Morvex: ", Profiler::GetTotalReservedMemory());
    showMemory("- Allocated memory by Morvex: ", Profiler::GetTotalAllocatedMemory());
    showMemory("- Reserved but not allocated: ", Profiler::GetTotalUnusedReservedMemory());
    showMemory("- Heap size: ", Profiler::GetHeapSize());
    showMemory("- Heap in use: ", Profiler::GetUsedHeapSize());
    showMemory("- Graphics driver: ", Profiler::GetAllocatedMemoryForGraphicsDriver());
    // The count is multiplied by 1024 in 64 bits, so a large one can't overflow an int.
    if (const auto scripts = LuaScriptManager::Instance())
        showMemory("- Lua :", scripts->GetMemoryCount() * int64_t{1024});
}

void FPSCheck::Describe(Fields<FPSCheck>& fields) {
    fields.Add("updateInterval", &FPSCheck::updateInterval);
    fields.Add("rect", &FPSCheck::rect);
}

void FPSCheck::OnUpdate() {
    // A frame without game time, as in a pause, would divide by zero below.
    if (Time::deltaTime() <= 0) return;
    timeleft -= Time::deltaTime();
    // Dividing the time scale by the scaled step gives the real rate: at scale 0.5, a step of 0.01
    // counts as 50.
    accum += Time::timeScale() / Time::deltaTime();
    ++frames;
    if (timeleft > 0) return;
    // This is the mean of the frame rates, and `frames` is at least 1 here. Both sums restart at
    // zero.
    fps = std::exchange(accum, 0) / std::exchange(frames, 0);
    timeleft = updateInterval;
}

void FPSCheck::OnGUI() { GUI::Label(rect, fmt::format("{:.1f}", fps), {40, Colors::kBlue}); }

}  // namespace Tavlo
