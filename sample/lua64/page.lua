-- What a page's module is handed: the place to build in, and ways to hold things for as long as the page is open.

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

--- Loads a template and hands `onLoaded` the copy, still inactive. It is given back when the page closes.
function Page:Load(assetId, onLoaded)
    local loader, loaded = Tavlo.GameObjectLoadManager.Instance(), nil
    local serial = loader:Load(assetId, function(object)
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
