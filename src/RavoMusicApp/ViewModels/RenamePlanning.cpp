/*
 * Works out renames against a picture of the disk that starts as the real one and changes with
 * each accepted step. planRenames() walks forward to build a plan, renamesCarriedOut() walks one
 * backward to see what happened, and renamesOutOfReach() picks the steps whose folder can tell
 * nothing.
 */
#include "RavoMusicApp/ViewModels/RenamePlanning.h"

#include "Platform/Base/Files.h"

#include <QHash>

#include <filesystem>

namespace ravo {
namespace {

/// Renames files in thought only, since one may take the name that another has just given up.
class DryRun {
public:
    // A file that already bears its new name is refused, as both paths are then the same existing
    // one.
    bool rename(const FilePath& from, const FilePath& to) {
        if (!exists(from) || exists(to))
            return false;
        m_existsByNow[from] = false;
        m_existsByNow[to] = true;
        return true;
    }

private:
    bool exists(const FilePath& path) const { return m_existsByNow.value(path, fileExists(path)); }

    QHash<FilePath, bool> m_existsByNow;
};

} // namespace

RenamePlan planRenames(const TrackList& targets, FilenameTemplate nameTemplate, const std::stop_token& stop) {
    DryRun files;
    RenamePlan plan;
    for (const TrackPtr& track : targets) {
        if (stop.stop_requested())
            break;
        const FilePath renamed = track->url.parent() / AudioTagEditorEngine::formatFilename(*track, nameTemplate);
        if (files.rename(track->url, renamed))
            plan.append({track->url, renamed});
    }
    return plan;
}

RenamePlan renamesCarriedOut(const RenamePlan& plan) {
    // They are those that can be undone, last first.
    DryRun files;
    RenamePlan carriedOut;
    // If a became b and then c became a, a must go back to c before b can return to a.
    for (auto step = plan.crbegin(); step != plan.crend(); ++step) {
        if (files.rename(step->to, step->from))
            carriedOut.prepend(*step);
    }
    return carriedOut;
}

RenamePlan renamesOutOfReach(const RenamePlan& plan) {
    RenamePlan outOfReach;
    std::ranges::copy_if(plan, std::back_inserter(outOfReach), [](const PlannedRename& step) {
        std::error_code failure;
        // A missing folder sets the error code, while the result of is_empty() alone would be
        // false for it.
        return std::filesystem::is_empty(step.from.parent().c_str(), failure) || failure;
    });
    return outOfReach;
}

} // namespace ravo
