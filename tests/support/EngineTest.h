#pragma once

#include <gmock/gmock.h>

#include "engine/base/Error.h"
#include "engine/base/Math.h"
#include "support/Sandbox.h"

namespace Testing {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The fixture of every test that needs an engine. An error or exception in the log fails the test, at its end, unless
/// the test has taken it: `EXPECT_EQ(TakeLogged(LogType::Error, "no such proxy"), 1)`.
class EngineTest : public testing::Test, public Sandbox {
protected:
    ~EngineTest() override;
};

/// The message of what `function` throws; empty if it throws nothing.
std::string ErrorOf(const Callback<void()>& function);

testing::AssertionResult Near(Vector2 actual, Vector2 expected, float tolerance = 1e-3f);
testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = 1e-3f);
testing::AssertionResult Near(Vector4 actual, Vector4 expected, float tolerance = 1e-3f);

}  // namespace Testing
