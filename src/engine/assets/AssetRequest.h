#pragma once

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/scene/Object.h"

namespace Morvex {

class AssetBundle;
class BundleEntry;

/// How much of a frame may go into making loaded objects.
enum class ThreadPriority { Low = 0, BelowNormal = 1, Normal = 2, High = 4 };

void SetBackgroundLoadingPriority(ThreadPriority priority);

/// Loads one asset without stalling a frame: workers decode it and all that it names, and the main thread makes the
/// objects a few at a time. It advances only when polled, may be dropped at any moment, and fails if the bundle goes.
class AssetRequest {
public:
    AssetRequest(AssetBundle& bundle, std::string reference, ObjectType type);

    /// Tells whether it is done.
    bool Update();
    /// From 0 to 1, never falling.
    float progress() const { return _progress; }
    /// None until it is done, and after a failure, which `error` then describes.
    const Ref<Object>& asset() const { return _asset; }
    const std::string& error() const { return _error; }

private:
    bool PrepareAll();
    void Finish();

    std::weak_ptr<AssetBundle> _bundle;
    std::string _reference;
    ObjectType _type;

    std::vector<std::shared_ptr<BundleEntry>> _preparing;
    std::vector<std::shared_ptr<BundleEntry>> _prepared;  // each after one that names it
    std::unordered_set<const BundleEntry*> _seen;
    float _progress = 0;
    bool _done = false;
    Ref<Object> _asset;
    std::string _error;
};

}  // namespace Morvex
