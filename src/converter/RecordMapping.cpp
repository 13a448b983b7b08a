/*
 * Maps the old team, bowler and constants records to the current ones. Each ByteMove gives an old
 * offset and width and names a current field. resolveMove finds that field in the target's field
 * table, and applyMoves blanks the target span and copies the old bytes in. convertConstants then
 * adds the make-up rules and fixed settings. convertMenuFile rewrites the old menu text line by
 * line.
 */
#include "converter/RecordMapping.h"

#include <cstring>
#include <stdexcept>
#include <vector>

namespace tolvane::upvane {

namespace {

// Only these four spans carry over. Every other byte of the new TeamRec is left as the record
// starts, since convertTeamRec does not clear it first.
constexpr ByteMove TeamMoves[] = {
    {0, 20, "TeamName"},
    {54, 10, "TeamDate"},
    {70, 2, "TeamRes3"},
    {88, 2, "TeamRes4"},
};

// The two Suffix entries fill parts of one field. The 2-byte old suffix at 27 goes to positions
// 0..1 and the 1-byte one at 134 to position 2. Each entry blanks only its own span, so the two do
// not overwrite each other. Without the explicit width, the first entry would blank the field from
// its start to the end.
constexpr ByteMove BowlerMoves[] = {
    {2, 12, "FirstName"},          {14, 12, "LastName"},     {26, 1, "MidInit"},
    {27, 2, "Suffix", 0, 2},       {134, 1, "Suffix", 2, 1}, {29, 20, "Address1"},
    {164, 15, "Address2"},         {49, 20, "City"},         {69, 20, "State"},
    {89, 10, "ZipCode"},           {99, 14, "Phone"},        {113, 10, "Birthday"},
    {123, 11, "SsNumber"},         {140, 2, "Age"},          {142, 2, "SexCode"},
    {222, 4, "AbcCardPart2"},      {144, 4, "AbcCardPart1"}, {226, 4, "WibcCardPart2"},
    {148, 4, "WibcCardPart1"},     {179, 10, "Nickname"},    {189, 10, "DatePaid"},
    {204, 10, "BowlerSanctionNo"}, {214, 2, "Captain"},      {152, 4, "BowlerRes1"},
    {156, 4, "BowlerRes2"},        {136, 2, "PayOffset"},    {220, 2, "FeesPaidIn"},
};

// Offsets are positions in the 1200-byte old record, and each target is found by field name in
// LeagueConstants' table. Old bytes not listed here, such as 198..233, are not carried over.
constexpr ByteMove ConstantsMoves[] = {
    {0, 25, "LeagueName"},
    {25, 15, "SanctionNo"},
    {40, 20, "PresidentName"},
    {60, 20, "VicePresName"},
    {80, 20, "SecretaryName"},
    {100, 20, "TreasurerName"},
    {120, 20, "AssociationName"},
    {140, 14, "PresidentPhone"},
    {154, 14, "VicePresPhone"},
    {168, 14, "SecretaryPhone"},
    {182, 14, "TreasurerPhone"},
    {196, 2, "DaysBetween"},
    // One old 4-byte value spans the two bonus Integers.
    {234, 4, "MaleHiGameBonus", 0, 4},
    {238, 2, "TopAvgNextToName"},
    {240, 2, "TopAvgCount"},
    {242, 2, "TopAvgDecimals"},
    {244, 2, "TopAvgMinGames"},
    {246, 2, "RecapPrintFlags"},
    {248, 2, "AltAverageOrder"},
    {250, 2, "BypassPrintOptions"},
    {252, 2, "YabaAwardsAfterGames"},
    {254, 2, "OverAvgTeamBonus"},
    {256, 2, "SortLowToHigh"},
    {258, 48, "EditorPath"},
    {306, 2, "SeriesFirstInHighs"},
    {308, 2, "VacantTeamHdcpZero"},
    {310, 2, "VacantTeamAddsWonLost"},
    {312, 2, "Reserved402"},
    {314, 2, "ScoreSheetTeamHdcpBox"},
    {316, 2, "WindowSizePct"},
    {318, 2, "Reserved628"},
    {320, 2, "RecapTeamScratchTotals"},
    {322, 2, "ExtraLineBetween"},
    {328, 2, "PrintTeamHdcp"},
    {330, 2, "FieldIncludesSeries"},
    {332, 2, "Reserved314"},
    {334, 2, "EuroDates"},
    {336, 2, "HighSeriesGames"},
    {338, 2, "UseNicknames"},
    {340, 2, "TeamHdcpMethod"},
    {346, 2, "MatchPointSystem"},
    {348, 2, "PetersonPoints"},
    {350, 2, "Reserved338"},
    {352, 2, "FieldSystem"},
    {354, 2, "BlindMatchPointToWinner"},
    {356, 4, "MaleHdcpPct"},
    {360, 2, "MaleHdcpBase"},
    {362, 4, "FemaleHdcpPct"},
    {366, 2, "FemaleHdcpBase"},
    {368, 4, "TeamHdcpPct"},
    {372, 2, "TeamHdcpBase"},
    {374, 2, "MaxMaleHdcp"},
    {376, 2, "MaxFemaleHdcp"},
    {378, 2, "MinBowlerHdcp"},
    {380, 2, "AvgFloorPins"},
    {382, 2, "PetersonPins"},
    {386, 2, "ScratchAndHdcpPoints"},
    {388, 2, "FieldTopPoints"},
    {390, 2, "FieldPointStep"},
    {396, 2, "SortOnCurrentWins"},
    {398, 2, "UseEnterAvgGames"},
    {400, 2, "GamesPerSession"},
    {402, 2, "PointsPerGame"},
    {404, 2, "PointsPerSeries"},
    {406, 2, "IndPointsPerGame"},
    {408, 2, "IndPointsPerSeries"},
    {410, 2, "MaxGameScore"},
    {412, 2, "Reserved570"},
    {414, 2, "Reserved572"},
    {416, 2, "EnterAvgAfterGames"},
    {418, 2, "AvgDecimals"},
    {420, 2, "ScheduleWeeksToPrint"},
    {422, 2, "SplitEndLane"},
    {424, 2, "SplitNextLane"},
    {428, 2, "TurboKey"},
    {430, 2, "VacantMaleScore"},
    {432, 2, "VacantFemaleScore"},
    {434, 2, "VacantTeamNo"},
    {440, 2, "ManualWonLost"},
    {442, 2, "ScoreSheetSubLine"},
    {444, 2, "BowlingOrder"},
    {446, 2, "ZeroHighsWeekly"},
    {448, 2, "PrintSubPhones"},
    {450, 2, "PrintScratchTeamPins"},
    {452, 2, "TwoWonLostColumns"},
    {454, 2, "AltHighGameColumn"},
    {456, 2, "StandingsSortKey"},
    {458, 2, "TeamPrecedence"},
    {460, 2, "HighsToPrint"},
    {462, 2, "SortHighsByPrecedence"},
    {464, 2, "ZeroCurrentWonLost"},
    {466, 2, "PointsOnlyNoLosses"},
    {468, 2, "Reserved408"},
    {470, 2, "NoPercentColumn"},
    {472, 2, "NoTeamAverages"},
    {474, 2, "HighSeriesAllGames"},
    {476, 2, "CountGameA"},
    {478, 2, "CountGameB"},
    {480, 2, "CountSeriesA"},
    {482, 2, "CountSeriesB"},
    {484, 2, "CountSeriesC"},
    {486, 2, "CountSeriesD"},
    {488, 2, "ScoreSheetNoNames"},
    {490, 2, "PrintSeasonAndLastWeekHighs"},
    {492, 2, "SkipTeamHdcpHighIfZero"},
    {494, 2, "FreezeSeasonWonLost"},
    {496, 2, "RecapHdcpKind"},
    {498, 2, "ScoreSheetDirect"},
    {500, 2, "TeamHiGameBonus"},
    {502, 2, "MarginBonusPoints"},
    {514, 2, "ShowLineupFirst"},
    {516, 4, "LeagueFileVersion"},
    {520, 2, "PrintOfficerLanes"},
    {522, 2, "SecretaryTeamNo"},
    {524, 2, "AutoProperCase"},
    {526, 2, "SpecMaleOverAvgGame"},
    {528, 2, "SpecMaleOverAvgSeries"},
    {530, 2, "SpecMaleHiGame"},
    {532, 2, "SpecFemaleHiGame"},
    {534, 2, "SpecMaleHiSeries"},
    {536, 2, "SpecFemaleHiSeries"},
    {538, 2, "IncludeAbcAwards"},
    {540, 2, "IncludeWibcAwards"},
    {542, 2, "IncludeYabaAwards"},
    {544, 2, "SpecFemaleOverAvgGame"},
    {546, 2, "SpecFemaleOverAvgSeries"},
    {550, 2, "Reserved1010"},
    {562, 2, "MaxTeamHdcp"},
    {564, 2, "MinTeamAvgPins"},
    {566, 2, "LabelTopLines5159"},
    {568, 2, "LabelTopLines5160"},
    {570, 2, "LabelTopLines5162"},
    {572, 2, "BlindTeamBowlerHdcpZero"},
    {574, 2, "VacantMaleSetHdcp"},
    {576, 2, "VacantFemaleSetHdcp"},
    {578, 2, "VacantMaleHdcp"},
    {580, 2, "VacantFemaleHdcp"},
    {582, 2, "FullHdcpAbovePins"},
    {584, 2, "MinTeamHdcp"},
    {586, 2, "TreasurerTeamNo"},
    {588, 2, "LastTeamRecNo"},
    {590, 2, "SkipBowlerHdcpHighIfZero"},
    {592, 2, "ScoreSheetPoints"},
    {594, 2, "BowlerHighsKind"},
    {596, 2, "BowlerPrecedence"},
    {598, 2, "NoLaneNumbers"},
    {600, 2, "Reserved482"},
    {602, 2, "IncludeNewsReport"},
    {604, 2, "RecapWeeklyHighs"},
    {606, 2, "AltNextToName"},
    {608, 2, "AltSpaceBetweenTeams"},
    {610, 2, "LeaveSubsOff"},
    {612, 2, "RecapFileCount"},
    {614, 2, "Reserved998"},
    {616, 2, "TrackFinances"},
    {618, 2, "WeeksInSeason"},
    {620, 2, "HideChargeColumn"},
    {622, 2, "TreasurerOnly"},
    {624, 4, "WeeklyFee"},
    {628, 4, "Reserved946"},
    {632, 4, "MaleSanctionFee"},
    {636, 4, "FemaleSanctionFee"},
    {640, 4, "MaleSanctionFeeOther"},
    {644, 2, "AskSpecialFund"},
    {648, 4, "SponsorFeeTotal"},
    {652, 4, "FemaleSanctionFeeOther"},
    {672, 2, "LastBowlerRecNo"},
    {674, 2, "Reserved1016"},
    {678, 2, "ScoreSheetFontSize"},
    {680, 2, "ScoreSheetFontBold"},
    {682, 2, "AwardInLeague"},
    {684, 2, "Reserved1004"},
    {686, 2, "HideHotKeys"},
    {688, 4, "EditorChoiceAlways"},
    {694, 2, "NoContinuousPaper"},
    {696, 2, "SeasonPayoffColumn"},
    {711, 11, "UploadPassword"},
    {722, 4, "UploadLeagueCode"},
    {726, 10, "StartDate"},
    {736, 10, "EndDate"},
    {746, 20, "AwardLeagueCode"},
    {766, 20, "AwardDayTime"},
    {786, 20, "CenterName"},
    {806, 10, "AssociationNo"},
    {816, 10, "CenterNo"},
    {826, 20, "AssocSecName"},
    {846, 20, "AssocSecTitle"},
    {866, 20, "AssocSecAddress"},
    {886, 20, "AssocSecCity"},
    {906, 20, "AssocSecStateZip"},
    {926, 20, "LeagueNo"},
    {946, 20, "MailAwardsName"},
    {966, 20, "MailAwardsLine2"},
    {986, 15, "MailAwardsAddress"},
    {1001, 15, "MailAwardsCity"},
    {1016, 10, "MailAwardsZip"},
    {1126, 2, "Reserved418"},
    {1130, 4, "BlindMalePins"},
    {1134, 4, "BlindFemalePins"},
    {1138, 4, "VacantTeamWithinPins"},
    {1166, 2, "IncludeSpecMale"},
    {1168, 2, "IncludeSpecFemale"},
    {1170, 2, "Reserved662"},
    {1172, 2, "Reserved664"},
    {1174, 2, "NewsTeamGameMin"},
    {1176, 2, "NewsTeamSeriesMin"},
    {1178, 2, "NewsMaleGameMin"},
    {1180, 2, "NewsMaleSeriesMin"},
    {1182, 2, "NewsFemaleGameMin"},
    {1184, 2, "NewsFemaleSeriesMin"},
    {1186, 2, "NewsTeamScores"},
    {1188, 2, "NewsTeamHighs"},
    {1190, 2, "NewsMaleHighs"},
    {1192, 2, "NewsFemaleHighs"},
    {1194, 2, "HighsIncludeSubs"},
};

// Old constants fields read by the make-up rules rather than moved.
constexpr int OldAdultFlag = 342;
// None of these three offsets appears in ConstantsMoves. They are only read through getInt by
// convertConstants.
constexpr int OldJuniorFlag = 344;
constexpr int OldMakeUpCode = 394;

// Fills the whole target span with blanks and then copies oldWidth bytes over its start, so a
// shorter old value ends blank-padded. A 12-byte old name moved into a 20-byte field gives 12
// copied bytes and 8 blanks.
template <std::size_t N, std::size_t M>
void applyMoves(const FixedRecord<N>& from, FixedRecord<M>& to, std::span<const ByteMove> moves,
                std::span<const FieldInfo> fields) {
    for (const ByteMove& move : moves) {
        // An entry that names no field or fails resolveMove's checks throws logic_error naming the
        // field; it does not come back as a conversion problem.
        std::optional<ResolvedMove> r = resolveMove(move, fields);
        if (!r) throw std::logic_error(std::string("conversion table names ") + move.field);
        std::uint8_t* out = to.bytes().data() + r->newOffset;
        std::memset(out, ' ', static_cast<std::size_t>(r->newWidth));
        std::memcpy(out, from.bytes().data() + r->oldOffset, static_cast<std::size_t>(r->oldWidth));
    }
}

} // namespace

std::span<const ByteMove> teamRecordMoves() {
    return TeamMoves;
}
std::span<const ByteMove> bowlerRecordMoves() {
    return BowlerMoves;
}
std::span<const ByteMove> constantsMoves() {
    return ConstantsMoves;
}

// The target offset is the field's offset plus `into`. For {134, 1, "Suffix", 2, 1}, the byte goes
// to the Suffix offset plus 2 with width 1.
std::optional<ResolvedMove> resolveMove(const ByteMove& move, std::span<const FieldInfo> fields) {
    const FieldInfo* f = findField(fields, move.field);
    if (!f) return std::nullopt;
    // A newWidth of 0 or less means the rest of the field from `into`. For a 20-byte field with
    // into 0, that is all 20 bytes.
    ResolvedMove r{move.oldOffset, move.oldWidth, f->offset + move.into,
                   move.newWidth > 0 ? move.newWidth : f->width - move.into};
    // A move may span neighbouring fields (one old 4-byte value into two Integers) but never
    // writes fewer bytes than it reads.
    if (move.into < 0 || r.newWidth < r.oldWidth || move.oldOffset < 0 || move.oldWidth <= 0)
        return std::nullopt;
    return r;
}

// Only the four TeamMoves spans are written, so the rest of the record is whatever a new TeamRec
// holds.
TeamRec convertTeamRec(const OldTeamRec& old) {
    TeamRec rec;
    applyMoves(old, rec, TeamMoves, TeamRec::fields());
    return rec;
}

BowlrRec convertBowlerRec(const OldBowlrRec& old, int recNo) {
    BowlrRec rec;
    // Clearing first matters because applyMoves touches only the mapped spans. The old record
    // number at offset 0 is not in BowlerMoves.
    ClearBowlerRec(rec); // every text blank, every number 0
    applyMoves(old, rec, BowlerMoves, BowlrRec::fields());
    // The number comes from the caller and is narrowed to 16 bits.
    rec.setRecNo(static_cast<std::int16_t>(recNo));
    return rec;
}

LeagueConstants convertConstants(const OldConstants& old) {
    LeagueConstants c;
    applyMoves(old, c, ConstantsMoves, LeagueConstants::fields());

    // Make-up code 1 sets adult males, 2 sets adult females and 3 sets both; any other value sets
    // neither. The junior and adult flags can only add to these. For example, code 1 with the
    // adult flag at 1 ends with both adult flags set.
    const int makeUp = old.getInt(OldMakeUpCode);
    if (makeUp == 1 || makeUp == 3) c.setHasAdultMales(1);
    if (makeUp == 2 || makeUp == 3) c.setHasAdultFemales(1);
    if (old.getInt(OldJuniorFlag) == 1) {
        c.setHasJuniorMales(1);
        c.setHasJuniorFemales(1);
    }
    if (old.getInt(OldAdultFlag) == 1) {
        c.setHasAdultMales(1);
        c.setHasAdultFemales(1);
    }

    // These two settings come after the moves. ColorStandings is 1 whatever the old record held,
    // and every byte from 1158 to the end is blank, including any byte a move wrote there.
    c.setColorStandings(1);
    // Everything from 1158 to the end of the record is text and starts as blanks; 1048..1157
    // and the other fields the old edition did not have stay 0.
    std::memset(c.bytes().data() + 1158, ' ', LeagueConstants::Size - 1158);
    return c;
}

// Splits on '\n' and drops a '\r' before it, so both line endings read the same; each line is
// written back with "\r\n". The two exact print-menu lines, with or without a leading '>', are
// replaced by the new wording, and two new entries are added at the end.
std::string convertMenuFile(std::string_view oldMenu) {
    std::vector<std::string_view> lines;
    while (!oldMenu.empty()) {
        std::size_t end = oldMenu.find('\n');
        std::string_view line = oldMenu.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        // Without a line end the rest is the last line. An input ending in "\n" adds no empty line
        // because the loop stops on the empty rest: "a\n" gives only "a\r\n" before the added
        // entries.
        if (end == std::string_view::npos) break;
        oldMenu.remove_prefix(end + 1);
    }
    std::string out;
    for (std::string_view line : lines) {
        // Only an exact match is replaced; a line that differs in blanks or case is kept as it is.
        if (line == "Print 175 200, 450 600 700  Games")
            out += "Print 175, 200, 450, 500, 600, 700's";
        else if (line == ">Print 175 200, 450 600 700  Games")
            out += ">Print 175, 200, 450, 500, 600, 700's";
        else
            out += line;
        out += "\r\n";
    }
    // Added whatever the old menu holds, so an empty input gives just these two lines.
    out += "Print News Paper Report\r\nPrint Most Improved Bowler\r\n";
    return out;
}

} // namespace tolvane::upvane
