/*
 * Runs functions again when state that they read has changed. While a binding runs, noteRead ties
 * it to the sources it reads; notifyChanged puts a source's readers into the schedule, which runs
 * them in a later turn. Sources, states and schedule hold plain pointers to one another, so
 * whichever goes first must remove itself from the others.
 */
#include "Platform/Base/Observable.h"

#include "Platform/Base/MainThread.h"

#include <map>
#include <vector>

namespace ravo {
namespace {

thread_local BindingState* runningBinding = nullptr;
// Kept apart from runningBinding, which UntrackedScope clears while the function still runs.
thread_local int runningBindings = 0;

struct Schedule {
    /// By serial number, which is the order of creation.
    std::map<std::uint64_t, BindingState*> due;
    std::uint64_t lastSerial = 0;
    bool isPosted = false;

    void post() {
        if (std::exchange(isPosted, true))
            return;
        postToMainThread([this] {
            // Cleared first, so that a change made by a running binding posts another turn. That
            // turn also takes what the bounds in runPending leave over.
            isPosted = false;
            Binding::runPending();
        });
    }
};

Schedule& schedule() {
    static Schedule instance;
    return instance;
}

} // namespace

struct BindingState : std::enable_shared_from_this<BindingState> {
    std::function<void()> function;
    const std::uint64_t serial = ++schedule().lastSerial;
    std::vector<const ChangeSource*> sources;
    bool isEnded = false;

    void run() {
        // The function may destroy its own binding.
        const auto keepAlive = shared_from_this();
        // Each run collects its sources anew, so a branch not taken this time no longer counts.
        forgetSources();
        // A binding created inside another's function collects its own reads, and then the outer
        // one resumes.
        BindingState* const outer = std::exchange(runningBinding, this);
        ++runningBindings;
        callGuarded(function);
        --runningBindings;
        runningBinding = outer;
    }

    void watch(const ChangeSource& source) {
        // A binding that its own function has destroyed must not register again, because nothing
        // would remove it before its state is freed.
        if (!isEnded && source.m_readers.insert(this).second)
            sources.push_back(&source);
    }

    void forgetSources() {
        for (const ChangeSource* source : sources)
            source->m_readers.erase(this);
        sources.clear();
    }
};

ChangeSource::~ChangeSource() {
    for (BindingState* reader : m_readers)
        std::erase(reader->sources, this);
}

void ChangeSource::noteRead() const {
    if (runningBinding)
        runningBinding->watch(*this);
}

void ChangeSource::notifyChanged() {
    if (m_readers.empty())
        return;
    for (BindingState* reader : m_readers)
        schedule().due.emplace(reader->serial, reader);
    schedule().post();
}

Binding::Binding(std::function<void()> function) : m_state(std::make_shared<BindingState>()) {
    m_state->function = std::move(function);
    m_state->run();
}

Binding& Binding::operator=(Binding other) noexcept {
    // The old state leaves in `other`, whose destructor ends it.
    m_state.swap(other.m_state);
    return *this;
}

Binding::~Binding() {
    if (!m_state)
        return;
    m_state->isEnded = true;
    m_state->forgetSources();
    schedule().due.erase(m_state->serial);
}

void Binding::runPending() {
    // Bindings may change what others read. The bounds keep a cycle among them from freezing the event loop.
    constexpr int maximumPasses = 8;
    int stepsBackLeft = 64;
    auto& due = schedule().due;
    for (int pass = 0; pass < maximumPasses && !due.empty(); ++pass) {
        for (auto next = due.begin(); next != due.end();) {
            const auto [serial, binding] = *next;
            // Erased before the run, which may make this binding due again or remove others, so no
            // iterator is kept across it.
            due.erase(next);
            binding->run();
            // An older binding that this one has made due may remove views whose own bindings are due as well.
            const bool isOlderDue = !due.empty() && due.begin()->first < serial;
            // If 5 makes 2 due while 7 waits, 2 runs next and then 7. Once the steps back are used
            // up, 7 runs and 2 waits for the next pass.
            next = isOlderDue && stepsBackLeft-- > 0 ? due.begin() : due.upper_bound(serial);
        }
    }
}

bool Binding::isRunning() {
    return runningBindings > 0;
}

UntrackedScope::UntrackedScope() : m_suspended(std::exchange(runningBinding, nullptr)) {}

UntrackedScope::~UntrackedScope() {
    runningBinding = m_suspended;
}

} // namespace ravo
