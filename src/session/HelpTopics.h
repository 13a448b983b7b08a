/*
 * Keeps every help-topic name and number in a single list, TOLVANE_HELP_TOPICS, which is expanded
 * twice: once into the HelpTopicNo enumeration and once into HelpTopicTable. That way a name, its
 * number and its spelled-out name cannot drift apart. The list is a macro that takes another
 * macro, TOPIC, and calls it once for each name and number in list order. Each expansion defines
 * its helper for one purpose and undefines it straight after. The numbers are in no particular
 * order, and two names with the same number would still compile, since enumerators may repeat
 * values.
 */
#pragma once
// The one table of help-topic numbers: every topic a window or menu item opens, by name. The help
// index (data/help/topics.txt) holds a line for each of these numbers; a test checks that none
// points at a missing topic. A window opens a topic with ShowHelp
// (session/windows/DialogButtons.h).
//
// To add a topic: one line here, one line in topics.txt (and its page when it is written).

#include <span>
#include <string_view>

namespace tolvane {

// name, number
#define TOLVANE_HELP_TOPICS(TOPIC)                                                                 \
    TOPIC(Contents, 1)                                                                             \
    TOPIC(MainWindow, 2)                                                                           \
    TOPIC(StartUp, 3)                                                                              \
    TOPIC(NewLeagueOptions, 4)                                                                     \
    TOPIC(CreateLeague, 10980)                                                                     \
    TOPIC(Tutorial, 10930)                                                                         \
    TOPIC(ChooseLeague, 10970)                                                                     \
    TOPIC(LoadData, 4810)                                                                          \
    TOPIC(SaveData, 10960)                                                                         \
    TOPIC(TechnicalHelp, 10780)                                                                    \
    TOPIC(Configuration, 10800)                                                                    \
    TOPIC(Editors, 780)                                                                            \
    TOPIC(AltStandings, 440)                                                                       \
    TOPIC(CommentEditor, 540)                                                                      \
    TOPIC(HighGames, 520)                                                                          \
    TOPIC(EditHighGames, 530)                                                                      \
    TOPIC(UpdateScores, 10530)                                                                     \
    TOPIC(EnteringScores, 11070)                                                                   \
    TOPIC(BowlerLineup, 8270)                                                                      \
    TOPIC(ChooseSub, 6380)                                                                         \
    TOPIC(ChooseTeam, 8260)                                                                        \
    TOPIC(RosterEditor, 10900)                                                                     \
    TOPIC(ArrangeTeams, 4800)                                                                      \
    TOPIC(NewOrder, 6110)                                                                          \
    TOPIC(MakeupTeam, 11190)                                                                       \
    TOPIC(Schedule, 650)                                                                           \
    TOPIC(DeleteFiles, 500)                                                                        \
    TOPIC(RemoveLeague, 11000)                                                                     \
    TOPIC(StartSeason, 11010)                                                                      \
    TOPIC(SplitSeason, 730)                                                                        \
    TOPIC(Backup, 460)                                                                             \
    TOPIC(Restore, 11280)                                                                          \
    TOPIC(ChooseDrive, 480)                                                                        \
    TOPIC(RecapOptions, 10540)                                                                     \
    TOPIC(RecapWeeks, 4490)                                                                        \
    TOPIC(IndividualRecaps, 4890)                                                                  \
    TOPIC(RecapSheets, 10820)                                                                      \
    TOPIC(SortOptions, 720)                                                                        \
    TOPIC(MostImproved, 4510)                                                                      \
    TOPIC(HandicapSheets, 620)                                                                     \
    TOPIC(ScoreSheets, 4350)                                                                       \
    TOPIC(Awards, 7020)                                                                            \
    TOPIC(WibcAwardForm, 7030)                                                                     \
    TOPIC(WeeklyPayments, 8280)                                                                    \
    TOPIC(FinancialSheet, 6960)                                                                    \
    TOPIC(PrizeFund, 6970)                                                                         \
    TOPIC(Calculator, 6980)

// Each enumerator holds the help number itself, so HelpTopicNo::StartSeason is 11010. The enum is
// scoped, so a caller must name a topic instead of passing a bare int, and it gets the int back
// through helpTopicNumber.
enum class HelpTopicNo : int {
// Each TOPIC(name, number) becomes "name = number,". The comma after the last enumerator is
// allowed.
#define TOLVANE_HELP_TOPIC_ENUM(name, number) name = number,
    TOLVANE_HELP_TOPICS(TOLVANE_HELP_TOPIC_ENUM)
#undef TOLVANE_HELP_TOPIC_ENUM
};

// Pairs a topic with its name exactly as it is written in the list, for code that walks every
// topic by name.
struct HelpTopicEntry {
    HelpTopicNo topic;
    // This views the string literal made by #name, which has static storage.
    std::string_view name;
};

// #name turns the macro argument into a string, so the entry for Backup is {HelpTopicNo::Backup,
// "Backup"}. The array has one entry per list line, in list order, and inline constexpr makes it
// one array across translation units.
inline constexpr HelpTopicEntry HelpTopicTable[] = {
#define TOLVANE_HELP_TOPIC_ENTRY(name, number) {HelpTopicNo::name, #name},
    TOLVANE_HELP_TOPICS(TOLVANE_HELP_TOPIC_ENTRY)
#undef TOLVANE_HELP_TOPIC_ENTRY
};

// Being constexpr, this can be used in constant expressions. HelpTopicNo::Contents gives 1, the
// same number as HelpContentsTopic.
constexpr int helpTopicNumber(HelpTopicNo topic) {
    return static_cast<int>(topic);
}

} // namespace tolvane
