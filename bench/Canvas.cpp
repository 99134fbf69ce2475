/*
 * Fills the screen with 1,000 images from one atlas and reports the draws of a single frame, then
 * the meshes rebuilt and allocations made while nothing changes, and the meshes rebuilt when one
 * text changes. The figures are differences of counters, so a few frames run first to finish the
 * work that new graphics cause.
 */
#include "engine/canvas/Canvas.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/text/Text.h"
#include "engine/graphics/Gpu.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/Sprite.h"
#include "support/Measure.h"

using namespace Testing;

int main() {
    Sandbox sandbox;
    Screen::SetResolution(320, 200);
    const auto canvas = Spawn<Canvas>();
    const auto atlas = Create<Texture2D>(Picture(64, 64, Colors::kWhite));
    std::vector<Ref<Graphic>> graphics;
    for (int i = 0; i < 1000; ++i) {
        const auto image = Spawn<Image>(canvas->transform());
        // Eight cells of the atlas take turns, so neighbours differ in sprite but share the
        // texture: image 9 starts at x = 8.
        image->SetSprite(Create<Sprite>(atlas, Rect{i % 8 * 8.f, 0, 8, 8}));
        image->rectTransform()->SetAnchors({}, {});
        // Forty columns and 25 rows at a distance of 8 cover 320 x 200. Each image is 7 wide, so
        // none overlap: image 41 spans (8, 8) to (15, 15).
        image->rectTransform()->SetOffsets(Vector2(i % 40, i / 40) * 8.f, Vector2(i % 40, i / 40) * 8.f + 7.f);
        graphics.push_back(image);
    }
    sandbox.Step(3);
    const int64_t draws = Gpu::work().drawCalls;
    sandbox.Step();
    ReportAtMost("Draws for 1,000 images of one atlas", static_cast<double>(Gpu::work().drawCalls - draws), 1);

    const auto text = Spawn<Text>(canvas->transform());
    text->SetText("0123456789");
    graphics.push_back(text);
    sandbox.Step(3);
    const auto rebuildsIn = [&](const Callback<void()>& work) {
        double rebuilds = 0;
        // Taking the versions away first and adding them afterwards leaves the increase: a graphic
        // that goes from 3 to 5 adds 2.
        for (const Ref<Graphic>& graphic : graphics) rebuilds -= graphic->meshVersion();
        work();
        for (const Ref<Graphic>& graphic : graphics) rebuilds += graphic->meshVersion();
        return rebuilds;
    };
    const Callback<void()> rest = [&] { sandbox.Step(100); };
    ReportAtMost("Meshes rebuilt in 100 still frames", rebuildsIn(rest), 0);
    ReportAtMost("Allocations in 100 still frames", static_cast<double>(CountAllocations(rest)), 0);
    const auto changeText = [&] {
        text->SetText("42");
        sandbox.Step();
    };
    ReportAtMost("Meshes rebuilt when one text among 1,000 graphics changes", rebuildsIn(changeText), 1);
}
