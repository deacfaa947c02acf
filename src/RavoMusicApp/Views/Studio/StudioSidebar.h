#pragma once

#include "Platform/Views/View.h"
#include "RavoKit/Localization/RavoText.h"
#include "RavoMusicApp/ViewModels/MusicSidebarDestination.h"

namespace ravo {

class MusicStudioViewModel;

/// The rows that choose what the studio's centre shows. Main thread only.
View leftSidebar(MusicStudioViewModel& model, Action onNewPlaylist);

/// The title of a page of the sidebar's tools, which also names the page itself; none for a page of tracks.
std::optional<LocalizedText> toolTitle(MusicSidebarDestination::Page page);

} // namespace ravo
