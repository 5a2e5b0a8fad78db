// The pattern behind the configure-time row copy probe (cmake/RowCopyProbe.cmake): a row of 102
// ints, 4-aligned like the game-state rows, zeroed in a local, given three fields (one of them the
// result of a call the compiler cannot see into), copied into a row of a table defined in another
// file, given the same three fields again and copied into the next row. The first copy must keep
// the first values. Exits 0 where it does, 1 where the first row lost them.
#include <cstdint>

struct ProbeRow {
  std::int32_t fields[102];
};
extern ProbeRow probeTable[4];
std::int32_t ProbeOpaque(std::int32_t value);

void ProbeCopyTwice(std::int32_t first) {
  ProbeRow row{};
  if (ProbeOpaque(first) > 0) {
    row.fields[3] = 1;
    row.fields[4] = ProbeOpaque(first);
    row.fields[5] = 3;
    probeTable[1] = row;
    row.fields[3] = 11;
    row.fields[4] = 12;
    row.fields[5] = 13;
    probeTable[2] = row;
  }
}

int main() {
  ProbeCopyTwice(7);
  const ProbeRow& a = probeTable[1];
  const ProbeRow& b = probeTable[2];
  const bool kept = a.fields[3] == 1 && a.fields[4] == 7 && a.fields[5] == 3 &&
                    b.fields[3] == 11 && b.fields[4] == 12 && b.fields[5] == 13;
  return kept ? 0 : 1;
}
