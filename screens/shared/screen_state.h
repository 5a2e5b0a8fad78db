// What the screens keep of their own between showings: the close permissions of the guarded screens
// and popups, and the panels a new game must not find open. The game state (state/) knows nothing
// of either. Like every screen, these reach up only through the doors (doors.h).
#pragma once

#include <cstdint>

namespace screens {

// Close permission of the guarded screens and popups (screens/shared/guarded_close.h): a screen's
// own buttons, or the rules through the screen's Close, set its flag before closing; its close query
// refuses otherwise, and its close handler clears it.
extern std::uint8_t TravelMayClose;
extern std::uint8_t FlyToMayClose;
extern std::uint8_t JumpMayClose;  // the jump window's, as FlyToMayClose is the flight window's
extern std::uint8_t BoardingMayClose;
extern std::uint8_t CombatMayClose;
extern std::uint8_t FleetBattleMayClose;
extern std::uint8_t PlanetMayClose;
extern std::uint8_t PicturePopupMayClose;
extern std::uint8_t ChoicePopupMayClose;
extern std::uint8_t TextPopupMayClose;
extern std::uint8_t YesNoPopupMayClose;
extern std::uint8_t EncounterPopupMayClose;
extern std::uint8_t FamePopupMayClose;
extern std::uint8_t RewardPopupMayClose;
extern std::uint8_t NoticePopupMayClose;
extern std::uint8_t RetirementPopupMayClose;
// The quit question's: its own, since it may stand over the yes/no popup.
extern std::uint8_t QuitGamePopupMayClose;

// Before a new game or a load: clears the game state (state::ClearGameState), takes back a close
// granted to the travel screen of the game before, and then hides that game's panels
// (HideTravelGamePanels).
void ClearGameForNewStart();

}  // namespace screens
