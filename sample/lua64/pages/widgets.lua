local ui = require("ui")
local T = require("language").T

local AXES = 6
local FULL_HEALTH, BARS = 300, 3

-- Puts a template of the page's bundle at the middle of `place`, and hands `onLoaded` its object.
local function Show(page, name, place, onLoaded)
    page:Load(name .. "@ui/widgets", function(object)
        object.transform:SetParent(place, false)
        object:SetActive(true)
        onLoaded(object)
    end)
end

local function AddColours(page, column)
    local card = ui.Card(column, T("Pick a colour for the chart", "اختر لونًا للمخطط"))
    local row = ui.Row(card)
    local place = ui.Size(ui.Node(row, "Picker place"), 340, 250)
    local radar = ui.Add(ui.Size(ui.Node(row, "Radar"), 250, 250), Tavlo.UIRadarMap, {itemCount = AXES})
    Show(page, "Picker", place, function(object)
        local picker = object:GetComponent(Tavlo.ColorPick)
        page:OnUpdate(function() radar.color = picker.PaintColor end)
    end)

    local function Shuffle()
        for axis = 0, AXES - 1 do
            local value = 0.5 + math.random() / 2
            radar:SetItemValue(axis, value)
            radar:SetItemColor(axis, Morvex.Color.New(value, value, value, 1))
        end
    end
    Shuffle()
    ui.Button(card, "Shuffle", T("Shuffle", "خلط"), Shuffle, true)
end

-- Gives the button that hits.
local function AddHealth(page, column)
    local card = ui.Card(column, T("Tap to hit, hold to heal", "انقر للضرب واضغط مطولًا للشفاء"))
    local bar, health = nil, FULL_HEALTH
    Show(page, "Health", ui.Size(ui.Node(card, "Health place"), nil, 52), function(object)
        bar = object:GetComponent(MultiplyBloodBar)
        bar:InitBlood(health, FULL_HEALTH, BARS)
    end)
    local function Change(amount)
        amount = math.max(-health, math.min(amount, FULL_HEALTH - health))
        if bar and amount ~= 0 then
            health = health + amount
            bar:ChangeBlood(amount)
        end
    end

    local row = ui.Row(card)
    local hit = ui.Button(row, "Hit", T("Hit", "ضربة"), function() Change(-35) end)
    local heal = ui.Box(row, "Heal", ui.colors.wash)
    ui.Add(heal, Morvex.UI.LayoutElement, {minHeight = 76, preferredWidth = 0, flexibleWidth = 1})
    ui.Fill(ui.Label(heal, T("Heal", "شفاء"), 26, ui.colors.accent, true).transform)
    ui.Add(heal, Tavlo.UICustomButton).onPulse:AddListener(function() Change(20) end)
    return hit
end

local function ShowGuide(page, target)
    local overlay = ui.Fill(ui.Node(page.body, "Guide overlay"))
    ui.Add(overlay, ClipImage, {color = Morvex.Color.New(0.1, 0.08, 0.2, 0.7)})
    ui.Add(overlay, Tavlo.ClipHole):OnClipTarget(target, function(object)
        Morvex.Object.Destroy(object)
    end, overlay.gameObject)
end

local function AddEffects(page, column, guided)
    local card = ui.Card(column, T("Effects", "المؤثرات"))
    local discs = ui.Row(card, 32)
    discs:GetComponent(Morvex.UI.HorizontalLayoutGroup).childAlignment = Morvex.TextAnchor.MiddleCenter
    for _, tint in ipairs({"#f0648c", "#ffc94d", "#3ecf8e", "#4db8ff", "#6c4df0"}) do
        ui.Size(ui.Box(discs, "Disc", Morvex.Color.Parse(tint)), 84, 84)
    end
    local gray = ui.Add(discs, Tavlo.UISpriteGray, {isApplyChildren = true})
    local bounce = ui.Add(discs, Tavlo.UIImageBounce, {isApplyChildren = true})

    -- Both effects are materials, so each takes over from the other.
    local row = ui.Row(card)
    ui.Button(row, "Grey", T("Grey", "رمادي"), function()
        bounce.isEnable = false
        gray.isGray = not gray.isGray
    end, true)
    ui.Button(row, "Bounce", T("Bounce", "ارتداد"), function() bounce.isEnable = not bounce.isEnable end, true)
    ui.Button(row, "Guide", T("Guide me", "أرشدني"), function() ShowGuide(page, guided) end, true)
end

return function(page)
    local column = ui.ScrollingColumn(page.body)
    AddColours(page, column)
    AddEffects(page, column, AddHealth(page, column))
end
