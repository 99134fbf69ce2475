/*
 * Gives Lua the engine's math types: vectors, quaternions, matrices, colors and simple shapes,
 * with their operators and helper functions. They are registered as values on the engine module,
 * in four groups that the last function calls in turn. Vectors of two, three and four components
 * share one template, which returns its builder so that each size can add what is its own. Many
 * entries are small lambdas, since the functions behind them are templates or overloaded and have
 * no single address to bind.
 */
#include "bindings/Binding.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace Tavlo {
namespace {

// Works for types with a static length() and an index operator, which is why it serves vectors and
// quaternions alike. The components come out in the order of that index operator.
template <class V>
std::string ToText(const V& vector) {
    std::string text;
    // The first component is preceded by the opening bracket and each later one by a comma, so
    // (0.5, 1.5) grows as "(0.5", then "(0.5, 1.5", and gets its closing bracket on return.
    for (int axis = 0; axis < V::length(); ++axis) text += fmt::format("{}{}", axis == 0 ? "(" : ", ", vector[axis]);
    return text + ")";
}

/// What vectors of every length have.
template <class V>
auto BindVector(const Lua::Module& engine, const char* name) {
    // Scale multiplies component by component, so (1, 2) and (3, 4) give (3, 8), while Dot gives
    // 11. The __mul operator is there twice so that both v * 2 and 2 * v work; there is none for
    // two vectors. For (3, 4) magnitude is 5 and sqrMagnitude 25, which spares the root when
    // lengths are only compared. Lua passes the operand of a unary minus twice, hence the unused
    // second parameter of __unm.
    return engine.Value<V>(name)
        .Field("x", &V::x)
        .Field("y", &V::y)
        .StaticProperty("zero", [] { return V(0); })
        .StaticProperty("one", [] { return V(1); })
        .Property("magnitude", [](V self) { return glm::length(self); })
        .Property("sqrMagnitude", [](V self) { return glm::dot(self, self); })
        .Static("Dot", [](V a, V b) { return glm::dot(a, b); })
        .Static("Distance", [](V a, V b) { return glm::distance(a, b); })
        .Static("Scale", [](V a, V b) { return a * b; })
        .Static("Lerp", [](V from, V to, float t) { return Math::Lerp(from, to, t); })
        .Operator("__add", [](V a, V b) { return a + b; })
        .Operator("__sub", [](V a, V b) { return a - b; })
        .Operator("__mul", [](V a, float k) { return a * k; })
        .Operator("__mul", [](float k, V a) { return a * k; })
        .Operator("__div", [](V a, float k) { return a / k; })
        .Operator("__unm", [](V a, V) { return -a; })
        .Operator("__tostring", &ToText<V>);
}

void BindVectors(const Lua::Module& engine) {
    // Arguments left out count as 0, so passing only 3 gives (3, 0).
    BindVector<Vector2>(engine, "Vector2")
        .Constructor<float, float>(Defaults(0, 0))
        .Property("normalized", [](Vector2 self) { return Math::Normalized(self); });

    // Cross depends on the order of its operands: (1, 0, 0) with (0, 1, 0) gives (0, 0, 1), and
    // swapped it gives (0, 0, -1). The direction constants, Angle and MoveTowards are also offered
    // for this size alone.
    BindVector<Vector3>(engine, "Vector3")
        .Constructor<float, float, float>(Defaults(0, 0, 0))
        .Field("z", &Vector3::z)
        .Constant("right", kRight)
        .Constant("up", kUp)
        .Constant("forward", kForward)
        .Property("normalized", [](Vector3 self) { return Math::Normalized(self); })
        .Static("Cross", [](Vector3 a, Vector3 b) { return glm::cross(a, b); })
        .Static("Angle", [](Vector3 from, Vector3 to) { return Math::Angle(from, to); })
        .Static("MoveTowards", [](Vector3 from, Vector3 to, float step) { return Math::MoveTowards(from, to, step); });

    // Has no normalized property, as that is added per size and not by the shared template.
    BindVector<Vector4>(engine, "Vector4")
        .Constructor<float, float, float, float>(Defaults(0, 0, 0, 0))
        .Field("z", &Vector4::z)
        .Field("w", &Vector4::w);
}

void BindRotations(const Lua::Module& engine) {
    // Scripts pass x, y, z, w, but the C++ constructor wants w first, so New reorders them: (0, 0,
    // 0, 1) becomes Quaternion(1, 0, 0, 0). Euler takes either one value or three separate
    // numbers, which are packed into one. A product of two rotations applies the right one first,
    // and a rotation times a vector turns the vector.
    engine.Value<Quaternion>("Quaternion")
        .Static("New", [](float x, float y, float z, float w) { return Quaternion(w, x, y, z); })
        .Field("x", &Quaternion::x)
        .Field("y", &Quaternion::y)
        .Field("z", &Quaternion::z)
        .Field("w", &Quaternion::w)
        .Constant("identity", Quaternion())
        .Property("eulerAngles", &Math::EulerAngles)
        .Static("Euler", &Math::Euler)
        .Static("Euler", [](float x, float y, float z) { return Math::Euler({x, y, z}); })
        .Static("AngleAxis", &Math::AngleAxis)
        .Static("LookRotation", &Math::LookRotation, Defaults(kUp))
        .Static("FromToRotation", &Math::FromToRotation)
        .Static("Inverse", &Math::Inverse)
        .Static("Slerp", [](Quaternion from, Quaternion to, float t) { return Math::Slerp(from, to, t); })
        .Static("Angle", [](Quaternion from, Quaternion to) { return Math::Angle(from, to); })
        .Operator("__mul", [](Quaternion a, Quaternion b) { return a * b; })
        .Operator("__mul", [](Quaternion rotation, Vector3 vector) { return rotation * vector; })
        .Operator("__tostring", &ToText<Quaternion>);

    // The inverse is worked out on every read, so a script that needs it often should keep the
    // result. MultiplyPoint and MultiplyVector are functions of Math, not members of the matrix;
    // bound as methods, they get the matrix as their first argument.
    engine.Value<Matrix4x4>("Matrix4x4")
        .StaticProperty("identity", [] { return Matrix4x4(); })
        .Static("TRS", &Math::TRS)
        .Property("inverse", [](const Matrix4x4& self) { return glm::inverse(self); })
        .Method("MultiplyPoint", &Math::MultiplyPoint)
        .Method("MultiplyVector", &Math::MultiplyVector)
        .Operator("__mul", [](const Matrix4x4& a, const Matrix4x4& b) { return a * b; });
}

void BindColor(const Lua::Module& engine) {
    // Only the last argument has a default, so (1, 0, 0) is an opaque red and the other three must
    // be given. A number factor goes on the right, as the form with the number first exists for
    // vectors only. Printing goes through ToVector, which supplies the length and index that
    // ToText needs.
    engine.Value<Color>("Color")
        .Constructor<float, float, float, float>(Defaults(1))
        .Static("Parse", &Color::Parse)
        .Static("Lerp", [](Color from, Color to, float t) { return Math::Lerp(from, to, t); })
        .Field("r", &Color::r)
        .Field("g", &Color::g)
        .Field("b", &Color::b)
        .Field("a", &Color::a)
        .Constant("clear", Colors::kClear)
        .Constant("black", Colors::kBlack)
        .Constant("gray", Colors::kGray)
        .Constant("white", Colors::kWhite)
        .Constant("red", Colors::kRed)
        .Constant("green", Colors::kGreen)
        .Constant("blue", Colors::kBlue)
        .Constant("yellow", Colors::kYellow)
        .Operator("__add", [](Color a, Color b) { return a + b; })
        .Operator("__mul", [](Color a, Color b) { return a * b; })
        .Operator("__mul", [](Color a, float k) { return a * k; })
        .Operator("__tostring", [](Color self) { return ToText(self.ToVector()); });
}

void BindShapes(const Lua::Module& engine) {
    // The four fields are the state a script can write; xMax, yMax, size and center can only be
    // read. All four constructor arguments are required.
    engine.Value<Rect>("Rect")
        .Constructor<float, float, float, float>()
        .Field("x", &Rect::x)
        .Field("y", &Rect::y)
        .Field("width", &Rect::width)
        .Field("height", &Rect::height)
        .Property("xMax", &Rect::xMax)
        .Property("yMax", &Rect::yMax)
        .Property("size", &Rect::size)
        .Property("center", &Rect::center)
        .Method("Contains", &Rect::Contains)
        .Method("Overlaps", &Rect::Overlaps);

    engine.Value<RectOffset>("RectOffset")
        .Constructor<int, int, int, int>()
        .Field("left", &RectOffset::left)
        .Field("right", &RectOffset::right)
        .Field("top", &RectOffset::top)
        .Field("bottom", &RectOffset::bottom);

    // New goes through FromSize, whereas the writable fields are center and extents. Code that
    // changes a box later sets extents, since size, min and max have no setter.
    engine.Value<Bounds>("Bounds")
        .Static("New", &Bounds::FromSize)
        .Field("center", &Bounds::center)
        .Field("extents", &Bounds::extents)
        .Property("min", &Bounds::min)
        .Property("max", &Bounds::max)
        .Property("size", &Bounds::size)
        .Method("Contains", &Bounds::Contains)
        .Method("Intersects", &Bounds::Intersects);

    // The direction is brought to unit length on creation, so (0, 0, 5) is kept as (0, 0, 1). With
    // no setter for either property, a script can't put in a longer direction afterwards; it makes
    // a new ray.
    engine.Value<Ray>("Ray")
        .Static("New", [](Vector3 origin, Vector3 direction) { return Ray{origin, Math::Normalized(direction)}; })
        .Property("origin", &Ray::origin)
        .Property("direction", &Ray::direction)
        .Method("GetPoint", &Ray::GetPoint);
}

}  // namespace

// Vectors go first; the later groups work with Vector3 values, such as kUp, the default of
// LookRotation.
void BindEngineMath(const Modules& modules) {
    BindVectors(modules.engine);
    BindRotations(modules.engine);
    BindColor(modules.engine);
    BindShapes(modules.engine);
}

}  // namespace Tavlo
