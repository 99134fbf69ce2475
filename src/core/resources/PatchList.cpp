#include "core/resources/PatchList.h"

#include <algorithm>
#include <map>

#include "core/resources/ShortLines.h"
#include "engine/base/File.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace Tavlo {

using namespace Morvex;

namespace {

using PatchInfo = PatchList::PatchInfo;

bool IsPatchInRanged(int curVerValue, int dstVerValue, const PatchInfo& patch) {
    return patch.startVer >= curVerValue && patch.endVer <= dstVerValue;
}

auto Between(int startVer, int endVer) {
    return [=](const PatchInfo& patch) { return patch.startVer == startVer && patch.endVer == endVer; };
}

/// Versions joined by patches. Nodes are numbered as they first appear, which decides between equally cheap chains.
class VersionGraph {
public:
    void Add(const PatchInfo& patch) {
        const size_t start = NodeOf(patch.startVer), end = NodeOf(patch.endVer);
        if (!_nodes[start].patches.emplace(end, patch).second)
            Log::Error("SetNodeDistance>has key: {0}_{1}", start, end);
    }

    std::vector<PatchInfo> CheapestChain(int beginVer, int dstVer) {
        _nodes[NodeOf(beginVer)].distance = 0;
        const size_t destination = NodeOf(dstVer);
        while (Node* nearest = FindNearest()) Settle(*nearest);

        std::vector<PatchInfo> chain;
        for (auto patch = _nodes[destination].arrival; patch; patch = _nodes[NodeOf(patch->startVer)].arrival)
            chain.push_back(*patch);
        std::ranges::reverse(chain);
        return chain;
    }

private:
    struct Node {
        std::map<size_t, PatchInfo> patches;  // by the node that they lead to
        int64_t distance = PatchList::INVALID_DISTANCE;
        std::optional<PatchInfo> arrival;
        bool done = false;
    };

    size_t NodeOf(int version) {
        const auto [entry, isNew] = _versionToNodeIndex.emplace(version, _nodes.size());
        if (isNew) _nodes.emplace_back();
        return entry->second;
    }

    Node* FindNearest() {
        Node* nearest = nullptr;
        for (Node& node : _nodes) {
            if (!node.done && node.distance < (nearest ? nearest->distance : PatchList::INVALID_DISTANCE))
                nearest = &node;
        }
        return nearest;
    }

    void Settle(Node& node) {
        node.done = true;
        for (const auto& [end, patch] : node.patches) {
            Node& next = _nodes[end];
            const int64_t distance = node.distance + std::clamp<int64_t>(patch.size, 0, PatchList::INVALID_DISTANCE);
            if (next.done || next.distance <= distance) continue;
            next.distance = distance;
            next.arrival = patch;
        }
    }

    std::vector<Node> _nodes;
    std::map<int, size_t> _versionToNodeIndex;
};

}  // namespace

PatchList::PatchList(std::string path) : _path(std::move(path)) { LoadPatchList(); }

void PatchList::LoadPatchList() {
    if (!File::Exists(_path)) return;
    const std::string text = File::ReadAllText(_path);
    ShortLines shortLines(_path, "start|end|size");
    for (const std::string_view line : Strings::SplitLines(text)) {
        const auto fields = Strings::Split(line, '|');
        if (shortLines.Skips(line, fields.size())) continue;
        if (const auto size = Strings::ParseInt(fields[2])) {
            _allPatchList.push_back({VersionStringToValue(fields[0]), VersionStringToValue(fields[1]), *size});
        } else {
            Log::Error("The line \"{}\" of \"{}\" has a malformed number and was skipped", line, _path);
        }
    }
    shortLines.Report();
}

int PatchList::VersionStringToValue(std::string_view version) {
    const auto parts = Strings::Split(version, '.');
    if (parts.size() < 3) return 0;
    const auto part = [&](size_t index) -> int64_t { return Strings::ParseInt(parts[index]).value_or(0); };
    return static_cast<int>(part(0) * 10000 + part(1) * 100 + part(2));
}

std::string PatchList::VersionValueToString(int value) {
    return fmt::format("{}.{}.{}", value / 10000, value % 10000 / 100, value % 100);
}

bool PatchList::IsVersionString(std::string_view version) {
    const int value = VersionStringToValue(version);
    return value >= 0 && VersionValueToString(value) == version;
}

std::optional<PatchInfo> PatchList::FindPatch(int startVer, int endVer) const {
    const auto found = std::ranges::find_if(_allPatchList, Between(startVer, endVer));
    return found == _allPatchList.end() ? std::nullopt : std::optional(*found);
}

void PatchList::AddPatch(int startVer, int endVer, int64_t size) {
    const auto found = std::ranges::find_if(_allPatchList, Between(startVer, endVer));
    if (found == _allPatchList.end()) return _allPatchList.push_back({startVer, endVer, size});
    found->size = size;
}

void PatchList::AddPatch(std::string_view startVerStr, std::string_view endVerStr, int64_t size) {
    AddPatch(VersionStringToValue(startVerStr), VersionStringToValue(endVerStr), size);
}

void PatchList::Save() const {
    std::string text;
    for (const auto& [startVer, endVer, size] : _allPatchList) {
        text += fmt::format("{0}|{1}|{2}\n", VersionValueToString(startVer), VersionValueToString(endVer), size);
    }
    File::WriteAllText(_path, text);
}

std::vector<PatchInfo> PatchList::GetCriticalPatchList(int beginVer, int dstVer) const {
    VersionGraph graph;
    for (const PatchInfo& patch : _allPatchList) {
        if (IsPatchInRanged(beginVer, dstVer, patch)) graph.Add(patch);
    }
    return graph.CheapestChain(beginVer, dstVer);
}

std::vector<PatchInfo> PatchList::GetCriticalPatchList(std::string_view beginVerStr, std::string_view dstVerStr) const {
    return GetCriticalPatchList(VersionStringToValue(beginVerStr), VersionStringToValue(dstVerStr));
}

}  // namespace Tavlo
