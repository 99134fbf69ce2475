/*
 * Loads, captures and writes a node's look per page as JSON: position, size, colour, text and text
 * style. The Members overloads name the fields of each record once, and both Read and Write go
 * through them, so the two directions agree. The save functions take the node's present look and
 * let Capture merge it into the earlier list. For colour, text and text style, an empty PageData
 * says that the node has no component to load for or save from.
 */
#include "ui/states/PageData.h"

#include "engine/base/Error.h"
#include "engine/base/Json.h"
#include "engine/canvas/Graphic.h"
#include "engine/scene/GameObject.h"
#include "text/TextStyle.h"
#include "ui/states/NodeLook.h"

namespace Tavlo {

using namespace Morvex;

namespace {

/// Each shows its members by name, in their stored order, to what reads or writes them.
void Members(UINodePosData& entry, auto visit) { visit("page", entry.page), visit("x", entry.x), visit("y", entry.y); }

void Members(UINodeSizeData& entry, auto visit) {
    visit("page", entry.page), visit("w", entry.w), visit("h", entry.h);
    visit("scaleX", entry.scaleX), visit("scaleY", entry.scaleY);
}

void Members(UINodeColorData& entry, auto visit) { visit("page", entry.page), visit("color", entry.color); }
void Members(UINodeTextData& entry, auto visit) { visit("page", entry.page), visit("text", entry.text); }

void Members(UINodeTextStyleData& entry, auto visit) {
    visit("page", entry.page), visit("id", entry.id), visit("alpha", entry.alpha);
}

// Lets a colour nest as an object of its own inside a colour entry.
void Members(Color& color, auto visit) {
    visit("r", color.r), visit("g", color.g), visit("b", color.b), visit("a", color.a);
}

// The overloads for plain values must stay above the template. Its inner calls would not find
// later ones, since argument-dependent lookup for an int or a float does not reach this namespace.
void Read(const Json& json, int& value) { value = json.AsInt(); }
void Read(const Json& json, float& value) { value = json.AsFloat(); }
void Read(const Json& json, std::string& value) { value = json.AsString(); }

template <class Record>
void Read(const Json& json, Record& record) {
    if (!json.IsObject()) throw Error("expected an object");
    Members(record, [&](std::string_view name, auto& value) {
        // A member that is null keeps the entry's default, so partial data still loads.
        if (!json[name].IsNull()) Read(json[name], value);
    });
}

template <class Value>
Json Write(Value value) {
    // Values that Json can hold directly end the recursion; a record is taken apart member by
    // member. The parameter is a copy, which lets Members bind its non-const reference.
    if constexpr (std::is_constructible_v<Json, Value>) {
        return Json(std::move(value));
    } else {
        Json json = Json::Object();
        Members(value, [&](std::string_view name, auto& member) { json.Set(name, Write(member)); });
        return json;
    }
}

template <class Entry>
PageData Parse(std::string_view dataStr) {
    UINodeDataList<Entry> list;
    // Empty text gives a list without entries, which differs from no PageData at all.
    if (dataStr.empty()) return list;
    const Json json = Json::Parse(dataStr);
    if (!json.IsObject()) throw Error("expected an object");
    // Each entry is read in place in a local list, so an error part way discards the whole list.
    for (const Json& item : json["data"].items()) Read(item, list.data.emplace_back());
    return list;
}

template <class Entry>
UINodeDataList<Entry> Capture(const PageData& data, Entry look, int page, int pageCount) {
    // Data that is absent or of another kind counts as no earlier list.
    const auto* present = data ? std::get_if<UINodeDataList<Entry>>(&*data) : nullptr;
    UINodeDataList<Entry> list = present ? *present : UINodeDataList<Entry>();
    // Entries that exist are replaced only where their stored page matches; places missing up to
    // the page count are filled with the present look. With entries for pages 0 and 1, a page of 1
    // and a count of 4, entry 0 stays, entry 1 is replaced, and pages 2 and 3 are added as copies
    // of the look. Entries beyond the count are kept.
    for (int i = 0; i < pageCount; ++i) {
        const bool missing = static_cast<size_t>(i) >= list.data.size();
        look.page = missing ? i : page;
        if (missing) {
            list.data.push_back(look);
        } else if (list.data[i].page == page) {
            list.data[i] = look;
        }
    }
    return list;
}

std::string Summary(const UINodeColorDataList& list) {
    std::string summary;
    for (size_t i = 0; i < list.data.size(); ++i) {
        const Color color = list.data[i].color;
        const Color32 bytes = color;
        // The hex form leaves out alpha, which appears only among the channels. Opaque red gives
        // #FF0000 and (1.000, 0.000, 0.000, 1.000).
        const std::string hex = fmt::format("#{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b);
        const std::string channels =
            fmt::format("({:.3f}, {:.3f}, {:.3f}, {:.3f})", color.r, color.g, color.b, color.a);
        if (i > 0) summary += ", ";
        // The number shown is the place in the list, not the entry's stored page.
        summary += fmt::format("<color={0}>page:{1}  color:{2}</color>", hex, i, channels);
    }
    return summary;
}

}  // namespace

PageData LoadUINodePos(std::string_view dataStr, const GameObject&) { return Parse<UINodePosData>(dataStr); }
PageData LoadUINodeSize(std::string_view dataStr, const GameObject&) { return Parse<UINodeSizeData>(dataStr); }

PageData LoadUINodeColor(std::string_view dataStr, const GameObject& go) {
    // HasColor also accepts an input field without its text component, so its data is loaded
    // although there is no graphic yet. On a node that fails the test the text is not parsed, and
    // bad JSON there raises no error.
    return NodeLook::HasColor(go) ? Parse<UINodeColorData>(dataStr) : std::nullopt;
}

PageData LoadUINodeText(std::string_view dataStr, const GameObject& go) {
    // Tests that a text exists, not that it has content, so a node whose text is empty still loads
    // its data.
    return NodeLook::GetText(go) ? Parse<UINodeTextData>(dataStr) : std::nullopt;
}

PageData LoadUINodeTextStyle(std::string_view dataStr, const GameObject& go) {
    return go.GetComponent<TextStyle>() ? Parse<UINodeTextStyleData>(dataStr) : std::nullopt;
}

PageData SaveUINodePos(const PageData& data, const GameObject& go, int page, int pageCount) {
    const Vector3 position = go.transform()->localPosition();
    // Only x and y are kept; the depth is not part of the entry.
    const PageData list = Capture(data, UINodePosData{page, position.x, position.y}, page, pageCount);
    Log::Info("<color=cyan>Saved the positions of {}: {}</color>", go.name(), ToJsonText(list));
    return list;
}

PageData SaveUINodeSize(const PageData& data, const GameObject& go, int page, int pageCount) {
    const auto rect = go.GetComponent<RectTransform>();
    // A node without a UI rectangle is stored with a size of zero, but its scale is still
    // captured.
    const Vector2 size = rect ? rect->sizeDelta() : Vector2();
    const Vector3 scale = go.transform()->localScale();
    const PageData list = Capture(data, UINodeSizeData{page, size.x, size.y, scale.x, scale.y}, page, pageCount);
    Log::Info("<color=green>Saved the sizes of {}: {}</color>", go.name(), ToJsonText(list));
    return list;
}

PageData SaveUINodeColor(const PageData& data, const GameObject& go, int page, int pageCount) {
    // Comes before the graphic is looked at, so a styled node yields none even when earlier colour
    // data was passed in.
    if (go.GetComponent<TextStyle>()) {
        Log::Warning("The colour of {} is governed by its text style and cannot be saved", go.name());
        return std::nullopt;
    }
    const Ref<Graphic> graphic = NodeLook::ColoredGraphic(go);
    if (!graphic) return std::nullopt;
    // Stays a typed list, as Summary needs one; the other save functions convert to PageData at
    // once for ToJsonText.
    const auto list = Capture(data, UINodeColorData{page, graphic->color()}, page, pageCount);
    Log::Info("Saved the colours of {}: {}", go.name(), Summary(list));
    return list;
}

PageData SaveUINodeText(const PageData& data, const GameObject& go, int page, int pageCount) {
    const auto text = NodeLook::GetText(go);
    if (!text) return std::nullopt;
    const PageData list = Capture(data, UINodeTextData{page, *text}, page, pageCount);
    Log::Info("Saved the texts of {}: {}", go.name(), ToJsonText(list));
    return list;
}

PageData SaveUINodeTextStyle(const PageData& data, const GameObject& go, int page, int pageCount) {
    const auto style = go.GetComponent<TextStyle>();
    if (!style) return std::nullopt;
    const PageData list = Capture(data, UINodeTextStyleData{page, style->id(), style->alpha()}, page, pageCount);
    Log::Info("Saved the text styles of {}: {}", go.name(), ToJsonText(list));
    return list;
}

std::string ToJsonText(const PageData& data) {
    if (!data) return "";
    // The array is filled before it is wrapped under "data", the member that Parse reads. A list
    // without entries still writes that member, with an empty array.
    Json entries = Json::Array();
    std::visit(
        [&](const auto& list) {
            for (const auto& entry : list.data) entries.Add(Write(entry));
        },
        *data);
    return Json::Object({{"data", entries}}).Dump();
}

}  // namespace Tavlo
