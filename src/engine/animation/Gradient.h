#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/scene/Fields.h"

namespace Morvex {

struct GradientKey {
    float time = 0;
    Color color;
};

/// A colour over time, blended straight from key to key. White when it has no keys.
class Gradient {
public:
    Gradient() = default;
    /// The keys may come in any order.
    explicit Gradient(std::vector<GradientKey> keys);

    Color Evaluate(float time) const;
    const std::vector<GradientKey>& keys() const { return _keys; }

private:
    std::vector<GradientKey> _keys;
};

/// A list of [time, colour].
template <>
struct Stored<Gradient> : StoredValue<Gradient> {
    static void Read(Gradient& gradient, const Json& json, const ReferenceReader&);
    static Json Write(const Gradient& gradient, const ReferenceWriter&);
};

}  // namespace Morvex
