#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/Color.h"

namespace Morvex {
class GameObject;
}

/// How a node looks on each page of a state. A relation stores one of these lists as JSON text.
namespace Tavlo {

enum class RelationType { Visible, Position, Size, Color, Text, TextStyle };

struct UINodePosData {
    int page = 0;
    float x = 0, y = 0;
};

struct UINodeSizeData {
    int page = 0;
    float w = 0, h = 0;
    float scaleX = 0, scaleY = 0;
};

struct UINodeColorData {
    int page = 0;
    Morvex::Color color;
};

struct UINodeTextData {
    int page = 0;
    std::string text;
};

struct UINodeTextStyleData {
    int page = 0;
    int id = 0;
    int alpha = 0;  // percent
};

template <class Entry>
struct UINodeDataList {
    /// The last entry for the page; null when there is none.
    const Entry* Find(int page) const {
        for (auto entry = data.rbegin(); entry != data.rend(); ++entry) {
            if (entry->page == page) return &*entry;
        }
        return nullptr;
    }

    std::vector<Entry> data;
};

using UINodePosDataList = UINodeDataList<UINodePosData>;
using UINodeSizeDataList = UINodeDataList<UINodeSizeData>;
using UINodeColorDataList = UINodeDataList<UINodeColorData>;
using UINodeTextDataList = UINodeDataList<UINodeTextData>;
using UINodeTextStyleDataList = UINodeDataList<UINodeTextStyleData>;

using PageList = std::variant<UINodePosDataList, UINodeSizeDataList, UINodeColorDataList, UINodeTextDataList,
                              UINodeTextStyleDataList>;
/// None for a relation that has no data and is passed over.
using PageData = std::optional<PageList>;

/// The readers. The empty text is an empty list. They give none when the node lacks the component that the relation
/// drives, and throw for text that is not such a list.
PageData LoadUINodePos(std::string_view dataStr, const Morvex::GameObject& go);
PageData LoadUINodeSize(std::string_view dataStr, const Morvex::GameObject& go);
PageData LoadUINodeColor(std::string_view dataStr, const Morvex::GameObject& go);
PageData LoadUINodeText(std::string_view dataStr, const Morvex::GameObject& go);
PageData LoadUINodeTextStyle(std::string_view dataStr, const Morvex::GameObject& go);

/// The captures: `data` with the node's present look as that of `page`, and of every page that had no entry yet. They
/// give none when the node has no such look of its own.
PageData SaveUINodePos(const PageData& data, const Morvex::GameObject& go, int page, int pageCount);
PageData SaveUINodeSize(const PageData& data, const Morvex::GameObject& go, int page, int pageCount);
PageData SaveUINodeColor(const PageData& data, const Morvex::GameObject& go, int page, int pageCount);
PageData SaveUINodeText(const PageData& data, const Morvex::GameObject& go, int page, int pageCount);
PageData SaveUINodeTextStyle(const PageData& data, const Morvex::GameObject& go, int page, int pageCount);

/// Empty for none.
std::string ToJsonText(const PageData& data);

}  // namespace Tavlo
