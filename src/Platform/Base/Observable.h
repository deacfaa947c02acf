#pragma once

// State that notes who reads it, and functions that run again when what they read has changed. Main thread only.

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_set>
#include <utility>

namespace ravo {

struct BindingState;

/// Stands for a piece of state that is kept elsewhere: its getter calls noteRead, and its setter notifyChanged.
class ChangeSource {
public:
    ChangeSource() = default;
    ChangeSource(const ChangeSource&) = delete;
    ChangeSource& operator=(const ChangeSource&) = delete;
    ~ChangeSource();

    /// Does nothing outside a binding, and so is harmless on any thread.
    void noteRead() const;
    void notifyChanged();

private:
    friend struct BindingState;
    mutable std::unordered_set<BindingState*> m_readers;
};

template <typename T>
class Observable {
public:
    Observable() = default;
    Observable(T value) : m_value(std::move(value)) {}

    const T& get() const {
        m_source.noteRead();
        return m_value;
    }
    const T& operator()() const { return get(); }

    /// An equal value is no change.
    void set(T value) {
        if constexpr (std::equality_comparable<T>) {
            if (value == m_value)
                return;
        }
        edit() = std::move(value);
    }

    /// The value, to be changed in place before this turn of the event loop ends. Always counts as a change.
    T& edit() {
        m_source.notifyChanged();
        return m_value;
    }

private:
    T m_value{};
    ChangeSource m_source;
};

/// Runs a function now, and again once in each turn of the event loop after something it read has changed.
/// Older bindings run first, so one that removes a view runs before those inside that view.
class Binding {
public:
    Binding() = default;
    explicit Binding(std::function<void()> function);
    Binding(Binding&&) noexcept = default;
    Binding& operator=(Binding other) noexcept;
    ~Binding();

    /// Runs what is due without waiting for the event loop.
    static void runPending();
    /// Whether one is running on this thread, even where its reads are not tracked.
    static bool isRunning();

private:
    std::shared_ptr<BindingState> m_state;
};

/// While one exists, reads do not count towards the running binding.
class UntrackedScope {
public:
    UntrackedScope();
    UntrackedScope(const UntrackedScope&) = delete;
    UntrackedScope& operator=(const UntrackedScope&) = delete;
    ~UntrackedScope();

private:
    BindingState* m_suspended;
};

/// Calls `changed` with each new result of `read`, but not with the first. What `changed` reads is not watched.
template <typename Read, typename Changed>
[[nodiscard]] Binding onChange(Read read, Changed changed) {
    using Value = std::decay_t<std::invoke_result_t<Read&>>;
    return Binding([read, changed, last = std::optional<Value>()]() mutable {
        const Value value = read();
        const bool isNews = last.has_value() && !(*last == value);
        last.emplace(value);
        const UntrackedScope untracked;
        if (isNews)
            changed(value);
    });
}

} // namespace ravo
