#include "RavoMusicApp/ViewModels/PlayQueue.h"

#include <random>

namespace ravo {

namespace {

/// How the queue goes on from an entry that played, or that the user chose and that failed, if it fails to open
/// when played again.
constexpr PlayQueue::Step playedAgain{.wraps = true};

} // namespace

void PlayQueue::begin(const TrackPtr& track, TrackList context, bool shuffled) {
    const auto isTheTrack = [&track](const TrackPtr& entry) { return entry->id == track->id; };
    if (shuffled || context.isEmpty()) {
        context.removeIf(isTheTrack);
        std::shuffle(context.begin(), context.end(), std::mt19937_64(std::random_device()()));
        context.prepend(track);
    }
    const auto found = std::find_if(context.cbegin(), context.cend(), isTheTrack);
    m_index = found == context.cend() ? 0 : found - context.cbegin();
    m_entries = std::move(context);
    // Shuffling the queue while it passes over a file is no choice of a track: it goes on, as after any edit.
    m_unopened.clear();
}

void PlayQueue::insertNext(const TrackPtr& track) {
    if (m_entries.isEmpty())
        begin(track, {}, false);
    else
        m_entries.insert(m_index + 1, track);
    m_unopened.clear();
}

void PlayQueue::remove(qsizetype position) {
    if (position < 0 || position >= m_entries.size() || position == m_index)
        return;
    m_entries.removeAt(position);
    if (position < m_index)
        --m_index;
    m_unopened.clear();
}

const TrackPtr& PlayQueue::moveTo(qsizetype position, std::optional<Step> step) {
    m_unopened.clear();
    m_step = step;
    return m_entries.at(m_index = position);
}

std::optional<qsizetype> PlayQueue::following(bool wraps) const {
    if (m_index + 1 < m_entries.size())
        return m_index + 1;
    return wraps && !m_entries.isEmpty() ? std::optional<qsizetype>(0) : std::nullopt;
}

std::optional<qsizetype> PlayQueue::preceding(bool wraps) const {
    if (m_index > 0)
        return m_index - 1;
    return wraps && !m_entries.isEmpty() ? std::optional(m_entries.size() - 1) : std::nullopt;
}

TrackPtr PlayQueue::goPastUnopened() {
    if (!goesOnPastUnopened()) {
        markPlayed();
        return nullptr;
    }
    m_unopened.insert(m_index);
    const qsizetype count = m_entries.size();
    const qsizetype direction = m_step->backward ? -1 : 1;
    for (qsizetype distance = 1; distance < count; ++distance) {
        const qsizetype position = m_index + direction * distance;
        if (!m_step->wraps && (position < 0 || position >= count))
            break;
        if (const qsizetype wrapped = (position + count) % count; !m_unopened.contains(wrapped))
            return m_entries.at(m_index = wrapped);
    }
    markPlayed();
    return nullptr;
}

bool PlayQueue::needsMarkPlayed() const {
    return m_step != playedAgain || !m_unopened.isEmpty();
}

void PlayQueue::markPlayed() {
    m_step = playedAgain;
    m_unopened.clear();
}

void PlayQueue::advanceTo(const Uuid& id, RepeatMode repeatMode) {
    // The armed entry is the first one looked at, unless the queue changed while it was already sounding.
    const qsizetype first = repeatMode == RepeatMode::one ? std::max<qsizetype>(m_index, 0) : m_index + 1;
    for (qsizetype step = 0; step < m_entries.size(); ++step) {
        if (const qsizetype position = (first + step) % m_entries.size(); m_entries.at(position)->id == id) {
            m_index = position;
            return;
        }
    }
}

} // namespace ravo
