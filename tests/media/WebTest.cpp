#include <fcntl.h>
#include <sched.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "MediaTest.h"
#include "engine/base/Strings.h"
#include "engine/browser/BrowserProcess.h"
#include "engine/browser/CanvasWebView.h"
#include "engine/browser/CertificateDatabase.h"
#include "engine/canvas/Canvas.h"
#include "support/Deployment.h"
#include "support/Gestures.h"
#include "support/Nginx.h"
#include "support/Socket.h"

namespace Testing {
namespace {

class WebTest : public MediaTest {
protected:
    /// These classes write their ordinary steps to the log as errors.
    ~WebTest() override {
        for (const char* step :
             {"WebGamePlayer.LoadUrl:", "OnWebGame", " web view :", "OnVideoPlayer", "ExecuteJavaScript:"}) {
            TakeLogged(LogType::Error, step);
        }
    }

    /// The processes whose command line names this test's folder.
    int CountBrowserProcesses() const {
        int count = 0;
        for (const auto& process : std::filesystem::directory_iterator("/proc")) {
            std::string line;
            std::getline(std::ifstream(process.path() / "cmdline"), line);
            count += line.find(folder.path()) != std::string::npos;
        }
        return count;
    }

    /// The certificates that the database in the folder `database` holds.
    static int CountCertificates(const std::string& database) {
        int count = 0;
        const std::string listed = OutputOf({"certutil", "-L", "-d", "sql:" + database});
        for (const std::string_view line : Strings::SplitLines(listed)) {
            count += line.starts_with("CaFile ");
        }
        return count;
    }

    /// A host whose first scene opens `url` in a web view, with `caFile`, on this test's data folder.
    std::unique_ptr<Process> StartHost(const TempFolder& host, const std::string& url, const std::string& caFile) {
        Deployment::WritePackage(host, "1.0.0",
                                 {{"lua64/main.lua", fmt::format(R"(
            local canvas = Morvex.GameObject.New("Canvas"):AddComponent(Morvex.Canvas)
            local view = Morvex.GameObject.New("View")
            view.transform:SetParent(canvas.transform, false)
            view:AddComponent(Morvex.RectTransform)
            view:AddComponent(Tavlo.UIWebView).url = "{}")",
                                                                 url)}},
                                 "Update = False");
        return std::make_unique<Process>(
            std::vector<std::string>{ProgramPath("tavlo"), host / "package", "--headless", "--data", options.dataPath},
            ProcessOptions{.environment = {"TAVLO_CaFile=" + caFile}});
    }

    std::string HomeFolder() const { return Path::Combine(options.dataPath, "Browser/Home"); }

    /// Opens a canvas web view on a page of one field that tells the server each text that it holds, from the empty one
    /// on, then runs `alsoOnInput`. False when the page has not told of the empty one.
    [[nodiscard]] bool OpenField(std::string_view alsoOnInput = "") {
        server.root.Write("field.html", fmt::format(R"html(
            <body style="margin:0">
            <input id="field" style="width:100%; height:100vh; border:0; font:32px sans-serif">
            <script>field.oninput = () => {{ fetch("/value?" + field.value); {} }}; fetch("/value?");</script>)html",
                                                    alsoOnInput));
        Start({}, 200);
        RunLua(fmt::format("Widget(Tavlo.UIWebView2).url = '{}'", server.Url("/field.html")));
        return StepUntil([&] { return Typed("") > 0; });
    }
    /// How often the page of OpenField has told of `text`.
    int Typed(std::string_view text) const {
        return std::ranges::count_if(server.accessLog(), [&](const std::string& line) {
            return line.find(fmt::format(" /value?{} ", text)) != std::string::npos;
        });
    }
    std::shared_ptr<WebView> FieldView() {
        return GameObject::Find("Widget")->GetComponentInChildren<CanvasWebView>()->webView();
    }

    Nginx server;
    Gestures user{*this};
};

TEST_F(WebTest, AGameLoadsByItsVersionIsSeenAndTalksWithLua) {
    server.root.Write("resources/webgames/g/config.ini", "Version = 1.2.3");
    server.root.Write("resources/webgames/g/1.2.3/index.html", R"html(
        <body style="margin:0; background:blue">
        <div style="height:50vh; background:red; font:32px sans-serif" onclick="morvex.postMessage('tapped')">Play</div>
        <script>
            morvex.addEventListener("message", event => morvex.postMessage("echo " + event.data));
            morvex.postMessage(location.search);
        </script>)html");
    Start({{"WebGameConfigOrigin", server.Url()}, {"WebGameOrigin", server.Url()}}, 200);
    RunLua(R"(
        game = Widget(Tavlo.WebGamePlayer)
        game.webGameStateChangedCallback, game.webGameMessageCallback = Record("state"), Record("message")
        game.gameName = "g"
        game:Play())");
    ASSERT_TRUE(AwaitCall("state", "(3,1)"));
    EXPECT_THAT(Calls("state"), testing::StartsWith("(2,0)(2,0."));
    EXPECT_THAT(Calls("message"),
                testing::MatchesRegex(R"(\(\?platform=andriod&systemVersion=.*&useWebGL2=true&ts=.*\))"));
    EXPECT_EQ(RunLua("return game.transform.childCount"), "1");
    ASSERT_TRUE(AwaitPixel(180, 105, Colors::kRed));
    EXPECT_TRUE(AwaitPixel(180, 95, Colors::kBlue));
    SaveShot(DrawFrame(), "media-web-game");

    RunLua(R"(game:PostWebGameMessage('"مرحبا"\\'))");
    EXPECT_TRUE(AwaitCall("message", R"((echo "مرحبا"\))"));
    user.Tap({150, 150});
    EXPECT_TRUE(AwaitCall("message", "(tapped)"));

    RunLua("calls = {} game.useDebugUrl, game.debugUrl = true, 'http://127.0.0.1:1/' game:Play()");
    EXPECT_TRUE(AwaitLog(LogType::Error, "OnWebGameLoadProgressChanged:Failed"));
    EXPECT_THAT(Calls("state"), testing::EndsWith("(3,1)"));

    EXPECT_GT(CountBrowserProcesses(), 1);
    Restart();
    EXPECT_TRUE(StepUntil([&] { return CountBrowserProcesses() == 0; }, 10));
}

TEST_F(WebTest, TheOverlayFollowsItsRectangleAndThePlayerPageGetsItsCommands) {
    server.root.Write("page.html", "<body style='background:lime'>");
    Start({}, 200);
    const auto canvas = GameObject::Find("Canvas")->GetComponent<Canvas>();
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    RunLua(fmt::format(R"(
        overlay = Widget(Tavlo.UIWebView)
        overlay.transform.anchorMax = Morvex.Vector2.New(0.5, 0.5)
        overlay.url = "{}")",
                       server.Url("/page.html")));
    ASSERT_TRUE(AwaitLog(LogType::Info, "CallFromJS[ua=Mozilla"));
    EXPECT_EQ(TakeLogged(LogType::Info, "CallOnLoaded[" + server.Url("/page.html") + "]"), 1);
    EXPECT_TRUE(StepUntil([&] { return CountPixels(DrawFrame(), Colors::kGreen, kLossy) == 100 * 100; }));
    EXPECT_TRUE(SameColor(DrawFrame().at(0, 0), Colors::kGreen, kLossy));
    RunLua(fmt::format("overlay.url = '{}'", server.Url("/none.html")));
    EXPECT_TRUE(AwaitLog(LogType::Info, "CallOnHttpError[404]"));
    RunLua("overlay.enabled = false");
    EXPECT_TRUE(SameColor(DrawFrame().at(0, 0), Colors::kGray));

    RunLua(R"lua(
        video = Widget(Tavlo.YoutubeVideoPlayer)
        video.videoPlayerMessageCallback, video.videoPlayerLoadProgressChangedCallback = Record("message"), Record("progress")
        video:Load([[<body style="height:100vh; background:red" onclick="console.warn('clicked')"><script>
            player = new Proxy({}, {get: (_, name) => (...args) => morvex.postMessage(name + ":" + args.join("|"))});
        </script>]]))lua");
    ASSERT_TRUE(AwaitCall("progress", "(1,1)"));
    RunLua(R"(video:SeekTo(12.5, true) video:LoadVideoById('"); player.mute("', 3, "hd") video:AutoClick())");
    EXPECT_TRUE(AwaitLog(LogType::Warning, "VideoPlayerWarning:clicked\n"));
    EXPECT_TRUE(AwaitCall("message", "loadVideoById"));
    EXPECT_EQ(Calls("message"), R"((seekTo:12.5|true)(loadVideoById:"); player.mute("|3|hd))");
    EXPECT_TRUE(SameColor(DrawFrame().at(100, 100), Colors::kGray));
    RunLua("video:SetRenderingEnabled(true)");
    EXPECT_TRUE(AwaitPixel(100, 100, Colors::kRed));
}

TEST_F(WebTest, ATappedPageTakesTheTypingUntilATapElsewhere) {
    // The field has the page's focus from the start, and a tap below it leaves it there and its text as it is. So only
    // the engine's focus decides where typing goes.
    server.root.Write("resources/webgames/g/config.ini", "Version = 1");
    server.root.Write("resources/webgames/g/1/index.html", R"html(
        <body style="margin:0; background:white">
        <form onsubmit="event.preventDefault(); field.style.background = 'lime'; morvex.postMessage('sent ' + field.value)">
            <input id="field" style="width:100%; height:50vh; border:0; font:32px sans-serif; color:black"></form>
        <div style="height:50vh" onmousedown="event.preventDefault()"></div>
        <script>
            field.oninput = () => morvex.postMessage('value ' + field.value);
            field.focus();
            morvex.postMessage('ready');
        </script>)html");
    Start({{"WebGameConfigOrigin", server.Url()}, {"WebGameOrigin", server.Url()}}, 200);
    RunLua(R"(
        game = Widget(Tavlo.WebGamePlayer)
        game.transform.anchorMax = Morvex.Vector2.New(1, 0.5)
        game.webGameMessageCallback = Record("message")
        game.gameName = "g")");
    ASSERT_TRUE(AwaitCall("message", "(ready)"));
    const Vector2 page{150, 20}, elsewhere{150, 150};

    user.Type("not yet");
    user.Tap(page);
    for (const char* text : {"h", "e", "l", "o"}) user.Type(text);
    user.PressKey(KeyCode::Backspace);
    user.Type("lo");
    EXPECT_TRUE(AwaitCall("message", "(value hello)"));
    user.PressKey(KeyCode::Return);
    EXPECT_TRUE(AwaitCall("message", "(sent hello)"));
    EXPECT_TRUE(AwaitPixel(190, 90, Colors::kGreen));
    SaveShot(DrawFrame(), "media-web-typing");

    user.Tap(elsewhere);
    user.Type(" lost");
    user.Tap(page);
    user.Type("!");
    RunLua("surface = game.transform:GetChild(0):GetComponent(Morvex.UI.RawImage) surface.enabled = false");
    user.Type(" hidden");
    RunLua("surface.enabled = true");
    DrawFrame();  // which places it again among what a tap may hit
    user.Tap(page);
    user.Type(".");
    EXPECT_TRUE(AwaitCall("message", "(value hello!.)"));
    EXPECT_EQ(Calls("message"),
              "(ready)(value h)(value he)(value hel)(value helo)(value hel)(value hello)(sent hello)"
              "(value hello!)(value hello!.)");
}

TEST_F(WebTest, APageWhoseInputGoesUnansweredIsLoadedAgainAndTakesInputOnceMore) {
    // A stand-in for the browser passes all on between the host and the real one, but for the answer to the first text
    // that the host types. It notes the input that the host sends while a page that it has asked for is on its way: the
    // browser may lose the answer to one sent as the page changes documents.
    const std::string duringLoads = folder / "input during loads";
    const std::string browser = folder.Write("browser", fmt::format(R"(#!/usr/bin/python3
import json, os, select, socket, sys
host = socket.socket(fileno=3)
ours, theirs = socket.socketpair()
if os.fork() == 0:
    os.dup2(theirs.fileno(), 3)
    os.dup2(theirs.fileno(), 4)
    os.execv("{0}", ["{0}"] + sys.argv[1:])
theirs.close()
swallowed, loading = None, False
held = {{host: b"", ours: b""}}
while True:
    for side in select.select([host, ours], [], [])[0]:
        data = side.recv(1 << 16)
        if not data:
            sys.exit(0)
        *messages, held[side] = (held[side] + data).split(b"\0")
        for message in messages:
            decoded = json.loads(message)
            method = decoded.get("method", "")
            if side is host:
                loading = loading or method in ("Page.navigate", "Page.reload")
                if loading and method.startswith("Input."):
                    with open("{1}", "a") as noted:
                        noted.write(method + "\n")
                if swallowed is None and method == "Input.insertText":
                    swallowed = decoded["id"]
                ours.sendall(message + b"\0")
            elif swallowed is None or decoded.get("id") != swallowed:
                if method in ("Page.frameNavigated", "Page.frameStoppedLoading"):
                    loading = False
                host.sendall(message + b"\0")
)",
                                                                    BrowserProcess::FindProgram(""), duringLoads));
    std::filesystem::permissions(browser, std::filesystem::perms::owner_all);
    server.root.Write("resources/webgames/g/config.ini", "Version = 1");
    server.root.Write("resources/webgames/g/1/index.html", R"html(
        <body style="margin:0">
        <input id="field" style="width:100%; height:100vh; border:0; font:32px sans-serif">
        <script>
            field.oninput = () => morvex.postMessage('value ' + field.value);
            field.focus();
            morvex.postMessage('ready');
        </script>)html");
    Start({{"Browser", browser}, {"WebGameConfigOrigin", server.Url()}, {"WebGameOrigin", server.Url()}}, 200);
    RunLua(R"(
        game = Widget(Tavlo.WebGamePlayer)
        game.webGameMessageCallback = Record("message")
        game.gameName = "g")");
    // Taps all through the load.
    ASSERT_TRUE(StepUntil([&] {
        user.Tap({100, 100});
        return Calls("message").find("(ready)") != std::string::npos;
    }));
    user.Tap({100, 100});
    user.Type("a");
    ASSERT_TRUE(AwaitCall("message", "(value a)"));
    // Held behind the one that has had no answer, and lost with the page that it was for.
    user.Type("b");
    EXPECT_TRUE(
        StepUntil([&] { return TakeLogged(LogType::Warning, "has not taken Input.insertText in 5 s") > 0; }, 20));
    EXPECT_TRUE(AwaitCall("message", "(ready)(value a)(ready)"));
    user.Tap({100, 100});
    user.Type("c");
    EXPECT_TRUE(AwaitCall("message", "(value c)"));
    EXPECT_EQ(Calls("message"), "(ready)(value a)(ready)(value c)");
    EXPECT_FALSE(File::Exists(duringLoads)) << File::ReadAllText(duringLoads);
}

TEST_F(WebTest, APageBusyWithItsScriptsTakesItsInputLateAndIsNotLoadedAgain) {
    // The first letter keeps the page busy for longer than the browser is given to answer an input, and to answer
    // whether the page is busy.
    ASSERT_TRUE(OpenField("for (const end = Date.now() + 11000; field.value == 'a' && Date.now() < end;);"));
    user.Tap({100, 100});
    user.Type("a");
    user.Type("b");
    EXPECT_TRUE(StepUntil([&] { return Typed("ab") > 0; }, 30));
    EXPECT_EQ(TakeLogged(LogType::Warning, "has been busy for 10 s"), 1);
    EXPECT_EQ(TakeLogged(LogType::Warning, "is loaded again"), 0);
    EXPECT_EQ(Typed(""), 1);
}

TEST_F(WebTest, APageAskedForAPlaceWithinItselfTakesTypingAtOnce) {
    // Such a change of address keeps the document, so input that waits while a page is on its way is not to wait for
    // a new one.
    ASSERT_TRUE(OpenField());
    FieldView()->LoadUrl(server.Url("/field.html#end"));
    user.Tap({100, 100});
    user.Type("a");
    EXPECT_TRUE(StepUntil([&] { return Typed("a") > 0; }, 4));
}

TEST_F(WebTest, APageAskedForADocumentThatNeverComesTakesTypingMeanwhile) {
    // The browser waits for good for a server that never answers, and shows the page that it has.
    const auto silent = Socket::Listen();
    ASSERT_TRUE(OpenField());
    FieldView()->LoadUrl(fmt::format("http://127.0.0.1:{}/", silent->port()));
    user.Tap({100, 100});
    user.Type("a");
    // What waits for the new document waits 5 seconds at most.
    (void)StepUntil([] { return false; }, 5.5);
    user.Type("b");
    EXPECT_TRUE(StepUntil([&] { return Typed("ab") > 0; }, 4));
    EXPECT_EQ(TakeLogged(LogType::Warning, "has been changing documents for 5 s"), 1);
}

TEST_F(WebTest, APageThatCannotBeSeenTakesNoTyping) {
    // The field keeps the page's focus, and tells the server what it holds, so only the engine decides what reaches it.
    server.root.Write("resources/webgames/g/config.ini", "Version = 1");
    server.root.Write("resources/webgames/g/1/index.html", R"html(
        <body style="margin:0">
        <input id="field" style="width:100%; height:100vh; border:0; font:32px sans-serif">
        <script>
            field.oninput = () => fetch("/value?" + field.value);
            onresize = () => fetch("/size?" + innerWidth + "x" + innerHeight);
            field.focus();
            fetch("/value?");
        </script>)html");
    // The Lua of each kind of view names the canvas that holds its page, and its image.
    const std::pair<const char*, std::string> kinds[] = {
        {"game", R"(
            view = Widget(Tavlo.WebGamePlayer) view.gameName = "g"
            holder = canvas
            function Surface() return view.transform:GetChild(0):GetComponent(Morvex.UI.RawImage) end)"},
        {"overlay", fmt::format(R"(
            -- Which the overlay needs to follow its element.
            canvas.renderMode, canvas.worldCamera = Morvex.RenderMode.ScreenSpaceCamera, Morvex.Camera.main
            view = Widget(Tavlo.UIWebView) view.url = "{}"
            holder = Morvex.GameObject.Find("OverlayWebView"):GetComponent(Morvex.Canvas)
            function Surface() return holder.transform:GetChild(0):GetComponent(Morvex.UI.RawImage) end)",
                                server.Url("/resources/webgames/g/1/index.html"))},
    };
    // What hides the page, and what shows it again. Groups multiply, up to one that ignores those above it.
    const std::pair<const char*, const char*> hidings[] = {
        {"holder.enabled = false", "holder.enabled = true"},
        {"outer = holder.gameObject:AddComponent(Morvex.CanvasGroup) outer.alpha = 0", "outer.alpha = 1"},
        {"outer.alpha = 0.5 inner = Surface().gameObject:AddComponent(Morvex.CanvasGroup) inner.alpha = 0",
         "outer.alpha = 0 inner.alpha, inner.ignoreParentGroups = 1, true"},
        {"Surface().color = Morvex.Color.New(1, 1, 1, 0)", "Surface().color = Morvex.Color.New(1, 1, 1, 1)"},
        // Nor does the page show a pixel when what is left of it is less than 8 bits can say, or of no size.
        {"outer.alpha, inner.ignoreParentGroups, inner.alpha = 1, false, 0.001", "inner.alpha = 1"},
        {"mask = holder.gameObject:AddComponent(Morvex.UI.RectMask2D) mask.padding = Morvex.Vector4.New(0, 0, 0, 1e4)",
         "mask.padding = Morvex.Vector4.New(0, 0, 0, 0)"},
        {"view.transform.localScale = Morvex.Vector3.New(0, 0, 1)",
         "view.transform.localScale = Morvex.Vector3.New(1, 1, 1)"},
        {"view.transform.anchorMax = Morvex.Vector2.New(0, 0)", "view.transform.anchorMax = Morvex.Vector2.New(1, 1)"},
    };
    // On the canvas, a sliver turned so that it passes between the centres of the pixels, which lie on the lines where
    // x - y is whole, leaves none. The overlay shows its page upright over the sliver's bounds.
    const std::pair<const char*, const char*> sliver = {
        "view.transform.anchorMax, view.transform.sizeDelta = Morvex.Vector2.New(0, 0), Morvex.Vector2.New(0.3, 100) "
        "view.transform.anchoredPosition = Morvex.Vector2.New(100.5, 100) "
        "view.transform.localEulerAngles = Morvex.Vector3.New(0, 0, 45)",
        "view.transform.anchorMax, view.transform.sizeDelta = Morvex.Vector2.New(1, 1), Morvex.Vector2.New(0, 0) "
        "view.transform.anchoredPosition = Morvex.Vector2.New(0, 0) "
        "view.transform.localEulerAngles = Morvex.Vector3.New(0, 0, 0)"};
    // Taps that follow soon after one another select the word; the end key lets the next letter follow it.
    const auto tapPage = [&] {
        user.Tap({170, 100});
        user.PressKey(KeyCode::End);
    };
    for (const auto& [kind, lua] : kinds) {
        SCOPED_TRACE(kind);
        Start({{"WebGameConfigOrigin", server.Url()}, {"WebGameOrigin", server.Url()}}, 200);
        RunLua(lua);
        const auto typed = [&] {
            std::string values = "none";
            for (const std::string& line : server.accessLog()) {
                if (const size_t start = line.find(" /value?"); start != std::string::npos) {
                    values = line.substr(start + 8, line.find(' ', start + 1) - start - 8);
                }
            }
            return values;
        };
        // Every size that the page has been laid out at, in order.
        const auto sizes = [&] {
            std::vector<std::string> taken;
            for (const std::string& line : server.accessLog()) {
                if (const size_t start = line.find(" /size?"); start != std::string::npos) {
                    taken.push_back(line.substr(start + 7, line.find(' ', start + 1) - start - 7));
                }
            }
            return taken;
        };
        const auto lastSize = [&] { return sizes().empty() ? std::string("none") : sizes().back(); };
        std::string expected;
        ASSERT_TRUE(StepUntil([&] { return typed() == expected; }));
        std::vector steps(std::begin(hidings), std::end(hidings));
        if (kind == std::string_view("game")) steps.push_back(sliver);
        for (const auto& [hide, show] : steps) {
            SCOPED_TRACE(hide);
            tapPage();
            user.Type(std::string(1, static_cast<char>('a' + expected.size())));
            expected += static_cast<char>('a' + expected.size());
            ASSERT_TRUE(StepUntil([&] { return typed() == expected; }, 20)) << typed();
            RunLua(hide);
            // The overlay follows the rectangle of its element in that frame's update, after the keys.
            if (kind == std::string_view("overlay") && std::string_view(hide).starts_with("view.")) Step();
            user.PressKey(KeyCode::Backspace);
            user.Type("x");
            EXPECT_EQ(RunLua("return Tavlo.Utility.IsTyping()"), "false");
            RunLua(show);
            DrawFrame();
        }
        // A page narrower than a letter of its field would lose the caret after each letter.
        for (const char* width : {"1.2", "2"}) {
            SCOPED_TRACE(width);
            RunLua(
                fmt::format("view.transform.anchorMax = Morvex.Vector2.New(0, 1) view.transform.sizeDelta = "
                            "Morvex.Vector2.New({}, 0)",
                            width));
            Step();
            DrawFrame();
            user.Tap({0.5f, 100});
            user.PressKey(KeyCode::End);
            for (const char* text : {"a", "LOST", "b"}) user.Type(text);
            expected += "aLOSTb";
            EXPECT_TRUE(StepUntil([&] { return typed() == expected; }, 20)) << typed();
            EXPECT_EQ(lastSize(), "32x200");
            RunLua(
                "view.transform.anchorMax, view.transform.sizeDelta = Morvex.Vector2.New(1, 1), Morvex.Vector2.New()");
            Step();
            DrawFrame();
        }
        // A small view that is still seen has its page laid out at its size, or at the least one a letter needs.
        RunLua(
            "view.transform.anchorMax, view.transform.sizeDelta = Morvex.Vector2.New(0, 0), Morvex.Vector2.New(100, "
            "20)");
        EXPECT_TRUE(StepUntil([&] { return lastSize() == "100x32"; }, 20)) << lastSize();
        RunLua("view.transform.anchorMax, view.transform.sizeDelta = Morvex.Vector2.New(1, 1), Morvex.Vector2.New()");
        Step();
        DrawFrame();
        tapPage();
        user.Type("!");
        EXPECT_EQ(RunLua("return Tavlo.Utility.IsTyping()"), "true");
        EXPECT_TRUE(StepUntil([&] { return typed() == expected + "!"; }, 20)) << typed();
        // A page squeezed into no room would lose the caret of its field.
        for (const std::string& size : sizes()) {
            for (const std::string_view side : Strings::Split(size, 'x')) {
                EXPECT_GE(Strings::ParseInt(side).value_or(0), 32) << size;
            }
        }
    }
}

TEST(WebPage, TakesTheTypingThatTheHostReplays) {
    // The page submits what its field holds, and clears it; only a tap puts the field's focus there. A tap, "helo",
    // backspace, "lo" and return come round again and again, so whenever the page becomes ready, the first whole round
    // after that sends "hello".
    Nginx server;
    server.root.Write("resources/webgames/form/1/index.html", R"html(
        <body style="margin:0">
        <form onsubmit="event.preventDefault(); morvex.postMessage('sent ' + field.value); field.value = ''">
            <input id="field" style="width:100%; height:100vh; border:0; font:32px sans-serif"></form>)html");
    server.root.Write("resources/webgames/form/config.ini", "Version = 1");
    const TempFolder folder;
    Deployment::WritePackage(folder, "1.0.0", {{"lua64/main.lua", R"(
        local canvas = Morvex.GameObject.New("Canvas"):AddComponent(Morvex.Canvas)
        canvas.gameObject:AddComponent(Morvex.UI.GraphicRaycaster)
        local object = Morvex.GameObject.New("Game")
        object.transform:SetParent(canvas.transform, false)
        local rect = object:AddComponent(Morvex.RectTransform)
        rect.anchorMin, rect.anchorMax = Morvex.Vector2.New(0, 0), Morvex.Vector2.New(1, 1)
        rect.sizeDelta = Morvex.Vector2.New(0, 0)
        local game = object:AddComponent(Tavlo.WebGamePlayer)
        game.webGameMessageCallback = function(message)
            print(message)
            if message == "sent hello" then Morvex.Application.Quit() end
        end
        game.gameName = "form")"}},
                             "Update = False");

    // Frames run back to back, and each input waits for the browser's answer to the one before, so rounds that came
    // faster than a busy machine's browser answers would pile up behind the page's loading: they are spaced widely.
    constexpr int kRound = 200, kFrames = 50000;
    std::string replay;
    for (int frame = 10; frame + kRound < kFrames; frame += kRound) {
        // The tap is to the right of what the field holds, where it leaves the caret at the end.
        replay += fmt::format(
            "{} down 0 170 100\n{} up 0 170 100\n{} text helo\n{} key Backspace down\n{} key Backspace up\n"
            "{} text lo\n{} key Return down\n{} key Return up\n",
            frame, frame + 1, frame + 2, frame + 3, frame + 4, frame + 5, frame + 6, frame + 7);
    }
    const std::string input = folder.Write("input", replay);
    for (const char* platform : {"android", "desktop"}) {
        SCOPED_TRACE(platform);
        const ProgramResult result = RunProgram(
            {ProgramPath("tavlo"), folder / "package", "--headless", "--platform", platform, "--screen", "200x200",
             "--step", "0.02", "--frames", fmt::format("{}", kFrames), "--data", folder / platform, "--input", input},
            // The desktop keeps files in the working folder as well.
            {.folder = folder.path(),
             .environment = {"TAVLO_WebGameConfigOrigin=" + server.Url(), "TAVLO_WebGameOrigin=" + server.Url()}});
        EXPECT_EQ(result.status, 0) << result.errors;
        EXPECT_THAT(result.output, testing::EndsWith("sent hello\n")) << result.errors;
        std::string errors;
        for (const std::string_view line : Strings::SplitLines(result.errors)) {
            // The player writes its ordinary steps as errors.
            if (line.starts_with("[error] WebGamePlayer.LoadUrl:") || line.starts_with("[error] OnWebGame")) continue;
            if (line.starts_with("[error]") || line.starts_with("[exception]")) errors += fmt::format("{}\n", line);
        }
        EXPECT_EQ(errors, "");
    }
}

TEST_F(WebTest, ASecurePageLoadsOnlyWhenCaFileHoldsItsAuthority) {
    const Certificate authority, other;
    const Certificate certificate("IP:127.0.0.1", &authority);
    Nginx secure({.certificate = &certificate});
    secure.root.Write("page.html", "<body style='background:lime'>");
    const std::string both =
        folder.Write("both.pem", File::ReadAllText(other.path()) + File::ReadAllText(authority.path()));
    // What comes before the damage is not trusted either.
    const std::string damaged =
        folder.Write("damaged.pem", File::ReadAllText(authority.path()) +
                                        "-----BEGIN CERTIFICATE-----\nAAAA\n-----END CERTIFICATE-----\n");
    // The trusted form holds trust settings after the certificate, and the browser heeds them.
    const auto trusted = [&](std::string name, std::vector<std::string> settings) {
        std::vector<std::string> command = {"openssl", "x509", "-in", authority.path(), "-trustout"};
        command.insert(command.end(), settings.begin(), settings.end());
        return folder.Write(name, File::ReadAllText(other.path()) + OutputOf(command));
    };
    std::vector<std::pair<std::string, bool>> cases = {
        {both, true},
        {other.path(), false},
        {"", false},
        {damaged, false},
        {authority.path(), true},
        {trusted("trusted.pem", {}), true},
        {trusted("servers.pem", {"-addtrust", "serverAuth"}), true},
        {trusted("mail.pem", {"-addtrust", "emailProtection"}), false},
        {trusted("rejected.pem", {"-addtrust", "serverAuth", "-addreject", "serverAuth"}), false},
        {folder.Write("cut.pem", File::ReadAllText(authority.path()) +
                                     "-----BEGIN TRUSTED CERTIFICATE-----\nMIIB\n-----END TRUSTED CERTIFICATE-----\n"),
         false}};
    // As downloads and connections take them.
    for (const auto& [text, trusted] : CaFileCases(authority)) {
        cases.emplace_back(folder.Write(fmt::format("case{}.pem", cases.size()), text), trusted);
    }
    for (const auto& [caFile, loads] : cases) {
        Start({{"CaFile", caFile}}, 100);
        RunLua(fmt::format("Widget(Tavlo.UIWebView).url = '{}'", secure.Url("/page.html")));
        EXPECT_TRUE(
            AwaitLog(LogType::Info, loads ? "CallOnLoaded[https:" : "CallOnError[net::ERR_CERT_AUTHORITY_INVALID]"))
            << caFile;
        if (loads) EXPECT_TRUE(AwaitPixel(50, 50, Colors::kGreen)) << caFile;
    }
    const std::string refused = "The browser trusts none of the certificates of CaFile. ";
    EXPECT_EQ(TakeLogged(LogType::Error, refused + "A certificate of CaFile is damaged"), 2);
    EXPECT_EQ(TakeLogged(LogType::Error, refused + "A trusted certificate of CaFile is damaged"), 1);
    EXPECT_EQ(TakeLogged(LogType::Error, refused), 1);  // the file that is too large
}

TEST_F(WebTest, TheCertificatesAreWrittenForTheBrowserOnlyWhenCaFileChanges) {
    const Certificate authority, other;
    const Certificate certificate("IP:127.0.0.1", &authority);
    Nginx secure({.certificate = &certificate});
    secure.root.Write("page.html", "<body style='background:lime'>");
    const std::string caFile = folder / "authorities.pem";
    // A file that the database did not bring with it shows that it has been made again.
    const auto markDatabase = [] {
        File::WriteAllText(Path::Combine(Application::persistentDataPath(), "Browser/Home/.pki/nssdb/mark"), "");
    };
    const auto isMarked = [] {
        return File::Exists(Path::Combine(Application::persistentDataPath(), "Browser/Home/.pki/nssdb/mark"));
    };
    for (const auto& [authorities, loads, isMade] : std::vector<std::tuple<const Certificate*, bool, bool>>{
             {&authority, true, true}, {&authority, true, false}, {&other, false, true}, {&authority, true, true}}) {
        File::Copy(authorities->path(), caFile);
        Start({{"CaFile", caFile}}, 100);
        RunLua(fmt::format("Widget(Tavlo.UIWebView).url = '{}'", secure.Url("/page.html")));
        EXPECT_TRUE(
            AwaitLog(LogType::Info, loads ? "CallOnLoaded[https:" : "CallOnError[net::ERR_CERT_AUTHORITY_INVALID]"));
        EXPECT_EQ(isMarked(), !isMade);
        markDatabase();
    }
}

TEST_F(WebTest, TheBrowserKeepsOnlyTheCertificatesOfCaFileAndForItsOwner) {
    const Certificate authority;
    const Certificate certificate("IP:127.0.0.1", &authority);
    Nginx secure({.certificate = &certificate});
    secure.root.Write("page.html", "<body style='background:lime'>");
    const std::string caFile =
        folder.Write("authorities.pem", File::ReadAllText(authority.keyPath()) + File::ReadAllText(authority.path()));
    std::filesystem::permissions(caFile, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    Start({{"CaFile", caFile}}, 100);
    RunLua(fmt::format("Widget(Tavlo.UIWebView).url = '{}'", secure.Url("/page.html")));
    EXPECT_TRUE(AwaitLog(LogType::Info, "CallOnLoaded[https:"));

    const std::string copy = Path::Combine(options.dataPath, "Browser/Home/.pki/nssdb/CaFile.pem");
    EXPECT_EQ(File::ReadAllText(copy), File::ReadAllText(authority.path()));
    EXPECT_EQ(std::filesystem::status(copy).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST_F(WebTest, TheHostWritesTheCertificatesForTheBrowserAsItStarts) {
    const Certificate authority;
    const TempFolder host;
    Deployment::WritePackage(host, "1.0.0", {{"lua64/main.lua", "print('no web view')"}}, "Update = False");
    const std::string caFile = host.Write("authorities.pem", File::ReadAllText(authority.path()));
    Process program({ProgramPath("tavlo"), host / "package", "--headless", "--data", options.dataPath},
                    {.environment = {"TAVLO_CaFile=" + caFile}});
    const std::string copy = Path::Combine(options.dataPath, "Browser/Home/.pki/nssdb/CaFile.pem");
    for (const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30); !File::Exists(copy);) {
        ASSERT_LT(std::chrono::steady_clock::now(), limit) << program.errors();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    program.Signal(SIGTERM);
    EXPECT_EQ(program.Wait(), 0) << program.errors();
    EXPECT_EQ(File::ReadAllText(copy), File::ReadAllText(authority.path()));
    EXPECT_EQ(CountBrowserProcesses(), 0);
}

TEST_F(WebTest, AHostKilledWhileTheCertificatesAreWrittenLeavesOneWholeDatabase) {
    const Certificate authority;
    const Certificate certificate("IP:127.0.0.1", &authority);
    Nginx secure({.certificate = &certificate});
    secure.root.Write("page.html", "<body style='background:lime'>");
    const std::string caFile = folder.Write("authorities.pem", File::ReadAllText(authority.path()));
    const std::string database = CertificateDatabase::FolderIn(HomeFolder());
    const auto loadPage = [&] {
        Start({{"CaFile", caFile}}, 100);
        RunLua(fmt::format("Widget(Tavlo.UIWebView).url = '{}'", secure.Url("/page.html")));
        return AwaitLog(LogType::Info, "CallOnLoaded[https:");
    };
    ASSERT_TRUE(loadPage());
    Quit();

    const TempFolder host;
    const std::string longer =
        host.Write("authorities.pem", ManyAuthorities(300) + File::ReadAllText(authority.path()));
    for (const int delay : {0, 50, 100, 200, 300, 500, 800, 1200}) {
        SCOPED_TRACE(delay);
        const auto program = StartHost(host, "about:blank#certificates", longer);
        std::this_thread::sleep_for(std::chrono::milliseconds(delay));
        program->Signal(SIGKILL);
        program->Wait();
        // The database that the next host takes: the one in place, or else a new one that was finished.
        const std::string taken = Directory::Exists(database)                                    ? database
                                  : File::Exists(Path::Combine(database + ".new", "CaFile.pem")) ? database + ".new"
                                                                                                 : database + ".old";
        ASSERT_TRUE(File::Exists(Path::Combine(taken, "CaFile.pem")));
        const std::string madeFrom = File::ReadAllText(Path::Combine(taken, "CaFile.pem"));
        int recorded = 0;
        for (size_t at = madeFrom.find("-----BEGIN"); at != std::string::npos;
             at = madeFrom.find("-----BEGIN", at + 1)) {
            ++recorded;
        }
        EXPECT_EQ(CountCertificates(taken), recorded);

        // The next host, with CaFile changed back, has its page and the database of that.
        EXPECT_TRUE(loadPage());
        Quit();
        EXPECT_EQ(CountCertificates(database), 1);
        EXPECT_FALSE(Directory::Exists(database + ".new"));
        EXPECT_FALSE(Directory::Exists(database + ".old"));
    }
}

TEST_F(WebTest, AThousandAuthoritiesAreWrittenForTheBrowserInTheTimeOfAQuarterOfTheirCallsOfCertutil) {
    using Clock = std::chrono::steady_clock;
    constexpr int kCalls = 250;
    const Certificate authority;
    const Certificate certificate("IP:127.0.0.1", &authority);
    Nginx secure({.certificate = &certificate});
    secure.root.Write("page.html", "<body style='background:lime'>");
    const std::string caFile =
        folder.Write("authorities.pem", ManyAuthorities(1000) + File::ReadAllText(authority.path()));

    // One call that adds one authority to a database on the same disk: the middle one of three.
    std::vector<Clock::duration> calls;
    for (int i = 0; i < 3; ++i) {
        const std::string database = folder / fmt::format("one{}", i);
        Directory::Create(database);
        OutputOf({"certutil", "-N", "-d", "sql:" + database, "--empty-password"});
        const auto start = Clock::now();
        OutputOf({"certutil", "-A", "-d", "sql:" + database, "-n", "one", "-t", "C,,", "-i", authority.path()});
        calls.push_back(Clock::now() - start);
    }
    std::ranges::sort(calls);
    const Clock::duration limit = kCalls * calls[1];

    const auto start = Clock::now();
    {
        const CertificateDatabase database(HomeFolder(), caFile);
        while (!database.isDone() && Clock::now() - start < limit) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        const double ratio = std::chrono::duration<double>(Clock::now() - start) / calls[1];
        ASSERT_TRUE(database.isDone()) << "not done in the time of " << kCalls << " calls";
        EXPECT_EQ(database.failure(), "");
        std::printf("The database took the time of %.0f calls of certutil, each %.0f ms\n", ratio,
                    std::chrono::duration<double, std::milli>(calls[1]).count());
    }
    EXPECT_EQ(CountCertificates(CertificateDatabase::FolderIn(HomeFolder())), 1001);
    // It is the browser's, up to date.
    Start({{"CaFile", caFile}}, 100);
    RunLua(fmt::format("Widget(Tavlo.UIWebView).url = '{}'", secure.Url("/page.html")));
    EXPECT_TRUE(AwaitLog(LogType::Info, "CallOnLoaded[https:"));
}

TEST_F(WebTest, WhereTheMemoryIsFullTheDatabaseIsMadeOnTheDisk) {
    const std::string caFile = folder.Write("authorities.pem", ManyAuthorities(20));
    // A process of its own sees a folder in memory that is full, as a machine short of memory has it.
    constexpr int kNoNamespaces = 77;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const uid_t user = getuid();
        const gid_t group = getgid();
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) _exit(kNoNamespaces);
        try {
            File::AppendText("/proc/self/setgroups", "deny");
            File::AppendText("/proc/self/uid_map", fmt::format("{0} {0} 1", user));
            File::AppendText("/proc/self/gid_map", fmt::format("{0} {0} 1", group));
        } catch (const Error&) {
            _exit(kNoNamespaces);
        }
        if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("tmpfs", "/dev/shm", "tmpfs", 0, "size=64k") != 0) {
            _exit(kNoNamespaces);
        }
        const int filler = open("/dev/shm/filler", O_WRONLY | O_CREAT, 0600);
        const std::string block(4096, 'x');
        while (write(filler, block.data(), block.size()) > 0) {
        }
        close(filler);
        const CertificateDatabase database(HomeFolder(), caFile);
        while (!database.isDone()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::fprintf(stderr, "%s\n", database.failure().c_str());
        _exit(database.failure().empty() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == kNoNamespaces) GTEST_SKIP() << "This system lets no process have a memory of its own";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(CountCertificates(CertificateDatabase::FolderIn(HomeFolder())), 20);
}

TEST_F(WebTest, ADatabaseThatCannotBeMadeIsRemovedBeforeTheNextHostMayTakeItsTurn) {
    // Another host that waits for the lock is let in as soon as this one lets it go, and makes a database of its own:
    // what this one removes after that could be the other's. The system tells in order of the database going and of
    // the last close of the lock's file, which lets the lock go.
    const Certificate authority;
    const std::string database = CertificateDatabase::FolderIn(HomeFolder());
    const auto update = [&](const std::string& caFile) {
        const CertificateDatabase certificates(HomeFolder(), caFile);
        while (!certificates.isDone()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return certificates.failure();
    };
    ASSERT_EQ(update(folder.Write("authorities.pem", File::ReadAllText(authority.path()))), "");
    ASSERT_TRUE(Directory::Exists(database));

    const int watch = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    ASSERT_GE(watch, 0);
    ASSERT_GE(inotify_add_watch(watch, Path::GetDirectoryName(database).c_str(), IN_DELETE | IN_CLOSE_WRITE), 0);
    const std::string damaged = folder.Write("damaged.pem", "-----BEGIN CERTIFICATE-----\nMIIB\n");
    EXPECT_THAT(update(damaged), HasSubstr("ends inside a certificate"));
    EXPECT_FALSE(Directory::Exists(database));

    std::string seen;
    alignas(inotify_event) char buffer[4096];
    for (ssize_t size; (size = read(watch, buffer, sizeof buffer)) > 0;) {
        for (ssize_t at = 0; at < size;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            const std::string name = event->len ? event->name : "";
            if (name == "nssdb" && (event->mask & IN_DELETE)) seen += "removed ";
            if (name == "nssdb.lock" && (event->mask & IN_CLOSE_WRITE)) seen += "let go ";
            at += sizeof(inotify_event) + event->len;
        }
    }
    close(watch);
    EXPECT_EQ(seen, "removed let go ");
}

TEST_F(WebTest, TwoHostsOnOneDataFolderBothLoadTheirPageAndLeaveAWholeDatabase) {
    const Certificate authority, other;
    const Certificate certificate("IP:127.0.0.1", &authority);
    Nginx secure({.certificate = &certificate});
    secure.root.Write("page.html", "<body style='background:lime'>");
    const TempFolder first, second;
    {
        // They find the data folder of an earlier run, with a database made from another CaFile.
        const auto earlier = StartHost(first, secure.Url("/page.html"), other.path());
        earlier->WaitForText("CallOnError[net::ERR_CERT_AUTHORITY_INVALID]", 60);
        earlier->Signal(SIGTERM);
        ASSERT_EQ(earlier->Wait(), 0) << earlier->errors();
    }
    const std::string caFile =
        folder.Write("authorities.pem", File::ReadAllText(authority.path()) + ManyAuthorities(100));
    const auto hosts = {StartHost(first, secure.Url("/page.html"), caFile),
                        StartHost(second, secure.Url("/page.html"), caFile)};
    for (const auto& host : hosts) EXPECT_NO_THROW(host->WaitForText("CallOnLoaded[https:", 60)) << host->errors();
    for (const auto& host : hosts) {
        host->Signal(SIGTERM);
        EXPECT_EQ(host->Wait(), 0) << host->errors();
        EXPECT_THAT(host->errors(), testing::Not(HasSubstr("trusts none"))) << host->errors();
    }
    const std::string database = CertificateDatabase::FolderIn(HomeFolder());
    EXPECT_EQ(CountCertificates(database), 101);
    EXPECT_EQ(File::ReadAllText(Path::Combine(database, "CaFile.pem")), File::ReadAllText(caFile));
    EXPECT_FALSE(Directory::Exists(database + ".new"));
    EXPECT_FALSE(Directory::Exists(database + ".old"));
    // The profile that the second one had for the run has gone with it.
    const std::string profiles = Path::Combine(options.dataPath, "Cache/BrowserProfiles");
    EXPECT_TRUE(!Directory::Exists(profiles) || std::filesystem::is_empty(profiles));

    // That of a host that was killed goes when the next one starts its browser, though that one has the shared profile.
    const pid_t gone = fork();
    if (gone == 0) _exit(0);
    ASSERT_EQ(waitpid(gone, nullptr, 0), gone);
    File::WriteAllText(Path::Combine(profiles, fmt::format("{}/Default/Cookies", gone)), "left");
    Start({{"CaFile", caFile}}, 100);
    RunLua(fmt::format("Widget(Tavlo.UIWebView).url = '{}'", secure.Url("/page.html")));
    EXPECT_TRUE(AwaitLog(LogType::Info, "CallOnLoaded[https:"));
    EXPECT_FALSE(Directory::Exists(Path::Combine(profiles, std::to_string(gone))));
}

TEST_F(WebTest, WithoutABrowserOrAConfigurationNothingLoads) {
    Start({{"Browser", "no-such-browser"}, {"WebGameConfigOrigin", server.Url()}});
    RunLua("Widget(Tavlo.UIWebView2).url = 'http://127.0.0.1:1/'");
    EXPECT_TRUE(AwaitLog(LogType::Error, "No browser is installed"));

    File::WriteAllText(RuntimeFile("download/g/config.ini"), "Version = 1");
    RunLua("game = Widget(Tavlo.WebGamePlayer) game.webGameStateChangedCallback = Record('state') game.gameName = 'g'");
    EXPECT_TRUE(AwaitLog(LogType::Error, "config.ini， err = "));
    EXPECT_FALSE(File::Exists(RuntimeFile("download/g/config.ini")));
    EXPECT_EQ(Calls("state"), "");

    File::WriteAllText(RuntimeFile("config.ini"), "Version = 1");
    RunLua("game.gameName = '..'");
    EXPECT_TRUE(AwaitLog(LogType::Error, "is no game name"));
    EXPECT_TRUE(File::Exists(RuntimeFile("config.ini")));
}

}  // namespace
}  // namespace Testing
