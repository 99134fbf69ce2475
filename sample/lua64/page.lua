-- What a page's module is handed: the place to build in, and ways to hold things for as long as the page is open.

local ui = require("ui")
local T = require("language").T

local Page = {}
Page.__index = Page

--- `body` is the rectangle below the title bar. `Open(name)` goes to another page.
function Page.New(body, Open)
    return setmetatable({body = body, Open = Open, updates = {}, cleanups = {}}, Page)
end

function Page:OnUpdate(update)
    table.insert(self.updates, update)
end

--- Runs when the page closes, the latest first. What is below `body` goes by itself.
function Page:OnClose(cleanup)
    table.insert(self.cleanups, 1, cleanup)
end

--- Says that the page is loading, until the function that this gives is called.
function Page:Loading()
    local notice = ui.Label(self.body.parent, T("Loading…", "جارٍ التحميل…"), 24, ui.colors.faint, true)
    notice.name = "Loading"
    ui.Pin(notice.transform, 0.5, 0, 400, 40, 0, 8)
    return function()
        Morvex.Object.Destroy(not isnull(notice) and notice.gameObject or nil)
    end
end

--- Loads a template and hands `onLoaded` the copy, still inactive. It is given back when the page closes.
function Page:Load(assetId, onLoaded)
    local loader, done, loaded = Tavlo.GameObjectLoadManager.Instance(), self:Loading(), nil
    local serial = loader:Load(assetId, function(object)
        done()
        loaded = object
        if object then
            onLoaded(object)
        end
    end)
    self:OnClose(function()
        loader:CancelLoad(serial)
        if not isnull(loaded) then
            loader:Unload(assetId, loaded)
        end
    end)
end

function Page:Update(deltaTime)
    for _, update in ipairs(self.updates) do
        update(deltaTime)
    end
end

function Page:Close()
    for _, cleanup in ipairs(self.cleanups) do
        cleanup()
    end
end

return Page
