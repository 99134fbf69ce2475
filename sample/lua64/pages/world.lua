-- A streamed scene in which Pip strolls through the grass. Leaving it switches to a scene with nothing in it.

local ui = require("ui")
local T = require("language").T

local GameObject, Vector3, Event = Morvex.GameObject, Morvex.Vector3, Tavlo.SceneLoadEvent

local PATH_CENTRE, PATH_RADIUS, TURN_RATE = Vector3.New(-0.2, 0, -1.5), 1.15, 0.55

local function Scenes()
    return Tavlo.SceneLoadManager.Instance() or GameObject.FindWithTag("AppRoot"):AddComponent(Tavlo.SceneLoadManager)
end

--- Puts a part of the avatar under the scene's light, shadow and fog.
local function Admit(object, parent)
    object.transform:SetParent(parent, false)
    Tavlo.Utility.SetLayer(object, "Actor", true)
    object:SetActive(true)
    for _, material in ipairs(object:GetComponentInChildren(Morvex.SkinnedMeshRenderer).materials) do
        material.shader = Morvex.Shader.Find("Qmr/Vexa Charactor")
    end
end

local function AddPip(page, stroller)
    page:Load("Pip@avatar", function(pip)
        Admit(pip, stroller)
        pip:GetComponent(Morvex.Animator):SetFloat("speed", 1)
        for _, part in ipairs({"Tee", "TuftHair"}) do
            page:Load(part .. "@avatar", function(object) Admit(object, pip.transform) end)
        end
    end)

    local angle = 0
    page:OnUpdate(function(deltaTime)
        angle = angle + TURN_RATE * deltaTime
        stroller.localPosition = PATH_CENTRE + Vector3.New(math.sin(angle), 0, math.cos(angle)) * PATH_RADIUS
        stroller.localEulerAngles = Vector3.New(0, math.deg(angle) + 90, 0)
    end)
end

local function AddControls(page, world)
    local card = ui.Pin(ui.Box(page.body, "Controls"), 0.5, 0, -56, 112, 0, 28)
    card.anchorMin, card.anchorMax = Morvex.Vector2.zero, Morvex.Vector2.New(1, 0)
    local row = ui.Fill(ui.Row(card), 18)

    local function Flip(name)
        local object = world:Find(name).gameObject
        object:SetActive(not object.activeSelf)
        return object.activeSelf
    end
    local function AddSwitch(name, offText, onText, flip)
        local button
        button = ui.Button(row, name, offText, function()
            button:GetComponentInChildren(Tavlo.RichText).text = flip() and onText or offText
        end)
    end
    AddSwitch("Evening", T("Evening", "المساء"), T("Day", "النهار"), function()
        Flip("Day")
        local evening = Flip("Evening")
        local _, lightShafts = unpack(Morvex.Camera.main:GetComponents(Morvex.Behaviour))
        lightShafts.enabled = evening
        return evening
    end)
    AddSwitch("Paint", T("Paint", "لوّن"), T("Stop", "توقّف"), function()
        return Flip("Brush")
    end)
    AddSwitch("Blur", T("Blur", "تمويه"), T("Sharpen", "توضيح"), function()
        local blur = Morvex.Camera.main:GetComponent(Tavlo.SimpleBlur)
        blur.enabled = not blur.enabled
        return blur.enabled
    end)
end

return function(page)
    local scenes, done = Scenes(), page:Loading()
    scenes.onSceneLoadedEventCallback = function(event)
        if event == Event.SceneLoaded then
            local world = GameObject.Find("World").transform
            scenes.cullingManager:SetMainCamera(Morvex.Camera.main)
            scenes.cullingManager:SetBoundingDistances({10, 15, 20, 30, 60})
            AddPip(page, world:Find("Stroller"))
            AddControls(page, world)
        elseif event == Event.SceneDynamicLevelsLoaded then
            done()
        end
    end
    scenes:StartLoadScene("world")

    page:OnClose(function()
        scenes.onSceneLoadedEventCallback = function() Tavlo.GameObjectLoadManager.Instance():ClearCache() end
        scenes:StartLoadScene("blank")
    end)
end
