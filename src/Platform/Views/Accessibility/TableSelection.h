#pragma once

namespace ravo {

/// Offers a painted list's selection to screen readers on the accessibility bus, as the rows the user selected, where
/// Qt 6.4's bridge offers no selection for any table. A reader that finds it on a table reads only the cells that
/// show (Orca's flat review does); without it, it walks every cell, 600,000 of them at 100,000 tracks. It answers
/// there as well for the roles that the bridge does not know (`busRoleAnswer`). Main thread only.
void offerTableSelection();

} // namespace ravo
