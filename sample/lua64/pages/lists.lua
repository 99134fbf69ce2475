-- A looping carousel, a grid of a million cells, and a chat in a panel that a finger can push away.

local ui = require("ui")
local T = require("language").T

local UI = Morvex.UI

local CELLS = 1000000
local TINTS = {"#ffd9a8", "#c9f0d8", "#cfe3ff", "#ffd3e2", "#e6e0fb"}

local function Tint(index)
    return Morvex.Color.Parse(TINTS[index % #TINTS + 1])
end

--- Items are used again for other indices: `build` runs once for each object, and `fill` each time that it is shown.
local function Show(list, count, build, fill)
    local parts = {}
    list.itemVisibleCallback = function(item, index)
        parts[item] = parts[item] or {build(item)}
        fill(index, unpack(parts[item]))
    end
    list:SetItemNum(count)
end

local function BuildTile(item, size)
    local tile = ui.Fill(ui.Box(item, "Tile"))
    local label = ui.Label(tile, "", size, nil, true)
    ui.Fill(label.transform, 8)
    return tile:GetComponent(UI.Image), label
end

local function ButtonBar(parent)
    return ui.Pin(ui.Row(parent), 0.5, 0, 664, 76, 0, 24)
end

local function SetUpBanners(banners)
    local slogans = {
        T("Swipe me sideways", "اسحبني جانبا"),
        T("I come to rest on a card", "أستقر دائما على بطاقة"),
        T("And I never end", "ولا أنتهي أبدا"),
        T("Round and round", "دورة بعد دورة"),
    }
    local function ShrinkSides()
        for index = 0, #slogans - 1 do
            local item = banners:GetItemTransform(index)
            if item then
                local away = math.abs(banners:GetItemCenterOffsetToContainerCenterByItemIndex(index)) / banners.cellWidth
                item.localScale = Morvex.Vector3.one * (1 - 0.1 * math.min(away, 1))
            end
        end
    end
    Show(banners, #slogans, function(item) return BuildTile(item, 40) end, function(index, tile, label)
        tile.color, label.text = Tint(index), slogans[index + 1]
        ShrinkSides()
    end)
    banners.scrollPositionChangedCallback = ShrinkSides
end

local function SetUpChat(panel)
    local lines = {
        T("Hello! 😀", "مرحبا! 😀"),
        T("Each message is as tall as its text needs, and only those in view exist at all.",
            "كل رسالة بارتفاع نصها، ولا يوجد من الرسائل إلا ما يظهر على الشاشة الآن."),
        T("Scroll up for older ones.", "مرر لأعلى لترى الأقدم."),
        T("At the very top, the list hands your finger on to the panel, which slides away. Turn round and the list takes it back.",
            "عند القمة تسلم القائمة إصبعك إلى اللوحة فتنزلق بعيدا. اعكس الاتجاه فتستعيده القائمة من جديد."),
    }
    local messages = panel:GetChildComponent("Root/Sheet/Messages", Tavlo.UIFlexibleList)
    Show(messages, 24, function(item)
        local bubble = ui.Column(ui.Box(ui.Column(item), "Bubble"), 0, 22)
        return bubble:GetComponent(UI.Image), ui.Label(bubble, "")
    end, function(index, bubble, label)
        bubble.color, label.text = index % 2 == 0 and ui.colors.card or ui.colors.wash, lines[index % #lines + 1]
    end)

    local slide = panel:GetComponent(Tavlo.PanelAnimation)
    local drag = panel:GetComponent(Tavlo.PanelDragClose)
    local function Close() slide:PlayDeactivateAnimation() end
    slide.onDeactivateAnimationCompleted = function() panel:Deactivate() end
    drag.onDragClose = Close
    drag.onDragCloseCancel = function() slide:ResetAnimation(false) end

    local sheet = panel:Find("Root/Sheet")
    ui.Pin(ui.Label(sheet, T("Drag down to close", "اسحب لأسفل للإغلاق"), 26, ui.colors.faint, true).transform, 0.5, 1, 664, 92, 0, 0)
    local bar = ButtonBar(sheet)
    ui.Button(bar, "Send", T("One more", "رسالة أخرى"), function() messages:Increase() end)
    ui.Button(bar, "CloseChat", T("Close", "إغلاق"), Close, true)

    panel.sortingOrder = 10
    return function()
        panel:Activate()
        slide:PlayActivateAnimation()
    end
end

return function(page)
    local OpenChat
    page:Load("Chat@ui/lists", function(object) OpenChat = SetUpChat(object:GetComponent(Tavlo.PanelBehaviour)) end)

    page:Load("Lists@ui/lists", function(object)
        object.transform:SetParent(page.body, false)
        local lists = ui.Fill(object.transform)
        object:SetActive(true)
        SetUpBanners(lists:Find("Banners"):GetComponent(Tavlo.UIBannerList))

        local grid = lists:Find("Grid"):GetComponent(Tavlo.UIScrollList)
        Show(grid, CELLS, function(item) return BuildTile(item, 30) end, function(index, tile, label)
            tile.color, label.text = Tint(index), tostring(index + 1)
        end)

        local bar = ButtonBar(lists)
        ui.Button(bar, "OpenChat", T("Chat", "الدردشة"), function()
            if OpenChat then
                OpenChat()
            end
        end)
        ui.Button(bar, "OtherEnd", T("To the other end", "إلى الطرف الآخر"), function()
            grid:DOKill()
            grid:DOScroll(grid.curScrollValue < 0.5 and grid.totalScrollSize or 0, 2):SetEase(Glide.Tweening.Ease.InOutExpo)
        end, true)
    end)
end
