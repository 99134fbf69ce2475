local app = Morvex.GameObject.FindWithTag("AppRoot"):GetComponent(Tavlo.AppRoot)

app.onStartCallback = function()
    print("The sample is running.")
end
