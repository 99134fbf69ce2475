-- The sample's look, and short ways to build it. Every function takes the parent's rectangle first.

local language = require("language")

local UI, Vector2, Anchor = Morvex.UI, Morvex.Vector2, Morvex.TextAnchor

local ui = {}

ui.colors = {
    paper = Morvex.Color.Parse("#f4f1fb"),
    card = Morvex.Color.white,
    ink = Morvex.Color.Parse("#2b2547"),
    faint = Morvex.Color.Parse("#7a7494"),
    accent = Morvex.Color.Parse("#6c4df0"),
    wash = Morvex.Color.Parse("#e6e0fb"),
}

--- An empty rectangle.
function ui.Node(parent, name)
    return Morvex.GameObject.New(name, parent):AddComponent(Morvex.RectTransform)
end

--- Adds a component to the object of `owner`, a rectangle or another component, and assigns `properties` to it.
function ui.Add(owner, class, properties)
    local component = owner.gameObject:AddComponent(class)
    for name, value in pairs(properties or {}) do
        component[name] = value
    end
    return component
end

--- Makes a rectangle cover its parent, less the insets.
function ui.Fill(rect, sides, top, bottom)
    sides = sides or 0
    rect.anchorMin, rect.anchorMax = Vector2.zero, Vector2.one
    rect.offsetMin, rect.offsetMax = Vector2.New(sides, bottom or 0), Vector2.New(-sides, -(top or 0))
    return rect
end

--- Pins a rectangle's own point (x, y), in fractions, to the same point of its parent.
function ui.Pin(rect, x, y, width, height, offsetX, offsetY)
    local point = Vector2.New(x, y)
    rect.anchorMin, rect.anchorMax, rect.pivot = point, point, point
    rect.sizeDelta, rect.anchoredPosition = Vector2.New(width, height), Vector2.New(offsetX, offsetY)
    return rect
end

--- Asks the row or column around a rectangle for a size. What is nil stays as it is.
function ui.Size(rect, width, height)
    local element = rect:GetComponent(UI.LayoutElement) or ui.Add(rect, UI.LayoutElement)
    if width then
        element.minWidth, element.preferredWidth, element.flexibleWidth = width, width, 0
    end
    if height then
        element.minHeight, element.preferredHeight, element.flexibleHeight = height, height, 0
    end
    return rect
end

--- A rounded rectangle, or another sprite of the skin.
function ui.Box(parent, name, color, sprite)
    local image = ui.Add(ui.Node(parent, name), UI.Image, {color = color or ui.colors.card, type = UI.Image.Type.Sliced})
    ui.Add(image, Tavlo.AsyncImage, {imageId = (sprite or "round") .. "@ui/skin"})
    return image.transform
end

--- Rich text, with emoji and in either direction. Gives the RichText, whose `text` can be assigned later.
function ui.Label(parent, text, size, color, centred)
    local start = language.IsArabic() and Anchor.MiddleRight or Anchor.MiddleLeft
    local label = ui.Add(ui.Node(parent, "Label"), UI.Text, {
        fontSize = size or 28, color = color or ui.colors.ink, alignment = centred and Anchor.MiddleCenter or start,
        verticalOverflow = Morvex.VerticalWrapMode.Overflow, raycastTarget = false,
    })
    return ui.Add(label, Tavlo.RichText, {emojiSizeMode = Tavlo.EmojiSizeMode.FontSize, text = text})
end

--- A quiet button is pale. `name` is its object's name, which does not change with the language.
function ui.Button(parent, name, text, onClick, quiet)
    local rect = ui.Box(parent, name, quiet and ui.colors.wash or ui.colors.accent)
    ui.Add(rect, UI.LayoutElement, {minHeight = 76, preferredWidth = 0, flexibleWidth = 1})
    ui.Fill(ui.Label(rect, text, 26, quiet and ui.colors.accent or ui.colors.card, true).transform, 8)
    ui.Add(rect, UI.Button, {targetGraphic = rect:GetComponent(UI.Image)}).onClick:AddListener(onClick)
    return rect
end

function ui.Slider(parent, name, min, max, value, onChange)
    local rect = ui.Node(parent, name)
    ui.Add(rect, UI.Image, {color = Morvex.Color.clear}) -- so that all of its height takes touches
    ui.Add(rect, UI.LayoutElement, {minHeight = 56, flexibleWidth = 1})
    local track = ui.Fill(ui.Box(rect, "Track", ui.colors.wash), 0, 20, 20)
    track:GetComponent(UI.Image).pixelsPerUnitMultiplier = 3
    local handle = ui.Box(ui.Fill(ui.Node(rect, "Reach"), 22, 6, 6), "Handle", ui.colors.accent, "disc")
    handle.sizeDelta = Vector2.New(44, 0)

    local slider = ui.Add(rect, UI.Slider, {minValue = min, maxValue = max, handleRect = handle})
    slider.direction = language.IsArabic() and UI.Slider.Direction.RightToLeft or UI.Slider.Direction.LeftToRight
    slider.value = value
    slider.onValueChanged:AddListener(onChange)
    return slider
end

local function Arrange(rect, class, spacing, padding)
    return ui.Add(rect, class, {
        spacing = spacing or 16, padding = Morvex.RectOffset.New(padding, padding, padding, padding),
        childControlWidth = true, childControlHeight = true, childForceExpandHeight = false,
    })
end

--- Makes a rectangle stack its children from the top.
function ui.Column(rect, spacing, padding)
    Arrange(rect, UI.VerticalLayoutGroup, spacing, padding or 0).childForceExpandWidth = true
    return rect
end

--- A new rectangle that lines its children up in reading order.
function ui.Row(parent, spacing)
    local rect = ui.Node(parent, "Row")
    local row = Arrange(rect, UI.HorizontalLayoutGroup, spacing, 0)
    row.childForceExpandWidth, row.reverseArrangement = false, language.IsArabic()
    row.childAlignment = language.IsArabic() and Anchor.MiddleRight or Anchor.MiddleLeft
    return rect
end

--- A white column with an optional heading.
function ui.Card(parent, heading)
    local card = ui.Column(ui.Box(parent, "Card"), 16, 28)
    if heading then
        ui.Label(card, heading, 24, ui.colors.faint)
    end
    return card
end

--- Fills `parent` with a column that scrolls, and gives that column.
function ui.ScrollingColumn(parent)
    local view = ui.Fill(ui.Node(parent, "Scroll"))
    ui.Add(view, UI.Image, {color = Morvex.Color.clear})
    ui.Add(view, UI.RectMask2D)
    local column = ui.Column(ui.Pin(ui.Node(view, "Column"), 0.5, 1, 0, 0), 20, 28)
    column.anchorMin, column.anchorMax = Vector2.New(0, 1), Vector2.one
    ui.Add(column, UI.ContentSizeFitter, {verticalFit = UI.ContentSizeFitter.FitMode.PreferredSize})
    ui.Add(view, UI.ScrollRect, {content = column, horizontal = false})
    return column
end

return ui
