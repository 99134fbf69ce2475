local ui = require("ui")
local T = require("language").T

local UI, Vector3, Color = Morvex.UI, Morvex.Vector3, Morvex.Color

local STYLE_COUNT = 3
local STAGE = Vector3.New(0, -500, 0) -- out of sight of every other camera

local function AddChat(column)
    local card = ui.Card(column, T("Chat", "الدردشة"))
    ui.Label(card, "Hello 👋 你好! <href=rules><color=#6c4df0>Read the rules</color></href> first 🇫🇷 👨‍👩‍👧 👍🏽")
    ui.Label(card, "أهلا بك في Tavlo 🎉 لديك 25 رسالة (غير مقروءة) من أصدقائك، فهل تريد قراءتها الآن؟").uiText.alignment =
        Morvex.TextAnchor.MiddleRight
    local echo = ui.Label(card, "", 28, ui.colors.accent)
    echo.withEllipsisMaxWidth, echo.withEllipsisMaxHeight, echo.withEllipsis = 600, 40, true
    echo.text = T("What you send 💬 is cut to one line, however long it turns out", "ما ترسله 💬 يُختصر في سطر واحد مهما كان طويلا ومهما كثرت كلماته")

    local box = ui.Size(ui.Box(card, "Message", ui.colors.paper), nil, 76)
    local hint = ui.Label(box, T("Type and press return", "اكتب ثم اضغط إدخال"), 28, ui.colors.faint).uiText
    local typed = ui.Add(ui.Node(box, "Typed"), UI.Text, {fontSize = 28, color = ui.colors.ink, alignment = hint.alignment})
    ui.Fill(hint.transform, 24)
    ui.Fill(typed.transform, 24)
    local field = ui.Add(box, UI.InputField, {textComponent = typed, placeholder = hint, characterLimit = 500})
    field.onSubmit:AddListener(function(text)
        echo.text, field.text = text, ""
    end)
end

local function AddStyles(page, column)
    local card = ui.Card(column, T("Styles and the typewriter", "الأنماط والآلة الكاتبة"))
    local slot = ui.Size(ui.Node(card, "Headline"), nil, 70)
    local style, typer
    local function Show(id)
        style.id, typer.text = id, "Tavlo World 世界"
    end

    if not Tavlo.TextStyleManager.Instance() then -- styles are never unloaded, so their manager outlives the page
        ui.Add(Tavlo.EmojiManager.Instance(), Tavlo.TextStyleManager):LoadTextStyleInfos("Styles@ui/text")
    end
    page:Load("Headline@ui/text", function(headline)
        headline.transform:SetParent(slot, false)
        ui.Fill(headline.transform)
        headline:SetActive(true)
        style, typer = headline:GetComponent(Tavlo.TextStyle), headline:AddComponent(Tavlo.TyperText)
    end)
    page:OnUpdate(function()
        local stylesLoaded = Tavlo.TextStyleManager.GetTextStyleInfo(STYLE_COUNT).id == STYLE_COUNT
        if style and style.id == 0 and stylesLoaded then
            Show(1)
        end
    end)
    ui.Button(card, "Next style", T("Next style", "النمط التالي"), function()
        if style then
            Show(style.id % STYLE_COUNT + 1)
        end
    end, true)
end

local function AddStickers(column)
    local card = ui.Card(column, T("Stickers", "الملصقات"))
    local board = ui.Size(ui.Box(card, "Board", ui.colors.wash), nil, 220)
    local area = ui.Add(board, Tavlo.UICustomTextArea, {
        textSize = 32, textBorderPadding = 18, bgImage = "round@ui/skin", bgColor = ui.colors.accent,
        textDefault = T("Party time 🎉", "وقت الحفلة 🎉"),
    })
    area:EnableEdit(true)
    local function Add(x, y, angle)
        local sticker = area:CreateText()
        sticker:SetWidth(300)
        sticker:SetPosition(Vector3.New(x, y, 0))
        sticker:SetAngle(angle)
    end
    Add(-140, 20, 12)
    Add(140, -20, -8)
    area:SetTextStr("你好 ❤️")
    area:SetBgColor(Color.Parse("#f0568c"))

    local saved, row = area:SaveToJson(), ui.Row(card)
    ui.Button(row, "Add sticker", T("Add", "إضافة"), function()
        Add(math.random(-160, 160), math.random(-50, 50), math.random(-20, 20))
    end, true)
    ui.Button(row, "Save stickers", T("Save", "حفظ"), function() saved = area:SaveToJson() end, true)
    ui.Button(row, "Load stickers", T("Load", "تحميل"), function() area:LoadFromJson(saved) end, true)
end

local function AddNamePlates(page, column)
    local card = ui.Card(column, T("Name plates keep their size", "الأسماء تحافظ على حجمها"))
    local picture = Morvex.RenderTexture.New(912, 450, 24)
    ui.Add(ui.Size(ui.Node(card, "Stage"), nil, 300), UI.RawImage, {texture = picture})
    local eye = Morvex.GameObject.New("Name plate camera").transform
    local camera = ui.Add(eye, Morvex.Camera, {
        targetTexture = picture, clearFlags = Morvex.CameraClearFlags.SolidColor, backgroundColor = Color.Parse("#8d7bea"),
        farClipPlane = 50, fieldOfView = 40,
    })
    page:OnClose(function()
        Morvex.Object.Destroy(eye.gameObject)
        Morvex.Object.Destroy(picture)
    end)

    for index, name in ipairs({"Pip", "小明", "Noor"}) do
        page:Load("Figure@ui/text", function(figure)
            figure.transform:SetParent(nil)
            figure.transform.position = STAGE + Vector3.New(2.5 * (index - 2), 0, index == 2 and 4 or -1)
            figure:SetActive(true)
            figure:GetComponentInChildren(Tavlo.HudAdjust).renderCamera = camera
            figure:GetComponentInChildren(Tavlo.HudTextMesh).text = name
        end)
    end
    local angle = 0
    page:OnUpdate(function(deltaTime)
        angle = angle + 0.4 * deltaTime
        eye.position = STAGE + Vector3.New(8 * math.sin(angle), 2.5, -8 * math.cos(angle))
        eye:LookAt(STAGE + Vector3.New(0, 0.4, 0))
    end)
end

return function(page)
    local column = ui.ScrollingColumn(page.body)
    AddChat(column)
    AddStyles(page, column)
    AddStickers(column)
    AddNamePlates(page, column)
end
