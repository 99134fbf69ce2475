#pragma once

#include "core/utility/Paths.h"
#include "engine/base/File.h"
#include "engine/canvas/RectTransform.h"
#include "engine/graphics/Screen.h"
#include "support/MediaFiles.h"
#include "support/Pixels.h"

namespace Testing {

/// Drives the media classes from Lua, as the application does.
class MediaTest : public PixelTest {
protected:
    /// For what has been through a lossy codec.
    static constexpr int kLossy = 14;

    /// Starts a new engine with these settings. Its scripts get `Widget(class)`, a component on a new object that fills
    /// a canvas over a grey screen, and `Record(name)`, a callback that notes its calls in the text `calls[name]`.
    void Start(std::map<std::string, std::string> settings = {}, int screenSize = kScreenSize) {
        for (auto& [key, value] : settings) options.settings[key] = value;
        options.screenWidth = options.screenHeight = screenSize;
        Restart();
        camera = SpawnCamera(true, Colors::kGray);
        RunLua(R"lua(
            canvas = Morvex.GameObject.New("Canvas"):AddComponent(Morvex.Canvas)
            canvas.gameObject:AddComponent(Morvex.UI.GraphicRaycaster)
            function Widget(class)
                local object = Morvex.GameObject.New("Widget")
                object.transform:SetParent(canvas.transform, false)
                local rect = object:AddComponent(Morvex.RectTransform)
                rect.anchorMin, rect.anchorMax = Morvex.Vector2.New(0, 0), Morvex.Vector2.New(1, 1)
                rect.sizeDelta = Morvex.Vector2.New(0, 0)
                return object:AddComponent(class)
            end
            calls = {}
            function Record(name)
                return function(...)
                    local words = {}
                    for i = 1, select("#", ...) do words[i] = tostring((select(i, ...))) end
                    calls[name] = (calls[name] or "") .. "(" .. table.concat(words, ",") .. ")"
                end
            end)lua");
    }

    std::string Calls(std::string_view name) { return RunLua(fmt::format("return calls.{} or ''", name)); }
    bool AwaitCall(std::string_view name, std::string_view text = "(") {
        return StepUntil([&] { return Calls(name).find(text) != std::string::npos; });
    }
    bool AwaitLog(LogType type, std::string_view text) {
        return StepUntil([&] { return TakeLogged(type, text) > 0; });
    }
    bool AwaitPixel(int x, int y, Color32 colour) {
        return StepUntil([&] { return SameColor(DrawFrame().at(x, y), colour, kLossy); });
    }
    static std::string RuntimeFile(std::string_view name) { return Tavlo::Utility::MakeSeparateResourcePath(name); }

    Ref<Camera> camera;
};

}  // namespace Testing
