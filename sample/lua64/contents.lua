-- The pages that the home page leads to.

local T = require("language").T

local contents = {}

function contents.Pages()
    return {
        {name = "avatar", emoji = "🙂", tint = "#ffe3c2", title = T("Avatar", "الشخصية"),
            about = T("Clothes, shape and makeup", "ملابس وملامح وزينة")},
        {name = "world", emoji = "🌳", tint = "#d5f2d9", title = T("World", "العالم"),
            about = T("Grass, shadows and water", "عشب وظلال وماء")},
        {name = "text", emoji = "💬", tint = "#dbe8ff", title = T("Text", "النصوص"),
            about = T("Emoji, links and Arabic", "رموز وروابط وخط عربي")},
        {name = "lists", emoji = "📚", tint = "#fde0e9", title = T("Lists", "القوائم"),
            about = T("Carousels and endless grids", "شرائح وشبكات بلا نهاية")},
        {name = "widgets", emoji = "🎨", tint = "#fff2bf", title = T("Widgets", "الأدوات"),
            about = T("Controls and effects", "أزرار ومؤثرات")},
        {name = "media", emoji = "🎬", tint = "#e6e0fb", title = T("Media", "الوسائط"),
            about = T("Pictures, video and sound", "صور وفيديو وصوت")},
        {name = "network", emoji = "🌐", tint = "#d3f1f4", title = T("Network", "الشبكة"),
            about = T("Requests and connections", "طلبات واتصالات")},
    }
end

--- Nil when there is no such page.
function contents.Title(name)
    for _, entry in ipairs(contents.Pages()) do
        if entry.name == name then
            return entry.title
        end
    end
    return name == "home" and "<b>Tavlo</b>" or nil
end

return contents
