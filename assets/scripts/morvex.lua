-- The script run-time's support script. It runs once, after the host is bound and before "main".
-- An application replaces it by shipping a script of the same name.

local IsAlive = Morvex.Object.IsAlive

--- True for nil and for an engine object that has been destroyed, which a script may still hold.
function isnull(value)
    return not IsAlive(value)
end
