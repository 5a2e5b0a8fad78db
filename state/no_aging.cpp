#include "state/no_aging.h"

namespace state {

std::uint8_t NoAgingFlag = 0;

}  // namespace state
