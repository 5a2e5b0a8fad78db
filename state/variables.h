// The game-state tables: every value a running game has, as plain global tables that live for the
// whole process. Nothing is allocated per game: a new game clears them and fills them again, a load
// overwrites the saved ones. They are declared by subject, so that a file includes only the tables
// it uses, and each subject's tables are defined in the .cpp beside its header:
// state/galaxy_tables.h, market_tables.h, player_tables.h, combat_tables.h, general_tables.h,
// game_day.h, selection.h, tutorial_state.h, options.h, compatibility_mode.h and no_aging.h, with
// their shapes in state/table_shapes.h.
#pragma once

namespace state {

// Clears the tables of a running game before a new game or a load. Leaves the fleets, boarding
// areas, price knowledge, high scores, save slots, StartCount, the tutorial step, the options and
// every spare top element as they were.
void ClearGameState();

}  // namespace state
