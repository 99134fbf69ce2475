-- A dressing room: Pip stands on the stage of a model container, and the controls below dress, shape and move it.

local ui = require("ui")
local T = require("language").T

local Layer, Vector3 = Tavlo.AvatarMakeupPart, Morvex.Vector3

local STAGE_HEIGHT = 560

local function AddStage(page)
    local card = ui.Pin(ui.Box(page.body, "Stage", Morvex.Color.Parse("#cfc4fa")), 0.5, 1, -56, STAGE_HEIGHT, 0, -16)
    card.anchorMin, card.anchorMax = Morvex.Vector2.New(0, 1), Morvex.Vector2.one
    ui.Pin(ui.Label(card, T("Drag to turn", "اسحب للتدوير"), 22, nil, true).transform, 0, 0, 200, 56, 0, 0)

    local stage = ui.Add(ui.Fill(ui.Node(card, "Model")), Tavlo.UIModelContainer, {offset = Vector3.New(0, -0.8, 4.2)})
    stage.dragCallback = function(dx) stage.angles = stage.angles - Vector3.New(0, dx / 2, 0) end
    page:OnClose(function() stage.model = nil end)
    return stage
end

--- Loads a part onto the avatar. It binds itself to the skeleton whenever it is shown.
local function Attach(page, pip, name, shown)
    page:Load(name .. "@avatar", function(part)
        part.name = name
        part.transform:SetParent(pip.transform, false)
        Tavlo.Utility.SetLayer(part, "UIModel", true)
        part:SetActive(shown)
    end)
end

--- A button that calls `apply` with true and false in turn.
local function AddSwitch(row, name, text, apply)
    local on = false
    ui.Button(row, name, text, function()
        on = not on
        apply(on)
    end, true)
end

local function AddWardrobe(page, column, pip)
    local row = ui.Row(column)
    local function AddChoice(name, text, first, second)
        Attach(page, pip, first, true)
        Attach(page, pip, second, false)
        AddSwitch(row, name, text, function(on)
            Tavlo.UIUtil.SetChildActive(pip.transform, first, not on)
            Tavlo.UIUtil.SetChildActive(pip.transform, second, on)
        end)
    end
    AddChoice("Clothes", T("Clothes", "الملابس"), "Tee", "Sundress")
    AddChoice("Hair", T("Hair", "الشعر"), "TuftHair", "BunHair")

    local animator = pip:GetComponent(Morvex.Animator)
    AddSwitch(row, "Walk", T("Walk", "امشِ"), function(on) animator:SetFloat("speed", on and 1 or 0) end)
    ui.Button(row, "Wave", T("Wave", "لوّح"), function() animator:SetTrigger("wave") end)
end

local function AddMakeup(page, column, pip)
    local makeup, row = pip:GetComponent(Tavlo.AvatarMakeupRoot), ui.Row(column)
    local palette
    page:Load("Palette@avatar", function(object)
        palette = object.transform
        makeup:SetPartTexture(Layer.Eyebrow, palette:Find("Eyebrow"):GetComponent(Tavlo.TextureHolder).texture)
    end)
    local function AddLook(name, text, layers)
        AddSwitch(row, name, text, function(on)
            for _, layer in ipairs(palette and layers or {}) do
                makeup:SetPartTexture(Layer[layer], on and palette:Find(layer):GetComponent(Tavlo.TextureHolder).texture or nil)
            end
        end)
    end
    AddLook("Skin", T("Skin", "البشرة"), {"Body", "Face"})
    AddLook("Eyes", T("Eyes", "العيون"), {"Eye"})
    AddLook("Makeup", T("Makeup", "مكياج"), {"EyeShadow", "Rouge", "Lip"})
    AddLook("Mustache", T("Mustache", "شارب"), {"Mustache"})
end

local function AddSliders(column, pip)
    local shape, card = pip:GetComponent(Tavlo.AvatarBoneAdjustRoot), ui.Column(ui.Box(column, "Shape"), 4, 24)
    local arabic = {faceWidth = "عرض الوجه", eyeSize = "حجم العين", eyeTilt = "ميل العين", noseSize = "حجم الأنف", build = "البنية"}
    for _, controller in ipairs(shape.controllerListAsset.AllControllers) do
        local key, row = controller.ControllerKey, ui.Row(card)
        ui.Size(ui.Label(row, T(controller.DisplayName, arabic[key]), 26).transform, 170)
        ui.Slider(row, key, -1, 1, 0, function(value) shape:SetBoneAdjustControllerValue(key, value) end)
    end
end

return function(page)
    local stage = AddStage(page)
    local column = ui.ScrollingColumn(ui.Fill(ui.Node(page.body, "Controls"), 0, STAGE_HEIGHT + 16))
    page:Load("Pip@avatar", function(pip)
        Tavlo.Utility.SetLayer(pip, "UIModel", true)
        stage.model = pip
        pip:SetActive(true)
        Attach(page, pip, "Sparkles", true)
        AddWardrobe(page, column, pip)
        AddMakeup(page, column, pip)
        AddSliders(column, pip)
    end)
end
