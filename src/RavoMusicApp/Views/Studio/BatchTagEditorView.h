#pragma once

#include "Platform/Views/View.h"

namespace ravo {

class MusicStudioViewModel;

/// The page that edits the tags, covers and file names of one or many tracks. Main thread only.
View batchTagEditorView(MusicStudioViewModel& model);

} // namespace ravo
