#include "screens/shared/screen_state.h"

#include "screens/shared/doors.h"
#include "state/variables.h"

namespace screens {

std::uint8_t TravelMayClose = 0;
std::uint8_t FlyToMayClose = 0;
std::uint8_t JumpMayClose = 0;
std::uint8_t BoardingMayClose = 0;
std::uint8_t CombatMayClose = 0;
std::uint8_t FleetBattleMayClose = 0;
std::uint8_t PlanetMayClose = 0;
std::uint8_t PicturePopupMayClose = 0;
std::uint8_t ChoicePopupMayClose = 0;
std::uint8_t TextPopupMayClose = 0;
std::uint8_t YesNoPopupMayClose = 0;
std::uint8_t EncounterPopupMayClose = 0;
std::uint8_t FamePopupMayClose = 0;
std::uint8_t RewardPopupMayClose = 0;
std::uint8_t NoticePopupMayClose = 0;
std::uint8_t RetirementPopupMayClose = 0;
std::uint8_t QuitGamePopupMayClose = 0;

void ClearGameForNewStart() {
  state::ClearGameState();
  TravelMayClose = 0;
  HideTravelGamePanels();
}

}  // namespace screens
