/*
 * Carries a request from a reference to a finished asset, a little at each poll. The constructor
 * sets the first entry decoding. Update then has PrepareAll gather that entry and those it leads
 * to, imports them back to front within a time budget that all requests share, and lets Finish ask
 * the bundle for the asset. `_seen` keeps an entry from being taken twice, and its size is the
 * total behind the progress.
 */
#include "engine/assets/AssetRequest.h"

#include <algorithm>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleEntry.h"
#include "engine/base/Error.h"
#include "engine/base/Service.h"
#include "engine/base/Time.h"

namespace Morvex {
namespace {

/// The time that all requests together may take from one frame.
class ImportBudget {
public:
    /// False when this frame has no time left. The first import of a frame always runs.
    bool TryImport(BundleEntry& entry) {
        if (std::exchange(_frame, Time::frameCount()) != Time::frameCount()) _spent = 0;
        // Checked before an import and not during it, so one may overrun: at Low, two imports of
        // 1.5 ms both run, since 1.5 is below 2, and a third waits for the next frame.
        if (_spent >= Allowance()) return false;
        const double start = Time::realtimeSinceStartup();
        entry.Import();
        _spent += Time::realtimeSinceStartup() - start;
        return true;
    }

    ThreadPriority priority = ThreadPriority::BelowNormal;

private:
    double Allowance() const {
        switch (priority) {
            case ThreadPriority::Low: return 0.002;
            case ThreadPriority::BelowNormal: return 0.004;
            case ThreadPriority::Normal: return 0.008;
            default: return 0.03;
        }
    }

    int64_t _frame = -1;
    double _spent = 0;  // seconds
};

}  // namespace

void SetBackgroundLoadingPriority(ThreadPriority priority) { Service<ImportBudget>().priority = priority; }

AssetRequest::AssetRequest(AssetBundle& bundle, std::string reference, ObjectType type)
    : _bundle(bundle.weak_from_this()), _reference(std::move(reference)), _type(type) {
    // Without an entry both lists stay empty, and the first Update goes straight to Finish.
    if (auto entry = bundle.FindEntry(AssetReference::Parse(_reference))) {
        entry->Prepare();
        _seen.insert(entry.get());
        _preparing.push_back(std::move(entry));
    }
}

bool AssetRequest::Update() {
    if (_done) return true;
    if (!PrepareAll()) return false;
    // The last ones found go first, so what an entry names is mostly made before it. One refused
    // for lack of time stays at the back for the next poll.
    for (; !_prepared.empty(); _prepared.pop_back()) {
        _progress = 1 - 0.5f * _prepared.size() / _seen.size();
        if (!_prepared.back()->IsSettled() && !Service<ImportBudget>().TryImport(*_prepared.back())) return false;
    }
    Finish();
    return true;
}

bool AssetRequest::PrepareAll() {
    for (size_t i = 0; i < _preparing.size();) {
        if (!_preparing[i]->Prepare()) {
            ++i;
            continue;
        }
        _prepared.push_back(std::move(_preparing[i]));
        _preparing.erase(_preparing.begin() + i);
        // Has to come before the import, which empties the mentions.
        for (auto& mentioned : _prepared.back()->FindMentioned()) {
            if (_seen.insert(mentioned.get()).second) _preparing.push_back(std::move(mentioned));
        }
        // New finds raise the total: 1 of 2 gives 0.25, but 2 of 8 would drop to 0.125.
        _progress = std::max(_progress, 0.5f * _prepared.size() / _seen.size());
    }
    return _preparing.empty();
}

void AssetRequest::Finish() {
    try {
        const auto bundle = _bundle.lock();
        if (!bundle) throw Error("the bundle of \"{}\" has been unloaded", _reference);
        _asset = bundle->LoadAsset(_reference, _type);
    } catch (const Error& error) {
        _error = error.what();
    }
    _progress = 1;
    _done = true;
}

}  // namespace Morvex
