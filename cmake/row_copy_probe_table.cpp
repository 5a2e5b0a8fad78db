// The table and the opaque call of the row copy probe (cmake/row_copy_probe.cpp), kept in a file
// of their own so that the probe knows neither the table's alignment nor what the call returns.
#include <cstdint>

struct ProbeRow {
  std::int32_t fields[102];
};
ProbeRow probeTable[4];
std::int32_t ProbeOpaque(std::int32_t value) { return value; }
