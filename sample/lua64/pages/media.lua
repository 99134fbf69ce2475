local ui = require("ui")
local T = require("language").T

local TILE = 176

local WEB_PAGE = [[data:text/html;charset=utf-8,
<body style="margin:0; height:100vh; display:grid; place-items:center; background:lavender">
<button style="font-size:28px; padding:20px 48px" onclick="this.textContent++">0</button>]]

--- A captioned square with a widget of that class.
local function AddTile(row, caption, class, properties)
    local tile = ui.Size(ui.Column(ui.Node(row, "Tile"), 4), TILE)
    local widget = ui.Add(ui.Size(ui.Node(tile, "Picture"), TILE, TILE), class, properties)
    ui.Label(tile, caption, 22, ui.colors.faint, true)
    return widget
end

local function AddAnimations(column)
    local row = ui.Row(ui.Card(column, T("Animated pictures", "صور متحركة")), 40)
    AddTile(row, "GIF", Tavlo.GifImageRenderer, {path = "media/ripples.gif"})
    AddTile(row, "WebP", Tavlo.WebPImageRenderer, {path = "media/flower.webp"})
    local video = AddTile(row, T("Clear video", "فيديو شفاف"), Tavlo.UIVap, {
        videoWidth = 320, videoHeight = 160, rgbFrameWidth = 160, rgbFrameHeight = 160,
        aFrameOffsetX = 160, aFrameWidth = 160, aFrameHeight = 160,
    })
    video.OnLoopAction = function() video:Play("media/star.mp4") end
    video.OnLoopAction()
end

local function AddCode(column)
    local row = ui.Row(ui.Card(column, T("QR code", "رمز الاستجابة السريعة")), 24)
    local image = ui.Add(ui.Size(ui.Node(row, "Code"), 200, 200), Tavlo.QRCodeImage)
    local side = ui.Column(ui.Node(row, "Side"))
    ui.Add(side, Morvex.UI.LayoutElement, {flexibleWidth = 1})
    local label = ui.Label(side, "")
    local function Invite()
        image.code = T("Join room ", "انضم إلى الغرفة ") .. math.random(1000, 9999)
        label.text = image.code
    end
    ui.Button(side, "NewCode", T("Another code", "رمز آخر"), Invite, true)
    Invite()
end

local function AddSoundAndPhoto(column)
    local card = ui.Card(column, T("Sound and photos", "الصوت والصور"))
    local row = ui.Row(card)
    local status = ui.Label(card, T("Nothing is playing", "لا شيء قيد التشغيل"), 24, ui.colors.faint)

    local player = ui.Add(card, Tavlo.RemoteSoundPlayer, {
        downloadFinishedCallback = function() status.text = T("Playing…", "جارٍ التشغيل…") end,
        playFinishedCallback = function() status.text = T("The tune has ended", "انتهى اللحن") end,
    })
    ui.Button(row, "PlayTune", T("Play a tune", "شغّل لحنًا"), function()
        player:Play("file://" .. Tavlo.Utility.MakeSeparateResourcePath("media/tune.mp3"))
    end)

    local shots = ui.Add(card, Tavlo.ScreenShotManager)
    shots.onScreenShotCallback = function(path)
        Tavlo.AlbumUtils.SaveImageFromPath(path, "Tavlo", "screen.jpg", function()
            if not isnull(status) then
                status.text = T("Saved in the gallery", "حُفظت في المعرض")
            end
        end)
    end
    ui.Button(row, "SaveScreen", T("Save the screen", "احفظ الشاشة"), function()
        shots:ScreenShot(0, 0, Morvex.Screen.width, Morvex.Screen.height, "screen")
    end, true)
end

--- The browser is started only when the page is asked for.
local function AddWebView(column)
    local card = ui.Card(column, T("Web view", "عرض الويب"))
    local button
    button = ui.Button(card, "OpenWebPage", T("Open a page", "افتح صفحة"), function()
        button.gameObject:SetActive(false)
        ui.Add(ui.Size(ui.Node(card, "Web"), nil, 140), Tavlo.UIWebView2, {url = WEB_PAGE})
    end, true)
end

return function(page)
    local column = ui.ScrollingColumn(page.body)
    AddAnimations(column)
    AddCode(column)
    AddSoundAndPhoto(column)
    AddWebView(column)
end
