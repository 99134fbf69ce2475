-- The sample speaks English and Arabic. Each text is written in both where it is used.

local language = {}

function language.IsArabic()
    return Tavlo.Utility.GetLangs() == "ar"
end

function language.Toggle()
    Tavlo.Utility.SetLangs(language.IsArabic() and "eng" or "ar")
end

function language.T(english, arabic)
    return language.IsArabic() and arabic or english
end

return language
