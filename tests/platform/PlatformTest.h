#pragma once

#include "engine/base/File.h"
#include "engine/base/Json.h"
#include "engine/base/Strings.h"
#include "support/EngineTest.h"

namespace Testing {

class PlatformTest : public EngineTest {
protected:
    /// Restarts the engine, which writes out what was queued, and reads a file of JSON lines.
    std::vector<Json> RestartAndRead(const std::string& name) {
        Restart();
        const std::string path = folder / ("data/" + name), text = File::Exists(path) ? File::ReadAllText(path) : "";
        std::vector<Json> records;
        for (const std::string_view line : Strings::SplitLines(text)) records.push_back(Json::Parse(line));
        return records;
    }

    bool WasLogged(std::string_view text) const {
        for (const LogLine& line : logLines()) {
            if (line.message.find(text) != std::string::npos) return true;
        }
        return false;
    }
};

}  // namespace Testing
