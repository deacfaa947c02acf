#pragma once

#include "Platform/Base/Observable.h"

#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>
#include <variant>

namespace ravo {

using Action = std::function<void()>;

/// What a view shows: a constant, an observable, or a function of observables. Main thread only.
template <typename T>
class Live {
public:
    Live() = default;

    template <typename Constant>
    requires(!std::invocable<Constant&> && std::convertible_to<Constant, T>) Live(Constant constant)
        : m_source(std::in_place_index<0>, std::move(constant)) {}

    template <typename Function>
    requires(!std::same_as<Function, Live> && std::is_invocable_r_v<T, Function&> && std::copy_constructible<Function>)
        Live(Function function)
        : m_source(std::in_place_index<1>, std::move(function)) {}

    /// The observable must outlive the view.
    template <std::convertible_to<T> U>
    Live(const Observable<U>& observable) : Live([&observable]() -> T { return observable.get(); }) {}

    T operator()() const { return isConstant() ? std::get<0>(m_source) : std::get<1>(m_source)(); }
    bool isConstant() const { return m_source.index() == 0; }

private:
    std::variant<T, std::function<T()>> m_source;
};

/// What a control shows and edits: an observable, or a getter with a setter. Main thread only.
template <typename T>
struct TwoWay {
    TwoWay(Live<T> getter, std::function<void(T)> setter) : get(std::move(getter)), set(std::move(setter)) {}

    /// The observable must outlive the view.
    TwoWay(Observable<T>& observable)
        : get(observable), set([&observable](T value) { observable.set(std::move(value)); }) {}

    Live<T> get;
    std::function<void(T)> set;
};

/// `whenTrue` while the condition holds, else `whenFalse`.
template <typename T>
auto either(Live<bool> condition, T whenTrue, T whenFalse) {
    return [=] { return condition() ? whenTrue : whenFalse; };
}

/// A part of a value that a host passes in, followed live.
template <typename Value, typename Getter>
auto derived(Live<Value> value, Getter getter) {
    return [value = std::move(value), getter] { return std::invoke(getter, value()); };
}

} // namespace ravo
