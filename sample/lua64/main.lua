-- The sample application: a home page, and a page for each thing the host can do.

local shell = require("shell")

local app = Morvex.GameObject.FindWithTag("AppRoot"):GetComponent(Tavlo.AppRoot)

app.onStartCallback = function()
    shell.Start(os.getenv("TAVLO_SAMPLE_PAGE") or "home")
end
app.onUpdateCallback = shell.Update
