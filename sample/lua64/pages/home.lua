local contents = require("contents")
local ui = require("ui")
local T = require("language").T

local function AddEntry(page, column, entry)
    local card = ui.Column(ui.Box(column, "Open " .. entry.name), 0, 18)
    local button = ui.Add(card, Morvex.UI.Button, {targetGraphic = card:GetComponent(Morvex.UI.Image)})
    button.onClick:AddListener(function() page.Open(entry.name) end)

    local row = ui.Row(card, 24)
    local badge = ui.Size(ui.Box(row, "Badge", Morvex.Color.Parse(entry.tint)), 92, 92)
    ui.Fill(ui.Label(badge, entry.emoji, 52, nil, true).transform)
    local words = ui.Column(ui.Node(row, "Words"), 0)
    ui.Label(words, entry.title, 32)
    ui.Label(words, entry.about, 24, ui.colors.faint)
end

return function(page)
    local column = ui.ScrollingColumn(page.body)
    for _, entry in ipairs(contents.Pages()) do
        AddEntry(page, column, entry)
    end
    local version = Tavlo.AppConfigManager.Instance():GetString(Tavlo.AppConfigKey.ResourceVersion, "")
    ui.Label(column, T("Resources ", "الموارد ") .. version, 22, ui.colors.faint, true)
end
