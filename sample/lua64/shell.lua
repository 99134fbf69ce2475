-- The frame around every page: the canvas, the title bar, and the way from one page to another.
--
-- A page is the module pages/<name>.lua: a function that takes a Page (see page.lua) and builds into its body.

local Page = require("page")
local contents = require("contents")
local language = require("language")
local ui = require("ui")

local GameObject, UI = Morvex.GameObject, Morvex.UI

local BAR_HEIGHT = 124

local shell = {}
local safeArea, screen, page, firstPage

local function Lasting(name)
    local object = GameObject.New(name)
    Morvex.Object.DontDestroyOnLoad(object)
    return object.transform
end

--- Drawn under the camera of any page that shows a scene.
local function AddBackdrop()
    ui.Add(Lasting("Backdrop"), Morvex.Camera, {
        depth = -50, cullingMask = 0, clearFlags = Morvex.CameraClearFlags.SolidColor, backgroundColor = ui.colors.paper,
    })
end

local function BuildBar(name)
    local bar = ui.Pin(ui.Box(screen, "Bar"), 0.5, 1, -56, BAR_HEIGHT - 28, 0, -20)
    bar.anchorMin, bar.anchorMax = Morvex.Vector2.New(0, 1), Morvex.Vector2.one
    local row = ui.Fill(ui.Row(bar, 20), 18)
    if name ~= "home" then
        ui.Size(ui.Button(row, "Home", language.T("Back", "رجوع"), function() shell.Open("home") end, true), 130)
    end
    local title = ui.Label(row, contents.Title(name), 36, nil, name ~= "home")
    ui.Add(title, UI.LayoutElement, {flexibleWidth = 1})
    ui.Size(ui.Button(row, "Language", language.T("عربي", "English"), function()
        language.Toggle()
        shell.Open(name)
    end, true), 130)
end

function shell.Open(name)
    if page then
        page:Close()
        screen.gameObject:SetActive(false)
        Morvex.Object.Destroy(screen.gameObject)
    end
    screen = ui.Fill(ui.Node(safeArea, "Page " .. name))
    page = Page.New(ui.Fill(ui.Node(screen, "Body"), 0, BAR_HEIGHT), shell.Open)
    BuildBar(name)
    require("pages." .. name)(page)
end

function shell.Update(deltaTime)
    if page then
        page:Update(deltaTime)
    elseif #Tavlo.EmojiManager.Instance():GetAllEmojiNames() > 0 then
        -- The launcher's screen has stayed up while the emoji were loading.
        Morvex.Object.Destroy(GameObject.Find("LoadingPanel"))
        Morvex.Object.Destroy(GameObject.Find("LauncherCamera"))
        AddBackdrop()
        shell.Open(firstPage)
    end
end

function shell.Start(pageName)
    firstPage = pageName
    if not contents.Title(pageName) then
        local names = {"home"}
        for _, entry in ipairs(contents.Pages()) do
            names[#names + 1] = entry.name
        end
        Tavlo.Utility.LogWarning(string.format('There is no page "%s", so the home page opens. The pages are: %s.',
            pageName, table.concat(names, ", ")))
        firstPage = "home"
    end
    ui.Add(Lasting("Emoji"), Tavlo.EmojiManager):LoadEmojiInfos("emoji@ui/emoji")

    local canvas = ui.Add(Lasting("Sample"), Morvex.Canvas)
    ui.Add(canvas, UI.GraphicRaycaster)
    ui.Add(canvas, UI.CanvasScaler, {
        uiScaleMode = UI.CanvasScaler.ScaleMode.ScaleWithScreenSize,
        screenMatchMode = UI.CanvasScaler.ScreenMatchMode.Expand,
        referenceResolution = Morvex.Vector2.New(Tavlo.AppConst.ReferenceScreenWidth, Tavlo.AppConst.ReferenceScreenHeight),
    })
    safeArea = ui.Fill(ui.Node(canvas.transform, "SafeArea"))
    ui.Add(safeArea, Tavlo.SafeAreaFitter)
end

return shell
