-- A settings screen of every control, built from nothing but the script interface. It prints what the user does.

local UI, Color, Vector2 = Morvex.UI, Morvex.Color, Morvex.Vector2
local Anchor = Morvex.TextAnchor

local ink, muted = Color.New(0.12, 0.14, 0.22, 1), Color.New(0.48, 0.51, 0.6, 1)
local accent, pale, white = Color.New(0.36, 0.38, 0.94, 1), Color.New(0.9, 0.91, 0.96, 1), Color.New(1, 1, 1, 1)

-- A disc which, sliced through its middle, is a rounded box of any size.
local RADIUS = 32
local texture = Morvex.Texture2D.New(2 * RADIUS, 2 * RADIUS)
for y = 0, 2 * RADIUS - 1 do
    for x = 0, 2 * RADIUS - 1 do
        local distance = math.sqrt((x + 0.5 - RADIUS) ^ 2 + (y + 0.5 - RADIUS) ^ 2)
        texture:SetPixel(x, y, Color.New(1, 1, 1, math.max(0, math.min(1, (RADIUS - distance) / 1.5 + 0.6))))
    end
end
texture.wrapMode = Morvex.TextureWrapMode.Clamp
texture:Apply()
local disc = Morvex.Sprite.Create(texture, Morvex.Rect.New(0, 0, 2 * RADIUS, 2 * RADIUS), Vector2.New(0.5, 0.5), 100,
                                  Morvex.Vector4.New(RADIUS, RADIUS, RADIUS, RADIUS))

local function add(rect, class, properties)
    local component = rect.gameObject:AddComponent(class)
    for name, value in pairs(properties or {}) do component[name] = value end
    return component
end

-- `place` is the anchors and then the offsets, each as left, bottom, right, top. Without one it fills its parent.
local function node(parent, name, place)
    local rect = Morvex.GameObject.New(name):AddComponent(Morvex.RectTransform)
    rect:SetParent(parent, false)
    place = place or {0, 0, 1, 1, 0, 0, 0, 0}
    rect.anchorMin, rect.anchorMax = Vector2.New(place[1], place[2]), Vector2.New(place[3], place[4])
    rect.offsetMin, rect.offsetMax = Vector2.New(place[5], place[6]), Vector2.New(place[7], place[8])
    return rect
end

local function inset(x, y) return {0, 0, 1, 1, x, y, -x, -y} end

local function box(rect, color, radius)
    return add(rect, UI.Image, {sprite = disc, type = UI.Image.Type.Sliced, color = color,
                                pixelsPerUnitMultiplier = RADIUS / radius})
end

local function label(rect, text, size, color, alignment)
    return add(rect, UI.Text, {text = text, fontSize = size, color = color or ink, raycastTarget = false,
                               alignment = alignment or Anchor.MiddleLeft})
end

local function padding(x, y) return Morvex.RectOffset.New(x, x, y, y) end

local function row(parent, name, height)
    local rect = node(parent, name)
    add(rect, UI.LayoutElement, {minHeight = height})
    return rect
end

local function column(rect, spacing, x, y)
    add(rect, UI.VerticalLayoutGroup, {spacing = spacing, padding = padding(x, y), childForceExpandHeight = false})
    return rect
end

local function card(parent, name)
    local rect = node(parent, name)
    box(rect, white, 24)
    add(rect, UI.Shadow, {effectColor = Color.New(0.1, 0.1, 0.3, 0.08), effectDistance = Vector2.New(0, -4)})
    return rect
end

-- A row with a caption; gives the place of its control.
local function setting(parent, caption)
    local rect = row(parent, caption, 60)
    label(node(rect, "Caption"), caption, 26)
    return node(rect, caption .. " control", {0.3, 0, 1, 1, 0, 0, 0, 0})
end

local function button(parent, caption, color, textColor)
    local rect = row(parent, caption, 72)
    box(rect, color, 20)
    label(node(rect, "Label"), caption, 28, textColor, Anchor.MiddleCenter)
    local control = add(rect, UI.Button)
    control.onClick:AddListener(function() print("clicked " .. caption) end)
    return control
end

local function toggle(parent, caption, radius, group, isOn)
    local rect = node(parent, caption)
    add(rect, UI.Image, {color = Color.New(0, 0, 0, 0)})
    local frame = node(rect, "Frame", {0, 0.5, 0, 0.5, 0, -20, 40, 20})
    local control = add(rect, UI.Toggle, {targetGraphic = box(frame, pale, radius), isOn = isOn, group = group})
    control.graphic = box(node(frame, "Mark", inset(8, 8)), accent, radius * 0.6)
    label(node(rect, "Label", {0, 0, 1, 1, 52, 0, 0, 0}), caption, 24)
end

local function scrollView(rect, barWidth)
    local viewport = node(rect, "Viewport", inset(8, 12))
    add(viewport, UI.RectMask2D)
    local content = node(viewport, "Content", {0, 1, 1, 1, 0, 0, 0, 0})
    content.pivot = Vector2.New(0.5, 1)
    local view = add(rect, UI.ScrollRect, {viewport = viewport, content = content, horizontal = false})
    if barWidth then
        local track = node(rect, "Bar", {1, 0, 1, 1, -12 - barWidth, 24, -12, -24})
        box(track, pale, barWidth / 2)
        local handle = node(track, "Handle")
        view.verticalScrollbar = add(track, UI.Scrollbar, {
            direction = UI.Scrollbar.Direction.BottomToTop, handleRect = handle,
            targetGraphic = box(handle, muted, barWidth / 2)})
    end
    return content
end

local root = Morvex.GameObject.New("Toolkit"):AddComponent(UI.GraphicRaycaster).transform
add(root, UI.CanvasScaler, {uiScaleMode = UI.CanvasScaler.ScaleMode.ScaleWithScreenSize,
                            referenceResolution = Vector2.New(720, 1280)})
local page = column(node(root, "Page"), 20, 28, 28)
add(page, UI.Image, {color = Color.New(0.95, 0.955, 0.98, 1)})

local header = row(page, "Header", 190)
box(header, accent, 28)
label(node(header, "Title", {0, 1, 0.7, 1, 28, -78, 0, -14}), "<b>Settings</b>", 42, white)
label(node(header, "Chinese", {0, 1, 0.7, 1, 28, -122, 0, -80}), "欢迎回来，今天想去哪里？", 28, white)
label(node(header, "Arabic", {0, 1, 0.7, 1, 28, -174, 0, -122}), "ﻢﻟﺎﻌﻟﺎﺑ ﺎﺒﺣﺮﻣ", 28, white)
local gauge = node(header, "Gauge", {1, 0.5, 1, 0.5, -164, -64, -36, 64})
box(gauge, Color.New(1, 1, 1, 0.2), 64)
add(node(gauge, "Share"), UI.Image, {sprite = disc, type = UI.Image.Type.Filled, fillOrigin = 2, fillAmount = 0.72,
                                     color = Color.New(1, 0.8, 0.3, 1)})
box(node(gauge, "Middle", inset(14, 14)), accent, 50)
label(node(gauge, "Figure"), "72%", 30, white, Anchor.MiddleCenter)

local form = column(card(page, "Form"), 16, 28, 24)

local name = setting(form, "Name")
box(name, pale, 14)
local field = add(name, UI.InputField, {textComponent = label(node(name, "Text", inset(18, 4)), "", 26),
                                        placeholder = label(node(name, "Hint", inset(18, 4)), "<i>Your name</i>", 26, muted)})
field.onEndEdit:AddListener(function(text) print("typed " .. text) end)

local language = setting(form, "Language")
box(language, pale, 14)
local arrow = node(language, "Arrow", {1, 0.5, 1, 0.5, -38, -4, -24, 10})
add(arrow, UI.Image, {color = muted, type = UI.Image.Type.Filled, fillMethod = UI.Image.FillMethod.Radial90, fillAmount = 0.5})
arrow.localEulerAngles = Morvex.Vector3.New(0, 0, 135)
local list = node(language, "Template", {0, 0, 1, 0, 0, 0, 0, 0})
list.gameObject:SetActive(false)
list.pivot, list.sizeDelta, list.anchoredPosition = Vector2.New(0.5, 1), Vector2.New(0, 260), Vector2.New(0, -6)
box(list, Color.New(0.84, 0.85, 0.94, 1), 14)
local item = node(scrollView(list), "Item", {0, 1, 1, 1, 0, -56, 0, 0})
add(item, UI.Toggle).graphic = box(node(item, "Chosen"), white, 10)
label(node(item, "Label", inset(12, 0)), "", 26)
local dropdown = add(language, UI.Dropdown, {options = {"English", "简体中文", "ﺔﻴﺑﺮﻌﻟﺍ"}, template = list,
                                             captionText = label(node(language, "Label", inset(18, 0)), "", 26)})
dropdown.onValueChanged:AddListener(function(index) print("chose " .. index) end)

local volume = setting(form, "Volume")
add(volume, UI.Image, {color = Color.New(0, 0, 0, 0)})
local track = node(volume, "Track", {0, 0.5, 1, 0.5, 18, -6, -18, 6})
box(track, pale, 6)
local fill, handle = node(track, "Fill"), node(track, "Handle", {0, 0, 0, 1, -18, -12, 18, 12})
box(fill, accent, 6)
local slider = add(volume, UI.Slider, {fillRect = fill, handleRect = handle, targetGraphic = box(handle, accent, 18),
                                       maxValue = 10, wholeNumbers = true})
box(node(handle, "Dot", inset(7, 7)), white, 11)
slider.value = 6
slider.onValueChanged:AddListener(function(value) print("volume " .. value) end)

local quality = setting(form, "Quality")
add(quality, UI.HorizontalLayoutGroup)
local group = add(quality, UI.ToggleGroup)
for index, caption in ipairs({"Low", "Fair", "High"}) do toggle(quality, caption, 20, group, index == 3) end

local notices = setting(form, "Notices")
add(notices, UI.HorizontalLayoutGroup)
for index, caption in ipairs({"Chat", "Gifts", "Visits"}) do toggle(notices, caption, 10, nil, index ~= 2) end

local friends = card(page, "Friends")
add(friends, UI.LayoutElement, {flexibleHeight = 1})
local cells = scrollView(friends, 8)
add(cells, UI.GridLayoutGroup, {cellSize = Vector2.New(144, 140), spacing = Vector2.New(8, 8), padding = padding(16, 12)})
add(cells, UI.ContentSizeFitter, {verticalFit = UI.ContentSizeFitter.FitMode.PreferredSize})
local people = {"Amira", "小雨", "Jonas", "ﺮﻤﻋ", "Noor", "王磊", "Elena"}
for index = 1, 28 do
    local cell = node(cells, "Friend")
    local face = node(cell, "Face", {0.5, 1, 0.5, 1, -46, -92, 46, 0})
    local function channel(shift) return 0.68 + 0.24 * math.sin(index * 0.9 + shift) end
    box(face, Color.New(channel(0), channel(2.1), channel(4.2), 1), 30)
    label(node(face, "Number"), "<b>" .. index .. "</b>", 32, white, Anchor.MiddleCenter)
    label(node(cell, "Name", {0, 0, 1, 0, 0, 6, 0, 44}), people[index % #people + 1], 22, muted, Anchor.MiddleCenter)
end

local actions = node(page, "Actions")
add(actions, UI.HorizontalLayoutGroup, {spacing = 16, childForceExpandHeight = false})
button(actions, "Reset", white, muted).interactable = false
button(actions, "取消", white, accent)
button(actions, "Save", accent, white)

-- The point of the screen at a fraction of the width of the named rectangle.
function PointOf(objectName, fraction)
    local corners = Morvex.GameObject.Find(objectName).transform:GetWorldCorners()
    local x = corners[1].x + (corners[3].x - corners[1].x) * (fraction or 0.5)
    return math.floor(x) .. " " .. math.floor((corners[1].y + corners[3].y) / 2)
end
