#pragma once
// The week's working lines: 46 single-precision numbers per team or person, stored in the week
// file exactly in this order. Element 0 is the record number and the identity of the line.

#include <array>
#include <span>

namespace tolvane {

constexpr int LineElements = 46;

struct TeamLine : std::array<float, LineElements> {
    enum Element : int {
        RecNo = 0,
        SchedPos = 1,
        Game1 = 3,
        Game2,
        Game3,
        Game4,
        Game5,
        Game6,
        ScrSeries = 9,
        PinsScr = 10,
        PinsHcp = 11,
        WonYear = 12,
        LostYear = 13,
        WonCur = 14,
        LostCur = 15,
        PetersonPts = 16,
        GamesBowled = 17,
        HiGameScr = 18,
        HiGameHcp = 19,
        HiSerScr = 20,
        HiSerHcp = 21,
        Division = 22,
        Hcp1 = 23,
        Hcp2,
        Hcp3,
        Hcp4,
        Hcp5,
        Hcp6,
        HcpSeries = 29,
        WinOverride = 30,
        AvgTotal = 31,
        ExtraRows = 32,
        WonToday = 34,
    };
    // Names of the elements by index; reserved elements are named "E<n>".
    static std::span<const char* const> elementNames();
};

struct BowlerLine : std::array<float, LineElements> {
    enum Element : int {
        RecNo = 0,
        LineupTeam = 1,
        LineupPos = 2,
        Game1 = 3,
        Game2,
        Game3,
        Game4,
        Game5,
        Game6,
        ScrSeries = 9,
        TotalPins = 10,
        Games = 11,
        BookAvg = 12,
        PriorAvg = 13,
        CurAvg = 14,
        CurHcp = 15,
        PriorHcp = 16,
        HiGameScr = 17,
        HiGameHcp = 18,
        HiSerScr = 19,
        HiSerHcp = 20,
        GamesWon = 21,
        GamesLost = 22,
        Division = 23,
        Count1 = 24,
        Count2,
        Count3,
        Count4,
        Count5,
        Count6,
        AvgMode = 30,
        SexCode = 31,
        Pacer = 32,
        PreBowl = 33,
        Hidden = 34,
        PaidToday = 35,
        PlusMinus = 36,
        PaidToDate = 37,
        PaidBefore = 38,
        WonToday = 40,
    };
    static std::span<const char* const> elementNames();
};

// Line records are zero when never set.
inline TeamLine emptyTeamLine() {
    TeamLine l;
    l.fill(0);
    return l;
}
inline BowlerLine emptyBowlerLine() {
    BowlerLine l;
    l.fill(0);
    return l;
}

} // namespace tolvane
