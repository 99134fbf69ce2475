-- Web requests and a WebSocket, to the server that TAVLO_SAMPLE_SERVER names, and the updater's choice of patches.

local ui = require("ui")
local T = require("language").T

local Http, PatchList = Tavlo.MorvexHttpRequestManager, Tavlo.PatchList
local CHAT = 1 -- the number of our one connection

--- A card with a line for the latest outcome. Gives its row of buttons, and the function that sets that line.
local function AddCard(column, heading, first)
    local card = ui.Card(column, heading)
    local outcome = ui.Label(card, first)
    return ui.Row(card), function(text)
        -- An answer may arrive after the page has closed.
        if not isnull(outcome) then
            outcome.text = text
        end
    end
end

local function NoServer()
    return T("There is no server to talk to.", "لا يوجد خادم للاتصال به.")
end

local function AddRequests(column, server)
    local buttons, Show = AddCard(column, T("Web requests", "طلبات الويب"), T("Nothing fetched yet.", "لم يتم جلب شيء بعد."))
    local function Fetch(url)
        Show(T("Fetching…", "جار الجلب…"))
        Http.DownloadData(url, function(error, bytes)
            Show(error or T("Bytes received: ", "البايتات المستلمة: ") .. #bytes)
        end)
    end
    ui.Button(buttons, "FetchPackaged", T("A packaged file", "ملف من الحزمة"), function()
        Fetch(Tavlo.Utility.GetStreamingAssetsBaseUrl() .. "/filelist.txt")
    end)
    ui.Button(buttons, "FetchServer", T("From the server", "من الخادم"), function()
        if server then Fetch(server) else Show(NoServer()) end
    end, true)
end

local function AddChat(page, column, server)
    local closed = T("Not connected.", "غير متصل.")
    local buttons, Show = AddCard(column, "WebSocket", closed)
    local connections = ui.Add(buttons, Tavlo.ConnectionManager, {
        onConnectCallback = function() Show(T("Connected.", "متصل.")) end,
        onDisconnectCallback = function() Show(closed) end,
        onMessageCallback = function(_, message) Show(T("Received: ", "وصل: ") .. message) end,
    })
    page:OnClose(function() connections:CloseAllConnections() end)

    ui.Button(buttons, "Connect", T("Connect", "اتصال"), function()
        Show(server and T("Connecting…", "جار الاتصال…") or NoServer())
        if server then
            connections:ConnectWS(CHAT, (server:gsub("^http", "ws")))
        end
    end)
    ui.Button(buttons, "Send", T("Say hello", "قل مرحبا"), function()
        if connections:FindConnection(CHAT) then
            connections:SendMessage(CHAT, T("Hello 👋", "مرحبا 👋"))
        end
    end, true)
    ui.Button(buttons, "Disconnect", T("Hang up", "إنهاء"), function()
        connections:Disconnect(CHAT)
        Show(closed)
    end, true)
end

local function AddPatches(column)
    local patches = PatchList.New("")
    patches:AddPatch("1.0.0", "1.0.1", 20e6)
    patches:AddPatch("1.0.1", "1.0.2", 30e6)

    local card = ui.Card(column, T("The updater takes the smallest download", "يختار المحدث أصغر تنزيل"))
    local offer, choice = ui.Label(card, ""), ui.Label(card, "", 32, ui.colors.accent, true)
    local function Choose(size)
        size = math.floor(size)
        patches:AddPatch("1.0.0", "1.0.2", size * 1e6)
        local versions = {"1.0.0"}
        for _, patch in ipairs(patches:GetCriticalPatchList("1.0.0", "1.0.2")) do
            table.insert(versions, PatchList.VersionValueToString(patch.endVer))
        end
        offer.text = T("Two patches of 50 MB in all, or one of %d MB", "تحديثان بحجم 50 ميغابايت، أو واحد بحجم %d"):format(size)
        choice.text = table.concat(versions, "  ›  ")
    end
    ui.Slider(card, "PatchSize", 10, 90, 65, Choose)
    Choose(65)
end

return function(page)
    local server = os.getenv("TAVLO_SAMPLE_SERVER")
    server = server ~= "" and server or nil
    local column = ui.ScrollingColumn(page.body)
    local hint = T("None. To try one, start with its address in:", "لا يوجد. لتجربة خادم ضع عنوانه في:")
    local card = ui.Card(column, T("Server", "الخادم"))
    ui.Label(card, server or hint)
    if not server then
        ui.Label(card, "TAVLO_SAMPLE_SERVER", 28, ui.colors.accent)
    end
    AddRequests(column, server)
    AddChat(page, column, server)
    AddPatches(column)
end
