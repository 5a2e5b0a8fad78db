#include "rules/displayed_system.h"
#include "state/selection.h"


namespace rules {

void ShowSystem(Ui& ui, bool placeBodies, std::int32_t system) {
  state::DisplayedSystem = system;
  ui.RedrawSystem(placeBodies);
}

}  // namespace rules
