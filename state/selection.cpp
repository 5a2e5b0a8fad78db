#include "state/selection.h"

namespace state {

std::int32_t DisplayedSystem = 0;
std::int32_t SelectedBody = 0;
std::int32_t SelectedGood = 0;
std::int32_t TradeQuantity = 0;

}  // namespace state
