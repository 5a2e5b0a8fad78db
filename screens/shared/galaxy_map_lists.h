// Where the galaxy map shows the lists its "Prices" and "Info" buttons open, in the map's own
// coordinates: the map places them there, and the tutorial's panel leaves those places free on
// the step that names the two buttons (screens/tutorial/tutorial_places.cpp).
#pragma once

namespace screens {

// The prices panel: on the right when opened, on the left after a drag.
inline constexpr int kPricesPanelRight = 437;
inline constexpr int kPricesPanelLeft = 8;
inline constexpr int kPricesPanelTop = 10;
// The description of the displayed system.
inline constexpr int kInfoPanelLeft = 7;
inline constexpr int kInfoPanelTop = 8;

}  // namespace screens
