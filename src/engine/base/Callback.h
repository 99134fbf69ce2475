#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

namespace Morvex {

template <class Signature>
class Callback;

/// A function that scripts or the host assign to a field or pass along.
///
/// Unlike std::function it copies without allocating, may be replaced or destroyed while it runs, can be compared, and
/// calling an empty one does nothing (and gives a default result).
template <class Result, class... Args>
class Callback<Result(Args...)> {
public:
    class Target {
    public:
        virtual ~Target() = default;
        virtual Result Call(Args... args) = 0;
        /// Equal for callbacks made from the same function.
        virtual const void* identity() const { return this; }
    };

    Callback() = default;
    Callback(std::nullptr_t) {}
    explicit Callback(std::shared_ptr<Target> target) : _target(std::move(target)) {}

    template <class Function>
        requires(!std::is_same_v<Function, Callback> && std::is_invocable_r_v<Result, Function&, Args...>)
    Callback(Function function) : _target(static_cast<Target*>(new Native<Function>(std::move(function)))) {}

    Result operator()(Args... args) const {
        if (const auto running = _target) return running->Call(std::forward<Args>(args)...);
        return Result();
    }

    explicit operator bool() const { return _target != nullptr; }
    bool operator==(const Callback& other) const { return identity() == other.identity(); }
    Target* target() const { return _target.get(); }

private:
    template <class Function>
    struct Native final : Target {
        explicit Native(Function&& function) : function(std::move(function)) {}
        Result Call(Args... args) override { return static_cast<Result>(function(std::forward<Args>(args)...)); }
        Function function;
    };

    const void* identity() const { return _target ? _target->identity() : nullptr; }

    std::shared_ptr<Target> _target;
};

}  // namespace Morvex
