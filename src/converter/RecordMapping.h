#pragma once
// How the old records become the current ones. Each mapping is a table of byte moves: an old
// field (offset, width) goes into a named field of the current record, at a byte offset within
// that field. A wider new field gets blanks after the old text; numbers keep their bytes. The
// tables are the conversion itself, and the tests walk them with distinct values.

#include <span>
#include <string>

#include "converter/OldRecords.h"
#include "store/BowlrRec.h"
#include "store/LeagueConstants.h"
#include "store/TeamRec.h"

namespace tolvane::upvane {

struct ByteMove {
    int oldOffset;
    int oldWidth;
    const char* field; // the current record's field, by its name in the store's field table
    int into = 0;      // byte offset within that field
    int newWidth = 0;  // bytes written from `into` on; 0 means to the end of the field
};

// A move resolved against a record's field table: bytes [newOffset, newOffset + newWidth).
struct ResolvedMove {
    int oldOffset;
    int oldWidth;
    int newOffset;
    int newWidth;
};

std::span<const ByteMove> teamRecordMoves();
std::span<const ByteMove> bowlerRecordMoves();
std::span<const ByteMove> constantsMoves();

// Resolves a move against a field table; nothing when the name is unknown or the move does not
// fit the field (the tests check every table this way).
std::optional<ResolvedMove> resolveMove(const ByteMove& move, std::span<const FieldInfo> fields);

TeamRec convertTeamRec(const OldTeamRec& old);
BowlrRec convertBowlerRec(const OldBowlrRec& old, int recNo);
// The make-up flags and the fixed values are set here too; LastTeamRecNo and LastBowlerRecNo
// are the old values (the caller raises them to the records written).
LeagueConstants convertConstants(const OldConstants& old);

// "Menu.sav" to "Menu.Tvk": two old menu lines are renamed and two lines are added at the end.
std::string convertMenuFile(std::string_view oldMenu);

} // namespace tolvane::upvane
