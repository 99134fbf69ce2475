/*
 * Fails a test for errors left in its log, and gives tests the message of a thrown exception and a
 * tolerance check on vectors.
 */
#include "support/EngineTest.h"

#include "engine/base/LogListeners.h"

namespace Testing {

EngineTest::~EngineTest() {
    // Quitting comes first, so that errors logged while the engine shuts down are still found by
    // the loop below.
    Quit();
    for (const auto& [type, message, stackTrace] : logLines()) {
        if (type >= LogType::Error)
            ADD_FAILURE() << "Unexpected " << Log::TypeName(type) << ": " << message << "\n" << stackTrace;
    }
}

std::string ErrorOf(const Callback<void()>& function) {
    try {
        function();
        return "";
    } catch (const std::exception& error) {
        return error.what();
    }
}

// The added zeros leave the distance unchanged, and the Vector4 overload compares.
testing::AssertionResult Near(Vector2 actual, Vector2 expected, float tolerance) {
    return Near(Vector3(actual, 0), Vector3(expected, 0), tolerance);
}

testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance) {
    return Near(Vector4(actual, 0), Vector4(expected, 0), tolerance);
}

testing::AssertionResult Near(Vector4 actual, Vector4 expected, float tolerance) {
    if (glm::distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    const auto text = [](Vector4 v) { return fmt::format("({}, {}, {}, {})", v.x, v.y, v.z, v.w); };
    return testing::AssertionFailure() << text(actual) << " is not near " << text(expected);
}

}  // namespace Testing
