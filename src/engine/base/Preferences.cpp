/*
 * Keeps all preferences as one JSON object in an engine service, which reads the file on first use
 * and writes it back on Save or when the service is destroyed. Setters go through Change, which
 * marks the object for saving; getters answer only for the JSON kind that their own setter stores.
 */
#include "engine/base/Preferences.h"

#include <cmath>
#include <utility>

#include "engine/base/Application.h"
#include "engine/base/Error.h"
#include "engine/base/File.h"
#include "engine/base/Json.h"
#include "engine/base/Service.h"

namespace Morvex::Preferences {
namespace {

struct Store {
    Store() {
        if (!File::Exists(path)) return;
        try {
            const Json stored = Json::Parse(File::ReadAllText(path));
            // Copied member by member, so a file that holds just null still leaves `values` an
            // object.
            for (const auto& [key, value] : stored.members()) values.Set(key, value);
        } catch (const Error& error) {
            Log::Warning("The stored preferences are unreadable and were set aside: {}", error.what());
            // Moving the file keeps its text from being overwritten by the next save. A failed
            // move is only logged, and the store starts empty.
            Guarded([&] { File::Move(path, path + ".unreadable"); });
        }
    }
    ~Store() { Save(); }

    void Save() {
        if (!std::exchange(changed, false)) return;
        // The destructor saves too, and an exception leaving it would end the process.
        try {
            File::WriteAllText(path, values.Dump(2));
        } catch (const Error& error) {
            Log::Error("The preferences were not saved: {}", error.what());
        }
    }

    std::string path = Path::Combine(Application::persistentDataPath(), "preferences.json");
    Json values = Json::Object();
    bool changed = false;
};

const Json& Get(std::string_view key) { return Service<Store>().values[key]; }

// Marks the store before the caller has altered anything, so use it only to write.
Json& Change() {
    Store& store = Service<Store>();
    store.changed = true;
    return store.values;
}

/// Saving waits for the disk, which a value that is set again in every frame must not cause.
void Set(std::string_view key, Json value) {
    // The kind counts because the getters go by it: a real 1 must replace an integer 1, or
    // GetFloat would give its default.
    if (Get(key).kind() != value.kind() || Get(key) != value) Change().Set(key, std::move(value));
}

}  // namespace

int GetInt(std::string_view key, int defaultValue) {
    return Get(key).kind() == Json::Kind::Integer ? Get(key).AsInt() : defaultValue;
}

float GetFloat(std::string_view key, float defaultValue) {
    return Get(key).kind() == Json::Kind::Real ? Get(key).AsFloat() : defaultValue;
}

std::string GetString(std::string_view key, std::string_view defaultValue) {
    return Get(key).IsString() ? Get(key).AsString() : std::string(defaultValue);
}

void SetInt(std::string_view key, int value) { Set(key, value); }

void SetFloat(std::string_view key, float value) {
    // JSON has no notation for infinity or NaN.
    if (!std::isfinite(value)) throw Error("The preference \"{}\" cannot hold {}", key, value);
    Set(key, value);
}

void SetString(std::string_view key, std::string_view value) { Set(key, value); }
// A missing key reads as null, so a null in the file counts as missing too.
bool HasKey(std::string_view key) { return !Get(key).IsNull(); }
void DeleteKey(std::string_view key) { Change().Remove(key); }

void DeleteAll() {
    Json kept = Json::Object();
    for (const auto& [key, value] : Change().members()) {
        if (key.starts_with("system.")) kept.Set(key, value);
    }
    Change() = std::move(kept);
}

void Save() {
    // If the store was never made, nothing can have changed, and it need not be loaded.
    if (Store* store = FindService<Store>()) store->Save();
}

}  // namespace Morvex::Preferences
